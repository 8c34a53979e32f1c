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

#include <QTemporaryDir>

#include <cstring>
#include <filesystem>
#include <new>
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

void WritePicture(const QImage& drawn, const std::string& path)
{
    FileReplacement file(path);
    WriteBandedPng(file, drawn.width(), drawn.height(), kBandRows, [&drawn](QImage& band, int top) {
        EXPECT_EQ(band.width(), drawn.width());
        EXPECT_EQ(band.height(), std::min(kBandRows, drawn.height() - top));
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

// A page of letters in rows, as written text: black ink over several bands.
TEST(PngFile, ABlackInkPageIsAPaletteNoLargerThanQtsFileOfTheSamePixels)
{
    TestApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WordsFixture page;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 20; ++column) {
            Word& word = page.AddWord();
            for (int i = 0; i < 3; ++i)
                WordsFixture::AddLetter(word, 1 + ((row * 20 + column) * 3 + i) * 7 % 1700, column * 26.0f + i * 7.0f,
                                        row * 19.0f);
        }
    constexpr int kQuality = 100;
    const std::optional<PicturePlan> plan =
        PlanPicture(page.words, ExportScope::Page, BuiltCatalogue(), kQuality, kPagePngScale);
    ASSERT_TRUE(plan.has_value());
    ASSERT_GT(4.0 * plan->pixelWidth * plan->pixelHeight, 2.0 * (16 << 20)) << "three bands at least";

    const std::string path = dir.filePath("page.png").toStdString();
    const ExportResult result = ExportPng(page.words, ExportScope::Page, BuiltCatalogue(), kQuality, path);
    ASSERT_TRUE(result.Succeeded()) << result.failure;
    const std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), kColourTypeOffset);
    EXPECT_EQ(bytes[kColourTypeOffset], kPalette);
    EXPECT_TRUE(RunCommand("pngcheck -q '" + path + "'"));

    const QImage pixels(QString::fromStdString(path));
    ASSERT_EQ(pixels.size(), QSize(plan->pixelWidth, plan->pixelHeight));
    EXPECT_GT(InkedPixels(pixels), 0);
    const QString qtPath = dir.filePath("qt.png");
    ASSERT_TRUE(pixels.convertToFormat(QImage::Format_ARGB32).save(qtPath, "PNG"));
    EXPECT_LE(bytes.size(), std::filesystem::file_size(qtPath.toStdString()));
}

} // namespace
