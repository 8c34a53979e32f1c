// The page PNG is drawn in bands on several threads at once. Here the glyph
// set is loaded afresh, as for a user's first export after opening a
// document: its drawings were never drawn, so their paths fill their drawing
// caches on the bands' first fills. Under helgrind (the test
// export_png_bands_helgrind) two bands filling one cache are reported
// whatever the timing; the test itself checks the picture.
#include "export/PicturePlan.h"
#include "export/PngExport.h"
#include "glyphs/stems/GlyphStems.h"

#include "tests/export/ExportFixtures.h"
#include "tests/export/RenderCompare.h"
#include "tests/platform/ui/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

namespace fs = std::filesystem;

// Bands hold about this many bytes of pixels.
constexpr double kBandBytes = 16 << 20;

TEST(PngBands, AFreshGlyphSetDrawnInBandsAtOnceIsTheWholeDrawing)
{
    TestApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path current = dir.path().toStdString();
    // The one picture the page draws; every other glyph's file is missing.
    const std::string file = std::string(GlyphStem(kAain)) + ".emf";
    fs::create_directories(GlyphCatalogue::GlyphFolder(current));
    fs::copy_file(fs::path(KV_METAFILES_DIR) / file, GlyphCatalogue::GlyphFolder(current) / file);
    GlyphCatalogue fresh;
    fresh.LoadGlyphImages(current);
    ASSERT_EQ(fresh.LoadedImageCount(), 1);

    // One glyph a hundred times down the page, so every band draws it.
    WordsFixture page;
    Word& column = page.AddWord();
    for (int i = 0; i < 100; ++i)
        WordsFixture::AddLetter(column, kAain, 0, static_cast<float>(i) * 8.0f);
    constexpr int kQuality = 200;
    const std::optional<PicturePlan> plan =
        PlanPicture(page.words, ExportScope::Page, fresh, kQuality, kPagePngScale);
    ASSERT_TRUE(plan.has_value());
    ASSERT_GT(4.0 * plan->pixelWidth * plan->pixelHeight, 2 * kBandBytes) << "three bands at least";

    const std::string path = dir.filePath("page.png").toStdString();
    const ExportResult result = ExportPng(page.words, ExportScope::Page, fresh, kQuality, path);
    ASSERT_TRUE(result.Succeeded()) << result.failure;
    const QImage png(QString::fromStdString(path));
    ASSERT_EQ(png.size(), QSize(plan->pixelWidth, plan->pixelHeight));
    const QImage whole = EditorDrawing(plan->glyphs, fresh, png.size(), [&](const ExportedGlyph& g) {
        return PlaceInPicture(g, plan->bounds, plan->size);
    });
    EXPECT_GT(InkedPixels(whole), 0);
    EXPECT_LT(InkMismatch(png, whole), 0.001);
}

} // namespace
