#include "export/EmfExport.h"
#include "export/PicturePlan.h"
#include "export/PngExport.h"
#include "export/SvgExport.h"
#include "platform/core/SaturatingPixel.h"
#include "platform/graphics/EmfReader.h"

#include "tests/common/FileSizeLimit.h"
#include "tests/export/ExportFixtures.h"
#include "tests/export/RenderCompare.h"
#include "tests/glyphs/GlyphInkAboveBox.h"
#include "tests/platform/ui/QtTestApplication.h"

#include <emf2svg.h>
#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <regex>
#include <span>

namespace {

constexpr int kQuality = 100; // small pictures keep the tests quick

class PictureExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(BuiltCatalogue().HasImages());
        // A word whose first letter's box starts at x = 0, a word with a
        // dotted letter, and a locked letter.
        Word& first = m_doc.AddWord();
        m_atOrigin = &WordsFixture::AddLetter(first, kAain, 0, 20);
        WordsFixture::AddLetter(first, kAain2, 40, 25);
        Word& second = m_doc.AddWord();
        Letters& dotted = WordsFixture::AddLetter(second, kAain2, 90, 30);
        WordsFixture::AddMark(dotted, kDot, 95, 10);
        dotted.m_selected = true;
        m_selected = &dotted;
        WordsFixture::AddLetter(second, kAain, 140, 35).m_locked = true;
    }

    std::string Path(const std::string& name) const { return m_dir.filePath(QString::fromStdString(name)).toStdString(); }

    QTemporaryDir m_dir;
    WordsFixture m_doc;
    Letters* m_atOrigin = nullptr;
    Letters* m_selected = nullptr;
};

TEST_F(PictureExportTest, PngIsTheRuleSizeTransparentAndMatchesTheEditorsDrawing)
{
    const std::string path = Path("page.png");
    const ExportResult result = ExportPng(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, path);
    ASSERT_TRUE(result.Succeeded()) << result.failure;

    const std::optional<PicturePlan> plan =
        PlanPicture(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, kPagePngScale);
    ASSERT_TRUE(plan.has_value());
    QImage png(QString::fromStdString(path));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(plan->pixelWidth, plan->pixelHeight));
    EXPECT_TRUE(png.hasAlphaChannel());
    png = png.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(png.width() - 1, 0), QPoint(0, png.height() - 1),
                                QPoint(png.width() - 1, png.height() - 1)})
        EXPECT_EQ(qAlpha(png.pixel(corner)), 0) << corner.x() << "," << corner.y();

    // The letter whose box starts at x = 0 is not cropped: its ink reaches
    // the first columns.
    int firstInkedColumn = png.width();
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < firstInkedColumn; ++x)
            if (qAlpha(png.pixel(x, y)) > 0)
                firstInkedColumn = x;
    EXPECT_LE(firstInkedColumn, 2);

    // Drawn in bands, the picture is the editor's drawing of the whole.
    const QImage whole = EditorDrawing(plan->glyphs, BuiltCatalogue(), png.size(), [&](const ExportedGlyph& g) {
        return PlaceInPicture(g, plan->bounds, plan->size);
    });
    EXPECT_LT(InkMismatch(png, whole), 0.001);

    EXPECT_TRUE(RunCommand("pngcheck -q '" + path + "'"));
}

TEST_F(PictureExportTest, SelectionPngHoldsOnlyTheSelectedLetters)
{
    const std::string path = Path("selection.png");
    const ExportResult result = ExportPng(m_doc.words, ExportScope::Selection, BuiltCatalogue(), kQuality, path);
    ASSERT_TRUE(result.Succeeded()) << result.failure;
    const QImage png(QString::fromStdString(path));
    // Bounds of the dotted letter and its dot alone, at the selection scale.
    const std::optional<PicturePlan> plan =
        PlanPicture(m_doc.words, ExportScope::Selection, BuiltCatalogue(), kQuality, kSelectionPngScale);
    ASSERT_TRUE(plan.has_value());
    ASSERT_EQ(plan->glyphs.size(), 2u);
    EXPECT_EQ(png.size(), QSize(plan->pixelWidth, plan->pixelHeight));
    EXPECT_GT(InkedPixels(png), 0);
}

// A letter whose ink stands above its box: the pictures are sized to the
// ink, which reaches their top edge instead of being cut at the box.
TEST_F(PictureExportTest, InkAboveALettersBoxIsInsideThePictures)
{
    const auto [glyph, share] = GlyphWithInkAboveItsBox(BuiltCatalogue());
    ASSERT_GT(share, 0.2);
    WordsFixture doc;
    Letters& letter = WordsFixture::AddLetter(doc.AddWord(), glyph, 100, 100);
    const std::optional<PicturePlan> plan =
        PlanPicture(doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, kPagePngScale);
    ASSERT_TRUE(plan.has_value());
    EXPECT_NEAR(plan->bounds.top, letter.m_y - share * letter.m_metrics.height, 0.01);
    EXPECT_GE(plan->bounds.bottom, letter.m_y + letter.m_metrics.height);

    const std::string path = Path("tall.png");
    ASSERT_TRUE(ExportPng(doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, path).Succeeded());
    const QImage png = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
    int firstInkedRow = png.height();
    for (int y = 0; y < png.height() && firstInkedRow == png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (qAlpha(png.pixel(x, y)) > 0) {
                firstInkedRow = y;
                break;
            }
    EXPECT_LE(firstInkedRow, 2);

    const std::string emf = EmfPictureBytes(doc.words, ExportScope::Page, BuiltCatalogue(), kQuality);
    const EmfReadResult read = ReadEmf(std::as_bytes(std::span(emf.data(), emf.size())));
    ASSERT_TRUE(read.drawing) << read.error;
    QRectF ink;
    for (const EmfShape& shape : read.drawing->shapes)
        ink |= shape.path.boundingRect();
    EXPECT_NEAR(ink.top(), 0.0, 2.0) << "the EMF's ink starts at its top edge ";
    EXPECT_LE(ink.bottom(), read.drawing->frame.bottom() + 1.0);
}

// The selection exports of each format, with the page size the SVG takes.
std::vector<ExportResult> ExportSelectionInEveryFormat(const WordsFixture& doc, const std::string& path)
{
    return {ExportPng(doc.words, ExportScope::Selection, BuiltCatalogue(), kQuality, path + ".png"),
            ExportEmf(doc.words, ExportScope::Selection, BuiltCatalogue(), kQuality, path + ".emf"),
            ExportSvg(doc.words, ExportScope::Selection, BuiltCatalogue(), 200, 100, path + ".svg")};
}

TEST_F(PictureExportTest, NothingToDrawWritesNothing)
{
    m_selected->m_selected = false;
    m_atOrigin->m_markSelected = true; // a letter without a mark
    for (const ExportResult& result : ExportSelectionInEveryFormat(m_doc, Path("nothing"))) {
        EXPECT_FALSE(result.Succeeded()) << result.path;
        EXPECT_NE(result.failure.find(result.path), std::string::npos) << result.failure;
        EXPECT_FALSE(std::filesystem::exists(result.path));
    }
}

// Selections that leave nothing to draw: every format says so the same way
// and writes nothing.
TEST_F(PictureExportTest, ASelectionWithNothingToDrawFailsAlikeInEveryFormat)
{
    const struct {
        const char* name;
        void (*change)(Letters& selected);
        bool withGlyphs; // whether glyphs are in scope at all
    } cases[] = {
        // A mark goes only with its letter: selected alone, it leaves the
        // selection without glyphs.
        {"mark",
         [](Letters& l) {
             l.m_selected = false;
             l.m_markSelected = true;
         },
         false},
        // Boxes of 0 x 0, as a file may hold them: glyphs, but no bounds.
        {"flat",
         [](Letters& l) {
             l.m_metrics.width = l.m_metrics.height = 0;
             l.m_markSize = 0;
         },
         true},
        {"flat-unmarked",
         [](Letters& l) {
             l.m_metrics.width = l.m_metrics.height = 0;
             l.m_hasMark = false;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordsFixture doc;
        Letters& letter = WordsFixture::AddLetter(doc.AddWord(), kAain2, 90, 30);
        WordsFixture::AddMark(letter, kDot, 95, 10);
        letter.m_selected = true;
        c.change(letter);
        EXPECT_EQ(!ExportedGlyphs(doc.words, ExportScope::Selection).empty(), c.withGlyphs);
        for (const ExportResult& result : ExportSelectionInEveryFormat(doc, Path(c.name))) {
            EXPECT_EQ(result.failure, NothingToExportMessage(result.path));
            EXPECT_FALSE(std::filesystem::exists(result.path));
        }
    }
}

// Letters no edit makes (a document built in code, or one the loader of an
// older build let through): every export ends with a picture or a message,
// and no coordinate reaches a pixel unchecked (the sanitizer build aborts on
// an out-of-range float-to-int conversion).
TEST_F(PictureExportTest, AnyFloatEndsInAPictureOrAMessage)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        float x, y, size;
    } cases[] = {
        {"3e38 across, -3e38 down", 3e38f, -3e38f, 0.04f},
        {"NaN position", nan, nan, 0.04f},
        {"infinite position", -infinity, infinity, 0.04f},
        {"size 1e38", 100, 100, 1e38f},
        {"NaN size", 100, 100, nan},
        {"1e30 across: the picture's side is past int", 1e30f, 100, 0.04f},
        {"1e12 across: metafile points past int", 1e12f, 100, 0.04f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordsFixture doc;
        WordsFixture::AddLetter(doc.AddWord(), kAain, 0, 20);
        Letters& far = WordsFixture::AddLetter(doc.AddWord(), kAain2, c.x, c.y, c.size);
        WordsFixture::AddMark(far, kDot, c.x, c.y, c.size);
        for (const auto& write : {ExportPng, ExportEmf}) {
            const std::string path = Path("far");
            const ExportResult result = write(doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, path, {});
            if (!result.Succeeded()) {
                EXPECT_NE(result.failure.find(path), std::string::npos) << result.failure;
            }
            std::filesystem::remove(path);
        }
        EXPECT_TRUE(ExportSvg(doc.words, ExportScope::Page, BuiltCatalogue(), 1400, 800, Path("far.svg")).Succeeded());
    }
}

// A letter a million million units off: the picture shrinks to hold it
// (one unit high), and its glyph's metafile points land at the frame's far
// edge, not wrapped round past the int32 range.
TEST_F(PictureExportTest, AFarGlyphStaysAtTheMetafilesEdge)
{
    WordsFixture doc;
    WordsFixture::AddLetter(doc.AddWord(), kAain, 0, 20);
    WordsFixture::AddLetter(doc.AddWord(), kAain2, 1e12f, 20);
    const std::string bytes = EmfPictureBytes(doc.words, ExportScope::Page, BuiltCatalogue(), kQuality);
    const auto u32 = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return value;
    };
    ASSERT_GT(bytes.size(), 40u);
    const auto frameWidth = static_cast<std::int32_t>(u32(24 + 8));
    EXPECT_LE(frameWidth, kEmfScale.cap);
    EXPECT_EQ(u32(24 + 12), 1u) << "frame height";
    // Points are sixteenths of a unit; the frame is the picture's width
    // truncated, so the far edge lies within a unit after it.
    const std::int32_t farEdge = 16 * frameWidth;
    constexpr std::uint32_t kMoveToEx = 27;
    int near = 0;
    int far = 0;
    for (std::size_t at = 0; at + 8 <= bytes.size() && u32(at + 4) >= 8; at += u32(at + 4)) {
        if (u32(at) != kMoveToEx)
            continue;
        const auto x = static_cast<std::int32_t>(u32(at + 8));
        if (x >= 0 && x < 16)
            ++near;
        else if (x >= farEdge && x < farEdge + 16)
            ++far;
        else
            ADD_FAILURE() << "a figure starts at x = " << x << " in a frame " << frameWidth << " wide";
    }
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
}

// Letters far apart, within every loader limit: one word ten million units
// off and one a hundred thousand units off the page's letters. Ten divisions
// would leave pictures of millions of pixels a side; each format's picture,
// page and selection, is within its cap. The letters lie far apart along
// one side only, so the other side stays a few pixels and the test quick.
TEST_F(PictureExportTest, FarApartLettersGiveAPictureWithinItsFormatsCap)
{
    for (const bool across : {true, false}) {
        SCOPED_TRACE(across ? "far apart across" : "far apart down");
        WordsFixture doc;
        for (const float at : {-1e7f, 20.0f, 1e5f})
            WordsFixture::AddLetter(doc.AddWord(), kAain, across ? at : 20, across ? 20 : at).m_selected = true;
        const struct {
            ExportScope scope;
            ExportScale scale;
        } pictures[] = {{ExportScope::Page, kPagePngScale},
                        {ExportScope::Selection, kSelectionPngScale},
                        {ExportScope::Page, kEmfScale},
                        {ExportScope::Selection, kEmfScale}};
        for (const auto& picture : pictures) {
            const bool png = picture.scale.cap != kEmfScale.cap;
            SCOPED_TRACE(std::string(png ? "PNG " : "EMF ") + (picture.scope == ExportScope::Page ? "page" : "selection"));
            const std::optional<PicturePlan> plan =
                PlanPicture(doc.words, picture.scope, BuiltCatalogue(), kDefaultExportQuality, picture.scale);
            ASSERT_TRUE(plan.has_value());
            // Checked before exporting: a picture far above the cap takes hours.
            ASSERT_LE(plan->pixelWidth, picture.scale.cap);
            ASSERT_LE(plan->pixelHeight, picture.scale.cap);
            ASSERT_GT(std::max(plan->pixelWidth, plan->pixelHeight), picture.scale.cap / 1.6f);
            const QSize size(plan->pixelWidth, plan->pixelHeight);
            if (png) {
                const std::string path = Path("far.png");
                ASSERT_TRUE(
                    ExportPng(doc.words, picture.scope, BuiltCatalogue(), kDefaultExportQuality, path).Succeeded());
                EXPECT_EQ(QImageReader(QString::fromStdString(path)).size(), size);
            } else {
                const std::string bytes =
                    EmfPictureBytes(doc.words, picture.scope, BuiltCatalogue(), kDefaultExportQuality);
                ASSERT_GT(bytes.size(), 40u);
                std::int32_t frame[4];
                std::memcpy(frame, bytes.data() + 24, sizeof frame);
                EXPECT_EQ(QSize(frame[2], frame[3]), size);
            }
        }
    }
}

TEST_F(PictureExportTest, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    const std::string path = Path("kept");
    std::ofstream(path) << "the old picture";
    std::vector<ExportResult> results;
    {
        const FileSizeLimit limit(64);
        results.push_back(ExportPng(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, path));
        results.push_back(ExportEmf(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, path));
        results.push_back(ExportSvg(m_doc.words, ExportScope::Page, BuiltCatalogue(), 1400, 800, path));
    }
    for (const ExportResult& result : results) {
        EXPECT_FALSE(result.Succeeded());
        EXPECT_NE(result.failure.find("\"" + path + "\""), std::string::npos) << result.failure;
    }
    EXPECT_EQ(ReadFile(path), "the old picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

TEST_F(PictureExportTest, EmfOpensInAnotherReaderAndShowsTheSameLetters)
{
    const std::string path = Path("page.emf");
    ASSERT_TRUE(ExportEmf(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, path).Succeeded());
    std::string bytes = ReadFile(path);
    // The description follows the header: the page export's name, UTF-16.
    const std::u16string_view description = kPageEmfDescription;
    ASSERT_GT(bytes.size(), 108 + 2 * description.size());
    for (std::size_t i = 0; i < description.size(); ++i)
        EXPECT_EQ(bytes[108 + 2 * i], static_cast<char>(description[i]));

    const std::optional<PicturePlan> plan =
        PlanPicture(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, kEmfScale);
    ASSERT_TRUE(plan.has_value());
    generatorOptions options{};
    options.svgDelimiter = true;
    options.imgWidth = plan->pixelWidth;
    options.imgHeight = plan->pixelHeight;
    char* svg = nullptr;
    std::size_t svgLength = 0;
    ASSERT_TRUE(emf2svg(bytes.data(), bytes.size(), &svg, &svgLength, &options));
    const std::string svgPath = Path("from-emf.svg");
    std::ofstream(svgPath, std::ios::binary).write(svg, static_cast<std::streamsize>(svgLength));
    free(svg);
    const std::string pngPath = Path("from-emf.png");
    ASSERT_TRUE(RunCommand("rsvg-convert -w " + std::to_string(plan->pixelWidth) + " -h " + std::to_string(plan->pixelHeight)
                    + " -o '" + pngPath + "' '" + svgPath + "'"));
    const QImage rendered(QString::fromStdString(pngPath));
    const QImage editor = EditorDrawing(plan->glyphs, BuiltCatalogue(), rendered.size(),
                                        [&](const ExportedGlyph& g) { return PlaceInPicture(g, plan->bounds, plan->size); });
    EXPECT_GT(InkedPixels(editor), 0);
    EXPECT_LT(InkMismatch(rendered, editor), 0.05);
}

TEST_F(PictureExportTest, EmfOutlinesKeepFractionsOfAUnitInsideAWholeFrame)
{
    const std::optional<PicturePlan> plan =
        PlanPicture(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality, kEmfScale);
    ASSERT_TRUE(plan.has_value());
    std::string bytes = EmfPictureBytes(m_doc.words, ExportScope::Page, BuiltCatalogue(), kQuality);
    ASSERT_GT(bytes.size(), 40u);
    // Bounds, then frame: both the picture's size in whole units.
    const auto field = [&](std::size_t at) {
        std::int32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    const std::int32_t expected[] = {0, 0, plan->pixelWidth, plan->pixelHeight};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(field(8 + 4 * i), expected[i]) << "bounds field " << i;
        EXPECT_EQ(field(24 + 4 * i), expected[i]) << "frame field " << i;
    }

    // Another reader places the outline points between whole units.
    generatorOptions options{};
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t svgLength = 0;
    ASSERT_TRUE(emf2svg(bytes.data(), bytes.size(), &svg, &svgLength, &options));
    const std::string text(svg, svgLength);
    free(svg);
    static const std::regex pathData(" d=\"([^\"]*)\"");
    static const std::regex number(R"(-?\d+\.(\d+))");
    int points = 0, fractional = 0;
    for (auto path = std::sregex_iterator(text.begin(), text.end(), pathData); path != std::sregex_iterator(); ++path) {
        const std::string d = (*path)[1].str();
        for (auto n = std::sregex_iterator(d.begin(), d.end(), number); n != std::sregex_iterator(); ++n) {
            ++points;
            fractional += (*n)[1].str().find_first_not_of('0') != std::string::npos;
        }
    }
    ASSERT_GT(points, 100) << text.substr(0, 2000);
    EXPECT_GT(fractional, points / 2) << "points on the whole-unit grid: " << points - fractional << " of " << points;
}

TEST_F(PictureExportTest, SvgIsWellFormedAndShowsTheSameLettersAsTheEditor)
{
    const std::string path = Path("page.svg");
    const QSize page(200, 100);
    ASSERT_TRUE(ExportSvg(m_doc.words, ExportScope::Page, BuiltCatalogue(), page.width(), page.height(), path).Succeeded());
    EXPECT_TRUE(RunCommand("xmllint --noout '" + path + "'"));
    // Four pixels a document unit, the same for both pictures.
    const int zoom = 4;
    const std::string pngPath = Path("from-svg.png");
    ASSERT_TRUE(RunCommand("rsvg-convert -z " + std::to_string(zoom) + " -o '" + pngPath + "' '" + path + "'"));
    const QImage rendered(QString::fromStdString(pngPath));
    ASSERT_EQ(rendered.size(), page * zoom);
    const QImage editor =
        EditorDrawing(ExportedGlyphs(m_doc.words, ExportScope::Page), BuiltCatalogue(), rendered.size(),
                      [&](const ExportedGlyph& g) {
                          return ExportRect{g.x * zoom, g.y * zoom, g.width * zoom, g.height * zoom};
                      });
    EXPECT_GT(InkedPixels(editor), 0);
    EXPECT_LT(InkMismatch(rendered, editor), 0.05);
}

} // namespace
