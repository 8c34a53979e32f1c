/*
 * Moves the selected letters, or only their selected marks, one step in an arrow direction through
 * ShiftLetters, and folds consecutive nudges into one undo step.
 */
#include "engine/EngineView.h"
#include "engine/ShiftLetters.h"

bool CEngineView::Nudge(NudgeDirection direction, bool fine, bool continuesRun)
{
    if (!m_hasSelection && !m_hasMarkSelection)
        return false;
    // A fine step is 1 unit and a coarse step is 5; left and up negate it, so a fine Up gives dy =
    // -1.
    const float step = fine ? 1.0f : 5.0f;
    const bool horizontal = direction == NudgeLeft || direction == NudgeRight;
    const float delta = (direction == NudgeLeft || direction == NudgeUp) ? -step : step;

    const ShiftOutcome outcome =
        ShiftLetters(m_words, horizontal ? delta : 0.0f, horizontal ? 0.0f : delta, [](const Letters& letter) {
            if (letter.m_deleted || letter.m_locked)
                return ShiftedPart::None;
            // A selected letter takes its mark coordinate along, mark or not.
            if (letter.m_selected)
                return ShiftedPart::LetterAndMark;
            return letter.m_markSelected ? ShiftedPart::Mark : ShiftedPart::None;
        });
    // On refusal the limit is reported and nothing is invalidated or snapshotted.
    if (outcome == ShiftOutcome::Refused) {
        ReportCoordinateLimit();
        return false;
    }
    // Invalidated before the nothing-to-shift check, so the view repaints even when no letter
    // moved.
    InvalidateView();
    if (outcome == ShiftOutcome::NothingToShift)
        return false;

    // A continuing nudge rewrites the top undo snapshot instead of pushing a new one, so the whole
    // run undoes at once; the run's first nudge opens it.
    if (continuesRun && m_nudgeRunOpen) {
        RefreshUndoTop();
    } else {
        PushUndoSnapshot();
        m_nudgeRunOpen = true;
    }
    return true;
}
