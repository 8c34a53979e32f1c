// Metafiles written by other programs and by our own writer, rendered and
// compared with a reference image or probed.
#include "platform/graphics/CImage.h"
#include "platform/graphics/EmfReader.h"
#include "platform/graphics/EmfWriter.h"
#include "tests/platform/graphics/RenderedImage.h"

#include <gtest/gtest.h>


namespace {

const std::filesystem::path kFixtures = std::filesystem::path(KV_TEST_DATA_DIR) / "fixtures";

QImage ReferenceOnWhite(const std::string& name)
{
    const QImage reference(QString::fromStdString((kFixtures / name).string()));
    QImage onWhite(reference.size(), QImage::Format_ARGB32);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, reference);
    return onWhite;
}

// Inkscape's metafile: a world transform, paths of lines and curves, brushes,
// a geometric pen and both fill modes.
TEST(EmfReaderFixture, InkscapeFileMatchesInkscapesRendering)
{
    const CImage image(kFixtures / "shapes-inkscape.emf");
    ASSERT_EQ(image.GetLastStatus(), ImageStatus::Ok) << image.GetErrorText();
    const QImage reference = ReferenceOnWhite("shapes-inkscape.png");
    ASSERT_EQ(reference.size(), QSize(64, 64));

    // A fill-mode or mapping fault moves or fills whole shapes, far beyond
    // the share of edge pixels that two anti-aliasing rasterisers shade apart.
    EXPECT_LT(DifferingShare(Render(image, reference.size()), reference), 0.03);
}

// LibreOffice's metafile of the same drawing: an anisotropic window and
// viewport, saved states, polygons and poly-polygons, null pens and a hairline.
// Its frame is the drawing's tight box, so the probes sit where that box puts
// each shape: image pixel = 1.085 x drawing pixel - 2.83.
TEST(EmfReaderFixture, LibreOfficeFileDrawsEachShapeInPlace)
{
    const CImage image(kFixtures / "shapes-libreoffice.emf");
    ASSERT_EQ(image.GetLastStatus(), ImageStatus::Ok) << image.GetErrorText();
    const QImage rendered = Render(image, QSize(64, 64));

    const struct {
        int x, y;
        QColor color;
    } probes[] = {
        {6, 6, QColor(0xD0, 0x10, 0x10)},   // the ring
        {19, 19, Qt::white},                // its hole
        {45, 45, QColor(0x10, 0x30, 0xC0)}, // the disc
        {11, 52, QColor(0x10, 0xA0, 0x10)}, // the chevron
        {2, 47, Qt::white},
        {62, 2, Qt::white},
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(Near(rendered.pixelColor(probe.x, probe.y), probe.color))
            << "at (" << probe.x << ", " << probe.y << "): " << rendered.pixelColor(probe.x, probe.y).name().toStdString();
}

TEST(EmfReaderFixture, OurWritersFileReadsBack)
{
    // A 2 x 2 mm square with a square hole cut by the opposite winding, and a
    // circle of curves, in 0.01 mm units.
    EmfPath ring;
    ring.MoveTo({0, 0});
    for (const auto& [x, y] : {std::pair{100, 0}, {100, 100}, {0, 100}})
        ring.LineTo({x, y});
    ring.Close();
    ring.MoveTo({25, 25});
    for (const auto& [x, y] : {std::pair{25, 75}, {75, 75}, {75, 25}})
        ring.LineTo({x, y});
    ring.Close();
    EmfPath circle;
    circle.MoveTo({150, 100});
    circle.CubicTo({150, 128}, {128, 150}, {100, 150});
    circle.CubicTo({72, 150}, {50, 128}, {50, 100});
    circle.CubicTo({50, 72}, {72, 50}, {100, 50});
    circle.CubicTo({128, 50}, {150, 72}, {150, 100});
    circle.Close();

    EmfWriter writer;
    writer.Begin({0, 0, 200, 200}, {0, 0, 200, 200});
    writer.SetBrushColor(0xD0, 0x10, 0x10);
    writer.FillPath(ring);
    writer.SetBrushColor(0x10, 0x30, 0xC0);
    writer.FillPath(circle);
    const EmfReadResult result = ReadEmf(writer.End());
    ASSERT_TRUE(result.drawing) << result.error;

    const QImage image = Render(*result.drawing, QSize(80, 80));
    EXPECT_TRUE(Near(image.pixelColor(5, 5), QColor(0xD0, 0x10, 0x10)));
    EXPECT_TRUE(Near(image.pixelColor(15, 15), Qt::white)); // the hole
    EXPECT_TRUE(Near(image.pixelColor(40, 40), QColor(0x10, 0x30, 0xC0)));
    EXPECT_TRUE(Near(image.pixelColor(40, 25), QColor(0x10, 0x30, 0xC0)));
    EXPECT_TRUE(Near(image.pixelColor(75, 5), Qt::white));
    EXPECT_TRUE(Near(image.pixelColor(75, 75), Qt::white));
}

} // namespace
