#include "engine/EngineView.h"

bool CEngineView::Nudge(NudgeDirection direction, bool fine, bool continuesRun)
{
    if (!m_hasSelection && !m_hasMarkSelection)
        return false;
    const float step = fine ? 1.0f : 5.0f;
    const bool horizontal = direction == NudgeLeft || direction == NudgeRight;
    const float delta = (direction == NudgeLeft || direction == NudgeUp) ? -step : step;

    bool moved = false;
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            if (letter->m_deleted || letter->m_locked)
                continue;
            // A selected letter takes its mark coordinate along, mark or not.
            const bool moveLetter = letter->m_selected;
            if (!moveLetter && !letter->m_markSelected)
                continue;
            if (horizontal) {
                if (moveLetter)
                    letter->m_x += delta;
                letter->m_markX += delta;
            } else {
                if (moveLetter)
                    letter->m_y += delta;
                letter->m_markY += delta;
            }
            moved = true;
        }
    }
    InvalidateView();
    if (!moved)
        return false;

    if (continuesRun && m_nudgeRunOpen) {
        RefreshUndoTop();
    } else {
        PushUndoSnapshot();
        m_nudgeRunOpen = true;
    }
    return true;
}
