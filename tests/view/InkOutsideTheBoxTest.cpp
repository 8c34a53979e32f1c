// A marked letter's box may end inside its drawing: the ink that stands
// outside the box is drawn at every zoom, and moving the letter leaves none
// of it behind.
#include "EditingFixture.h"

#include "tests/glyphs/GlyphInkAboveBox.h"

TEST_F(EditingTest, InkAboveTheBoxIsDrawnAtEveryZoomAndANudgeLeavesNoneBehind)
{
    CMyView& view = NewView();
    const auto [glyph, share] = GlyphWithInkAboveItsBox(Frame().GetGlyphCatalogue());
    ASSERT_GT(share, 0.2) << "no glyph's ink stands well above its box";
    constexpr float kSize = 0.1f;
    const GlyphMetrics box = GetGlyphMetrics(glyph, kSize);
    Letters& letter = AddWord(view, 400, 250, box.width, box.height);
    letter.m_glyph = glyph;
    letter.m_size = kSize;

    // Client rectangles at the view's zoom: the box, and the band the ink
    // fills above it.
    auto boxOnScreen = [&](float factor) {
        const QPointF topLeft = view.DocToClient(letter.m_x, letter.m_y);
        return QRect(topLeft.toPoint(), QSize(static_cast<int>(box.width * factor), static_cast<int>(box.height * factor)));
    };
    for (const float factor : {1.0f, 2.0f}) {
        view.ZoomIn(nullptr, factor / view.GetZoomFactor());
        view.CenterOnDocPoint({400, 250});
        const QImage& image = Paint(view);
        const QRect client = boxOnScreen(factor);
        const int above = static_cast<int>(share * box.height * factor);
        EXPECT_TRUE(Ink(image, QRect(client.left(), client.top() - above + 2, client.width(), above - 3)))
            << "glyph " << glyph << ": the ink above the box at factor " << factor;
        EXPECT_FALSE(Ink(image, QRect(client.left() - 4, client.top() - above - 10, client.width() + 8, 6)))
            << "nothing beyond the ink at factor " << factor;
    }

    // Selected and nudged down clear of where it stood, the letter leaves
    // the page blank there, by the view's own repaint.
    const QRect before = boxOnScreen(2.0f);
    const int above = static_cast<int>(share * box.height * 2.0f);
    letter.m_selected = true;
    view.m_hasSelection = true;
    const int presses = static_cast<int>(box.height * (1.0f + static_cast<float>(share)) / 5.0f) + 2;
    for (int press = 0; press < presses; ++press)
        Key(view, Qt::Key_Down);
    view.UpdateWindow();
    const QImage& moved = view.PaintedImage();
    EXPECT_FALSE(Ink(moved, before.adjusted(-2, -above - 2, 2, -2))) << "ink left behind";
    const QRect after = boxOnScreen(2.0f);
    EXPECT_TRUE(Ink(moved, QRect(after.left(), after.top() - above + 2, after.width(), above - 3)))
        << "the ink above the moved box";
}
