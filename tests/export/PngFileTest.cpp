// The PNG files written: the pixel form chosen for a picture, the pixels
// Qt's reader and pngcheck read back across band edges, and the page
// export's file size beside Qt's own writer's file of the same pixels.
#include "export/PicturePlan.h"
#include "export/PngBandWriter.h"
#include "export/PngExport.h"

#include "tests/export/ExportFixtures.h"
#include "tests/export/RenderCompare.h"
#include "tests/platform/ui/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QTemporaryDir>

#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Where the colour type stands in a PNG file: after the signature, the
// header's length and type, its width, height and bit depth.
constexpr std::size_t kColourTypeOffset = 25;
constexpr char kPalette = 3;
constexpr char kGreyAlpha = 4;
constexpr char kColourAlpha = 6;

// A pixel as drawn (premultiplied) and as the file must give it back
// (straight, rounded to nearest; fully transparent as 0).
struct Pixel {
    QRgb drawn;
    QRgb read;
};
using Pattern = std::vector<Pixel>;
const Pattern kBlank{{0, 0}};
const Pattern kBlackInk{{0, 0}, {qRgba(0, 0, 0, 1), qRgba(0, 0, 0, 1)}, {qRgba(0, 0, 0, 128), qRgba(0, 0, 0, 128)},
                        {qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 255)}};
const Pattern kRedInk{{0, 0}, {qRgba(3, 0, 0, 3), qRgba(255, 0, 0, 3)}, {qRgba(200, 0, 0, 200), qRgba(255, 0, 0, 200)},
                      {qRgba(255, 0, 0, 255), qRgba(255, 0, 0, 255)}};
const Pattern kGreys{{0, 0}, {qRgba(50, 50, 50, 100), qRgba(128, 128, 128, 100)},
                     {qRgba(255, 255, 255, 255), qRgba(255, 255, 255, 255)}, {qRgba(0, 0, 0, 7), qRgba(0, 0, 0, 7)}};
const Pattern kColours{{qRgba(10, 20, 30, 40), qRgba(64, 128, 191, 40)},
                       {qRgba(200, 100, 50, 255), qRgba(200, 100, 50, 255)}, {0, 0}};

// Bands of 3 rows on an odd width; the last band is a row short.
constexpr int kWidth = 7;
constexpr int kBandRows = 3;

struct BandedPicture {
    QImage drawn{};
    QImage read{};
};

// Each band's pixels run through its pattern along the rows and down.
BandedPicture Picture(const std::vector<Pattern>& bands)
{
    const int height = static_cast<int>(bands.size()) * kBandRows - 1;
    BandedPicture picture{QImage(kWidth, height, QImage::Format_ARGB32_Premultiplied),
                          QImage(kWidth, height, QImage::Format_ARGB32)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Pattern& pattern = bands[static_cast<std::size_t>(y / kBandRows)];
            const Pixel& pixel = pattern[static_cast<std::size_t>(x + y) % pattern.size()];
            reinterpret_cast<QRgb*>(picture.drawn.scanLine(y))[x] = pixel.drawn;
            picture.read.setPixel(x, y, pixel.read);
        }
    return picture;
}

void WritePicture(const QImage& drawn, const std::string& path, int bandRows = kBandRows)
{
    FileReplacement file(path);
    WriteBandedPng(file, drawn.width(), drawn.height(), bandRows, [&drawn, bandRows](QImage& band, int top) {
        EXPECT_EQ(band.width(), drawn.width());
        EXPECT_EQ(band.height(), std::min(bandRows, drawn.height() - top));
        for (int y = 0; y < band.height(); ++y)
            std::memcpy(band.scanLine(y), drawn.constScanLine(top + y), static_cast<std::size_t>(band.bytesPerLine()));
    });
    file.Commit();
}

// Every band in its own pattern: the file takes the smallest form that
// holds all bands, whatever form each band alone would take, and reads back
// to exactly the pixels drawn.
TEST(PngFile, EachPixelFormReadsBackExactlyAcrossBandEdges)
{
    TestApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        std::vector<Pattern> bands;
        char colourType;
    } cases[] = {
        {"black ink", {kBlackInk, kBlackInk, kBlank, kBlackInk}, kPalette},
        {"red ink after a blank band", {kBlank, kRedInk, kRedInk, kRedInk}, kPalette},
        {"nothing drawn", {kBlank, kBlank}, kPalette},
        {"greys between black ink", {kBlackInk, kGreys, kBlackInk, kBlank}, kGreyAlpha},
        {"black ink and white ink", {kBlackInk, kBlackInk, {{0, 0}, {qRgba(9, 9, 9, 9), qRgba(255, 255, 255, 9)}}},
         kGreyAlpha},
        {"red ink and black ink", {kRedInk, kBlackInk}, kColourAlpha},
        {"colour in one band", {kBlackInk, kBlank, kColours, kGreys, kRedInk}, kColourAlpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BandedPicture picture = Picture(c.bands);
        const std::string path = dir.filePath(QString(c.name) + ".png").toStdString();
        WritePicture(picture.drawn, path);
        const std::string bytes = ReadFile(path);
        ASSERT_GT(bytes.size(), kColourTypeOffset);
        EXPECT_EQ(bytes[kColourTypeOffset], c.colourType);
        EXPECT_TRUE(RunCommand("pngcheck -q '" + path + "'"));
        const QImage read = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), picture.read.size());
        for (int y = 0; y < read.height(); ++y)
            for (int x = 0; x < read.width(); ++x)
                EXPECT_EQ(read.pixel(x, y), picture.read.pixel(x, y)) << "at " << x << "," << y;
    }
}

// The data of the first chunk of type in a PNG file; none when it has none.
std::optional<std::string> ChunkData(const std::string& file, std::string_view type)
{
    constexpr std::size_t kSignature = 8;
    for (std::size_t at = kSignature; at + 8 <= file.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(file[i])); };
        const std::size_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        if (file.compare(at + 4, 4, type) == 0)
            return file.substr(at + 8, length);
        at += 12 + length;
    }
    return std::nullopt;
}

// A palette holds one entry for each alpha the pixels have, however few,
// and a transparency chunk only as long as its entries that are not opaque.
TEST(PngFile, APaletteHoldsTheAlphasOfThePixelsAlone)
{
    TestApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto onePixel = [](QRgb pixel) {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(pixel);
        return image;
    };
    const Pattern red200{{0, 0}, {qRgba(200, 0, 0, 200), 0}};
    const Pattern red3And255{{0, 0}, {qRgba(3, 0, 0, 3), 0}, {qRgba(255, 0, 0, 255), 0}};
    const struct {
        const char* name;
        QImage drawn;
        std::string palette;
        std::optional<std::string> transparency;
    } cases[] = {
        {"one opaque black pixel", onePixel(qRgba(0, 0, 0, 255)), std::string(3, '\0'), std::nullopt},
        {"one transparent pixel", onePixel(0), std::string(3, '\0'), std::string(1, '\0')},
        {"one red pixel at half alpha", onePixel(qRgba(128, 0, 0, 128)), std::string("\xff\0\0", 3), "\x80"},
        // The bands have different alphas: the middle band's are not the
        // first of the picture's, so its indexes change once all are known.
        {"red ink at three alphas, some in each band", Picture({red200, red3And255, red200}).drawn,
         std::string("\0\0\0\xff\0\0\xff\0\0\xff\0\0", 12), std::string("\0\x03\xc8", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.filePath(QString(c.name) + ".png").toStdString();
        WritePicture(c.drawn, path);
        const std::string bytes = ReadFile(path);
        ASSERT_GT(bytes.size(), kColourTypeOffset);
        EXPECT_EQ(bytes[kColourTypeOffset], kPalette);
        EXPECT_EQ(ChunkData(bytes, "PLTE"), c.palette);
        EXPECT_EQ(ChunkData(bytes, "tRNS"), c.transparency);
        EXPECT_TRUE(RunCommand("pngcheck -q '" + path + "'"));
        const QImage read =
            QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(read.size(), c.drawn.size());
        EXPECT_EQ(DifferingPixels(read, c.drawn), 0);
    }
}

// A band that cannot be drawn (its image does not fit in memory) stops the
// writing with the drawer's failure, also while other bands are drawn on
// other threads, and leaves no file.
TEST(PngFile, ABandThatFailsStopsTheWholeWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("failed.png").toStdString();
    EXPECT_THROW(
        {
            FileReplacement file(path);
            WriteBandedPng(file, kWidth, 40 * kBandRows, kBandRows, [](QImage& band, int top) {
                if (top == 20 * kBandRows)
                    throw std::bad_alloc();
                band.fill(Qt::black);
            });
            file.Commit();
        },
        std::bad_alloc);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A page of letters in rows, as written text, at a quality that spreads it
// over several bands.
constexpr int kPageQuality = 100;

struct LettersPage : WordsFixture {
    LettersPage()
    {
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 20; ++column) {
                Word& word = AddWord();
                for (int i = 0; i < 3; ++i)
                    AddLetter(word, 1 + ((row * 20 + column) * 3 + i) * 7 % 1700, column * 26.0f + i * 7.0f,
                              row * 19.0f);
            }
        plan = PlanPicture(words, ExportScope::Page, BuiltCatalogue(), kPageQuality, kPagePngScale);
    }

    std::optional<PicturePlan> plan; // the page's picture at kPageQuality
};

// The size of Qt's own PNG file of pixels.
std::uintmax_t QtFileSize(const QImage& pixels, const QString& path)
{
    EXPECT_TRUE(pixels.save(path, "PNG"));
    return std::filesystem::file_size(path.toStdString());
}

// Black ink over several bands.
TEST(PngFile, ABlackInkPageIsAPaletteNoLargerThanQtsFileOfTheSamePixels)
{
    TestApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const LettersPage page;
    const std::optional<PicturePlan>& plan = page.plan;
    ASSERT_TRUE(plan.has_value());
    ASSERT_GT(4.0 * plan->pixelWidth * plan->pixelHeight, 2.0 * (16 << 20)) << "three bands at least";

    const std::string path = dir.filePath("page.png").toStdString();
    const ExportResult result = ExportPng(page.words, ExportScope::Page, BuiltCatalogue(), kPageQuality, path);
    ASSERT_TRUE(result.Succeeded()) << result.failure;
    const std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), kColourTypeOffset);
    EXPECT_EQ(bytes[kColourTypeOffset], kPalette);
    EXPECT_TRUE(RunCommand("pngcheck -q '" + path + "'"));

    const QImage pixels(QString::fromStdString(path));
    ASSERT_EQ(pixels.size(), QSize(plan->pixelWidth, plan->pixelHeight));
    EXPECT_GT(InkedPixels(pixels), 0);
    EXPECT_LE(bytes.size(), QtFileSize(pixels.convertToFormat(QImage::Format_ARGB32), dir.filePath("qt.png")));
}

// Colour pictures of the page: each case paints the drawn ink (or, with
// the ink drawn over it, the whole page) in colours.
TEST(PngFile, AColourPageIsNoLargerThanQtsFileOfTheSamePixels)
{
    TestApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const LettersPage page;
    const std::optional<PicturePlan>& plan = page.plan;
    ASSERT_TRUE(plan.has_value());
    const QImage ink = EditorDrawing(plan->glyphs, BuiltCatalogue(), QSize(plan->pixelWidth, plan->pixelHeight),
                                     [&](const ExportedGlyph& g) { return PlaceInPicture(g, plan->bounds, plan->size); });
    QLinearGradient diagonal(0, 0, ink.width(), ink.height());
    diagonal.setColorAt(0.0, QColor(200, 0, 0));
    diagonal.setColorAt(0.5, QColor(0, 160, 0));
    diagonal.setColorAt(1.0, QColor(0, 0, 160));
    const struct {
        const char* name;
        std::function<void(QPainter&, QSize)> paint;
    } cases[] = {
        // Written text: every band holds lines of more than one ink.
        {"lines in black, red and blue",
         [](QPainter& painter, QSize size) {
             const QColor inks[] = {Qt::black, QColor(200, 0, 0), QColor(0, 0, 160)};
             constexpr int kLines = 6;
             painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
             for (int line = 0; line < kLines; ++line) {
                 const int top = size.height() * line / kLines;
                 painter.fillRect(0, top, size.width(), size.height() * (line + 1) / kLines - top, inks[line % 3]);
             }
         }},
        // Ink whose colour changes along the rows and down them.
        {"ink in a diagonal gradient",
         [&diagonal](QPainter& painter, QSize size) {
             painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
             painter.fillRect(QRect(QPoint(), size), diagonal);
         }},
        // Ink in red hatching: a short pattern repeated along the rows and
        // down them, which runs of equal bytes do not catch.
        {"ink in red hatching",
         [](QPainter& painter, QSize size) {
             painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
             painter.fillRect(QRect(QPoint(), size), QBrush(QColor(200, 0, 0), Qt::DiagCrossPattern));
         }},
        // No pixel transparent.
        {"black ink on a diagonal gradient",
         [&diagonal](QPainter& painter, QSize size) {
             painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
             painter.fillRect(QRect(QPoint(), size), diagonal);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage drawn = ink;
        {
            QPainter painter(&drawn);
            c.paint(painter, drawn.size());
        }
        const int bandRows = PngBandRows(drawn.width(), drawn.height());
        ASSERT_LT(2 * bandRows, drawn.height()) << "three bands at least";

        const std::string path = dir.filePath(QString(c.name) + ".png").toStdString();
        WritePicture(drawn, path, bandRows);
        const std::string bytes = ReadFile(path);
        ASSERT_GT(bytes.size(), kColourTypeOffset);
        EXPECT_EQ(bytes[kColourTypeOffset], kColourAlpha);
        EXPECT_TRUE(RunCommand("pngcheck -q '" + path + "'"));

        const QImage read =
            QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(read.size(), drawn.size());
        EXPECT_EQ(DifferingPixels(read, drawn), 0);
        EXPECT_LE(bytes.size(), QtFileSize(drawn, dir.filePath("qt.png")));
    }
}

} // namespace
