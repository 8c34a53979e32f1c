/*
 * Scrolls or centres a page whose pixel size is m_totalDev, which a derived view sets before
 * calling UpdateBars. UpdateBars shows or hides each bar from that size and sets its range and
 * steps. Resizes call it again. GetScrollPosition reads the bars, or gives a negative centring
 * offset on an axis the page does not fill. OnPrepareDC turns that into the context's origin. Each
 * scroll redraws the whole page instead of shifting pixels.
 */
#include "platform/ui/CScrollView.h"

#include "platform/ui/CDC.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

CScrollView::CScrollView()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint position = GetDeviceScrollPosition();
    const CRect client = GetClientRect();
    // Example: a client 800 wide and a page 600 wide give x = -100, so OnPrepareDC puts the page's
    // origin 100 pixels in; an odd difference rounds toward zero.
    if (m_bCenter && m_totalDev.cx < client.Width())
        position.x = -((client.Width() - m_totalDev.cx) / 2);
    if (m_bCenter && m_totalDev.cy < client.Height())
        position.y = -((client.Height() - m_totalDev.cy) / 2);
    return position;
}

CSize CScrollView::GetTrueClientSize() const
{
    CSize size{viewport()->width(), viewport()->height()};
    // The viewport has already lost the room of a shown bar. Adding it back gives the same size
    // whether bars are shown or not, so UpdateBars decides from the whole area each time.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        size.cx += verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        size.cy += horizontalScrollBar()->sizeHint().height();
    return size;
}

void CScrollView::CenterOnPoint(CPoint center)
{
    const CRect client = GetClientRect();
    auto place = [](QScrollBar* bar, bool shown, long long position) {
        // An axis without a bar, or a point near the page's start, goes to 0; the long long
        // position is clamped to the bar's maximum before it is narrowed to int.
        if (!shown || position < 0)
            position = 0;
        bar->setValue(static_cast<int>(std::min<long long>(position, bar->maximum())));
    };
    place(horizontalScrollBar(), horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn,
          static_cast<long long>(center.x) - client.Width() / 2);
    place(verticalScrollBar(), verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn,
          static_cast<long long>(center.y) - client.Height() / 2);
}

void CScrollView::UpdateBars()
{
    // Changing the bar policies can resize the viewport and call back here; the nested call
    // returns at once.
    if (m_updatingBars)
        return;
    m_updatingBars = true;
    const CSize whole = GetTrueClientSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool needH = m_totalDev.cx > whole.cx;
    bool needV = m_totalDev.cy > whole.cy;
    // A bar on one axis takes room from the other.
    needH = needH || (needV && m_totalDev.cx > whole.cx - barWidth);
    needV = needV || (needH && m_totalDev.cy > whole.cy - barHeight);
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const CSize client{whole.cx - (needV ? barWidth : 0), whole.cy - (needH ? barHeight : 0)};
    auto set = [](QScrollBar* bar, bool shown, int total, int visible, int page, int line) {
        // A hidden bar gets range 0, so its value is 0. Example: page 1000 wide, 485 visible,
        // maximum 515.
        bar->setRange(0, shown ? std::max(0, total - visible) : 0);
        // A step of zero, as from a default CSize, still becomes 1.
        bar->setPageStep(std::max(1, page));
        bar->setSingleStep(std::max(1, line));
    };
    set(horizontalScrollBar(), needH, m_totalDev.cx, client.cx, m_pageDev.cx, m_lineDev.cx);
    set(verticalScrollBar(), needV, m_totalDev.cy, client.cy, m_pageDev.cy, m_lineDev.cy);
    m_updatingBars = false;
}

void CScrollView::OnPrepareDC(CDC* pDC)
{
    // Anisotropic mapping scales each axis on its own, from m_totalLog to m_totalDev.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(m_totalLog);
    pDC->SetViewportExt(m_totalDev);
    const CPoint position = GetScrollPosition();
    pDC->SetViewportOrg({-position.x, -position.y});
}

void CScrollView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    // Runs after the base handler, so the viewport already has its new size.
    UpdateBars();
}

void CScrollView::wheelEvent(QWheelEvent* event)
{
    // Accepted without scrolling, so the wheel also does not pass to the parent widget.
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        event->accept();
        return;
    }
    CView::wheelEvent(event);
}

void CScrollView::scrollContentsBy(int, int)
{
    // The origin set in OnPrepareDC follows the bars' values, so the whole page is drawn again
    // rather than moved.
    Invalidate();
}

void CScrollView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        return;
    default:
        CView::keyPressEvent(event);
    }
}
