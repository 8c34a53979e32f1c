// Delete Letters and the Delete key: selected letters (locked ones too),
// selected marks alone, and the picked guide.
#include "EditingFixture.h"

namespace {

constexpr float P = 100000.0f; // where deleted letters and marks are parked

// Word 0 holds two letters and word 1 one letter, the one checked at x 200 below; Open runs only
// after both words are added.
class DeleteLetters : public EditingTest {
protected:
    void SetUp() override
    {
        AddWord({100, 110});
        AddWord({200});
        Open();
    }
};

TEST_F(DeleteLetters, SelectedLettersGoWithTheirMarksLockedOnesIncluded)
{
    // Both entry points run in turn; the undo at the end of each pass restores the words so the
    // second pass starts from the same state.
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "Delete key" : "Delete Letters");
        SelectWords({0});
        At(0, 1).m_locked = true;
        view.m_hasMarkSelection = true;
        view.m_showHandles = true;
        const int snapshots = Snapshots();
        key ? view.DeleteSelectionOrGuide() : (void)view.OnDeleteLetters();
        // Both letters of word 0, the locked one included, are parked at P while the single letter
        // of word 1 keeps its values.
        const Places expected{
            {{P, P, P, P, true, false}, {P, P, P, P, true, true}},
            {{200, 100, 200, 95, false, false}},
        };
        EXPECT_EQ(Current(), expected);
        EXPECT_FALSE(At(1, 0).m_markDeleted);
        EXPECT_FALSE(view.m_hasSelection || view.m_hasMarkSelection || view.m_showHandles);
        EXPECT_EQ(Snapshots(), snapshots + 1);
        // The new undo top equals the current state, so the deletion itself was recorded.
        EXPECT_EQ(UndoTop(), Current());
        view.OnUndo();
    }
}

TEST_F(DeleteLetters, ASelectedMarkAloneGoesAndItsLetterStays)
{
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "Delete key" : "Delete Letters");
        At(1, 0).m_markSelected = true;
        view.m_hasMarkSelection = true;
        key ? view.DeleteSelectionOrGuide() : (void)view.OnDeleteLetters();
        const Letters& letter = At(1, 0);
        EXPECT_FALSE(letter.m_deleted);
        EXPECT_EQ(letter.m_x, 200);
        EXPECT_TRUE(letter.m_markDeleted);
        EXPECT_FALSE(letter.m_markSelected); // a later mark drag cannot move it back
        EXPECT_EQ(letter.m_markX, P);
        EXPECT_EQ(letter.m_markY, P);
        EXPECT_FALSE(At(0, 0).m_markDeleted);
        EXPECT_FALSE(view.m_hasMarkSelection);
        EXPECT_EQ(UndoTop(), Current());
        view.OnUndo();
    }
}

TEST_F(DeleteLetters, TheKeyMovesAPickedGuideOffThePageWithoutAnUndoStep)
{
    view.AddGuide({0, 300}, 800);
    view.AddGuide({0, 400}, 800);
    view.m_pickedGuide = 1;
    const int repaints = view.m_repaints;
    view.DeleteSelectionOrGuide();
    // The picked guide moves to y -5000 and is not removed: the list keeps two guides and the
    // picked index stays 1.
    EXPECT_EQ(view.m_guides[1].y, -5000);
    EXPECT_EQ(view.m_guides[0].y, 300);
    EXPECT_EQ(view.m_guides.GetSize(), 2);
    EXPECT_EQ(view.m_pickedGuide, 1);
    EXPECT_EQ(view.m_repaints, repaints + 1);
    // The snapshot count stays at the one taken on Open and the document stays unmodified, so the
    // guide move leaves no undo step.
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_FALSE(doc.IsModified());

    // The command leaves guides to the key; a selection wins over the guide.
    view.m_guides[1].y = 400;
    EXPECT_FALSE(view.OnDeleteLetters());
    EXPECT_EQ(view.m_guides[1].y, 400);
    SelectWords({1});
    view.DeleteSelectionOrGuide();
    EXPECT_EQ(view.m_guides[1].y, 400);
    EXPECT_TRUE(At(1, 0).m_deleted);
}

// With no selection, no selected mark and no picked guide, neither entry point repaints, snapshots
// or changes the words.
TEST_F(DeleteLetters, NothingToDeleteChangesNothing)
{
    const int repaints = view.m_repaints;
    EXPECT_FALSE(view.OnDeleteLetters());
    view.DeleteSelectionOrGuide();
    EXPECT_EQ(view.m_repaints, repaints);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(Current(), UndoTop());
}

} // namespace
