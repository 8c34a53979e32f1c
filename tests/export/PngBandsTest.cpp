// The page PNG is drawn in bands on several threads at once. Here the glyph
// set is loaded afresh, as for a user's first export after opening a
// document: its drawings were never drawn, so the bands are the first to
// fill whatever Qt fills lazily on first use (a path's drawing cache, a
// pen's dash list). Under helgrind (the test export_png_bands_helgrind) two
// bands filling one are reported whatever the timing; the tests themselves
// check the picture.
#include "export/PicturePlan.h"
#include "export/PngExport.h"
#include "glyphs/stems/GlyphStems.h"

#include "tests/export/ExportFixtures.h"
#include "tests/export/RenderCompare.h"
#include "tests/platform/graphics/EmfTestFile.h"
#include "tests/platform/ui/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Bands hold about this many bytes of pixels.
constexpr double kBandBytes = 16 << 20;

// Qt makes its default pen, brush and font on the first painter's begin,
// behind guards that helgrind cannot follow, so two bands making them would
// be reported. The editor has painted on its main thread long before any
// export; so has a test, after this.
void PaintOnThisThread()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
}

struct BandedPage {
    QTemporaryDir dir;
    GlyphCatalogue catalogue;
    WordsFixture page;
    QImage png;   // the export, read back
    QImage whole; // the same glyphs drawn on one image
};

// Exports a page of one picture a hundred times down, from a glyph set of
// that picture alone loaded afresh, so that every band draws it and some
// copies cross band edges; and draws the same page whole.
void ExportBandedPage(const std::string& picture, BandedPage& out)
{
    TestApplication();
    PaintOnThisThread();
    ASSERT_TRUE(out.dir.isValid());
    const fs::path current = out.dir.path().toStdString();
    const fs::path folder = GlyphCatalogue::GlyphFolder(current);
    fs::create_directories(folder);
    std::ofstream(folder / (std::string(GlyphStem(kAain)) + ".emf"), std::ios::binary) << picture;
    out.catalogue.LoadGlyphImages(current);
    ASSERT_EQ(out.catalogue.LoadedImageCount(), 1);

    Word& column = out.page.AddWord();
    for (int i = 0; i < 100; ++i)
        WordsFixture::AddLetter(column, kAain, 0, static_cast<float>(i) * 8.0f);
    constexpr int kQuality = 200;
    const std::optional<PicturePlan> plan =
        PlanPicture(out.page.words, ExportScope::Page, out.catalogue, kQuality, kPagePngScale);
    ASSERT_TRUE(plan.has_value());
    ASSERT_GT(4.0 * plan->pixelWidth * plan->pixelHeight, 2 * kBandBytes) << "three bands at least";

    const std::string path = out.dir.filePath("page.png").toStdString();
    const ExportResult result = ExportPng(out.page.words, ExportScope::Page, out.catalogue, kQuality, path);
    ASSERT_TRUE(result.Succeeded()) << result.failure;
    out.png = QImage(QString::fromStdString(path));
    ASSERT_EQ(out.png.size(), QSize(plan->pixelWidth, plan->pixelHeight));
    out.whole = EditorDrawing(plan->glyphs, out.catalogue, out.png.size(), [&](const ExportedGlyph& g) {
        return PlaceInPicture(g, plan->bounds, plan->size);
    });
    ASSERT_GT(InkedPixels(out.whole), 0);
}

// A picture of black strokes alone, each from the top of the picture to its
// foot: a dashed curve one target pixel wide (a cosmetic pen), the same
// with a pen thinner than a target pixel, a wide dash-dot curve with round
// ends, and a solid cosmetic line.
std::string StrokedPicture()
{
    EmfTestFile f(400, 400);
    int index = 1;
    const auto stroke = [&](std::uint32_t style, int width, std::initializer_list<QPointF> curve) {
        f.Add(emf::ExtCreatePen, {index, 0, 0, 0, 0, static_cast<std::int32_t>(style), width, 0, 0, 0, 0});
        f.Add(emf::SelectObject, {index++}).Add(emf::MoveToEx, {20, 10}).Poly(emf::PolyBezierTo, curve);
    };
    constexpr std::uint32_t kGeometric = 0x10000, kDash = 1, kDashDot = 3;
    stroke(kDash, 1, {{400, 100}, {0, 300}, {380, 390}});
    stroke(kGeometric | kDash, 1, {{300, 100}, {100, 300}, {300, 390}});
    stroke(kGeometric | kDashDot, 12, {{0, 150}, {400, 250}, {200, 390}});
    stroke(0, 1, {{100, 200}, {300, 200}, {100, 390}});
    const std::vector<std::byte> bytes = f.Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(PngBands, AFreshGlyphSetDrawnInBandsAtOnceIsTheWholeDrawing)
{
    BandedPage page;
    ASSERT_NO_FATAL_FAILURE(
        ExportBandedPage(ReadFile((fs::path(KV_METAFILES_DIR) / GlyphStem(kAain)).string() + ".emf"), page));
    EXPECT_LT(InkMismatch(page.png, page.whole), 0.001);
}

TEST(PngBands, StrokesAcrossBandEdgesAreTheWholeDrawingPixelForPixel)
{
    BandedPage page;
    ASSERT_NO_FATAL_FAILURE(ExportBandedPage(StrokedPicture(), page));
    EXPECT_EQ(DifferingPixels(page.png, page.whole), 0);
}

} // namespace
