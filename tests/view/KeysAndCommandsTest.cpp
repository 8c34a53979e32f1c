// The editing keys and the edit and palette commands of the real view,
// through key events and the main frame's command routing.
#include "EditingFixture.h"

#include "platform/ui/Resources.h"
#include "res/Toolbars.h"

#include <QScrollBar>

namespace {

bool SameCursor(const QCursor& a, const QCursor& b)
{
    return a.shape() == b.shape() && a.pixmap().toImage() == b.pixmap().toImage();
}

} // namespace

TEST_F(EditingTest, ArrowsNudgeTheSelectionAndNeverScroll)
{
    const struct {
        int key;
        Qt::KeyboardModifiers keys;
        float dx, dy;
    } cases[] = {
        {Qt::Key_Right, {}, 5, 0},
        {Qt::Key_Left, {}, -5, 0},
        {Qt::Key_Up, {}, 0, -5},
        {Qt::Key_Down, {}, 0, 5},
        {Qt::Key_Right, Qt::ControlModifier, 1, 0},
        {Qt::Key_Up, Qt::ShiftModifier, 0, -5},
    };
    CMyView& view = NewView();
    view.ZoomIn(nullptr, 2.0f);
    view.horizontalScrollBar()->setValue(100);
    view.verticalScrollBar()->setValue(60);
    const CPoint scroll = view.GetScrollPosition();
    Letters& word = AddWord(view, 200, 200);
    Letters& locked = AddWord(view, 300, 200);
    view.OnSelectAll();
    locked.m_locked = true;
    for (const auto& c : cases) {
        const float x = word.m_x, y = word.m_y;
        Key(view, c.key, c.keys);
        EXPECT_EQ(word.m_x - x, c.dx) << c.key;
        EXPECT_EQ(word.m_y - y, c.dy) << c.key;
    }
    EXPECT_EQ(locked.m_x, 300);
    EXPECT_EQ(view.GetScrollPosition(), scroll);

    // Nothing selected: nothing moves, no undo step.
    view.OnDeselectAll();
    const int steps = Snapshots(view);
    const float x = word.m_x;
    Key(view, Qt::Key_Left);
    EXPECT_EQ(word.m_x, x);
    EXPECT_EQ(Snapshots(view), steps);
}

// Held arrows, auto-repeat included, are one undo step that marks the
// document modified; a click between two runs parts them.
TEST_F(EditingTest, RunOfArrowPressesIsOneUndoStep)
{
    CMyView& view = NewView();
    Letters& word = AddWord(view, 200, 200);
    Drag(view, {220, 220}, {}); // selects
    const int before = Snapshots(view);
    Key(view, Qt::Key_Right);
    for (int repeat = 0; repeat < 4; ++repeat)
        Key(view, Qt::Key_Right, {}, true);
    Key(view, Qt::Key_Down);
    EXPECT_EQ(word.m_x, 225);
    EXPECT_EQ(word.m_y, 205);
    EXPECT_EQ(Snapshots(view), before + 1);
    EXPECT_TRUE(State(ID_FILE_SAVE).enabled);

    Drag(view, {240, 240}, {});
    Key(view, Qt::Key_Right);
    EXPECT_EQ(Snapshots(view), before + 2);
    ASSERT_TRUE(Run(ID_UNDO)); // replaces the words by the record's copies
    EXPECT_EQ(view.m_words[0]->m_letters[0]->m_x, 225) << "the second run alone is undone";
}

// A command between two arrow presses ends the run of nudges, whether it
// changes the selection or not: Undo then takes back the second nudge alone.
TEST_F(EditingTest, CommandBetweenArrowPressesEndsTheRun)
{
    const struct {
        const char* name;
        unsigned command;
        float otherMovedBy; // by the second nudge
    } cases[] = {
        {"Select All", ID_SELECT_ALL, 5},
        {"ReSize Selected Words", ID_RESIZE_SELECTED_WORDS, 0},
        {"Copy", ID_EDIT_COPY, 0},
        {"Guide-line mode", ID_GUIDE_MODE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMyView& view = NewView();
        AddWord(view, 200, 200);
        AddWord(view, 400, 200);
        view.PushUndoSnapshot(); // as opened
        Drag(view, {220, 220}, {}); // selects the first
        const int before = Snapshots(view);
        Key(view, Qt::Key_Right);
        ASSERT_TRUE(Run(c.command));
        Key(view, Qt::Key_Right);
        EXPECT_EQ(view.m_words[0]->m_letters[0]->m_x, 210);
        EXPECT_EQ(view.m_words[1]->m_letters[0]->m_x, 400 + c.otherMovedBy);
        EXPECT_EQ(Snapshots(view), before + 2);
        ASSERT_TRUE(Run(ID_UNDO));
        EXPECT_EQ(view.m_words[0]->m_letters[0]->m_x, 205) << "the first nudge stays";
        EXPECT_EQ(view.m_words[1]->m_letters[0]->m_x, 400);
    }
}

TEST_F(EditingTest, DeleteKeyAndCtrlD)
{
    CMyView& view = NewView();
    Letters& gone = AddWord(view, 200, 200);
    Letters& marked = AddWord(view, 400, 200, 40, 40, true);
    Drag(view, {220, 220}, {});
    const int before = Snapshots(view);
    Key(view, Qt::Key_Delete);
    EXPECT_TRUE(gone.m_deleted);
    EXPECT_EQ(gone.m_x, 100000.0f);
    EXPECT_FALSE(view.m_hasSelection);
    EXPECT_EQ(Snapshots(view), before + 1);

    // A mark alone: the mark goes, its letter stays.
    Drag(view, MarkCentre(marked), {});
    Key(view, Qt::Key_Delete);
    EXPECT_TRUE(marked.m_markDeleted);
    EXPECT_FALSE(marked.m_deleted);

    Drag(view, {420, 220}, {});
    ASSERT_TRUE(marked.m_selected);
    Key(view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(marked.m_selected);
    EXPECT_FALSE(view.m_hasSelection);
}

// What the update handlers show through the routing, as the view's state
// changes under them.
TEST_F(EditingTest, UpdateHandlersFollowTheView)
{
    CMyView& view = NewView();
    const unsigned needsSelection[] = {ID_RESIZE_SELECTED_WORDS, ID_EDIT_CUT, ID_EDIT_COPY, ID_LOCK_LETTERS,
                                       ID_DELETE_LETTERS};
    for (const unsigned id : needsSelection)
        EXPECT_FALSE(State(id).enabled) << id;
    for (const unsigned id : {ID_EDIT_PASTE, ID_UNDO, ID_REDO, ID_UNLOCK_LETTERS, ID_FILE_SAVE})
        EXPECT_FALSE(State(id).enabled) << id;
    EXPECT_EQ(State(ID_GUIDE_MODE), (CommandState{true, false}));

    AddWord(view, 200, 200);
    Drag(view, {220, 220}, {});
    for (const unsigned id : needsSelection)
        EXPECT_EQ(State(id), (CommandState{true, false})) << id;
    ASSERT_TRUE(Run(ID_RESIZE_SELECTED_WORDS));
    EXPECT_EQ(State(ID_RESIZE_SELECTED_WORDS), (CommandState{true, true}));
    ASSERT_TRUE(Run(ID_EDIT_COPY));
    EXPECT_TRUE(State(ID_EDIT_PASTE).enabled);
    ASSERT_TRUE(Run(ID_LOCK_LETTERS));
    EXPECT_TRUE(State(ID_UNLOCK_LETTERS).enabled);
    EXPECT_FALSE(State(ID_EDIT_CUT).enabled);
    EXPECT_TRUE(State(ID_UNDO).enabled);
    EXPECT_TRUE(State(ID_FILE_SAVE).enabled);
    ASSERT_TRUE(Run(ID_UNDO));
    EXPECT_TRUE(State(ID_REDO).enabled);
}

// Lock, then Cut: the locked letters stay on the page.
TEST_F(EditingTest, LockedLettersSurviveACut)
{
    CMyView& view = NewView();
    Letters& locked = AddWord(view, 200, 200);
    Letters& cut = AddWord(view, 300, 200);
    Drag(view, {220, 220}, {});
    ASSERT_TRUE(Run(ID_LOCK_LETTERS));
    view.OnSelectAll();
    ASSERT_TRUE(Run(ID_EDIT_CUT));
    EXPECT_FALSE(locked.m_deleted);
    EXPECT_TRUE(cut.m_deleted);
    ASSERT_EQ(Frame().m_clipboardWords.GetSize(), 1);
}

// The report's steps: a letter at x = -9,999,999, Select All and Left would
// take it past the coordinate limit, beyond what the loader opens. The
// arrow is refused with a message naming the limit, and moves nothing.
TEST_F(EditingTest, AnArrowPastTheCoordinateLimitShowsWhyAndMovesNothing)
{
    CMyView& view = NewView();
    Letters& edge = AddWord(view, -9999999, 200);
    Letters& other = AddWord(view, 300, 200);
    ASSERT_TRUE(Run(ID_SELECT_ALL));
    const int before = Snapshots(view);
    m_messages.clear();
    Key(view, Qt::Key_Left);
    EXPECT_EQ(edge.m_x, -9999999);
    EXPECT_EQ(other.m_x, 300);
    EXPECT_EQ(Snapshots(view), before);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], AfxLoadString(IDS_COORDINATE_LIMIT).arg("10,000,000"));

    // Right moves both; Left again is within the bound.
    m_messages.clear();
    Key(view, Qt::Key_Right);
    Key(view, Qt::Key_Left);
    EXPECT_EQ(edge.m_x, -9999999);
    EXPECT_EQ(other.m_x, 300);
    EXPECT_EQ(Snapshots(view), before + 1);
    EXPECT_TRUE(m_messages.isEmpty());
}

// A paste past the letter limit is refused with the message box of the
// string table, naming the limit, and changes nothing.
TEST_F(EditingTest, PastePastTheLetterLimitShowsWhyAndChangesNothing)
{
    CMyView& view = NewView();
    AddWord(view, 200, 200);
    AddWord(view, 260, 200);
    view.OnSelectAll();
    ASSERT_TRUE(Run(ID_EDIT_COPY));
    view.m_letterLimit = 3;
    const int before = Snapshots(view);
    m_messages.clear();
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    EXPECT_EQ(view.m_words.GetSize(), 2);
    EXPECT_EQ(Snapshots(view), before);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], AfxLoadString(IDS_LETTER_LIMIT).arg("3"));
    EXPECT_TRUE(m_messages[0].contains("past 3 letters")) << m_messages[0].toStdString();

    view.m_letterLimit = MaxDocumentLetters;
    m_messages.clear();
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    EXPECT_EQ(view.m_words.GetSize(), 4);
    EXPECT_TRUE(m_messages.isEmpty());
}

// Copied in one document window, pasted in another: the words arrive 20
// units right and down, selected, their letters numbered afresh, and Undo
// there takes them away again.
TEST_F(EditingTest, PasteIntoASecondDocumentWindow)
{
    CMyView& first = NewView();
    AddWord(first, 200, 200);
    Letters& second = AddWord(first, 260, 200);
    second.m_indexInWord = 3; // as if taken from the middle of a word
    first.OnSelectAll();
    ASSERT_TRUE(Run(ID_EDIT_COPY));

    CMyView& other = NewView();
    ASSERT_NE(&other, &first);
    const int before = Snapshots(other);
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    ASSERT_EQ(other.m_words.GetSize(), 2);
    const Letters& pasted = *other.m_words[1]->m_letters[0];
    EXPECT_EQ(pasted.m_x, 280);
    EXPECT_EQ(pasted.m_y, 220);
    EXPECT_EQ(pasted.m_indexInWord, 0);
    EXPECT_EQ(pasted.m_wordIndex, 1);
    EXPECT_TRUE(pasted.m_selected);
    EXPECT_EQ(Snapshots(other), before + 1);
    EXPECT_EQ(first.m_words.GetSize(), 2) << "the source is untouched";

    ASSERT_TRUE(Run(ID_UNDO));
    EXPECT_EQ(other.m_words.GetSize(), 0);
    ASSERT_TRUE(Run(ID_REDO));
    EXPECT_EQ(other.m_words.GetSize(), 2);
}

// The palette's tools through their commands: at most one on, the buttons
// following; a click inserts the tool's glyph centred on it; Undo takes the
// item away and leaves the tool on.
TEST_F(EditingTest, PaletteToolsToggleAndInsert)
{
    CMyView& view = NewView();
    const std::span<const PaletteTool> tools = PaletteTools();
    ASSERT_TRUE(Run(tools[3].command));
    EXPECT_EQ(State(tools[3].command), (CommandState{true, true}));
    ASSERT_TRUE(Run(tools[71].command));
    EXPECT_EQ(State(tools[3].command), (CommandState{true, false}));
    EXPECT_EQ(State(tools[71].command), (CommandState{true, true}));
    ASSERT_FALSE(SameCursor(view.m_hToolCursor, view.m_hNormalCursor));
    Move(view, {300, 300});
    EXPECT_TRUE(SameCursor(view.viewport()->cursor(), view.m_hToolCursor));

    const int before = Snapshots(view);
    Drag(view, {300, 300}, {});
    ASSERT_EQ(view.m_words.GetSize(), 1);
    const Letters& item = *view.m_words[0]->m_letters[0];
    EXPECT_EQ(item.m_glyph, tools[71].glyph);
    EXPECT_EQ(item.m_code, PaletteItemCode);
    EXPECT_FLOAT_EQ(item.m_x + item.m_metrics.width / 2, 300);
    EXPECT_FLOAT_EQ(item.m_y + item.m_metrics.height / 2, 300);
    EXPECT_EQ(Snapshots(view), before + 1);

    // Ctrl+click pans and Alt+click adds a guide; neither inserts.
    Drag(view, {400, 300}, {}, Qt::ControlModifier);
    Drag(view, {400, 300}, {}, Qt::AltModifier);
    EXPECT_EQ(view.m_words.GetSize(), 1);
    EXPECT_EQ(view.m_guides.GetSize(), 1);

    ASSERT_TRUE(Run(ID_UNDO));
    EXPECT_EQ(view.m_words.GetSize(), 0);
    EXPECT_TRUE(State(tools[71].command).checked);
    ASSERT_TRUE(Run(tools[71].command));
    EXPECT_EQ(view.ActivePaletteTool(), -1);
    Move(view, {310, 300});
    EXPECT_TRUE(SameCursor(view.viewport()->cursor(), view.m_hNormalCursor));
}
