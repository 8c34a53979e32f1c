#pragma once
// A view that scrolls a page larger than its window and centres a page
// smaller than it. The page has a logical size (m_totalLog) shown at a
// device size (m_totalDev) through the anisotropic mapping.
#include "platform/ui/CDC.h"
#include "platform/ui/CView.h"

class CScrollView : public CView {
public:
    CScrollView();

    // The scroll bars' positions, in pixels of the whole page.
    CPoint GetDeviceScrollPosition() const;
    // The device position, except that an axis on which the page is smaller
    // than the client area gives minus its centring offset.
    CPoint GetScrollPosition() const;
    // The client area with the room of any scroll bar that is shown.
    CSize GetTrueClientSize() const;
    // Scrolls so that a point of the whole page (pixels) is at the centre of
    // the client area, as far as the scroll range allows; 0 on an axis that
    // has no scroll bar. The view is not invalidated.
    void CenterOnPoint(CPoint center);
    // Shows or hides the scroll bars for the page's device size and sets
    // their ranges and steps.
    void UpdateBars();

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;   // page size, logical units
    CSize m_totalDev;   // page size, pixels
    CSize m_pageDev;    // page scroll step, pixels
    CSize m_lineDev;    // line scroll step, pixels
    bool m_bCenter = true;

protected:
    // Window extent m_totalLog, viewport extent m_totalDev, origin minus the
    // scroll position (the centring offset on a centred axis).
    void OnPrepareDC(CDC* pDC) override;

    void resizeEvent(QResizeEvent* event) override;
    // Scrolls only while neither Ctrl nor Shift is held.
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The arrow keys belong to the derived view: they never scroll.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_updatingBars = false;
};
