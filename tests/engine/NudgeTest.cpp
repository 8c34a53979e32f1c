// Arrow-key nudges: steps, which letters and marks move, and a run of
// presses recorded as one undo step that marks the document modified.
#include "EditingFixture.h"

namespace {

class Nudge : public EditingTest {};

TEST_F(Nudge, StepsByDirectionAndFineness)
{
    const struct {
        NudgeDirection direction;
        bool fine;
        float dx, dy;
    } cases[] = {
        {NudgeLeft, false, -5, 0}, {NudgeRight, false, 5, 0}, {NudgeUp, false, 0, -5}, {NudgeDown, false, 0, 5},
        {NudgeLeft, true, -1, 0},  {NudgeRight, true, 1, 0},  {NudgeUp, true, 0, -1},  {NudgeDown, true, 0, 1},
    };
    AddWord({200});
    Open();
    SelectWords({0});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " fine " << c.fine);
        const Letters& letter = At(0, 0);
        const float x = letter.m_x, y = letter.m_y, markX = letter.m_markX, markY = letter.m_markY;
        EXPECT_TRUE(view.Nudge(c.direction, c.fine, false));
        EXPECT_EQ(letter.m_x, x + c.dx);
        EXPECT_EQ(letter.m_y, y + c.dy);
        EXPECT_EQ(letter.m_markX, markX + c.dx);
        EXPECT_EQ(letter.m_markY, markY + c.dy);
    }
}

// A selected word with a locked letter, a word with only one mark selected
// (one of them on a locked letter), and an unselected word.
TEST_F(Nudge, MovesSelectedLettersWithMarksAndSelectedMarksAloneButNothingLocked)
{
    AddWord({100, 110});
    AddWord({200, 210});
    AddWord({300});
    Open();
    SelectWords({0});
    At(0, 1).m_locked = true;
    At(1, 0).m_markSelected = true;
    At(1, 1).m_markSelected = true;
    At(1, 1).m_locked = true;
    view.m_hasMarkSelection = true;

    ASSERT_TRUE(view.Nudge(NudgeRight, false, false));
    const Places expected{
        {{105, 100, 105, 95, false, false}, {110, 100, 110, 95, false, true}},
        {{200, 100, 205, 95, false, false}, {210, 100, 210, 95, false, true}},
        {{300, 100, 300, 95, false, false}},
    };
    EXPECT_EQ(Current(), expected);
}

TEST_F(Nudge, NothingSelectedOrAllLockedMovesNothingAndRecordsNothing)
{
    AddWord({100});
    Open();
    const int repaints = view.m_repaints;
    EXPECT_FALSE(view.Nudge(NudgeLeft, false, false));
    EXPECT_EQ(view.m_repaints, repaints); // no selection: not even a repaint

    SelectWords({0});
    At(0, 0).m_locked = true;
    EXPECT_FALSE(view.Nudge(NudgeLeft, false, false));
    EXPECT_EQ(At(0, 0).m_x, 100);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view.m_saved);
}

TEST_F(Nudge, ARunOfPressesIsOneUndoStepThatMarksTheDocumentModified)
{
    AddWord({100});
    Open();
    // The edit before the run, which Undo must not take back with it.
    At(0, 0).m_y = 150;
    view.PushUndoSnapshot();
    doc.SetModifiedFlag(false);
    view.m_saved = true;
    SelectWords({0});

    EXPECT_TRUE(view.Nudge(NudgeRight, false, false));
    EXPECT_TRUE(view.Nudge(NudgeRight, false, true));
    EXPECT_TRUE(view.Nudge(NudgeDown, true, true));
    EXPECT_EQ(Snapshots(), 3);
    EXPECT_EQ(UndoTop(), Current());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(view.m_saved);
    EXPECT_EQ(At(0, 0).m_x, 110);
    EXPECT_EQ(At(0, 0).m_y, 151);

    view.OnUndo();
    EXPECT_EQ(At(0, 0).m_x, 100);
    EXPECT_EQ(At(0, 0).m_y, 150);
    view.OnRedo();
    EXPECT_EQ(At(0, 0).m_x, 110);
}

// The view's "continues" is not enough on its own: a snapshot or an undo in
// between starts a new step.
TEST_F(Nudge, AnyOtherUndoStepEndsTheRun)
{
    AddWord({100});
    Open();
    SelectWords({0});
    view.Nudge(NudgeRight, false, false);
    At(0, 0).m_y += 1; // another edit
    view.PushUndoSnapshot();
    view.Nudge(NudgeRight, false, true);
    EXPECT_EQ(Snapshots(), 4);

    view.OnUndo();
    SelectWords({0});
    view.Nudge(NudgeRight, false, true);
    EXPECT_EQ(Snapshots(), 4); // a new record, the restored one kept below it
    view.OnUndo();
    EXPECT_EQ(At(0, 0).m_x, 105);
    view.OnUndo();
    view.OnUndo();
    EXPECT_EQ(At(0, 0).m_x, 100);
    EXPECT_FALSE(view.CanUndo());
}

} // namespace
