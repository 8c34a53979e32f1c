// Undo records share the words an edit did not change: with the record
// below, and through undo and redo with the view's own words, while the view
// can still change every word it holds without touching a record.
#include "DocumentFakeView.h"
#include "tests/model/DocumentTestSupport.h"

namespace {

using Xs = std::vector<std::vector<float>>;

class SharedSnapshots : public ::testing::Test {
protected:
    // An opened document of five words of three letters, then one typed word
    // (an edit that adds a word).
    void SetUp() override
    {
        for (int w = 0; w < 5; ++w)
            AddWord(doc.m_loadedWords, 3, 10.0f * static_cast<float>(w));
        doc.m_loadedFromFile = true;
        view.OnInitialUpdate(doc);
        AddWord(view.m_words, 2, 100);
        view.PushUndoSnapshot();
    }

    const UndoRedo& Record(int index) const { return *view.m_undoStack[index]; }
    const UndoRedo& Top() const { return Record(view.m_undoStack.GetUpperBound()); }

    CMyDoc doc;
    DocumentFakeView view{doc};
};

TEST_F(SharedSnapshots, AnEditOfOneWordSharesEveryOtherWordWithTheRecordBelow)
{
    // The typed word's record shares the five opened words with the base.
    ASSERT_EQ(Record(1).m_words.GetSize(), 6);
    for (int w = 0; w < 5; ++w)
        EXPECT_EQ(Record(1).m_words[w], Record(0).m_words[w]) << "word " << w;

    // Moving one letter of word 2 in place, then the snapshot.
    view.m_words[2]->m_letters[1]->m_x += 0.25f;
    view.PushUndoSnapshot();
    const UndoRedo& before = Record(1);
    const UndoRedo& after = Top();
    ASSERT_EQ(after.m_words.GetSize(), 6);
    for (int w = 0; w < 6; ++w) {
        if (w == 2)
            EXPECT_NE(after.m_words[w], before.m_words[w]);
        else
            EXPECT_EQ(after.m_words[w], before.m_words[w]) << "word " << w;
        EXPECT_NE(after.m_words[w], view.m_words[w]) << "a record never holds a view word";
    }
    EXPECT_EQ(LetterXs(after.m_words), LetterXs(view.m_words));
    EXPECT_EQ(LetterXs(before.m_words)[2], (std::vector<float>{20, 21, 22}));
}

TEST_F(SharedSnapshots, UndoAndRedoCopyOnlyTheWordsThatDiffer)
{
    view.m_words[4]->m_letters[0]->m_y = 7;
    view.PushUndoSnapshot();
    std::vector<Word*> viewWords(view.m_words.begin(), view.m_words.end());

    view.OnUndo();
    ASSERT_EQ(view.m_words.GetSize(), 6);
    for (int w = 0; w < 6; ++w) {
        if (w == 4)
            EXPECT_NE(view.m_words[w], viewWords[w]);
        else
            EXPECT_EQ(view.m_words[w], viewWords[w]) << "word " << w;
    }
    EXPECT_EQ(view.m_words[4]->m_letters[0]->m_y, 0);

    // A change made without a snapshot (a selection) is not the record's:
    // redo gives the record's word back.
    view.m_words[1]->m_letters[2]->m_selected = true;
    view.OnRedo();
    EXPECT_FALSE(view.m_words[1]->m_letters[2]->m_selected);
    EXPECT_EQ(view.m_words[4]->m_letters[0]->m_y, 7);
    EXPECT_EQ(LetterXs(view.m_words), LetterXs(Top().m_words));

    // Every restored word is the view's to change: no record sees it.
    for (Word* word : view.m_words)
        word->m_letters[0]->m_x = -1;
    for (const UndoRedo* record : view.m_undoStack)
        for (const Word* word : record->m_words)
            EXPECT_NE(word->m_letters[0]->m_x, -1);
}

// Records that share words die in any order: redo records dropped by an
// edit, undo records left, the view destroyed. The sanitizer build reports
// a shared word freed twice or read after its last holder is gone.
TEST_F(SharedSnapshots, SharedWordsOutliveEveryRecordButTheLast)
{
    view.m_words[0]->m_letters[0]->m_x = 5;
    view.PushUndoSnapshot();
    view.m_words[3]->m_letters[0]->m_x = 6;
    view.PushUndoSnapshot();
    view.OnUndo();
    view.OnUndo();
    view.m_words[5]->m_letters[1]->m_x = 8;
    view.PushUndoSnapshot(); // drops the two records undone
    EXPECT_FALSE(view.CanRedo());

    view.OnUndo();
    view.OnUndo();
    EXPECT_EQ(LetterXs(view.m_words), (Xs{{0, 1, 2}, {10, 11, 12}, {20, 21, 22}, {30, 31, 32}, {40, 41, 42}}));
    view.OnRedo();
    view.OnRedo();
    EXPECT_EQ(LetterXs(view.m_words)[5], (std::vector<float>{100, 8}));
    EXPECT_EQ(LetterXs(view.m_words)[0], (std::vector<float>{0, 1, 2}));
}

} // namespace
