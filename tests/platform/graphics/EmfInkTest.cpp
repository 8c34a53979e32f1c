// A picture's ink may stand outside its frame: the header's bounds say how
// far, and drawing and the ink's target follow them.
#include "platform/graphics/EmfReader.h"
#include "platform/graphics/EmfWriter.h"

#include "RenderedImage.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A 100 × 100 frame with the given bounds and a square filled over them
// (inverted bounds fill nothing).
EmfDrawing Picture(const EmfRect& bounds)
{
    EmfPath square;
    square.MoveTo({bounds.left, bounds.top});
    square.LineTo({bounds.right + 1, bounds.top});
    square.LineTo({bounds.right + 1, bounds.bottom + 1});
    square.LineTo({bounds.left, bounds.bottom + 1});
    square.Close();
    EmfWriter writer;
    writer.Begin(bounds, {0, 0, 100, 100});
    writer.FillPath(square);
    EmfReadResult result = ReadEmf(writer.End());
    EXPECT_TRUE(result.drawing) << result.error;
    return result.drawing ? *result.drawing : EmfDrawing{};
}

struct InkCase {
    const char* why;
    EmfRect bounds;
    QRectF ink;       // in the frame's pixels
    QRectF target;    // where the frame is drawn
    QRectF inkTarget; // where the ink lands then
};

std::ostream& operator<<(std::ostream& out, const InkCase& c)
{
    return out << c.why;
}

class EmfInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(EmfInk, FollowsTheHeadersBounds)
{
    const InkCase& c = GetParam();
    const EmfDrawing drawing = Picture(c.bounds);
    EXPECT_EQ(drawing.frame, QRectF(0, 0, 100, 100));
    EXPECT_EQ(drawing.ink, c.ink);
    EXPECT_EQ(drawing.InkTarget(c.target), c.inkTarget);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmfInk,
    ::testing::Values(
        InkCase{"inside the frame: the target itself, to the bit", {10, 10, 89, 89}, {0, 0, 100, 100},
                {10.3, 20.7, 33.1, 17.9}, {10.3, 20.7, 33.1, 17.9}},
        InkCase{"half a frame above", {0, -50, 99, 99}, {0, -50, 100, 150}, {10, 20, 40, 40}, {10, 0, 40, 60}},
        InkCase{"below and to the right", {0, 0, 149, 124}, {0, 0, 150, 125}, {0, 0, 20, 40}, {0, 0, 30, 50}},
        InkCase{"a flipped target turns the margins round", {0, -50, 99, 99}, {0, -50, 100, 150},
                {50, 60, -40, -40}, {10, 20, 40, 60}},
        InkCase{"damaged bounds reach two frames beyond each edge at most", {-100000, -100000, 100000, 100000},
                {-200, -200, 500, 500}, {0, 0, 10, 10}, {-20, -20, 50, 50}},
        InkCase{"inverted bounds: the frame", {50, 50, 10, 10}, {0, 0, 100, 100}, {0, 0, 10, 10}, {0, 0, 10, 10}}));

} // namespace

// Ink above the frame is drawn above the target, not cropped at its edge.
TEST(EmfInkDrawing, DrawsTheInkOutsideTheTarget)
{
    const EmfDrawing drawing = Picture({0, -50, 99, 99});
    const QImage image = Render(drawing, QSize(80, 80), QRectF(20, 40, 40, 40));
    EXPECT_TRUE(Near(image.pixelColor(40, 25), Qt::black)) << "above the target";
    EXPECT_TRUE(Near(image.pixelColor(40, 60), Qt::black)) << "inside it";
    EXPECT_TRUE(Near(image.pixelColor(40, 10), Qt::white)) << "beyond the ink";
}
