/*
 * Sets the cursor by priority: the zoom-in tool, then zoom-out, then any palette flag that is on,
 * else the normal cursor.
 */
#include "view/MyView.h"

#include <algorithm>
#include <iterator>

bool CMyView::OnSetCursor()
{
    if (m_zoomTool == ZoomToolIn)
        SetCursor(m_hZoomInCursor);
    else if (m_zoomTool == ZoomToolOut)
        SetCursor(m_hZoomOutCursor);
    else if (std::any_of(std::begin(m_paletteFlags), std::end(m_paletteFlags), [](bool on) { return on; }))
        SetCursor(m_hToolCursor);
    else
        SetCursor(m_hNormalCursor);
    return true;
}
