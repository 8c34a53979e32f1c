// DeselectAll and the three bounds computations.
#include "engine/BoundsUnion.h"
#include "engine/EngineView.h"
#include "platform/core/SaturatingPixel.h"

void CEngineView::InvalidateWidened(DocumentPoint topLeft, DocumentPoint bottomRight)
{
    const ClientPoint a = DocumentToClient(topLeft);
    const ClientPoint b = DocumentToClient(bottomRight);
    InvalidateArea({TruncatedPixel(a.x - 10.0f), TruncatedPixel(a.y - 10.0f), TruncatedPixel(b.x + 10.0f),
                    TruncatedPixel(b.y + 10.0f)});
}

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
    if (bounds.IsEmpty()) {
        m_selRight = m_selLeft = m_selTop = m_selBottom = 0.0f;
        return;
    }
    m_selLeft = bounds.TopLeft().x;
    m_selTop = bounds.TopLeft().y;
    m_selRight = bounds.BottomRight().x;
    m_selBottom = bounds.BottomRight().y;
    UpdateSelectionDeviceRect();
}

void CEngineView::DeselectAll()
{
    BoundsUnion cleared;
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            if (!letter->m_selected && !letter->m_markSelected)
                continue;
            cleared.AddLetter(*letter, letter->m_markGlyph >= 0);
            letter->m_selected = false;
            letter->m_markSelected = false;
        }
    }
    if (!cleared.IsEmpty())
        InvalidateWidened(cleared.TopLeft(), cleared.BottomRight());
}

void CEngineView::ComputeDocumentBounds()
{
    BoundsUnion bounds;
    for (const Word* word : m_words) {
        for (const Letters* letter : word->m_letters) {
            if (!letter->m_deleted)
                bounds.AddLetter(*letter, MarkCountsInBounds(*letter));
        }
    }
    StoreSelectionBounds(bounds);
}

void CEngineView::ComputeSelectionBounds()
{
    BoundsUnion bounds;
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            if (!IsSelectable(*letter) || !letter->m_selected)
                continue;
            bounds.AddLetter(*letter, MarkCountsInBounds(*letter));
            if (!letter->m_markDeleted)
                letter->m_markSelected = true;
        }
    }
    StoreSelectionBounds(bounds);
}

void CEngineView::ComputeSelectedWordsBounds()
{
    if (!m_hasSelection)
        return;
    BoundsUnion bounds;
    for (Word* word : m_words) {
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
