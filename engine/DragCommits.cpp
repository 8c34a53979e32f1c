/*
 * Ends the selection-move and mark drags by shifting letters by the release's offset from the
 * press, and cancels any drag. Each commit clears its drag flags before anything else, so a
 * zero-length or refused drag still ends, and only a completed shift takes one undo snapshot.
 */
#include "engine/EngineView.h"
#include "engine/ShiftLetters.h"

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
    const ShiftOutcome outcome = ShiftLetters(m_words, dx, dy, [](const Letters& letter) {
        return letter.m_selected ? ShiftedPart::LetterAndMark : ShiftedPart::None;
    });
    // A refused shift moved nothing, so no snapshot is taken, but the view still repaints because
    // the drag outline flag was cleared.
    if (outcome == ShiftOutcome::Refused) {
        ReportCoordinateLimit();
        InvalidateView();
        return false;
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
    const ShiftOutcome outcome = ShiftLetters(m_words, dx, dy, [](const Letters& letter) {
        return letter.m_markSelected ? ShiftedPart::Mark : ShiftedPart::None;
    });
    if (outcome == ShiftOutcome::Refused) {
        ReportCoordinateLimit();
        InvalidateView();
        return false;
    }
    PushUndoSnapshot();
    InvalidateView();
    return true;
}

bool CEngineView::CancelDrags()
{
    // Read before the flags are cleared, so the caller learns whether any drag was live;
    // m_draggingGuide is left alone.
    const bool any = m_movingSelection || m_dragOutline || m_draggingMark || m_resizing;
    m_movingSelection = false;
    m_dragOutline = false;
    m_draggingMark = false;
    m_resizing = false;
    return any;
}
