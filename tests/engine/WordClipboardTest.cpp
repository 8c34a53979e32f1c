// Cut, Copy and Paste through a clipboard the caller owns, between views of
// two documents, and Undo and Redo over the opened state.
#include "EditingFixture.h"

namespace {

class WordClipboard : public EditingTest {
protected:
    void SetUp() override
    {
        AddWord({100, 110, 120});
        AddWord({200});
        Open();
    }
    void TearDown() override { DestroyWords(clipboard); }

    CArray<Word*, Word*> clipboard; // the frame's, shared by every view
};

TEST_F(WordClipboard, CopyThenPasteAddsSelectedCopiesOffsetBy20)
{
    SelectWords({1});
    view.OnEditCopy(clipboard);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(clipboard.GetSize(), 1);
    EXPECT_TRUE(clipboard[0]->m_letters[0]->m_selected);

    view.m_showHandles = true;
    view.m_hasMarkSelection = true;
    view.OnEditPaste(clipboard);
    ASSERT_EQ(view.m_words.GetSize(), 3);
    const Letters& pasted = At(2, 0);
    EXPECT_EQ(pasted.m_x, 220);
    EXPECT_EQ(pasted.m_y, 120);
    EXPECT_EQ(pasted.m_markX, 220);
    EXPECT_EQ(pasted.m_markY, 115);
    EXPECT_EQ(pasted.m_wordIndex, 2);
    EXPECT_TRUE(pasted.m_selected);
    EXPECT_FALSE(At(1, 0).m_selected); // the source was deselected
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_FALSE(view.m_showHandles || view.m_hasMarkSelection);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(UndoTop(), Current());
    EXPECT_TRUE(doc.IsModified());

    // The clipboard keeps its words: a second paste lands on the first.
    view.OnEditPaste(clipboard);
    ASSERT_EQ(view.m_words.GetSize(), 4);
    EXPECT_EQ(At(3, 0).m_x, 220);
    EXPECT_EQ(At(3, 0).m_wordIndex, 3);
}

TEST_F(WordClipboard, CutFlagsTheLettersWhereTheyAreAndPastesUnselectedLiveCopies)
{
    SelectWords({0});
    At(0, 1).m_secondaryChangeable = true;
    At(0, 1).m_changeable = true;
    At(0, 2).m_changeable = true;
    view.m_showHandles = true;
    view.OnEditCut(clipboard);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(At(0, i).m_deleted);
        EXPECT_FALSE(At(0, i).m_selected || At(0, i).m_markSelected);
        EXPECT_EQ(At(0, i).m_x, 100 + 10 * i); // not parked
    }
    EXPECT_FALSE(view.m_hasSelection || view.m_showHandles);
    EXPECT_EQ(Snapshots(), 2);

    view.OnEditPaste(clipboard);
    ASSERT_EQ(view.m_words.GetSize(), 3);
    const Word& pasted = *view.m_words[2];
    ASSERT_EQ(pasted.m_letters.GetSize(), 3);
    EXPECT_FALSE(pasted.m_letters[0]->m_deleted);
    EXPECT_FALSE(pasted.m_letters[0]->m_selected);
    EXPECT_FALSE(view.m_hasSelection); // nothing for Cut, Copy or Delete to act on
    EXPECT_FALSE(pasted.m_letters[1]->m_changeable); // its variants were the source's
    EXPECT_FALSE(pasted.m_letters[1]->m_secondaryChangeable);
    EXPECT_TRUE(pasted.m_letters[2]->m_changeable);
    EXPECT_TRUE(clipboard[0]->m_letters[0]->m_deleted); // the clipboard is untouched
}

// Letters 1 and 2 of a word become a word of their own, numbered from 0, so
// the shape operations index the right letters of it.
TEST_F(WordClipboard, PartOfAWordPastesAsAWordNumberedFromZero)
{
    At(0, 1).m_selected = At(0, 2).m_selected = true;
    view.m_hasSelection = true;
    view.OnEditCopy(clipboard);
    ASSERT_EQ(clipboard.GetSize(), 1);
    ASSERT_EQ(clipboard[0]->m_letters.GetSize(), 2);
    EXPECT_EQ(clipboard[0]->m_letters[0]->m_indexInWord, 1); // the clipboard keeps the source's

    view.OnEditPaste(clipboard);
    const Word& pasted = *view.m_words[2];
    ASSERT_EQ(pasted.m_letters.GetSize(), 2);
    EXPECT_EQ(pasted.m_letters[0]->m_indexInWord, 0);
    EXPECT_EQ(pasted.m_letters[1]->m_indexInWord, 1);
    EXPECT_EQ(pasted.m_letters[0]->m_x, 130);
    EXPECT_EQ(pasted.m_letters[1]->m_x, 140);
}

TEST_F(WordClipboard, PastesIntoAViewOfASecondDocument)
{
    SelectWords({0, 1});
    view.OnEditCopy(clipboard);
    view.OnEditCut(clipboard);

    CMyDoc secondDoc;
    {
        DocumentFakeView second(secondDoc);
        second.OnInitialUpdate(secondDoc);
        second.OnEditPaste(clipboard);
        ASSERT_EQ(second.m_words.GetSize(), 2);
        EXPECT_EQ(second.m_words[0]->m_letters.GetSize(), 3);
        EXPECT_EQ(second.m_words[1]->m_letters[0]->m_x, 220);
        EXPECT_EQ(second.m_words[1]->m_letters[0]->m_wordIndex, 1);
        EXPECT_TRUE(secondDoc.IsModified());
        EXPECT_EQ(second.UpdateEditPaste(clipboard), (CommandState{true, false}));
    }
    EXPECT_EQ(clipboard.GetSize(), 2);
}

TEST_F(WordClipboard, ASelectionWithNoLiveLetterEmptiesTheClipboardAndChangesNothingElse)
{
    SelectWords({1});
    view.OnEditCopy(clipboard);
    ASSERT_EQ(clipboard.GetSize(), 1);
    At(1, 0).m_selected = false;
    for (const bool cut : {false, true}) {
        SelectWords({0});
        for (Letters* letter : view.m_words[0]->m_letters)
            letter->m_deleted = true;
        view.m_showHandles = true;
        cut ? view.OnEditCut(clipboard) : view.OnEditCopy(clipboard);
        EXPECT_TRUE(clipboard.IsEmpty()) << cut;
        EXPECT_TRUE(view.m_hasSelection && view.m_showHandles) << cut;
        EXPECT_EQ(Snapshots(), 1) << cut;
        EXPECT_EQ(view.UpdateEditPaste(clipboard), (CommandState{false, false}));
    }
    // Without a selection the clipboard keeps what it has.
    view.m_hasSelection = false;
    view.OnEditPaste(clipboard); // empty: nothing
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(WordClipboard, UndoAndRedoStepOverCutAndPasteDownToTheOpenedState)
{
    const Places opened = Current();
    SelectWords({0});
    view.OnEditCut(clipboard);
    const Places afterCut = Current();
    view.OnEditPaste(clipboard);
    const Places afterPaste = Current();

    view.OnUndo();
    EXPECT_EQ(Current(), afterCut);
    view.OnUndo();
    EXPECT_EQ(Current(), opened);
    EXPECT_FALSE(view.CanUndo());
    view.OnUndo(); // the opened state stays
    EXPECT_EQ(Current(), opened);
    view.OnRedo();
    view.OnRedo();
    EXPECT_EQ(Current(), afterPaste);
    EXPECT_FALSE(view.CanRedo());
}

} // namespace
