// Lock Letters and UnLock Letters, and what the edits after them may change.
#include "EditingFixture.h"

namespace {

// Two words, the first with two letters and the second with one, opened before each test.
class LockLetters : public EditingTest {
protected:
    void SetUp() override
    {
        AddWord({100, 110});
        AddWord({200});
        Open();
    }
};

TEST_F(LockLetters, LocksTheSelectedLettersAndUnselectsThem)
{
    // Locking runs on the selected first word; the handles are switched on so the test can see
    // that locking turns them off.
    SelectWords({0});
    view.m_showHandles = true;
    view.OnLockLetters();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(At(0, i).m_locked);
        EXPECT_FALSE(At(0, i).m_selected || At(0, i).m_markSelected);
    }
    EXPECT_FALSE(At(1, 0).m_locked);
    EXPECT_FALSE(view.m_hasSelection || view.m_hasMarkSelection || view.m_showHandles);
    EXPECT_TRUE(view.m_hasLockedLetters);
    // Snapshots starts at one after Open, so two means the lock pushed exactly one.
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(view.UpdateUnlockLetters(), (CommandState{true, false}));
}

TEST_F(LockLetters, WithoutASelectionNothingHappensAndAnEmptyLockStillOffersUnlock)
{
    view.OnLockLetters();
    EXPECT_FALSE(view.m_hasLockedLetters);
    // Without a selection the lock changes nothing and pushes no snapshot.
    EXPECT_EQ(Snapshots(), 1);

    view.m_hasSelection = true; // a selection flag with no letter selected
    view.OnLockLetters();
    // The selection flag alone is enough for the view to record locked letters, although no letter
    // gets locked.
    EXPECT_TRUE(view.m_hasLockedLetters);
    EXPECT_FALSE(At(0, 0).m_locked);
}

// Locked letters survive the selection edits that follow the lock.
TEST_F(LockLetters, ThenCutDeleteAndNudgeLeaveTheLockedLetters)
{
    CArray<Word*, Word*> clipboard;
    // Only letter 1 is locked; locking also clears its selection.
    At(0, 1).m_selected = true;
    view.m_hasSelection = true;
    view.OnLockLetters();
    At(0, 0).m_selected = true; // the user selects what is left of the word
    view.m_hasSelection = true;
    view.Nudge(NudgeLeft, false, false);
    // The nudge moves the unlocked letter 5 left, from 100 to 95, and leaves the locked letter at
    // 110.
    EXPECT_EQ(At(0, 0).m_x, 95);
    EXPECT_EQ(At(0, 1).m_x, 110);
    // The cut deletes only the unlocked letter, so the clipboard gets one word holding one letter.
    view.OnEditCut(clipboard);
    EXPECT_TRUE(At(0, 0).m_deleted);
    EXPECT_FALSE(At(0, 1).m_deleted);
    // ASSERT stops the test before clipboard[0] is read if the cut produced no word.
    ASSERT_EQ(clipboard.GetSize(), 1);
    EXPECT_EQ(clipboard[0]->m_letters.GetSize(), 1);
    // The test owns the words the cut put on the clipboard.
    DestroyWords(clipboard);
}

TEST_F(LockLetters, UnlockFreesLiveLettersButDeletedOnesStayLocked)
{
    SelectWords({0, 1});
    view.OnLockLetters();
    At(1, 0).m_selected = true; // a locked letter deleted afterwards
    view.m_hasSelection = true;
    // Deleting the letter after the lock gives a letter that is both deleted and locked.
    ASSERT_TRUE(view.OnDeleteLetters());
    ASSERT_TRUE(At(1, 0).m_deleted);

    // Unlock clears the lock on live letters only; the deleted letter stays locked.
    view.OnUnlockLetters();
    EXPECT_FALSE(At(0, 0).m_locked);
    EXPECT_FALSE(At(0, 1).m_locked);
    EXPECT_TRUE(At(1, 0).m_locked);
    EXPECT_FALSE(view.m_hasLockedLetters);
    // Four snapshots: the one after Open, then the lock, the delete and the unlock.
    EXPECT_EQ(Snapshots(), 4);
    // The snapshot on top of the undo stack matches the current state.
    EXPECT_EQ(UndoTop(), Current());
    EXPECT_EQ(view.UpdateUnlockLetters(), (CommandState{false, false}));
}

} // namespace
