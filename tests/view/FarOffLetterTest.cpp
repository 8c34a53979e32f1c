// Letters at the ends of the float range or beyond it, as a damaged document
// may hold them: the paint converts every such coordinate to pixels without
// overflow (the sanitizer build aborts on an overflowing conversion), draws
// nothing of a letter wholly off the page, and still draws the others.
#include "ViewFixture.h"

#include <limits>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FarBox {
    float x, y, width, height;
};

// A letter of the given glyph in every outlined state, its mark on the same box.
void AddFarLetter(CMyView& view, int glyph, const FarBox& box)
{
    Letters* letter = AddLetter(view, glyph, box.x, box.y, box.width, box.height);
    letter->m_selected = letter->m_changeable = letter->m_secondaryChangeable = letter->m_connectorForm = true;
    letter->m_hasMark = letter->m_markSelected = true;
    letter->m_markGlyph = glyph;
    letter->m_markSize = 0.04f;
    letter->m_markX = box.x;
    letter->m_markY = box.y;
}

} // namespace

TEST_F(ViewTest, FarOffLettersPaintWithoutOverflow)
{
    const FarBox offPage[] = {
        {3e38f, -3e38f, 30, 30},
        {-3e38f, 3e38f, 30, 30},
        {kInf, 100, 30, 30},
        {100, -kInf, 30, 30},
        {kNaN, kNaN, 30, 30},
        {1e38f, 1e38f, 1e38f, 1e38f},
    };
    // Boxes whose size reaches past the float range, or is no number.
    const FarBox hugeBoxes[] = {
        {0, 0, 3e38f, 3e38f},
        {-3e38f, -3e38f, kInf, kInf},
        {100, 100, kNaN, 30},
        {100, 100, -kInf, 30},
        {-1e38f, 100, 3e38f, -3e38f},
    };
    for (const float factor : {1.0f, 7.5f, 1e6f}) {
        CMyView& view = NewView();
        view.ComposeText(CString::FromUtf8("ب"));
        ASSERT_EQ(view.m_words.GetSize(), 1);
        const Letters& ordinary = *view.m_words[0]->m_letters[0];
        view.ZoomIn(nullptr, factor); // the highest factor the page allows, past 7.5
        view.CenterOnDocPoint({static_cast<int>(ordinary.m_x), static_cast<int>(ordinary.m_y)});
        view.m_showChangeables = true;
        const QImage alone = Paint(view).copy();
        ASSERT_TRUE(Ink(alone, alone.rect()));

        for (const FarBox& box : offPage)
            AddFarLetter(view, ordinary.m_glyph, box);
        EXPECT_EQ(Paint(view), alone) << "letters off the page draw nothing, at factor " << factor;

        for (const FarBox& box : hugeBoxes)
            AddFarLetter(view, ordinary.m_glyph, box);
        Paint(view);
        view.m_showHandles = true;
        view.m_dragOutline = true;
        for (const FarBox& box : hugeBoxes) {
            view.m_selLeft = box.x;
            view.m_selTop = box.y;
            view.m_selRight = box.x + box.width;
            view.m_selBottom = box.y + box.height;
            Paint(view);
        }
    }
}
