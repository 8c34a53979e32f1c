#include "export/PngBandWriter.h"

#include "export/PngPixelForm.h"
#include "export/PngRowFilter.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Compressed data goes out in IDAT chunks of up to this size.
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;
// The row filter of palette rows: None.
constexpr unsigned char kFilterNone = 0;

// One band's rows, filtered and compressed as a piece of the picture's one
// deflate stream: raw deflate ending on a byte boundary (a sync flush), the
// last band's piece with the stream's final block. The zlib header and the
// stream's checksum are written once, around all pieces.
struct DeflatedBand {
    PngPixelForm form;                // the band's own pixels' form
    PngPixelForm encodedAs;           // the form of the rows compressed
    std::string data;
    uLong adler = 0;                  // the Adler-32 of the rows compressed
    std::size_t rowBytes = 0;         // how many bytes of rows, filter bytes included
};

// How a band is compressed.
struct Compression {
    int level;
    int strategy;
};
// Runs of equal bytes only, which is what transparent areas, solid ink and
// filtered rows of ink are mostly made of: fast, and smaller than deflate's
// level 1 on such pictures.
constexpr Compression kRuns{1, Z_RLE};
// Repeated strings too, for rows of grey or colour whose pattern a run
// does not catch (hatching, repeated shapes): zlib's default level with
// the strategy for filtered rows, as most PNG writers compress.
constexpr Compression kStrings{6, Z_FILTERED};

// Raw deflate of one band into a growing string.
class BandDeflater {
public:
    explicit BandDeflater(Compression compression)
    {
        if (deflateInit2(&m_zlib, compression.level, Z_DEFLATED, -15, 9, compression.strategy) != Z_OK)
            throw std::bad_alloc();
    }
    ~BandDeflater() { deflateEnd(&m_zlib); }
    BandDeflater(const BandDeflater&) = delete;
    BandDeflater& operator=(const BandDeflater&) = delete;

    void Add(const unsigned char* data, std::size_t size) { Deflate(data, size, Z_NO_FLUSH); }

    // The compressed band, ended by a sync flush or, for the last band, the
    // final block.
    std::string Finish(bool last)
    {
        Deflate(nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH);
        m_out.resize(m_out.size() - m_zlib.avail_out);
        return std::move(m_out);
    }

private:
    void Deflate(const unsigned char* data, std::size_t size, int flush)
    {
        m_zlib.next_in = const_cast<Bytef*>(data);
        m_zlib.avail_in = static_cast<uInt>(size);
        for (;;) {
            if (m_zlib.avail_out == 0) {
                const std::size_t used = m_out.size();
                m_out.resize(std::max<std::size_t>(used * 2, std::size_t{1} << 16));
                m_zlib.next_out = reinterpret_cast<Bytef*>(m_out.data() + used);
                m_zlib.avail_out = static_cast<uInt>(m_out.size() - used);
            }
            const int status = deflate(&m_zlib, flush);
            // A flush is complete when deflate leaves room in the output.
            const bool done = flush == Z_FINISH ? status == Z_STREAM_END
                            : flush == Z_NO_FLUSH ? m_zlib.avail_in == 0
                                                  : m_zlib.avail_out != 0;
            if (done)
                return;
        }
    }

    z_stream m_zlib{};
    std::string m_out;
};

// The band's rows in the form encoding, filtered and compressed: palette
// rows unfiltered and compressed in runs; grey and colour rows by the
// filter each row chooses (each band's first row by None or Sub, as the
// row above it is in another band), compressed both in runs and in strings,
// the smaller kept.
DeflatedBand DeflateBand(const QImage& pixels, const PngPixelForm& form, const PngPixelForm& encoding, bool last)
{
    const std::size_t pixelBytes = LayoutOf(encoding.kind).bytesPerPixel * static_cast<std::size_t>(pixels.width());
    const std::size_t rowBytes = 1 + pixelBytes;
    const PaletteIndexes indexes = PaletteIndexesOf(encoding.alphas);
    const bool paletted = encoding.kind == PngPixelForm::Kind::OneInk;
    std::vector<unsigned char> row(rowBytes), above(rowBytes);
    row[0] = kFilterNone;
    PngRowFilter filter(pixelBytes, LayoutOf(encoding.kind).bytesPerPixel);
    BandDeflater runs(kRuns);
    std::optional<BandDeflater> strings;
    if (!paletted)
        strings.emplace(kStrings);
    uLong adler = adler32(0, nullptr, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        FormRow(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)), pixels.width(), encoding.kind, indexes,
                row.data() + 1);
        const unsigned char* out =
            paletted ? row.data() : filter.Filter(row.data() + 1, y > 0 ? above.data() + 1 : nullptr);
        adler = adler32(adler, out, static_cast<uInt>(rowBytes));
        runs.Add(out, rowBytes);
        if (strings)
            strings->Add(out, rowBytes);
        std::swap(row, above);
        row[0] = kFilterNone;
    }
    std::string data = runs.Finish(last);
    if (strings) {
        std::string inStrings = strings->Finish(last);
        if (inStrings.size() < data.size())
            data = std::move(inStrings);
    }
    return {form, encoding, std::move(data), adler, rowBytes * static_cast<std::size_t>(pixels.height())};
}

// The bands of the picture and how to draw them.
struct Bands {
    int width;
    int height;
    int bandRows;
    const PngBandDrawer& draw;

    int Count() const { return static_cast<int>((std::int64_t{height} + bandRows - 1) / bandRows); }
    int Rows(int band) const { return std::min(bandRows, height - band * bandRows); }
};

// Threads that draw and compress bands at once, each into its own image:
// their images are most of the export's memory.
unsigned DrawingThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u) + 1;
}

// The compressed bands by index.
using DeflatedBands = std::map<int, DeflatedBand>;

// The bands a pass reports as done: after `before` steps of `total`.
struct PassProgress {
    const ExportProgress& report;
    std::int64_t before;
    std::int64_t total;
};

// Draws and compresses bands on several threads into done: with picture
// none every band, each in its own form; with the picture's form, the bands
// whose rows do not fit it, again in that form. Nothing is set aside for a band before it is
// drawn, so a picture too large for memory fails on its first band's image.
// The calling thread reports the bands done after each band of its own and
// once at the end. Rethrows the first failure of any band, or of the report,
// once every thread has stopped.
void DeflateBands(const Bands& bands, const std::optional<PngPixelForm>& picture, DeflatedBands& done,
                  const PassProgress& progress)
{
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> finished{0};
    std::mutex lock;
    std::exception_ptr failure;
    const auto work = [&](bool reports) {
        try {
            QImage pixels;
            for (std::int64_t taken = next++; taken < bands.Count(); taken = next++) {
                const int band = static_cast<int>(taken);
                if (picture) {
                    const std::lock_guard hold(lock);
                    if (RowsFitForm(done.at(band).encodedAs, *picture))
                        continue;
                }
                if (pixels.height() != bands.Rows(band)) {
                    pixels = QImage(bands.width, bands.Rows(band), QImage::Format_ARGB32_Premultiplied);
                    if (pixels.isNull())
                        throw std::bad_alloc();
                }
                bands.draw(pixels, band * bands.bandRows);
                const PngPixelForm form = FormOfPixels(pixels);
                DeflatedBand deflated = DeflateBand(pixels, form, picture.value_or(form), band == bands.Count() - 1);
                {
                    const std::lock_guard hold(lock);
                    done.insert_or_assign(band, std::move(deflated));
                }
                ++finished;
                if (reports && progress.report)
                    progress.report(progress.before + finished, progress.total);
            }
        } catch (...) {
            next = bands.Count();
            const std::lock_guard hold(lock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < std::min<int>(static_cast<int>(DrawingThreads()), bands.Count()); ++i)
            helpers.emplace_back(work, false);
        work(true);
    }
    if (failure)
        std::rethrow_exception(failure);
    if (progress.report)
        progress.report(progress.before + finished, progress.total);
}

void PutBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void WriteChunk(FileReplacement& file, std::string_view type, std::string_view data)
{
    std::string head;
    PutBigEndian(head, static_cast<std::uint32_t>(data.size()));
    head += type;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    if (!data.empty()) // zlib answers a null buffer with a fresh CRC
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    std::string tail;
    PutBigEndian(tail, static_cast<std::uint32_t>(crc));
    file.Write(head);
    file.Write(data);
    file.Write(tail);
}

// The image data: the bytes given, cut into IDAT chunks of kChunkBytes.
class ImageDataChunks {
public:
    explicit ImageDataChunks(FileReplacement& file) : m_file(file) {}

    void Add(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const std::size_t take = std::min(bytes.size(), kChunkBytes - m_pending.size());
            m_pending.append(bytes.substr(0, take));
            bytes.remove_prefix(take);
            if (m_pending.size() == kChunkBytes)
                Flush();
        }
    }

    void Flush()
    {
        if (!m_pending.empty())
            WriteChunk(m_file, "IDAT", m_pending);
        m_pending.clear();
    }

private:
    FileReplacement& m_file;
    std::string m_pending;
};

void WriteFile(FileReplacement& file, int width, int height, const PngPixelForm& form, const DeflatedBands& bands)
{
    file.Write(std::string_view("\x89PNG\r\n\x1a\n", 8));
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.push_back(8); // bits a channel or palette index
    header.push_back(static_cast<char>(LayoutOf(form.kind).colourType));
    header += std::string_view("\0\0\0", 3); // deflate, adaptive filters, no interlace
    WriteChunk(file, "IHDR", header);
    if (form.kind == PngPixelForm::Kind::OneInk) {
        WriteChunk(file, "PLTE", PaletteChunkData(form));
        if (const std::string alphas = TransparencyChunkData(form); !alphas.empty())
            WriteChunk(file, "tRNS", alphas);
    }
    ImageDataChunks data(file);
    // zlib header: deflate, 32 KiB window, fastest level (the level is only
    // informative, and the bands' levels may differ)
    data.Add(std::string_view("\x78\x01", 2));
    uLong adler = adler32(0, nullptr, 0);
    for (const auto& [index, band] : bands) {
        data.Add(band.data);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rowBytes));
    }
    std::string checksum;
    PutBigEndian(checksum, static_cast<std::uint32_t>(adler));
    data.Add(checksum);
    data.Flush();
    WriteChunk(file, "IEND", {});
}

} // namespace

int PngBandRows(int width, int height)
{
    constexpr std::size_t kBandBytes = std::size_t{16} << 20;
    const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(std::max(width, 1));
    return static_cast<int>(
        std::clamp<std::size_t>(kBandBytes / rowBytes, 1, static_cast<std::size_t>(std::max(height, 1))));
}

void WriteBandedPng(FileReplacement& file, int width, int height, int bandRows, const PngBandDrawer& drawBand,
                    const ExportProgress& progress)
{
    const Bands bands{width, height, bandRows, drawBand};
    DeflatedBands done;
    DeflateBands(bands, std::nullopt, done, {progress, 0, bands.Count()});
    PngPixelForm form;
    for (const auto& [index, band] : done)
        form = Widest(form, band.form);
    const auto again = std::count_if(done.begin(), done.end(),
                                     [&form](const auto& band) { return !RowsFitForm(band.second.encodedAs, form); });
    if (again > 0)
        DeflateBands(bands, form, done, {progress, bands.Count(), bands.Count() + again});
    WriteFile(file, width, height, form, done);
}
