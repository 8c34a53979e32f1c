#include "engine/EngineView.h"

bool CEngineView::CommitSelectionMove(CPoint release)
{
    if (!m_movingSelection)
        return false;
    m_dragOutline = false;
    m_movingSelection = false;
    if (release == m_pressPoint)
        return false;
    const auto dx = static_cast<float>(release.x - m_pressPoint.x);
    const auto dy = static_cast<float>(release.y - m_pressPoint.y);
    // Every selected letter goes, whatever its other flags.
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            if (!letter->m_selected)
                continue;
            letter->m_x += dx;
            letter->m_y += dy;
            letter->m_markX += dx;
            letter->m_markY += dy;
        }
    }
    // Before the snapshot: the bounds select the moved letters' marks.
    if (m_showHandles)
        ComputeSelectionBounds();
    PushUndoSnapshot();
    InvalidateView();
    return true;
}

bool CEngineView::CommitMarkDrag(CPoint release)
{
    if (!m_draggingMark)
        return false;
    m_draggingMark = false;
    if (release == m_pressPoint)
        return false;
    const auto dx = static_cast<float>(release.x - m_pressPoint.x);
    const auto dy = static_cast<float>(release.y - m_pressPoint.y);
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            if (!letter->m_markSelected)
                continue;
            letter->m_markX += dx;
            letter->m_markY += dy;
        }
    }
    PushUndoSnapshot();
    InvalidateView();
    return true;
}

bool CEngineView::CancelDrags()
{
    const bool any = m_movingSelection || m_dragOutline || m_draggingMark || m_resizing;
    m_movingSelection = false;
    m_dragOutline = false;
    m_draggingMark = false;
    m_resizing = false;
    return any;
}
