// The view-mode commands. Edit Word and Change Letters are never on together.
#include "engine/EngineView.h"

void CEngineView::OnEditWord()
{
    if (m_editWordMode) {
        m_editWordMode = false;
        return;
    }
    m_changeLettersMode = false;
    m_editWordMode = true;
}

void CEngineView::OnChangeLetters()
{
    if (m_changeLettersMode) {
        m_changeLettersMode = false;
        return;
    }
    m_editWordMode = false;
    m_changeLettersMode = true;
}

void CEngineView::OnShowChangeables()
{
    m_showChangeables = !m_showChangeables;
    InvalidateView();
}
