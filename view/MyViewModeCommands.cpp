// The commands that need words: the three view modes, Select All and
// Deselect All. A mode stays on while its command is disabled.
#include "view/MyView.h"

#include "platform/ui/CCmdUI.h"
#include "res/ResourceIds.h"

// Routes five command IDs: execution goes to the CEngineView base of this same object, and the
// update handlers stay on this class.
void CMyView::RegisterModeCommands()
{
    // The command handlers are the engine's.
    CEngineView* engine = this;
    // Each command is paired with an update handler; Select All and Deselect All share one update
    // handler that never checks its item.
    MessageMap()
        .OnCommand(ID_EDIT_WORD, engine, &CEngineView::OnEditWord)
        .OnUpdateCommand(ID_EDIT_WORD, this, &CMyView::OnUpdateEditWord)
        .OnCommand(ID_CHANGE_LETTERS, engine, &CEngineView::OnChangeLetters)
        .OnUpdateCommand(ID_CHANGE_LETTERS, this, &CMyView::OnUpdateChangeLetters)
        .OnCommand(ID_SHOW_CHANGEABLES, engine, &CEngineView::OnShowChangeables)
        .OnUpdateCommand(ID_SHOW_CHANGEABLES, this, &CMyView::OnUpdateShowChangeables)
        .OnCommand(ID_SELECT_ALL, engine, &CEngineView::OnSelectAll)
        .OnUpdateCommand(ID_SELECT_ALL, this, &CMyView::OnUpdateNeedsWords)
        .OnCommand(ID_DESELECT_ALL, engine, &CEngineView::OnDeselectAll)
        .OnUpdateCommand(ID_DESELECT_ALL, this, &CMyView::OnUpdateNeedsWords);
}

// Every update handler comes through here: the check mark follows the given flag, while the enable
// state depends on HasWords alone.
void CMyView::UpdateWhileWords(CCmdUI* pCmdUI, bool checked)
{
    pCmdUI->SetCheck(checked ? 1 : 0);
    pCmdUI->Enable(HasWords());
}

void CMyView::OnUpdateEditWord(CCmdUI* pCmdUI)
{
    UpdateWhileWords(pCmdUI, m_editWordMode);
}

void CMyView::OnUpdateChangeLetters(CCmdUI* pCmdUI)
{
    UpdateWhileWords(pCmdUI, m_changeLettersMode);
}

void CMyView::OnUpdateShowChangeables(CCmdUI* pCmdUI)
{
    UpdateWhileWords(pCmdUI, m_showChangeables);
}

void CMyView::OnUpdateNeedsWords(CCmdUI* pCmdUI)
{
    // Passing false leaves these items unchecked while words exist to enable them.
    UpdateWhileWords(pCmdUI, false);
}
