// Selecting words and marks: Select All, Deselect All, the click steps and
// the band.
#include "engine/BoundsUnion.h"
#include "engine/LetterSearch.h"
#include "engine/LetterSizeSteps.h"

namespace {

// Selects every letter of the word with its mark and adds them to bounds.
void SelectWholeWord(Word& word, BoundsUnion& bounds)
{
    // The mark flag is set even on a deleted mark, unlike SetWordSelected's default.
    for (Letters* letter : word.m_letters) {
        bounds.AddLetter(*letter, MarkCountsInBounds(*letter));
        letter->m_selected = true;
        letter->m_markSelected = true;
    }
}

// Sets m_selected on every letter of the word, and m_markSelected where the
// mark is not deleted (or everywhere when evenDeletedMarks).
void SetWordSelected(Word& word, bool selected, bool evenDeletedMarks = false)
{
    for (Letters* letter : word.m_letters) {
        letter->m_selected = selected;
        if (evenDeletedMarks || !letter->m_markDeleted)
            letter->m_markSelected = selected;
    }
}

} // namespace

void CEngineView::OnSelectAll()
{
    BoundsUnion bounds;
    for (Word* word : m_words) {
        // The predicate accepts any letter, so a word is selected whole when it holds any
        // selectable letter. Words without one are left alone and add nothing to bounds.
        if (HasSelectableLetter(*word, [](const Letters&) { return true; }))
            SelectWholeWord(*word, bounds);
    }
    StoreSelectionBounds(bounds);
    // m_hasSelection is set even when no word qualified and bounds stayed empty.
    m_hasSelection = true;
    m_hasMarkSelection = false;
    // RecordSelection only rewrites the undo top's selection flags, so a selection change pushes
    // no undo step.
    RecordSelection();
    InvalidateView();
}

void CEngineView::OnDeselectAll()
{
    DeselectAll();
    m_hasSelection = false;
    m_hasMarkSelection = false;
    m_showHandles = false;
    // Unlike OnSelectAll, nothing is invalidated here.
    RecordSelection();
}

void CEngineView::EndSelectionEdit()
{
    m_hasSelection = false;
    m_hasMarkSelection = false;
    m_showHandles = false;
    // PushUndoSnapshot empties the redo stack only when the words changed in more than their
    // selection flags.
    PushUndoSnapshot();
    InvalidateView();
}

void CEngineView::ToggleHitWord(int wordIndex)
{
    const DocumentPoint click = ToDocumentPoint(m_lastClick);
    // Finds the first selectable letter of the given word whose box strictly holds the click, so a
    // point on the box edge misses.
    const LetterRef hit = FirstLetterWhere(m_words, [&](const Letters& letter) {
        return IsSelectable(letter) && LetterBox(letter).StrictlyHolds(click) && letter.m_wordIndex == wordIndex;
    });
    if (!hit.Found())
        return;
    Word& word = *m_words[hit.word];
    // The whole word takes the opposite of the hit letter's flag, so a partly selected word ends
    // up uniformly selected or deselected. Deleted marks keep their mark flag.
    SetWordSelected(word, !word.m_letters[hit.letter]->m_selected);
    RecordSelection();
    InvalidateView();
}

bool CEngineView::SelectHitMark(LetterIds ids)
{
    const DocumentPoint click = ToDocumentPoint(m_lastClick);
    bool matched = false;
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            // Only a hittable mark whose letter carries both ids is considered, and the click must
            // fall strictly inside the mark's box.
            if (!IsHittableMark(*letter) || letter->m_wordIndex != ids.wordIndex
                || letter->m_indexInWord != ids.indexInWord)
                continue;
            const GlyphBox box = MarkBox(*letter);
            if (!box.StrictlyHolds(click))
                continue;
            // DeselectAll runs on every match, so when marks in several words match, the last one
            // stays selected and its box is the one stored.
            DeselectAll();
            letter->m_markSelected = true;
            m_markRight = box.Right();
            m_markLeft = box.x;
            m_markBottom = box.Bottom();
            m_markTop = box.y;
            m_draggingMark = true;
            m_hasMarkSelection = true;
            StoreClientRect({m_markLeft, m_markTop}, {m_markRight, m_markBottom}, m_markDevLeft, m_markDevTop,
                            m_markDevRight, m_markDevBottom);
            matched = true;
            break; // the first match of each word
        }
    }
    if (matched)
        RecordSelection();
    return matched;
}

bool CEngineView::SelectHitWord(int wordIndex, bool shiftDown)
{
    const DocumentPoint click = ToDocumentPoint(m_lastClick);
    const LetterRef hit = FirstLetterWhere(m_words, [&](const Letters& letter) {
        return IsSelectable(letter) && LetterBox(letter).StrictlyHolds(click) && letter.m_wordIndex == wordIndex;
    });
    if (!hit.Found())
        return false;
    Word& word = *m_words[hit.word];
    const Letters& hitLetter = *word.m_letters[hit.letter];
    // A hit on a selected letter fills in the rest of its word. Shift adds the word, deleted marks
    // included. A plain click replaces the whole selection with this word.
    if (hitLetter.m_selected) {
        SetWordSelected(word, true);
    } else if (shiftDown) {
        SetWordSelected(word, true, true);
    } else {
        DeselectAll();
        SetWordSelected(word, true);
    }

    // The current size follows the hit letter, whether or not the word was selected already.
    m_currentSize = hitLetter.m_size;
    FollowSizeInCombo(m_currentSize);

    ComputeSelectionBounds();
    m_hasSelection = true;
    RecordSelection();
    return true;
}

bool CEngineView::SelectWordsInBand(CPoint press, CPoint release)
{
    // Each axis is ordered from press and release, so a drag in any direction gives the same band.
    const float minX = static_cast<float>(press.x < release.x ? press.x : release.x);
    const float maxX = static_cast<float>(press.x < release.x ? release.x : press.x);
    const float minY = static_cast<float>(press.y < release.y ? press.y : release.y);
    const float maxY = static_cast<float>(press.y < release.y ? release.y : press.y);
    const auto centreInBand = [&](const Letters& letter) {
        const GlyphBox box = LetterBox(letter);
        const float cx = box.CentreX();
        const float cy = box.CentreY();
        // The comparisons are strict: with a band running 10 to 50 in x, a centre at 30 is inside
        // but one at 50 is not.
        return minX < cx && cx < maxX && minY < cy && cy < maxY;
    };

    BoundsUnion bounds;
    for (Word* word : m_words) {
        // A single selectable letter centred in the band selects its whole word.
        if (HasSelectableLetter(*word, centreInBand))
            SelectWholeWord(*word, bounds);
    }
    StoreSelectionBounds(bounds);
    // The selection is recorded even when the band caught nothing. The empty case then returns
    // false without setting m_hasSelection or repainting.
    RecordSelection();
    if (bounds.IsEmpty())
        return false;
    m_hasSelection = true;
    InvalidateWidened(bounds.TopLeft(), bounds.BottomRight());
    return true;
}

void CEngineView::FollowSizeInCombo(float size)
{
    // When the size has no combo entry, the combo keeps its current choice.
    if (const std::optional<int> entry = SizeComboIndexFor(size))
        SelectSizeCombo(*entry);
}
