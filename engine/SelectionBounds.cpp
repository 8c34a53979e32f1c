// DeselectAll, the three bounds computations, and the view's state that the
// letters' flags give.
#include "engine/BoundsUnion.h"
#include "engine/EngineView.h"
#include "platform/core/SaturatingPixel.h"

namespace {

// The selected selectable letters with their counted marks.
BoundsUnion SelectedLettersBounds(const CArray<Word*, Word*>& words)
{
    BoundsUnion bounds;
    for (const Word* word : words) {
        for (const Letters* letter : word->m_letters) {
            if (IsSelectable(*letter) && letter->m_selected)
                bounds.AddLetter(*letter, MarkCountsInBounds(*letter));
        }
    }
    return bounds;
}

} // namespace

void CEngineView::InvalidateWidened(DocumentPoint topLeft, DocumentPoint bottomRight)
{
    const ClientPoint a = DocumentToClient(topLeft);
    const ClientPoint b = DocumentToClient(bottomRight);
    // Widens the repaint by 10 client units on each side of the two corners, then truncates each
    // to a pixel.
    InvalidateArea({TruncatedPixel(a.x - 10.0f), TruncatedPixel(a.y - 10.0f), TruncatedPixel(b.x + 10.0f),
                    TruncatedPixel(b.y + 10.0f)});
}

// Writes the client coordinates of the two document corners into the four out-parameters,
// unrounded.
void CEngineView::StoreClientRect(DocumentPoint topLeft, DocumentPoint bottomRight, float& left, float& top,
                                  float& right, float& bottom) const
{
    const ClientPoint a = DocumentToClient(topLeft);
    const ClientPoint b = DocumentToClient(bottomRight);
    left = a.x;
    top = a.y;
    right = b.x;
    bottom = b.y;
}

void CEngineView::UpdateSelectionDeviceRect()
{
    StoreClientRect({m_selLeft, m_selTop}, {m_selRight, m_selBottom}, m_selDevLeft, m_selDevTop, m_selDevRight,
                    m_selDevBottom);
}

void CEngineView::StoreSelectionBounds(const BoundsUnion& bounds)
{
    // An empty union zeroes the four document bounds and leaves the device rectangle as it was.
    if (bounds.IsEmpty()) {
        m_selRight = m_selLeft = m_selTop = m_selBottom = 0.0f;
        return;
    }
    m_selLeft = bounds.TopLeft().x;
    m_selTop = bounds.TopLeft().y;
    m_selRight = bounds.BottomRight().x;
    m_selBottom = bounds.BottomRight().y;
    // Keeps the m_selDev fields in step with the new document bounds.
    UpdateSelectionDeviceRect();
}

void CEngineView::DeselectAll()
{
    BoundsUnion cleared;
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            // Only letters with a selected letter or mark add to the repaint area; the mark counts
            // whenever m_markGlyph is non-negative.
            if (!letter->m_selected && !letter->m_markSelected)
                continue;
            cleared.AddLetter(*letter, letter->m_markGlyph >= 0);
            letter->m_selected = false;
            letter->m_markSelected = false;
        }
    }
    // Nothing was selected, so nothing is repainted.
    if (!cleared.IsEmpty())
        InvalidateWidened(cleared.TopLeft(), cleared.BottomRight());
}

void CEngineView::ComputeSelectionBounds()
{
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            // Selecting a letter also selects its mark, unless the mark is deleted; this is done
            // before the bounds are taken, so the mark can count in them.
            if (IsSelectable(*letter) && letter->m_selected && !letter->m_markDeleted)
                letter->m_markSelected = true;
        }
    }
    StoreSelectionBounds(SelectedLettersBounds(m_words));
}

void CEngineView::DeriveStateFromLetters()
{
    m_hasSelection = false;
    m_hasMarkSelection = false;
    m_hasLockedLetters = false;
    for (const Word* word : m_words) {
        for (const Letters* letter : word->m_letters) {
            // A selectable, selected letter counts as a letter selection; only a letter that is
            // not one can make a mark selection.
            if (IsSelectable(*letter) && letter->m_selected)
                m_hasSelection = true;
            else if (letter->m_markSelected && IsHittableMark(*letter))
                m_hasMarkSelection = true;
            // What UnLock frees: deleted letters keep their lock.
            if (letter->m_locked && !letter->m_deleted)
                m_hasLockedLetters = true;
        }
    }
    // Handles stay on only while letters are selected, and their reference size is recomputed from
    // the current letters.
    m_showHandles = m_showHandles && m_hasSelection;
    if (m_showHandles)
        m_resizeRefSize = ResizeReferenceSize();
    StoreSelectionBounds(SelectedLettersBounds(m_words));
}

void CEngineView::ComputeSelectedWordsBounds()
{
    // Without a letter selection, nothing changes, not even the bounds.
    if (!m_hasSelection)
        return;
    BoundsUnion bounds;
    for (Word* word : m_words) {
        // A word that passes this test is taken whole: every letter in it, deleted or locked ones
        // included, joins the bounds and becomes selected.
        if (!HasSelectableLetter(*word, [](const Letters& l) { return l.m_selected; }))
            continue;
        for (Letters* letter : word->m_letters) {
            bounds.AddLetter(*letter, MarkCountsInBounds(*letter));
            letter->m_selected = true;
        }
    }
    StoreSelectionBounds(bounds);
    m_hasSelection = true;
}
