// A palette button's picture shows its glyph's ink whole, fitted to the ink
// and centred on the tile, wherever the ink stands in the glyph's box.
#include "frame/PaletteBars.h"

#include "tests/platform/ui/QtTestApplication.h"

#include "glyphs/GlyphCatalogue.h"
#include "platform/graphics/CImage.h"
#include "platform/graphics/EmfWriter.h"
#include "res/Toolbars.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>

namespace {

constexpr QSize kPaletteSize(25, 25);
// The tile's outline and the pixels next to it stay as the empty tile has
// them: ink there is ink cut by the button's edge.
constexpr int kFrameWidth = 2;

// The pixels where picture differs from the empty tile.
QRect InkOnTile(const QImage& picture)
{
    const QImage empty = DrawPaletteImage(nullptr, picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    QRect ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != empty.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whole: no ink on the tile's frame. Centred: the margins left and right,
// and above and below, differ by at most a pixel.
void ExpectWholeAndCentred(const QImage& picture, const std::string& what)
{
    const QRect ink = InkOnTile(picture);
    ASSERT_FALSE(ink.isEmpty()) << what;
    const QRect inside = QRect(QPoint(0, 0), picture.size()).adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    EXPECT_TRUE(inside.contains(ink)) << what << ": ink from (" << ink.left() << ", " << ink.top() << ") to ("
                                      << ink.right() << ", " << ink.bottom() << ") on a tile of "
                                      << picture.width() << " x " << picture.height();
    const int right = picture.width() - 1 - ink.right();
    const int bottom = picture.height() - 1 - ink.bottom();
    EXPECT_LE(std::abs(ink.left() - right), 1) << what << ": margins " << ink.left() << " left, " << right << " right";
    EXPECT_LE(std::abs(ink.top() - bottom), 1) << what << ": margins " << ink.top() << " top, " << bottom << " bottom";
}

// A glyph file of one filled rectangle, ink, in a box from (0, 0) to box.
std::filesystem::path WriteGlyph(const QTemporaryDir& folder, const char* name, QSize box, QRect ink)
{
    EmfPath path;
    path.MoveTo({ink.left(), ink.top()});
    path.LineTo({ink.right() + 1, ink.top()});
    path.LineTo({ink.right() + 1, ink.bottom() + 1});
    path.LineTo({ink.left(), ink.bottom() + 1});
    path.Close();
    EmfWriter writer;
    writer.Begin({ink.left(), ink.top(), ink.right(), ink.bottom()}, {0, 0, box.width(), box.height()});
    writer.FillPath(path);
    const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / name;
    EXPECT_TRUE(writer.EndToFile(file.string()));
    return file;
}

struct InkInBoxCase {
    const char* name;
    QSize box;
    QRect ink;
};
constexpr InkInBoxCase kInkInBoxCases[] = {
    // As the refitted dots: most of the ink above and left of the box.
    {"out-top-left.emf", {100, 100}, {-80, -60, 100, 80}},
    {"out-bottom-right.emf", {100, 60}, {50, 30, 120, 90}},
    // Ink on no side of the box at all.
    {"beside.emf", {100, 100}, {150, 20, 40, 40}},
    // A small mark in a large box is drawn as large as the tile allows.
    {"small-inside.emf", {400, 400}, {20, 300, 30, 20}},
};

} // namespace

TEST(PalettePicture, InkOutsideItsBoxIsDrawnWholeAndCentred)
{
    TestApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const InkInBoxCase& row : kInkInBoxCases) {
        const CImage image(WriteGlyph(folder, row.name, row.box, row.ink));
        ASSERT_EQ(image.GetLastStatus(), ImageStatus::Ok) << row.name;
        const QImage picture = DrawPaletteImage(&image, kPaletteSize).toImage();
        ExpectWholeAndCentred(picture, row.name);
        // Fitted to the ink: its longer side fills the tile but for the frame
        // and a pixel or two of border.
        const QRect ink = InkOnTile(picture);
        EXPECT_GE(std::max(ink.width(), ink.height()), kPaletteSize.width() - 2 * kFrameWidth - 3) << row.name;
    }
}

// Every tool of both palettes, with the glyph files the build writes.
TEST(PalettePicture, EveryPaletteGlyphIsDrawnWholeAndCentred)
{
    TestApplication();
    GlyphCatalogue catalogue;
    catalogue.LoadGlyphImages(std::filesystem::path(KV_METAFILES_DIR).parent_path());
    for (const PaletteTool& tool : PaletteTools()) {
        const CImage* image = catalogue.GlyphImage(tool.glyph);
        ASSERT_NE(image, nullptr) << tool.glyph;
        ASSERT_EQ(image->GetLastStatus(), ImageStatus::Ok) << tool.glyph;
        ExpectWholeAndCentred(DrawPaletteImage(image, kPaletteSize).toImage(), "glyph " + std::to_string(tool.glyph));
    }
}
