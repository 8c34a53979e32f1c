// The resize commit on a two-word selection for both handles, its refusals,
// the size box following the new size, and Show resize handles.
#include "EditingFixture.h"
#include "engine/LetterSizeSteps.h"
#include "engine/GlyphMetricsTable.h"

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace {

class ResizeCommit : public EditingTest {
protected:
    // Selection 100..300 x 50..150 at reference size 0.04. Word 0: a letter
    // at (200, 80) with its mark at (200, 75). Word 1: a letter at (100,
    // 100) of size 0.08 with its mark at (120, 60), and a locked letter.
    void SetUp() override
    {
        AddWord({200}, 80);
        AddWord({100, 150});
        Letters& big = *doc.m_loadedWords[1]->m_letters[0];
        big.m_size = 0.08f;
        big.m_markSize = 0.08f;
        big.m_markX = 120;
        big.m_markY = 60;
        doc.m_loadedWords[1]->m_letters[1]->m_locked = true;
        Open(); // the state above is the one Undo returns to
        Grab();
    }
    // The state at the grab of a handle.
    void Grab()
    {
        SelectWords({0, 1});
        view.m_selLeft = 100;
        view.m_selRight = 300;
        view.m_selTop = 50;
        view.m_selBottom = 150;
        view.m_resizeRefSize = 0.04f;
        view.m_resizing = true;
    }
    using Bounds = std::tuple<float, float, float, float, float, float, float, float>;
    Bounds StoredBounds() const
    {
        return {view.m_selLeft,    view.m_selTop,    view.m_selRight,    view.m_selBottom,
                view.m_selDevLeft, view.m_selDevTop, view.m_selDevRight, view.m_selDevBottom};
    }
};

// Half the width, from the top handle (the bottom edge stays at 150) and from
// the bottom handle (the top stays at 50, the outline's bottom is 100).
TEST_F(ResizeCommit, ScalesAboutTheRightEdgeForBothHandles)
{
    const struct {
        ResizeHandle handle;
        float bottom;
        float y0, y1, markY0, markY1;
    } cases[] = {
        {HandleTop, 150, 115, 125, 112.5f, 105},
        {HandleBottom, 100, 65, 75, 62.5f, 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle == HandleTop ? "top handle" : "bottom handle");
        view.m_resizing = true;
        ASSERT_TRUE(view.CommitResize({200, 300, c.bottom}, c.handle));
        EXPECT_FALSE(view.m_resizing);
        EXPECT_FLOAT_EQ(At(0, 0).m_size, 0.02f);
        EXPECT_FLOAT_EQ(At(1, 0).m_size, 0.04f);
        EXPECT_EQ(At(0, 0).m_metrics, GetGlyphMetrics(1, At(0, 0).m_size));
        EXPECT_EQ(At(1, 0).m_metrics, GetGlyphMetrics(1, At(1, 0).m_size));
        EXPECT_FLOAT_EQ(At(0, 0).m_x, 250);
        EXPECT_FLOAT_EQ(At(1, 0).m_x, 200);
        EXPECT_FLOAT_EQ(At(0, 0).m_y, c.y0);
        EXPECT_FLOAT_EQ(At(1, 0).m_y, c.y1);
        EXPECT_FLOAT_EQ(At(0, 0).m_markSize, 0.02f);
        EXPECT_FLOAT_EQ(At(1, 0).m_markSize, 0.04f);
        EXPECT_FLOAT_EQ(At(0, 0).m_markX, 250);
        EXPECT_FLOAT_EQ(At(1, 0).m_markX, 210);
        EXPECT_FLOAT_EQ(At(0, 0).m_markY, c.markY0);
        EXPECT_FLOAT_EQ(At(1, 0).m_markY, c.markY1);
        // The locked letter of the selected word keeps its size and place.
        EXPECT_EQ(At(1, 1).m_x, 150);
        EXPECT_EQ(At(1, 1).m_size, 0.04f);

        EXPECT_FLOAT_EQ(view.m_resizeRefSize, 0.02f);
        EXPECT_EQ(view.m_currentSize, At(1, 0).m_size); // the largest new size
        ASSERT_EQ(view.m_comboSelections.size(), 1u);
        EXPECT_EQ(view.m_comboSelections[0], *SizeComboIndexFor(view.m_currentSize));
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(UndoTop(), Current());
        // The bounds are the scaled letters', not the grab's.
        const Bounds committed = StoredBounds();
        EXPECT_NE(view.m_selLeft, 100);
        view.ComputeSelectionBounds();
        EXPECT_EQ(StoredBounds(), committed);

        view.OnUndo();
        Grab();
        view.m_comboSelections.clear();
    }
}

TEST_F(ResizeCommit, HiddenMarksKeepTheirPlaceAndSize)
{
    At(0, 0).m_markHidden = true;
    ASSERT_TRUE(view.CommitResize({200, 300, 150}, HandleTop));
    EXPECT_EQ(At(0, 0).m_markX, 200);
    EXPECT_EQ(At(0, 0).m_markSize, 0.04f);
}

Letters& LetterAt(CEngineView& view, int word, int letter)
{
    return *view.m_words[word]->m_letters[letter];
}

struct Refusal {
    const char* name;
    std::function<void(CEngineView&, ResizeOutline&)> setup;
};

class ResizeRefusal : public ResizeCommit, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ResizeRefusal, ChangesNothingButEndsTheDrag)
{
    ResizeOutline outline{200, 300, 150};
    GetParam().setup(view, outline);
    const Places before = Current();
    const float refSize = view.m_resizeRefSize;
    const int repaints = view.m_repaints;
    EXPECT_FALSE(view.CommitResize(outline, HandleTop));
    EXPECT_FALSE(view.m_resizing);
    EXPECT_EQ(view.m_repaints, repaints + 1); // the outline goes
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(At(0, 0).m_size, 0.04f);
    EXPECT_EQ(view.m_resizeRefSize, refSize);
    EXPECT_EQ(view.m_currentSize, 0.04f);
    EXPECT_TRUE(view.m_comboSelections.empty());
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_FALSE(doc.IsModified());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeRefusal,
    ::testing::Values(
        Refusal{"LeftDraggedPastTheRightEdge", [](CEngineView&, ResizeOutline& o) { o.left = 350; }},
        Refusal{"ReferenceSizeBelowAHundredth", [](CEngineView&, ResizeOutline& o) { o.left = 260; }},
        Refusal{"OldWidthZero", [](CEngineView& v, ResizeOutline&) { v.m_selLeft = 300; }},
        // A zero-width glyph or mark whose left edge is the old right edge.
        Refusal{"LetterOnTheOldRightEdge", [](CEngineView& v, ResizeOutline&) { LetterAt(v, 0, 0).m_x = 300; }},
        Refusal{"MarkOnTheOldRightEdge", [](CEngineView& v, ResizeOutline&) { LetterAt(v, 1, 0).m_markX = 300; }},
        Refusal{"OutlineNotANumber", [](CEngineView&, ResizeOutline& o) { o.left = kNaN; }},
        Refusal{"ReferenceSizeOverflows",
                [](CEngineView& v, ResizeOutline&) { v.m_resizeRefSize = std::numeric_limits<float>::max(); }},
        Refusal{"LetterPositionOverflows",
                [](CEngineView& v, ResizeOutline&) { LetterAt(v, 0, 0).m_y = -std::numeric_limits<float>::max(); }},
        // Past what the loader accepts: the saved document would not open again.
        Refusal{"SizePastTheLargestALetterTakes", [](CEngineView&, ResizeOutline& o) { o.left = -4e6f; }},
        Refusal{"PositionPastTheFarthestADocumentHolds", [](CEngineView& v, ResizeOutline& o) {
                    o.left = -100;
                    LetterAt(v, 0, 0).m_y = -9e6f;
                }},
        Refusal{"NoLetterToScale", [](CEngineView& v, ResizeOutline&) {
                    LetterAt(v, 0, 0).m_selected = false;
                    LetterAt(v, 1, 0).m_selected = false;
                }}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(ResizeCommit, ShowHandlesTakesTheLastLiveLetterOfTheDocument)
{
    view.m_showHandles = false;
    At(0, 0).m_size = 0.03f;
    At(1, 0).m_size = 0.05f;
    At(0, 0).m_selected = At(1, 0).m_selected = false; // the size is not the selection's
    At(0, 0).m_selected = true; // word 0 alone: box 200..210 x 80..100, its dot above
    view.m_selDevLeft = view.m_selDevBottom = -1;
    ASSERT_TRUE(view.ShowResizeHandles());
    EXPECT_TRUE(view.m_showHandles);
    EXPECT_EQ(view.m_resizeRefSize, 0.05f); // letter (1, 1) is locked
    EXPECT_EQ(view.m_selLeft, 200);
    EXPECT_EQ(view.m_selBottom, 100);
    EXPECT_EQ(view.m_selDevLeft, 200); // the client rectangle too (identity mapping)
    EXPECT_EQ(view.m_selDevBottom, 100);
    At(0, 0).m_selected = false;

    At(1, 0).m_deleted = true;
    At(0, 0).m_locked = true;
    view.ShowResizeHandles();
    EXPECT_EQ(view.m_resizeRefSize, 500.0f);

    view.m_hasSelection = false;
    view.m_showHandles = false;
    view.m_resizeRefSize = 1;
    EXPECT_FALSE(view.ShowResizeHandles());
    EXPECT_FALSE(view.m_showHandles);
    EXPECT_EQ(view.m_resizeRefSize, 1);
    EXPECT_EQ(Snapshots(), 1);
}

} // namespace
