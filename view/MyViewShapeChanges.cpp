// The right press: in Change-Letters mode the letter or mark under the click
// takes its next shape.
#include "view/MyView.h"

void CMyView::OnRButtonDown(unsigned flags, CPoint point)
{
    // Must run first: it records the insertion point and may end a zoom band.
    CZoomView::OnRButtonDown(flags, point);
    RightPress(ClientToDocTruncated(point), (flags & MK_CONTROL) != 0, m_zoomTool != ZoomToolNone);
}
