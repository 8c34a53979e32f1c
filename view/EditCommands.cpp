// The edit commands of the canvas view: each hands its work to the engine
// operation of the same name, and each update handler shows the engine's
// command state.
#include "view/MyView.h"

#include "frame/MainFrame.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/FrameworkIds.h"
#include "res/ResourceIds.h"

namespace {

// The words cut or copied in any document window, held by the main frame.
CArray<Word*, Word*>* ClipboardWords()
{
    CMainFrame* frame = GetMainFrame();
    // With no main frame there is no clipboard array, so cut, copy and paste do nothing and paste
    // shows a default state.
    return frame ? &frame->m_clipboardWords : nullptr;
}

} // namespace

// Copies the engine's state onto the menu item or button: enabled or not, checked as 1 or 0.
void CMyView::ShowCommandState(CCmdUI* pCmdUI, CommandState state)
{
    pCmdUI->Enable(state.enabled);
    pCmdUI->SetCheck(state.checked ? 1 : 0);
}

void CMyView::RegisterEditCommands()
{
    // Binds each command id to a handler and an update handler. Undo, redo, lock, unlock and guide
    // mode run CEngineView's handlers directly. Cut, copy and lock letters share
    // OnUpdateNeedsSelection.
    MessageMap()
        .OnCommand(ID_RESIZE_SELECTED_WORDS, this, &CMyView::OnResizeSelectedWords)
        .OnUpdateCommand(ID_RESIZE_SELECTED_WORDS, this, &CMyView::OnUpdateResizeSelectedWords)
        .OnCommand(ID_EDIT_CUT, this, &CMyView::OnEditCut)
        .OnUpdateCommand(ID_EDIT_CUT, this, &CMyView::OnUpdateNeedsSelection)
        .OnCommand(ID_EDIT_COPY, this, &CMyView::OnEditCopy)
        .OnUpdateCommand(ID_EDIT_COPY, this, &CMyView::OnUpdateNeedsSelection)
        .OnCommand(ID_EDIT_PASTE, this, &CMyView::OnEditPaste)
        .OnUpdateCommand(ID_EDIT_PASTE, this, &CMyView::OnUpdateEditPaste)
        .OnCommand<CEngineView>(ID_UNDO, this, &CEngineView::OnUndo)
        .OnUpdateCommand(ID_UNDO, this, &CMyView::OnUpdateUndo)
        .OnCommand<CEngineView>(ID_REDO, this, &CEngineView::OnRedo)
        .OnUpdateCommand(ID_REDO, this, &CMyView::OnUpdateRedo)
        .OnCommand<CEngineView>(ID_LOCK_LETTERS, this, &CEngineView::OnLockLetters)
        .OnUpdateCommand(ID_LOCK_LETTERS, this, &CMyView::OnUpdateNeedsSelection)
        .OnCommand<CEngineView>(ID_UNLOCK_LETTERS, this, &CEngineView::OnUnlockLetters)
        .OnUpdateCommand(ID_UNLOCK_LETTERS, this, &CMyView::OnUpdateUnlockLetters)
        .OnCommand(ID_DELETE_LETTERS, this, &CMyView::OnDeleteLetters)
        .OnUpdateCommand(ID_DELETE_LETTERS, this, &CMyView::OnUpdateDeleteLetters)
        .OnCommand<CEngineView>(ID_GUIDE_MODE, this, &CEngineView::OnGuideMode)
        .OnUpdateCommand(ID_GUIDE_MODE, this, &CMyView::OnUpdateGuideMode);
}

void CMyView::OnResizeSelectedWords()
{
    // Redraws only when ShowResizeHandles returns true; otherwise the view stays as it is.
    if (!ShowResizeHandles())
        return;
    Invalidate();
}

void CMyView::OnUpdateResizeSelectedWords(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateResizeSelectedWords());
}

void CMyView::OnEditCut()
{
    // The message map binds this no-argument handler, which forwards to the overload taking the
    // shared array. Words cut here can therefore be pasted in another window.
    if (CArray<Word*, Word*>* clipboard = ClipboardWords())
        OnEditCut(*clipboard);
}

void CMyView::OnEditCopy()
{
    if (CArray<Word*, Word*>* clipboard = ClipboardWords())
        OnEditCopy(*clipboard);
}

void CMyView::OnEditPaste()
{
    // Paste only reads the array, so it is passed as const.
    if (const CArray<Word*, Word*>* clipboard = ClipboardWords())
        OnEditPaste(*clipboard);
}

void CMyView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    const CArray<Word*, Word*>* clipboard = ClipboardWords();
    // Without a main frame the update falls back to a default CommandState instead of asking the
    // engine.
    ShowCommandState(pCmdUI, clipboard ? UpdateEditPaste(*clipboard) : CommandState{});
}

void CMyView::OnUpdateUndo(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateUndo());
}

void CMyView::OnUpdateRedo(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateRedo());
}

void CMyView::OnUpdateUnlockLetters(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateUnlockLetters());
}

void CMyView::OnDeleteLetters()
{
    // The base handler is named explicitly because the message map binds CMyView's own
    // OnDeleteLetters.
    CEngineView::OnDeleteLetters();
}

void CMyView::OnUpdateDeleteLetters(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateDeleteLetters());
}

void CMyView::OnUpdateGuideMode(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateGuideMode());
}
