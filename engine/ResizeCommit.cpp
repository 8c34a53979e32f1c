#include "engine/EngineView.h"

#include "engine/GlyphMetricsTable.h"
#include "model/DocumentLimits.h"

#include <cmath>
#include <vector>

namespace {

// A letter's place and size after the resize, computed before any letter
// changes so that a refused resize changes none.
struct ScaledLetter {
    Letters* letter;
    float size;
    float x;
    float y;
    bool scalesMark;
    float markSize;
    float markX;
    float markY;
};

// A resize that would take a letter past what a document may hold is refused
// whole, as the loader refuses such a file: a saved document must open again.
// NaN fails every comparison, so it is refused too.
bool WithinDocumentLimits(const ScaledLetter& s)
{
    return WithinBound(s.size, MaxLetterSize) && WithinBound(s.markSize, MaxLetterSize)
        && WithinBound(s.x, MaxDocumentCoordinate) && WithinBound(s.y, MaxDocumentCoordinate)
        && WithinBound(s.markX, MaxDocumentCoordinate) && WithinBound(s.markY, MaxDocumentCoordinate);
}

constexpr float kSmallestSize = 0.01f;

} // namespace

bool CEngineView::ShowResizeHandles()
{
    if (!m_hasSelection)
        return false;
    m_showHandles = true;
    ComputeSelectionBounds();
    m_resizeRefSize = ResizeReferenceSize();
    return true;
}

float CEngineView::ResizeReferenceSize() const
{
    // The document's last unlocked, undeleted letter, selected or not.
    float size = 500.0f;
    for (const Word* word : m_words) {
        for (const Letters* letter : word->m_letters) {
            if (!letter->m_locked && !letter->m_deleted)
                size = letter->m_size;
        }
    }
    return size;
}

// Single precision throughout, in this order of operations: the positions
// are fixed to the bit.
bool CEngineView::CommitResize(const ResizeOutline& outline, ResizeHandle handle)
{
    m_resizing = false;
    const float R = outline.right;
    const float L = outline.left;
    const float B = outline.bottom;
    const float W = R - L;
    const float W0 = std::fabs(R - m_selLeft);
    const float rightToLeft = R - m_selLeft; // the old width, signed
    if (W0 == 0.0f) {
        InvalidateView();
        return false;
    }
    const float q = W * m_resizeRefSize / W0;
    if (!std::isfinite(q) || static_cast<double>(q) < 0.01) {
        InvalidateView();
        return false;
    }

    std::vector<ScaledLetter> scaled;
    for (Word* word : m_words) {
        for (Letters* letter : word->m_letters) {
            if (letter->m_locked || letter->m_deleted || !letter->m_selected)
                continue;
            const float x0 = letter->m_x;
            const float y0 = letter->m_y;
            const float toRight = m_selRight - x0;
            if (toRight == 0.0f) {
                InvalidateView();
                return false;
            }
            ScaledLetter s{letter, W * letter->m_size / W0, 0, 0, false, letter->m_markSize, letter->m_markX, letter->m_markY};
            const float dx = (R - x0) * W / rightToLeft;
            s.x = R - dx;
            s.y = B - (m_selBottom - y0) * dx / toRight;
            if (letter->m_hasMark && !letter->m_markHidden) {
                const float mx0 = letter->m_markX;
                const float my0 = letter->m_markY;
                const float markToRight = m_selRight - mx0;
                if (markToRight == 0.0f) {
                    InvalidateView();
                    return false;
                }
                s.scalesMark = true;
                s.markSize = std::fabs(L - R) * letter->m_markSize / std::fabs(m_selLeft - R);
                const float mdx = std::fabs(R - mx0) * std::fabs(W) / std::fabs(rightToLeft);
                s.markX = R - mdx;
                s.markY = handle == HandleTop ? B - (B - my0) * mdx / markToRight
                                              : m_selTop + std::fabs(m_selTop - my0) * mdx / std::fabs(markToRight);
            }
            if (!WithinDocumentLimits(s)) {
                ReportCoordinateLimit();
                InvalidateView();
                return false;
            }
            scaled.push_back(s);
        }
    }
    if (scaled.empty()) {
        InvalidateView();
        return false;
    }

    float largest = kSmallestSize;
    for (const ScaledLetter& s : scaled) {
        Letters& letter = *s.letter;
        letter.m_size = s.size;
        letter.m_metrics = GetGlyphMetrics(letter.m_glyph, s.size);
        if (s.size > largest)
            largest = s.size;
        letter.m_x = s.x;
        letter.m_y = s.y;
        if (s.scalesMark) {
            letter.m_markSize = s.markSize;
            letter.m_markX = s.markX;
            letter.m_markY = s.markY;
        }
    }
    // Before the snapshot: the bounds select the scaled letters' marks.
    ComputeSelectionBounds();
    PushUndoSnapshot();
    // After it: a snapshot that fails takes the words back, and these stay
    // with them.
    m_resizeRefSize = q;
    m_currentSize = largest;
    FollowSizeInCombo(largest);
    InvalidateView();
    return true;
}
