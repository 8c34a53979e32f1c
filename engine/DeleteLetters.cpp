#include "engine/EngineView.h"
#include "engine/SelectedLetters.h"

namespace {

// Where deleted letters and marks are parked, far off the page.
constexpr float kParked = 100000.0f;

} // namespace

bool CEngineView::OnDeleteLetters()
{
    if (m_hasSelection) {
        // Locked letters that are selected go too.
        ForEachSelectedLetter(m_words, [](Letters& letter) {
            letter.m_deleted = true;
            letter.m_x = letter.m_y = kParked;
            letter.m_markX = letter.m_markY = kParked;
        });
    } else if (m_hasMarkSelection) {
        for (Word* word : m_words) {
            for (Letters* letter : word->m_letters) {
                if (letter->m_deleted || !letter->m_markSelected)
                    continue;
                letter->m_markDeleted = true;
                letter->m_markSelected = false;
                letter->m_markX = letter->m_markY = kParked;
            }
        }
    } else {
        return false;
    }
    EndSelectionEdit();
    return true;
}

void CEngineView::DeleteSelectionOrGuide()
{
    if (OnDeleteLetters())
        return;
    if (m_pickedGuide < 0 || m_pickedGuide >= m_guides.GetSize())
        return;
    // The guide stays in the list, so indexes of the others keep.
    m_guides[m_pickedGuide].y = -5000;
    InvalidateView();
}
