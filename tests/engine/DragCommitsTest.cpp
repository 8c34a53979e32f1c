// The ends of the mouse drags: the selection move, the mark drag, a plain
// click, a drag cancelled at the page's edge, and guide lines.
#include "EditingFixture.h"

namespace {

class DragCommits : public EditingTest {
protected:
    void SetUp() override
    {
        AddWord({100, 110});
        AddWord({200});
        Open();
    }
    // What a press that starts a drag leaves behind.
    void PressForMove(CPoint at)
    {
        view.m_pressPoint = at;
        view.m_movingSelection = view.m_dragOutline = true;
    }
    void PressForMark(CPoint at)
    {
        view.m_pressPoint = at;
        view.m_draggingMark = view.m_hasMarkSelection = true;
    }
};

TEST_F(DragCommits, MoveAddsTheDragToSelectedLettersAndMarks)
{
    SelectWords({0});
    PressForMove({150, 100});
    EXPECT_TRUE(view.CommitSelectionMove({162, 93}));
    const Places expected{
        {{112, 93, 112, 88, false, false}, {122, 93, 122, 88, false, false}},
        {{200, 100, 200, 95, false, false}},
    };
    EXPECT_EQ(Current(), expected);
    EXPECT_FALSE(view.m_movingSelection || view.m_dragOutline);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(UndoTop(), Current());
    EXPECT_TRUE(doc.IsModified());
}

// With the handles shown the bounds follow the move, and the snapshot
// holds the marks that the bounds select.
TEST_F(DragCommits, MoveWithHandlesRecomputesTheBoundsBeforeItsSnapshot)
{
    SelectWords({0});
    At(0, 0).m_markSelected = At(0, 1).m_markSelected = false;
    view.m_showHandles = true;
    view.m_selLeft = view.m_selRight = view.m_selTop = view.m_selBottom = -1;
    PressForMove({150, 100});
    ASSERT_TRUE(view.CommitSelectionMove({162, 93}));
    EXPECT_EQ(view.m_selLeft, 112);
    EXPECT_EQ(view.m_selRight, 132);
    EXPECT_EQ(view.m_selBottom, 113);
    EXPECT_EQ(view.m_selDevLeft, 112);
    const Letters& recorded = *view.m_undoStack[view.m_undoStack.GetUpperBound()]->m_words[0]->m_letters[0];
    EXPECT_TRUE(recorded.m_markSelected);

    // Without handles the bounds stay where the press found them.
    view.m_showHandles = false;
    PressForMove({150, 100});
    ASSERT_TRUE(view.CommitSelectionMove({160, 100}));
    EXPECT_EQ(view.m_selLeft, 112);
}

TEST_F(DragCommits, MarkDragMovesOnlySelectedMarks)
{
    At(1, 0).m_markSelected = true;
    PressForMark({200, 95});
    EXPECT_TRUE(view.CommitMarkDrag({190, 80}));
    EXPECT_EQ(At(1, 0).m_markX, 190);
    EXPECT_EQ(At(1, 0).m_markY, 80);
    EXPECT_EQ(At(1, 0).m_x, 200);
    EXPECT_EQ(At(0, 0).m_markX, 100);
    EXPECT_FALSE(view.m_draggingMark);
    EXPECT_TRUE(view.m_hasMarkSelection);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(UndoTop(), Current());
}

// A click that only selects moves nothing: no undo step, nothing modified.
TEST_F(DragCommits, ReleaseWhereThePressWasRecordsNothing)
{
    SelectWords({0});
    PressForMove({105, 110});
    EXPECT_FALSE(view.CommitSelectionMove({105, 110}));
    EXPECT_FALSE(view.m_movingSelection || view.m_dragOutline);
    At(1, 0).m_markSelected = true;
    PressForMark({200, 95});
    EXPECT_FALSE(view.CommitMarkDrag({200, 95}));
    EXPECT_FALSE(view.m_draggingMark);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view.m_saved);
}

TEST_F(DragCommits, ADragCancelledAtTheEdgeCommitsNothing)
{
    SelectWords({0});
    At(1, 0).m_markSelected = true;
    for (const bool mark : {false, true}) {
        mark ? PressForMark({100, 100}) : PressForMove({100, 100});
        EXPECT_TRUE(view.CancelDrags());
        EXPECT_FALSE(view.CancelDrags()); // nothing left to cancel
        EXPECT_FALSE(view.CommitSelectionMove({140, 140}));
        EXPECT_FALSE(view.CommitMarkDrag({140, 140}));
    }
    view.m_resizing = true;
    EXPECT_TRUE(view.CancelDrags());
    EXPECT_FALSE(view.m_resizing);
    EXPECT_EQ(At(0, 0).m_x, 100);
    EXPECT_EQ(At(1, 0).m_markX, 200);
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(DragCommits, GuideIsPickedWithinTwoUnitsFirstInTheListWinning)
{
    view.AddGuide({40, 300}, 800);
    view.AddGuide({80, 302}, 800);
    EXPECT_EQ(view.m_lastClick, (CPoint{80, 302}));
    const struct {
        int clickY;
        int picked; // -1: none
    } cases[] = {
        {297, -1}, {298, 0}, {302, 0}, {303, 1}, {304, 1}, {305, -1},
    };
    for (const auto& c : cases) {
        view.m_guides[0].y = 300;
        view.m_guides[1].y = 302;
        view.m_pickedGuide = -1;
        view.m_draggingGuide = false;
        EXPECT_EQ(view.PickGuide({10, c.clickY}), c.picked >= 0) << c.clickY;
        EXPECT_EQ(view.m_pickedGuide, c.picked) << c.clickY;
        if (c.picked >= 0) {
            EXPECT_TRUE(view.m_draggingGuide);
            EXPECT_EQ(view.m_draggedGuide, c.picked);
            EXPECT_EQ(view.m_guides[c.picked].y, -10) << "lifted off the page while dragged";
        }
    }
}

// A click beside a page zoomed far out lies hundreds of thousands of units
// off it; the guide it adds lies on the page's nearer edge, and the click
// stays the last click as it was.
TEST_F(DragCommits, GuideIsAddedAtTheClickClampedToThePage)
{
    const struct {
        int clickY;
        int placed;
    } cases[] = {{450, 450}, {0, 0}, {800, 800}, {-214400, 0}, {215200, 800}};
    for (const auto& c : cases) {
        view.AddGuide({7, c.clickY}, 800);
        EXPECT_EQ(view.m_guides[view.m_guides.GetUpperBound()], (CPoint{7, c.placed})) << c.clickY;
        EXPECT_EQ(view.m_lastClick, (CPoint{7, c.clickY}));
    }
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(DragCommits, GuideDropsAtTheReleaseClampedToThePage)
{
    view.AddGuide({0, 300}, 800);
    const struct {
        int releaseY;
        int placed;
    } cases[] = {{450, 450}, {-30, 0}, {900, 800}, {800, 800}};
    for (const auto& c : cases) {
        ASSERT_TRUE(view.PickGuide({0, view.m_guides[0].y}));
        view.DropGuide({5, c.releaseY}, 800);
        EXPECT_EQ(view.m_guides[0].y, c.placed) << c.releaseY;
        EXPECT_FALSE(view.m_draggingGuide);
        // Picking it again at its new place must find it.
        view.m_guides[0].y = c.placed;
    }
    view.DropGuide({5, 100}, 800); // no drag: nothing
    EXPECT_EQ(view.m_guides[0].y, 800);
    EXPECT_EQ(view.m_guides.GetSize(), 1);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
