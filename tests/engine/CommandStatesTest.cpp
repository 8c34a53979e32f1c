// What the edit commands' update handlers show for the view's state.
#include "EditingFixture.h"

namespace {

class CommandStates : public EditingTest {};

// The second field of CommandState turns true only where shown here: resize handles visible, or
// guide mode on.
TEST_F(CommandStates, FollowTheViewState)
{
    AddWord({100});
    Open();
    CArray<Word*, Word*> clipboard;
    const CommandState off{false, false};
    const CommandState on{true, false};

    // A view just opened.
    EXPECT_EQ(view.UpdateResizeSelectedWords(), off);
    EXPECT_EQ(view.UpdateNeedsSelection(), off);
    EXPECT_EQ(view.UpdateEditPaste(clipboard), off);
    EXPECT_EQ(view.UpdateUndo(), off);
    EXPECT_EQ(view.UpdateRedo(), off);
    EXPECT_EQ(view.UpdateUnlockLetters(), off);
    EXPECT_EQ(view.UpdateDeleteLetters(), off);
    EXPECT_EQ(view.UpdateGuideMode(), on);
    EXPECT_EQ(view.UpdateFileSave(), off);

    // A mark selection alone enables Delete Letters but none of the commands that need a word
    // selection.
    view.m_hasMarkSelection = true;
    EXPECT_EQ(view.UpdateDeleteLetters(), on);
    EXPECT_EQ(view.UpdateNeedsSelection(), off);

    SelectWords({0});
    EXPECT_EQ(view.UpdateResizeSelectedWords(), on);
    view.ShowResizeHandles();
    EXPECT_EQ(view.UpdateResizeSelectedWords(), (CommandState{true, true}));
    EXPECT_EQ(view.UpdateNeedsSelection(), on);

    view.OnEditCopy(clipboard);
    EXPECT_EQ(view.UpdateEditPaste(clipboard), on);
    // The paste makes an undo snapshot and a change, so Undo and Save become enabled. The handles
    // are hidden, so the resize state's second field drops back.
    view.OnEditPaste(clipboard);
    EXPECT_EQ(view.UpdateUndo(), on);
    EXPECT_EQ(view.UpdateFileSave(), on);
    EXPECT_EQ(view.UpdateResizeSelectedWords(), on); // paste hides the handles
    // One undo takes back the only edit here, so Undo disables and Redo enables.
    view.OnUndo();
    EXPECT_EQ(view.UpdateUndo(), off);
    EXPECT_EQ(view.UpdateRedo(), on);

    // Guide mode toggles, so two calls return it to where it started.
    view.OnGuideMode();
    EXPECT_EQ(view.UpdateGuideMode(), (CommandState{true, true}));
    view.OnGuideMode();
    EXPECT_EQ(view.UpdateGuideMode(), on);
    // The clipboard holds the copied words, which are freed here.
    DestroyWords(clipboard);
}

} // namespace
