#include "engine/EngineView.h"
#include "engine/SelectedLetters.h"

void CEngineView::OnLockLetters()
{
    if (!m_hasSelection)
        return;
    // Unlock stays offered even when no letter gets locked.
    m_hasLockedLetters = true;
    ForEachSelectedLetter(m_words, [](Letters& letter) {
        letter.m_locked = true;
        // Unselected, so that Cut, Delete and nudges, which act on
        // selected letters, leave it alone.
        letter.m_selected = false;
        letter.m_markSelected = false;
    });
    EndSelectionEdit();
}

void CEngineView::OnUnlockLetters()
{
    // Deleted letters keep their lock.
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            if (!letter->m_deleted)
                letter->m_locked = false;
        }
    }
    m_hasLockedLetters = false;
    PushUndoSnapshot();
    InvalidateView();
}
