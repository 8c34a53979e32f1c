// Undo and redo over whole-document records: the base record of the initial
// update, the top of the undo stack always equal to the view's words, and
// the document marked modified by every change of the words.
#include "DocumentFakeView.h"
#include "tests/model/DocumentTestSupport.h"

#include <algorithm>

namespace {

using Xs = std::vector<std::vector<float>>;

class UndoRedo : public ::testing::Test {
protected:
    // One recorded edit: a new word of one letter at x.
    void Edit(float x)
    {
        AddWord(view.m_words, 1, x);
        view.PushUndoSnapshot();
    }

    Xs Words() const { return LetterXs(view.m_words); }
    Xs UndoTop() const { return LetterXs(view.m_undoStack[view.m_undoStack.GetUpperBound()]->m_words); }

    CMyDoc doc;
    DocumentFakeView view{doc};
};

TEST_F(UndoRedo, InitialUpdateCopiesTheLoadedWordsAndKeepsThemAsTheBase)
{
    AddWord(doc.m_loadedWords, 2, 10);
    AddWord(doc.m_loadedWords, 1, 20);
    doc.m_loadedFromFile = true;
    view.m_saved = false;
    view.m_currentSize = 0.07f;
    view.m_contextPoint = {1, 2};

    view.OnInitialUpdate(doc);
    const Xs loaded{{10, 11}, {20}};
    EXPECT_EQ(Words(), loaded);
    EXPECT_NE(view.m_words[0], doc.m_loadedWords[0]); // a copy: the document keeps its own
    EXPECT_EQ(LetterXs(doc.m_loadedWords), loaded);
    EXPECT_FALSE(doc.m_loadedFromFile);
    EXPECT_EQ(doc.GetView(), &view);
    EXPECT_TRUE(view.m_saved);
    EXPECT_EQ(view.m_currentSize, 0.04f);
    EXPECT_EQ(view.m_contextPoint.x, 500.0f);
    EXPECT_EQ(view.m_contextPoint.y, 200.0f);
    EXPECT_EQ(view.m_spaceUnit, 30.0f);
    EXPECT_EQ(view.m_initialized, 1);
    ASSERT_EQ(view.m_undoStack.GetSize(), 1);
    EXPECT_EQ(UndoTop(), loaded);
    EXPECT_FALSE(view.CanUndo());
    EXPECT_EQ(view.m_modifiedMarks, 0);

    // Undo of the first edit gives the opened document back, and no undo
    // goes further.
    Edit(30);
    view.OnUndo();
    EXPECT_EQ(Words(), loaded);
    EXPECT_FALSE(view.CanUndo());
    const int repaints = view.m_repaints;
    view.OnUndo();
    EXPECT_EQ(Words(), loaded);
    EXPECT_EQ(view.m_repaints, repaints);
    view.OnRedo();
    EXPECT_EQ(Words(), (Xs{{10, 11}, {20}, {30}}));
}

TEST_F(UndoRedo, NewDocumentUndoesBackToEmpty)
{
    ASSERT_TRUE(doc.OnNewDocument());
    view.OnInitialUpdate(doc);
    EXPECT_TRUE(view.m_words.IsEmpty());
    Edit(5);
    view.OnUndo();
    EXPECT_TRUE(view.m_words.IsEmpty());
    EXPECT_FALSE(view.CanUndo());
    EXPECT_TRUE(view.CanRedo());
}

// Every step keeps the undo top equal to the words on screen.
TEST_F(UndoRedo, TopOfTheUndoStackIsAlwaysTheCurrentWords)
{
    view.OnInitialUpdate(doc);
    const struct {
        char op;    // e edit (a word at x), u undo, r redo
        float x;
        Xs words;
        int undo;
        int redo;
    } steps[] = {
        {'e', 1, {{1}}, 2, 0},
        {'e', 2, {{1}, {2}}, 3, 0},
        {'e', 3, {{1}, {2}, {3}}, 4, 0},
        {'u', 0, {{1}, {2}}, 3, 1},
        {'u', 0, {{1}}, 2, 2},
        {'r', 0, {{1}, {2}}, 3, 1},
        {'e', 4, {{1}, {2}, {4}}, 4, 0}, // a new edit drops what was undone
        {'r', 0, {{1}, {2}, {4}}, 4, 0}, // so redo has nothing to replay
        {'u', 0, {{1}, {2}}, 3, 1},
        {'u', 0, {{1}}, 2, 2},
        {'u', 0, {}, 1, 3},
        {'u', 0, {}, 1, 3}, // the base stays
    };
    for (const auto& step : steps) {
        if (step.op == 'e')
            Edit(step.x);
        else if (step.op == 'u')
            view.OnUndo();
        else
            view.OnRedo();
        SCOPED_TRACE(testing::Message() << "after " << step.op << " giving " << step.words.size() << " words");
        EXPECT_EQ(Words(), step.words);
        EXPECT_EQ(UndoTop(), step.words);
        EXPECT_EQ(view.m_undoStack.GetSize(), step.undo);
        EXPECT_EQ(view.m_redoStack.GetSize(), step.redo);
    }
}

TEST_F(UndoRedo, UndoAndRedoMarkTheDocumentModified)
{
    view.OnInitialUpdate(doc);
    Edit(1);
    for (const bool undo : {true, false}) {
        doc.SetModifiedFlag(false);
        view.m_saved = true; // as after a Save
        const int marks = view.m_modifiedMarks;
        undo ? view.OnUndo() : view.OnRedo();
        EXPECT_TRUE(doc.IsModified()) << undo;
        EXPECT_FALSE(view.m_saved) << undo;
        EXPECT_EQ(view.m_modifiedMarks, marks + 1) << undo;
    }
}

// With no initial update there is no base: the one record can be undone and
// the view is left without words.
TEST_F(UndoRedo, WithoutABaseUndoOfTheOnlyRecordEmptiesTheView)
{
    Edit(1);
    EXPECT_TRUE(view.CanUndo());
    view.OnUndo();
    EXPECT_TRUE(view.m_words.IsEmpty());
    EXPECT_TRUE(view.m_undoStack.IsEmpty());
    view.OnRedo();
    EXPECT_EQ(Words(), (Xs{{1}}));
}

TEST_F(UndoRedo, RecordsShareNothingWithTheView)
{
    view.OnInitialUpdate(doc);
    Edit(1);
    view.m_words[0]->m_letters[0]->m_x = 99;
    EXPECT_EQ(UndoTop(), (Xs{{1}}));
    view.OnUndo();
    view.OnRedo();
    EXPECT_EQ(Words(), (Xs{{1}}));
    view.m_words[0]->m_letters[0]->m_x = 77;
    EXPECT_EQ(UndoTop(), (Xs{{1}}));
}

// After a handler failed part of the way through an edit, the words become
// the undo top again: the changed and added words go, the others stay the
// view's own, the selection stays, and no step is taken or marked.
TEST_F(UndoRedo, RestoringTheUndoTopDropsAnEditThatWasNotRecorded)
{
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(view.RestoreUndoTop()); // no record yet
    view.OnInitialUpdate(doc);
    Edit(10);
    AddWord(view.m_words, 2, 20);
    view.PushUndoSnapshot();
    Word* const unchanged = view.m_words[0];
    const int repaints = view.m_repaints;
    const int marks = view.m_modifiedMarks;
    const int steps = view.m_undoStack.GetSize();

    // A selection alone is no change.
    view.m_words[1]->m_letters[1]->m_selected = true;
    EXPECT_FALSE(view.RestoreUndoTop());
    EXPECT_EQ(view.m_repaints, repaints);

    view.m_words[1]->m_letters[1]->m_x += 5;
    AddWord(view.m_words, 1, 30);
    EXPECT_TRUE(view.RestoreUndoTop());
    EXPECT_EQ(Words(), (Xs{{10}, {20, 21}}));
    EXPECT_EQ(view.m_words[0], unchanged);
    EXPECT_TRUE(view.m_words[1]->m_letters[1]->m_selected);
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_EQ(view.m_undoStack.GetSize(), steps);
    EXPECT_EQ(view.m_modifiedMarks, marks);
    EXPECT_GT(view.m_repaints, repaints);
    EXPECT_TRUE(std::none_of(view.m_undoStack.begin(), view.m_undoStack.end(), [&](const ::UndoRedo* record) {
        return std::find(record->m_words.begin(), record->m_words.end(), view.m_words[1]) != record->m_words.end();
    })) << "the restored word is the view's own copy";
}

} // namespace
