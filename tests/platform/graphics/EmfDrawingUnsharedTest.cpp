// A drawing drawn on several threads at once is drawn through copies that
// share no path data: Qt fills a path's drawing cache, the vector path that
// qtVectorPathForPath (exported by Qt Gui, declared with QPainterPath) gives,
// on its first fill without a lock.
#include "platform/graphics/EmfReader.h"
#include "tests/platform/graphics/EmfTestFile.h"
#include "tests/platform/graphics/RenderedImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two filled shapes of different colours, and a dashed line.
EmfDrawing Picture()
{
    EmfTestFile file(40, 40);
    file.SolidBrush(1, 0x204080).FilledPath({{2, 2}, {30, 4}, {20, 30}});
    file.SolidBrush(2, 0x800000).FilledPath({{10, 20}, {38, 20}, {38, 38}, {10, 38}});
    file.Add(emf::CreatePen, {3, 1, 0, 0, int(EmfTestFile::ColorRef(0x008000))}).Add(emf::SelectObject, {3});
    file.Add(emf::MoveToEx, {2, 36}).Add(emf::LineTo, {38, 4});
    EmfReadResult result = ReadEmf(file.Bytes());
    EXPECT_TRUE(result.drawing) << result.error;
    return result.drawing ? *result.drawing : EmfDrawing{};
}

const void* DrawingCache(const QPainterPath& path)
{
    return std::addressof(qtVectorPathForPath(path));
}

TEST(EmfDrawingUnshared, EachPathHasItsOwnDrawingCacheAndDrawsTheSame)
{
    const EmfDrawing drawing = Picture();
    ASSERT_GE(drawing.shapes.size(), 3u);
    const EmfDrawing plain = drawing;
    const EmfDrawing own = drawing.Unshared();
    ASSERT_EQ(own.shapes.size(), drawing.shapes.size());
    for (std::size_t i = 0; i < drawing.shapes.size(); ++i) {
        SCOPED_TRACE(i);
        const QPainterPath& path = drawing.shapes[i].path;
        // A plain copy shares the cache, which is what two threads must not fill.
        EXPECT_EQ(DrawingCache(plain.shapes[i].path), DrawingCache(path));
        EXPECT_NE(DrawingCache(own.shapes[i].path), DrawingCache(path));
        EXPECT_EQ(own.shapes[i].path, path);
        EXPECT_EQ(own.shapes[i].path.fillRule(), path.fillRule());
    }
    EXPECT_EQ(own.frame, drawing.frame);
    EXPECT_EQ(own.ink, drawing.ink);
    EXPECT_EQ(Render(own, QSize(40, 40)), Render(drawing, QSize(40, 40)));
}

} // namespace
