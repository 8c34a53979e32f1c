// Edit-Word re-entry: the text of the word under the click goes back into the
// text dialog, and the answer replaces the word.
#include "engine/LetterSearch.h"
#include "engine/TextScan.h"
#include "engine/TextEntryPrompt.h"
#include "engine/WordRestorePoint.h"

namespace {

// Where deleted letters and their marks are parked, in both coordinates.
constexpr float kParked = 100000.0f;

bool IsEditable(const Letters& letter)
{
    return !letter.m_locked && !letter.m_deleted;
}

} // namespace

bool CEngineView::EditWordAt(TextEntryPrompt& prompt)
{
    const DocumentPoint click = ToDocumentPoint(m_lastClick);
    const LetterRef hit = FirstLetterWhere(m_words, [&](const Letters& letter) {
        return IsEditable(letter) && LetterBox(letter).StrictlyHolds(click);
    });
    if (!hit.Found())
        return false;

    CString text;
    for (const Letters* letter : m_words[hit.word]->m_letters) {
        if (IsEditable(*letter))
            text += LetterCodeToText(letter->m_code);
    }
    if (const std::optional<CString> answer = prompt.AskText(text))
        ReenterWord(hit.word, *answer);
    return true;
}

void CEngineView::ReenterWord(int word, const CString& text)
{
    // The old letters stay in the document, deleted: refused, the word stays
    // as it was.
    if (!AdmitsLetters(TextLetterCount(text)))
        return;
    const DocumentPoint insertionPoint = m_contextPoint;
    WordRestorePoint before(*m_words[word]);
    const auto& letters = m_words[word]->m_letters;
    const int last = letters.GetUpperBound();
    float wordWidth = 0.0f;
    for (Letters* letter : letters) {
        const GlyphMetrics& m = letter->m_metrics;
        // The insertion point becomes the old word's right end on its baseline.
        if (letter->m_positionClass == PositionIsolated) {
            m_contextPoint = {letter->m_x - m.entryDx, letter->m_y - m.entryDy};
        } else {
            if (letter->m_indexInWord == 0)
                wordWidth = letter->m_wordWidth;
            if (letter->m_indexInWord == last)
                m_contextPoint = {wordWidth + letter->m_x, letter->m_y - m.entryDy};
        }
        // Locked letters were left out of the dialog's text, so they stay.
        if (letter->m_locked)
            continue;
        letter->m_deleted = true;
        letter->m_x = letter->m_y = kParked;
        letter->m_markX = letter->m_markY = kParked;
    }

    if (!text.IsEmpty()) {
        // Refused past the coordinate limit: the old word stays as it was.
        // The letter limit was checked above, for the same count.
        if (!ComposeWithinCoordinateLimit(text)) {
            before.Restore();
            m_contextPoint = insertionPoint;
            ReportCoordinateLimit();
        }
        return;
    }
    PushUndoSnapshot();
    InvalidateView();
}
