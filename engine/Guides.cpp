/*
 * Keeps guides as points in m_guides and matches them only by y. AddGuide stores a click, and
 * PickGuide lifts the first guide near a click off the page while remembering its index and old y.
 * DropGuide then sets that guide to the release y, or CancelGuideDrag puts the old y back. Both do
 * nothing unless a pick started a drag.
 */
#include "engine/EngineView.h"

#include <algorithm>

namespace {

// A click this close (in whole units, exclusive) to a guide picks it.
constexpr int kGuideReach = 3;
// The dragged guide's y while it follows the pointer: off the page.
constexpr int kLiftedGuideY = -10;

} // namespace

void CEngineView::AddGuide(CPoint click, int pageHeight)
{
    m_lastClick = click;
    // The y is clamped to 0..pageHeight, and a negative height counts as 0, so pageHeight -5 puts
    // the guide at y 0.
    m_guides.Add(CPoint{click.x, std::clamp(click.y, 0, std::max(pageHeight, 0))});
    InvalidateView();
}

bool CEngineView::PickGuide(CPoint click)
{
    for (int i = 0; i < m_guides.GetSize(); ++i) {
        const int y = m_guides[i].y;
        // Both bounds are exclusive, so a guide at y 100 takes clicks 98 to 102 but not 97 or 103;
        // the first guide in add order wins.
        if (y - kGuideReach < click.y && click.y < y + kGuideReach) {
            m_draggingGuide = true;
            m_draggedGuide = m_pickedGuide = i;
            m_draggedGuideFrom = y;
            m_guides[i].y = kLiftedGuideY;
            InvalidateView();
            return true;
        }
    }
    return false;
}

void CEngineView::DropGuide(CPoint release, int pageHeight)
{
    if (!m_draggingGuide)
        return;
    m_draggingGuide = false;
    // If the index is out of range, only the drag flag clears and the view repaints.
    if (m_draggedGuide >= 0 && m_draggedGuide < m_guides.GetSize())
        m_guides[m_draggedGuide].y = std::clamp(release.y, 0, std::max(pageHeight, 0));
    InvalidateView();
}

bool CEngineView::CancelGuideDrag()
{
    if (!m_draggingGuide)
        return false;
    m_draggingGuide = false;
    if (m_draggedGuide >= 0 && m_draggedGuide < m_guides.GetSize())
        m_guides[m_draggedGuide].y = m_draggedGuideFrom;
    InvalidateView();
    return true;
}

void CEngineView::OnGuideMode()
{
    // This flips only the flag and does not repaint.
    m_guideMode = !m_guideMode;
}
