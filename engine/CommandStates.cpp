/*
 * Answers each command's update handler with an enabled and checked pair, read from the view's
 * flags, the undo state or the passed clipboard, and changes nothing.
 */
#include "engine/EngineView.h"

// Checked only while the handles show around an existing selection.
CommandState CEngineView::UpdateResizeSelectedWords() const
{
    return {m_hasSelection, m_hasSelection && m_showHandles};
}

CommandState CEngineView::UpdateNeedsSelection() const
{
    return {m_hasSelection, false};
}

CommandState CEngineView::UpdateEditPaste(const CArray<Word*, Word*>& clipboard) const
{
    return {!clipboard.IsEmpty(), false};
}

CommandState CEngineView::UpdateUndo() const
{
    return {CanUndo(), false};
}

CommandState CEngineView::UpdateRedo() const
{
    return {CanRedo(), false};
}

CommandState CEngineView::UpdateUnlockLetters() const
{
    return {m_hasLockedLetters, false};
}

CommandState CEngineView::UpdateDeleteLetters() const
{
    return {m_hasSelection || m_hasMarkSelection, false};
}

CommandState CEngineView::UpdateGuideMode() const
{
    return {true, m_guideMode};
}

CommandState CEngineView::UpdateFileSave() const
{
    return {!m_saved, false};
}

CommandState CEngineView::UpdatePaletteTool(int tool) const
{
    // A tool outside 0..79 stays enabled but unchecked, and m_paletteFlags is never read out of
    // range.
    return {true, tool >= 0 && tool < PaletteToolCount && m_paletteFlags[tool]};
}
