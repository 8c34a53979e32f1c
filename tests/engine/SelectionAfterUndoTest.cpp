// The selection state after Undo, Redo and Paste comes from the restored
// letters: what the edit commands enable is what they would act on, and the
// resize handles sit around the restored letters. Undoing an edit selects
// what was selected when the edit was made, whatever the edit. An edit that
// changes nothing but the selection takes no undo step.
#include "EditingFixture.h"

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A rectangle in document units.
struct SelectionRect {
    float left;
    float top;
    float right;
    float bottom;
    friend bool operator==(const SelectionRect&, const SelectionRect&) = default;
};

class SelectionAfterUndo : public EditingTest {
protected:
    void SetUp() override
    {
        AddWord({100, 110, 120}); // word 0: 100..130 x 100..120
        AddWord({200});           // word 1: 200..210 x 100..120
        AddWord({300});           // word 2, the only one with its dot
        for (int w = 0; w < 2; ++w) {
            for (Letters* letter : doc.m_loadedWords[w]->m_letters) {
                letter->m_hasMark = false;
                letter->m_markGlyph = GlyphIdNone;
            }
        }
        Open();
        view.m_clientScale = 2; // client pixels are twice document units
    }
    void TearDown() override { DestroyWords(clipboard); }

    // Shows the handles and halves the selection with the top handle, the
    // right edge staying.
    void ResizeToHalf()
    {
        ASSERT_TRUE(view.ShowResizeHandles());
        const float width = view.m_selRight - view.m_selLeft;
        ASSERT_TRUE(view.CommitResize({view.m_selRight - width / 2, view.m_selRight, view.m_selBottom}, HandleTop));
    }

    // The selection moved by the drag from m_pressPoint (0, 0) to (dx, 0).
    void MoveSelection(int dx)
    {
        view.m_movingSelection = true;
        view.m_pressPoint = {0, 0};
        ASSERT_TRUE(view.CommitSelectionMove({dx, 0}));
    }

    SelectionRect SelectionBounds() const { return {view.m_selLeft, view.m_selTop, view.m_selRight, view.m_selBottom}; }
    SelectionRect SelectionClientRect() const
    {
        return {view.m_selDevLeft, view.m_selDevTop, view.m_selDevRight, view.m_selDevBottom};
    }

    CArray<Word*, Word*> clipboard;
};

// The steps of the rows below.
enum class UndoCaseStep {
    BandOverWord0,    // a band selection: no undo step
    SelectWord1,      // as a click leaves it: no undo step
    SelectWord0,
    MarkAloneOfWord2, // its mark selected alone: no undo step
    DeselectAll,
    MoveBy10,         // the selection dragged 10 units right
    NudgeRight,
    NudgeRightInRun,  // one more arrow press of the same run: no new step
    NudgeUp,
    HalveByTopHandle, // Ctrl+T, then the top handle dragged to half the width
    Delete,
    Lock,
    Copy,
    Paste,
    Undo,
    Redo,
};

struct UndoCase {
    const char* why;
    std::vector<UndoCaseStep> steps;
    bool selection;          // Cut, Copy, Lock, Resize and the selection exports
    bool deletable;          // Delete Letters
    bool handles;            // the resize handles shown (Resize checked)
    bool unlockable;         // UnLock Letters
    std::optional<SelectionRect> box; // the selection bounds, where the row checks them
};

void PrintTo(const UndoCase& row, std::ostream* out)
{
    *out << row.why;
}

class SelectionAfterUndoRows : public SelectionAfterUndo, public ::testing::WithParamInterface<UndoCase> {
protected:
    void Run(UndoCaseStep step)
    {
        using enum UndoCaseStep;
        switch (step) {
        case BandOverWord0: ASSERT_TRUE(view.SelectWordsInBand({95, 95}, {135, 125})); break;
        case SelectWord0: SelectWords({0}); break;
        case SelectWord1: SelectWords({1}); break;
        case MarkAloneOfWord2:
            At(2, 0).m_markSelected = true;
            view.m_hasMarkSelection = true;
            view.RecordSelection();
            break;
        case DeselectAll: view.OnDeselectAll(); break;
        case MoveBy10: MoveSelection(10); break;
        case NudgeRight: ASSERT_TRUE(view.Nudge(::NudgeRight, false, false)); break;
        case NudgeRightInRun: ASSERT_TRUE(view.Nudge(::NudgeRight, false, true)); break;
        case NudgeUp: ASSERT_TRUE(view.Nudge(::NudgeUp, false, false)); break;
        case HalveByTopHandle: ResizeToHalf(); break;
        case Delete: ASSERT_TRUE(view.OnDeleteLetters()); break;
        case Lock: view.OnLockLetters(); break;
        case Copy: view.OnEditCopy(clipboard); break;
        case Paste: view.OnEditPaste(clipboard); break;
        case Undo: view.OnUndo(); break;
        case Redo: view.OnRedo(); break;
        }
    }
};

// After each row's edits and undos the update handlers show what the
// restored letters hold, and the bounds the handles are drawn on (in
// document units and in client pixels) are those of the restored selected
// letters.
TEST_P(SelectionAfterUndoRows, CommandStatesAndHandleBoxComeFromTheRestoredLetters)
{
    const UndoCase& row = GetParam();
    for (const UndoCaseStep step : row.steps) {
        Run(step);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(view.UpdateNeedsSelection(), (CommandState{row.selection, false}));
    EXPECT_EQ(view.UpdateResizeSelectedWords(), (CommandState{row.selection, row.handles}));
    EXPECT_EQ(view.UpdateDeleteLetters(), (CommandState{row.deletable, false}));
    EXPECT_EQ(view.UpdateUnlockLetters(), (CommandState{row.unlockable, false}));
    if (row.box) {
        EXPECT_EQ(SelectionBounds(), *row.box);
        const SelectionRect client{row.box->left * 2, row.box->top * 2, row.box->right * 2, row.box->bottom * 2};
        EXPECT_EQ(SelectionClientRect(), client);
    }
    // What Delete is enabled for is what it acts on: one step, or none.
    const int before = Snapshots();
    view.OnDeleteLetters();
    EXPECT_EQ(Snapshots(), before + (row.deletable ? 1 : 0));
}

std::vector<UndoCase> UndoCases()
{
    using enum UndoCaseStep;
    // why, steps; then selection, deletable, handles, unlockable, box
    return {
        // The band's selection is no step of its own; undoing the resize
        // selects it again, with the handles shown as when the resize was
        // made.
        {"band, handles, top handle, undo", {BandOverWord0, HalveByTopHandle, Undo}, true, true, true, false,
         SelectionRect{100, 100, 130, 120}},
        {"band, handles, top handle, undo, redo", {BandOverWord0, HalveByTopHandle, Undo, Redo}, true, true, true,
         false, {}},
        // The handles come back around the full-size letters.
        {"select, move, handles, top handle, undo", {SelectWord0, MoveBy10, HalveByTopHandle, Undo}, true, true,
         true, false, SelectionRect{110, 100, 140, 120}},
        // Nudges and drags alike: the word moved back, still selected.
        {"select, nudge, undo", {SelectWord1, NudgeRight, Undo}, true, true, false, false,
         SelectionRect{200, 100, 210, 120}},
        {"select, nudge, nudge in the run, undo", {SelectWord1, NudgeRight, NudgeRightInRun, Undo}, true, true, false,
         false, SelectionRect{200, 100, 210, 120}},
        {"select, move, undo", {SelectWord1, MoveBy10, Undo}, true, true, false, false,
         SelectionRect{200, 100, 210, 120}},
        // The selection changed between two edits: undoing the second selects
        // what it moved, not what the first moved.
        {"select, nudge, select another, nudge, undo",
         {SelectWord1, NudgeRight, DeselectAll, SelectWord0, NudgeRight, Undo}, true, true, false, false,
         SelectionRect{100, 100, 130, 120}},
        {"select, delete, undo", {SelectWord1, Delete, Undo}, true, true, false, false,
         SelectionRect{200, 100, 210, 120}},
        // The copied word was selected when the paste was made.
        {"copy, paste, undo", {SelectWord1, Copy, Paste, Undo}, true, true, false, false,
         SelectionRect{200, 100, 210, 120}},
        {"copy, paste, undo, redo", {SelectWord1, Copy, Paste, Undo, Redo}, true, true, false, false,
         SelectionRect{220, 120, 230, 140}},
        // The mark was selected alone when the nudge was made, the word when
        // the delete was.
        {"mark alone, nudge, select a word, delete, undo", {MarkAloneOfWord2, NudgeUp, SelectWord0, Delete, Undo},
         true, true, false, false, SelectionRect{100, 100, 130, 120}},
        {"mark alone, nudge, undo", {MarkAloneOfWord2, NudgeUp, Undo}, false, true, false, false, {}},
        {"select, lock, undo", {SelectWord1, Lock, Undo}, true, true, false, false, SelectionRect{200, 100, 210, 120}},
        {"select, lock, undo, redo", {SelectWord1, Lock, Undo, Redo}, false, false, false, true, {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Rows, SelectionAfterUndoRows, ::testing::ValuesIn(UndoCases()),
                         [](const ::testing::TestParamInfo<UndoCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.why))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// Edits that find nothing to change: no undo step, the redo record stays,
// and a saved document stays saved.
TEST_F(SelectionAfterUndo, AnEditThatChangesNothingTakesNoStep)
{
    const struct {
        const char* edit;
        std::function<void()> run;
    } edits[] = {
        {"Delete, the selection flag set with no letter selected",
         [this] {
             view.m_hasSelection = true;
             view.OnDeleteLetters();
         }},
        {"the Delete key, the selection flag left set by a click on a mark",
         [this] {
             view.m_hasSelection = true;
             At(2, 0).m_markSelected = true; // a change of the selection alone
             view.DeleteSelectionOrGuide();
         }},
        {"Lock, the selection flag set with no letter selected",
         [this] {
             view.m_hasSelection = true;
             view.OnLockLetters();
         }},
        {"UnLock with no letter locked", [this] { view.OnUnlockLetters(); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edit);
        SelectWords({1});
        MoveSelection(5);
        view.OnUndo();
        view.OnDeselectAll(); // the undo selected the moved word again
        ASSERT_TRUE(view.CanRedo());
        doc.SetModifiedFlag(false); // as after a Save
        view.m_saved = true;
        const int snapshots = Snapshots();
        const int marks = view.m_modifiedMarks;

        e.run();
        EXPECT_EQ(Snapshots(), snapshots);
        EXPECT_EQ(UndoTop(), Current());
        EXPECT_TRUE(view.CanRedo());
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(view.m_saved);
        EXPECT_EQ(view.m_modifiedMarks, marks);
        view.OnDeselectAll();
    }
}

// Cut in one document's view, Paste in another's: the cut letters arrive
// unselected, so neither view offers the commands that act on a selection.
TEST_F(SelectionAfterUndo, CutInOneViewAndPasteInAnotherLeaveNeitherWithASelection)
{
    CMyDoc secondDoc;
    DocumentFakeView second(secondDoc);
    second.OnInitialUpdate(secondDoc);
    const CommandState off{false, false};

    SelectWords({0});
    ASSERT_TRUE(view.ShowResizeHandles());
    view.OnEditCut(clipboard);
    second.OnEditPaste(clipboard);
    ASSERT_EQ(second.m_words.GetSize(), 1);
    for (DocumentFakeView* v : {&view, &second}) {
        SCOPED_TRACE(v == &view ? "the view cut from" : "the view pasted into");
        EXPECT_EQ(v->UpdateNeedsSelection(), off);
        EXPECT_EQ(v->UpdateResizeSelectedWords(), off);
        EXPECT_EQ(v->UpdateDeleteLetters(), off);
        const int snapshots = v->m_undoStack.GetSize();
        v->OnDeleteLetters();
        EXPECT_EQ(v->m_undoStack.GetSize(), snapshots);
    }

    // The cut undone in the first view: its letters come back selected, as
    // they were when they were cut.
    view.OnUndo();
    EXPECT_FALSE(At(0, 0).m_deleted);
    EXPECT_EQ(view.UpdateNeedsSelection(), (CommandState{true, false}));
    EXPECT_EQ(view.UpdateDeleteLetters(), (CommandState{true, false}));

    // Copied letters arrive selected, and the bounds are theirs.
    view.OnDeselectAll();
    SelectWords({1});
    view.OnEditCopy(clipboard);
    second.OnEditPaste(clipboard);
    EXPECT_EQ(second.UpdateNeedsSelection(), (CommandState{true, false}));
    EXPECT_EQ(second.m_selLeft, 220);
    EXPECT_EQ(second.m_selRight, 230);
}

// A document stored with selected letters opens with them selected: the
// commands on the selection act on what is drawn selected.
TEST_F(SelectionAfterUndo, AnOpenedDocumentsSelectedLettersAreTheSelection)
{
    CMyDoc stored;
    for (Word* word : doc.m_loadedWords)
        stored.m_loadedWords.Add(CopyWord(*word));
    stored.m_loadedWords[1]->m_letters[0]->m_selected = true;
    stored.m_loadedFromFile = true;
    DocumentFakeView opened(stored);
    opened.OnInitialUpdate(stored);
    EXPECT_EQ(opened.UpdateNeedsSelection(), (CommandState{true, false}));
    EXPECT_EQ(opened.m_selLeft, 200);
    EXPECT_EQ(opened.m_selRight, 210);
    EXPECT_FALSE(opened.m_showHandles);
}

} // namespace
