#include "export/PngExport.h"

#include "export/PicturePlan.h"
#include "glyphs/GlyphCatalogue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"

#include <QImage>
#include <QPainter>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// A band is about this many bytes of pixels.
constexpr std::size_t kBandBytes = std::size_t{16} << 20;
// Compressed data goes out in IDAT chunks of up to this size.
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

void PutBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Streams a PNG of 8-bit RGBA rows into a file replacement: the signature
// and header at construction, rows in order, the end at Finish.
class PngRowWriter {
public:
    PngRowWriter(FileReplacement& file, int width, int height) : m_file(file)
    {
        if (deflateInit2(&m_zlib, 1, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
            throw std::bad_alloc();
        m_file.Write(std::string_view("\x89PNG\r\n\x1a\n", 8));
        std::string header;
        PutBigEndian(header, static_cast<std::uint32_t>(width));
        PutBigEndian(header, static_cast<std::uint32_t>(height));
        header += std::string_view("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter set, no interlace
        Chunk("IHDR", header);
        m_compressed.resize(kChunkBytes);
        m_zlib.next_out = reinterpret_cast<Bytef*>(m_compressed.data());
        m_zlib.avail_out = static_cast<uInt>(m_compressed.size());
    }
    ~PngRowWriter() { deflateEnd(&m_zlib); }
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // Whole rows, each its filter byte and its pixels.
    void Rows(const std::vector<unsigned char>& rows) { Deflate(rows.data(), rows.size(), Z_NO_FLUSH); }

    void Finish()
    {
        Deflate(nullptr, 0, Z_FINISH);
        FlushChunk();
        Chunk("IEND", {});
    }

private:
    void Deflate(const unsigned char* data, std::size_t size, int flush)
    {
        m_zlib.next_in = const_cast<Bytef*>(data);
        m_zlib.avail_in = static_cast<uInt>(size);
        for (;;) {
            const int status = deflate(&m_zlib, flush);
            if (m_zlib.avail_out == 0)
                FlushChunk();
            if (flush == Z_FINISH ? status == Z_STREAM_END : m_zlib.avail_in == 0)
                return;
        }
    }

    void FlushChunk()
    {
        const std::size_t used = m_compressed.size() - m_zlib.avail_out;
        if (used)
            Chunk("IDAT", std::string_view(m_compressed.data(), used));
        m_zlib.next_out = reinterpret_cast<Bytef*>(m_compressed.data());
        m_zlib.avail_out = static_cast<uInt>(m_compressed.size());
    }

    void Chunk(std::string_view type, std::string_view data)
    {
        std::string head;
        PutBigEndian(head, static_cast<std::uint32_t>(data.size()));
        head += type;
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
        if (!data.empty()) // zlib answers a null buffer with a fresh CRC
            crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
        std::string tail;
        PutBigEndian(tail, static_cast<std::uint32_t>(crc));
        m_file.Write(head);
        m_file.Write(data);
        m_file.Write(tail);
    }

    FileReplacement& m_file;
    z_stream m_zlib{};
    std::vector<char> m_compressed;
};

// One row of premultiplied ARGB as a PNG row of straight RGBA, filter None.
void ToPngRow(const QImage& band, int y, unsigned char* out)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(band.constScanLine(y));
    *out++ = 0;
    for (int x = 0; x < band.width(); ++x) {
        const QRgb p = pixels[x];
        const unsigned a = qAlpha(p);
        if (a == 0 || a == 255) {
            *out++ = static_cast<unsigned char>(a ? qRed(p) : 0);
            *out++ = static_cast<unsigned char>(a ? qGreen(p) : 0);
            *out++ = static_cast<unsigned char>(a ? qBlue(p) : 0);
        } else {
            *out++ = static_cast<unsigned char>((qRed(p) * 255u + a / 2) / a);
            *out++ = static_cast<unsigned char>((qGreen(p) * 255u + a / 2) / a);
            *out++ = static_cast<unsigned char>((qBlue(p) * 255u + a / 2) / a);
        }
        *out++ = static_cast<unsigned char>(a);
    }
}

// The band of rows from top, drawn on its own image and turned into PNG
// rows. Runs on any thread, beside other bands: it draws its own copies of
// the glyph drawings and only reads the plan and the catalogue.
std::vector<unsigned char> DrawBand(int top, int rows, const PicturePlan& plan, const GlyphCatalogue& catalogue)
{
    // The band's own copies of the drawings it draws, made on first use.
    std::unordered_map<const EmfDrawing*, EmfDrawing> ownDrawings;
    QImage band(plan.pixelWidth, rows, QImage::Format_ARGB32_Premultiplied);
    if (band.isNull())
        throw std::bad_alloc();
    band.fill(Qt::transparent);
    QPainter painter(&band);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(0, -top);
    const float bandTop = static_cast<float>(top) - 1.0f;
    const float bandBottom = static_cast<float>(top + rows) + 1.0f;
    for (const ExportedGlyph& glyph : plan.glyphs) {
        const ExportRect r = PlaceInPicture(glyph, plan.bounds, plan.size);
        if (!r.IsFinite())
            continue;
        const CImage* image = catalogue.GlyphImage(glyph.glyph);
        const EmfDrawing* shared = image ? image->Drawing() : nullptr;
        if (!shared)
            continue;
        const QRectF target(r.x, r.y, r.width, r.height);
        const QRectF ink = shared->InkTarget(target);
        if (ink.top() > bandBottom || ink.bottom() < bandTop)
            continue;
        const auto [own, isNew] = ownDrawings.try_emplace(shared);
        if (isNew)
            own->second = shared->Unshared();
        own->second.Draw(painter, target);
    }
    painter.end();
    const std::size_t rowBytes = 1 + std::size_t{4} * static_cast<std::size_t>(plan.pixelWidth);
    std::vector<unsigned char> pngRows(rowBytes * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        ToPngRow(band, y, pngRows.data() + rowBytes * static_cast<std::size_t>(y));
    return pngRows;
}

// Bands are drawn ahead on worker threads while the finished ones are
// encoded in order; at most this many wait or are being drawn at once.
int BandsInFlight()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) + 1;
}

void WritePng(const PicturePlan& plan, const GlyphCatalogue& catalogue, FileReplacement& file)
{
    const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(plan.pixelWidth);
    const int bandRows = static_cast<int>(std::clamp<std::size_t>(kBandBytes / rowBytes, 1, plan.pixelHeight));
    PngRowWriter png(file, plan.pixelWidth, plan.pixelHeight);
    std::deque<std::future<std::vector<unsigned char>>> bands;
    int nextTop = 0;
    auto launch = [&] {
        const int rows = std::min(bandRows, plan.pixelHeight - nextTop);
        bands.push_back(std::async(std::launch::async, DrawBand, nextTop, rows, std::cref(plan), std::cref(catalogue)));
        nextTop += rows;
    };
    // Every band launched is waited for, also when encoding throws: the
    // futures' destructors wait.
    while (nextTop < plan.pixelHeight && static_cast<int>(bands.size()) < BandsInFlight())
        launch();
    while (!bands.empty()) {
        const std::vector<unsigned char> rows = bands.front().get();
        bands.pop_front();
        if (nextTop < plan.pixelHeight)
            launch();
        png.Rows(rows);
    }
    png.Finish();
}

} // namespace

ExportResult ExportPng(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       int quality, const std::string& path)
{
    const ExportScale scale = scope == ExportScope::Page ? kPagePngScale : kSelectionPngScale;
    const std::optional<PicturePlan> plan = PlanPicture(words, scope, catalogue, quality, scale);
    if (!plan)
        return {path, NothingToExportMessage(path)};
    try {
        FileReplacement file(path);
        WritePng(*plan, catalogue, file);
        file.Commit();
    } catch (const std::bad_alloc&) {
        return {path, "Could not save \"" + path + "\": an image of " + std::to_string(plan->pixelWidth) + " by "
                          + std::to_string(plan->pixelHeight)
                          + " pixels does not fit in memory. Lower the export quality and try again."};
    } catch (const CFileException& e) {
        return {path, "Could not save \"" + path + "\": " + e.what() + "."};
    }
    return {path, {}};
}
