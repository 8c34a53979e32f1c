/*
 * Turns Qt mouse, wheel and key events into the view's flag-and-point handlers, and keeps the zoom
 * factor, the zoomed size and the scroll steps in step with the page. Zooms that change the factor
 * go through SetZoomFactor, which clamps the factor and sets Z, then FinishZoom, which rebuilds
 * the bars and centres on an anchor taken before the change. ZoomToFit sets Z itself. The zoom-in
 * tool tracks a rubber band in document units from a left press to its release. Ctrl with the
 * wheel zooms about an anchor fixed once per Ctrl press.
 */
#include "platform/ui/CZoomView.h"

#include "platform/core/SaturatingPixel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// The factor's high bound keeps the zoomed size times the larger of this and
// the page's longer side inside 32 bits: the page, and the guides on it or at
// -5000 once deleted, lie within that reach. Clicks beside a zoomed-out page
// reach much further; a document point goes back to client pixels in float
// or in 64 bits (DocToClient, DocToClientTruncated), held to the pixel range.
constexpr std::int64_t kNearPage = 5000;

// Z for one side: trunc(E × f) through TruncatedPixel, so E = 1000 at f = 1.25 gives 1250.
int TruncatedProduct(int extent, float factor)
{
    return TruncatedPixel(static_cast<float>(extent) * factor);
}

// Only the two buttons, Shift and Ctrl become MK_ bits; a left drag with Ctrl gives 0x1 | 0x8 =
// 0x9.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    unsigned flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// Floors before truncating, so -0.5 becomes -1 rather than 0 and points left of or above the
// client area stay outside it.
CPoint ClientPoint(const QPointF& position)
{
    return {TruncatedPixel(std::floor(position.x())), TruncatedPixel(std::floor(position.y()))};
}

} // namespace

CZoomView::CZoomView()
{
    // Move events arrive with no button held; OnMouseMove ignores them unless a band is being
    // tracked.
    setMouseTracking(true);
}

CZoomView::Bounds CZoomView::FactorBounds(CSize extent)
{
    // Low: one pixel on the shorter side. High: a zoomed side Z such that
    // (Z + client) × E and (a point near the page) × Z fit in 32 bits, with
    // the client area taken as at most Z.
    const std::int64_t shorter = std::max(1, std::min(extent.cx, extent.cy));
    const std::int64_t longer = std::max(1, std::max(extent.cx, extent.cy));
    // For a 1000×500 page: low = 1/500 = 0.002; highSide = INT32_MAX / (2 × 5000) = 214748, so
    // high ≈ 214.7.
    const std::int64_t highSide = INT32_MAX / (2 * std::max(longer, kNearPage));
    return {1.0f / static_cast<float>(shorter), static_cast<float>(highSide) / static_cast<float>(longer)};
}

void CZoomView::SetDocumentExtent(CSize extent)
{
    // An empty client area measured as a page still makes a one-unit page:
    // every conversion divides by the extent.
    extent.cx = std::clamp(extent.cx, 1, MaxPageSide);
    // A side of 0 becomes 1 and 20000 becomes 16384.
    extent.cy = std::clamp(extent.cy, 1, MaxPageSide);
    m_nMapMode = MM_ANISOTROPIC;
    m_totalLog = extent;
    m_totalDev = extent;
    m_baseSize = m_totalDev;
    // Zero steps make RecalcZoomScrollSizes fall back to tenths of the zoomed size.
    m_basePageSize = {};
    m_baseLineSize = {};
    // A wheel anchor taken on the old page is dropped; the next Ctrl press takes a fresh one.
    m_wheelAnchor = {};
    m_wheelAnchorPending = false;
    m_ctrlDown = false;
    RecalcZoomScrollSizes();
    OnZoomChanged();
}

void CZoomView::RecalcZoomScrollSizes()
{
    m_pageDev = {std::abs(m_basePageSize.cx), std::abs(m_basePageSize.cy)};
    m_lineDev = {std::abs(m_baseLineSize.cx), std::abs(m_baseLineSize.cy)};
    // With no base steps and Z = 800×600 the page steps are 80×60 and the line steps 8×6; a side
    // under 10 pixels gives zero for both.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    UpdateBars();
    Invalidate();
}

void CZoomView::SetZoomFactor(float factor)
{
    const Bounds bounds = FactorBounds(m_totalLog);
    m_zoomFactor = std::clamp(factor, bounds.low, bounds.high);
    m_totalDev = {TruncatedProduct(m_totalLog.cx, m_zoomFactor), TruncatedProduct(m_totalLog.cy, m_zoomFactor)};
}

void CZoomView::FinishZoom(CPoint anchor)
{
    RecalcZoomScrollSizes();
    CenterOnDocPoint(anchor);
    OnZoomChanged();
}

bool CZoomView::ZoomIn(const CPoint* anchor, float step)
{
    // The anchor is read before the factor changes, because GetDocCenterPoint converts through the
    // current mapping.
    const CPoint center = anchor ? *anchor : GetDocCenterPoint();
    SetZoomFactor(m_zoomFactor * step);
    FinishZoom(center);
    return true;
}

bool CZoomView::ZoomOut(const CPoint* anchor, float step)
{
    // At f = 1.1 with step 1.25 the result 0.88 is below 1, so nothing changes; ZoomToRect and
    // ZoomToFit can still go below 1.
    if (m_zoomFactor / step < 1.0f)
        return false;
    const CPoint center = anchor ? *anchor : GetDocCenterPoint();
    SetZoomFactor(m_zoomFactor / step);
    FinishZoom(center);
    return true;
}

bool CZoomView::ZoomToRect(CRect band)
{
    band.NormalizeRect();
    // The sums run in 64 bits, so two coordinates near INT_MAX do not overflow before halving.
    const CPoint middle{static_cast<int>((static_cast<std::int64_t>(band.left) + band.right) / 2),
                        static_cast<int>((static_cast<std::int64_t>(band.top) + band.bottom) / 2)};
    CRect device = band;
    CDC dc;
    OnPrepareDC(&dc);
    dc.LPtoDP(device);
    // Sizes in 64 bits: a band far larger than the page spans more than
    // 32-bit integers hold.
    auto span = [](std::int32_t from, std::int32_t to) { return static_cast<std::int64_t>(to) - from; };
    // The band is measured in pixels at the current zoom: a drag under 10 pixels on both axes
    // counts as a click and zooms in by 1.25 about its middle.
    if (std::max(span(device.left, device.right), span(device.top, device.bottom)) >= 10) {
        const CRect client = GetClientRect();
        // A zero width or height gives an infinite quotient: the other fits.
        const auto bandWidth = static_cast<float>(span(band.left, band.right));
        const auto bandHeight = static_cast<float>(span(band.top, band.bottom));
        // With client 799×599 and a band of 400×100 units, byWidth = 800/400 = 2 and byHeight =
        // 600/100 = 6; the smaller, 2, keeps the whole band in view.
        const float byWidth = static_cast<float>(client.Width() + 1) / bandWidth;
        const float byHeight = static_cast<float>(client.Height() + 1) / bandHeight;
        SetZoomFactor(std::min(byWidth, byHeight));
    } else {
        SetZoomFactor(m_zoomFactor * 1.25f);
    }
    FinishZoom(middle);
    return true;
}

bool CZoomView::ZoomToFit()
{
    CSize zoomed = GetTrueClientSize();
    if (zoomed.cx <= 0 || zoomed.cy <= 0)
        return true; // nothing to fit into
    const float a = static_cast<float>(m_totalLog.cx) / static_cast<float>(m_totalLog.cy);
    const float c = static_cast<float>(zoomed.cx) / static_cast<float>(zoomed.cy);
    // Keeps the page's shape: a 1000×500 page (a = 2) in an 800×600 client (c ≈ 1.33) fits as
    // 800×400, so f = 0.8.
    if (a > c)
        zoomed.cy = TruncatedPixel(static_cast<float>(zoomed.cx) / a);
    else if (a < c)
        zoomed.cx = TruncatedPixel(static_cast<float>(zoomed.cy) * a);
    const Bounds bounds = FactorBounds(m_totalLog);
    const float factor = static_cast<float>(zoomed.cx) / static_cast<float>(m_totalLog.cx);
    // Inside the bounds, Z is the fitted size itself rather than trunc(E × f), which float
    // round-off could leave a pixel short; outside them SetZoomFactor clamps as usual.
    if (factor < bounds.low || factor > bounds.high)
        SetZoomFactor(factor);
    else {
        m_zoomFactor = factor;
        m_totalDev = {std::max(1, zoomed.cx), std::max(1, zoomed.cy)};
    }
    // Unlike FinishZoom, this path neither re-centres nor recomputes the scroll steps.
    UpdateBars();
    Invalidate();
    OnZoomChanged();
    return true;
}

void CZoomView::CenterOnDocPoint(CPoint point)
{
    CDC dc;
    OnPrepareDC(&dc);
    dc.LPtoDP(point);
    const CPoint scroll = GetDeviceScrollPosition();
    // The DC gives client pixels; the device scroll position is added before CenterOnPoint.
    CenterOnPoint({point.x + scroll.x, point.y + scroll.y});
}

CPoint CZoomView::GetDocCenterPoint()
{
    const CRect client = GetClientRect();
    // The middle of the client area, converted through a prepared DC.
    return ClientToDoc({(client.right - client.left) / 2, (client.bottom - client.top) / 2});
}

void CZoomView::DeviceToDoc(CPoint& point)
{
    point = ClientToDoc(point);
}

CPoint CZoomView::ClientToDoc(CPoint client)
{
    CDC dc;
    OnPrepareDC(&dc);
    dc.DPtoLP(client);
    return client;
}

QPointF CZoomView::DocToClient(float x, float y) const
{
    const CPoint p = GetScrollPosition();
    return {static_cast<float>(m_totalDev.cx) * x / static_cast<float>(m_totalLog.cx) - static_cast<float>(p.x),
            static_cast<float>(m_totalDev.cy) * y / static_cast<float>(m_totalLog.cy) - static_cast<float>(p.y)};
}

CPoint CZoomView::DocToClientTruncated(CPoint document) const
{
    const CPoint p = GetScrollPosition();
    const auto axis = [](int value, int zoomed, int extent, int scroll) {
        // 64 bits, because value × Z can pass 32 bits: 100000 × 50000 = 5×10⁹; the result is then
        // held to ±kPixelLimit.
        const std::int64_t client = static_cast<std::int64_t>(value) * zoomed / extent - scroll;
        return static_cast<int>(std::clamp<std::int64_t>(client, -kPixelLimit, kPixelLimit));
    };
    return {axis(document.x, m_totalDev.cx, m_totalLog.cx, p.x), axis(document.y, m_totalDev.cy, m_totalLog.cy, p.y)};
}

CPoint CZoomView::ClientToDocTruncated(CPoint client) const
{
    const CPoint p = GetScrollPosition();
    // Truncates toward zero: with P = 0, client 150, E = 1000 and Z = 1250 this gives 150 × 1000 /
    // 1250 = 120.
    return {(p.x + client.x) * m_totalLog.cx / m_totalDev.cx, (p.y + client.y) * m_totalLog.cy / m_totalDev.cy};
}

void CZoomView::DrawRubberBand(CDC* pDC, CRect band)
{
    pDC->LPtoDP(band);
    DrawNotXorRect(band, QColor(130, 130, 130), true);
}

void CZoomView::ToggleRubberBand()
{
    CDC dc;
    OnPrepareDC(&dc);
    DrawRubberBand(&dc, m_rubberBand);
}

void CZoomView::OnHandlerFailed()
{
    // With no band in progress there is no outline, so nothing is repainted.
    if (!m_tracking)
        return;
    m_tracking = false;
    // A repaint removes the outline; drawing it again in NOT-XOR could leave a stale mark.
    Invalidate();
}

void CZoomView::OnPrepareDC(CDC* pDC)
{
    CScrollView::OnPrepareDC(pDC);
}

void CZoomView::OnLButtonDown(unsigned, CPoint point)
{
    if (m_zoomTool != ZoomToolIn)
        return;
    // The band starts as a single document point at the press.
    m_tracking = true; // the press captures the mouse until its release
    const CPoint doc = ClientToDoc(point);
    m_rubberBand = {doc.x, doc.y, doc.x, doc.y};
}

void CZoomView::OnMouseMove(unsigned, CPoint point)
{
    if (!m_tracking || m_zoomTool != ZoomToolIn)
        return;
    // Drawing the old outline again erases it; then the corner moves and the new outline is drawn.
    ToggleRubberBand();
    const CPoint doc = ClientToDoc(point);
    m_rubberBand.right = doc.x;
    m_rubberBand.bottom = doc.y;
    ToggleRubberBand();
}

void CZoomView::OnLButtonUp(unsigned, CPoint point)
{
    if (m_zoomTool == ZoomToolIn && m_tracking) {
        m_tracking = false;
        // The outline is erased before the zoom changes the mapping it was drawn under.
        ToggleRubberBand();
        ZoomToRect(m_rubberBand);
        // The zoom-in tool serves one band only; the zoom-out tool stays on for further clicks.
        m_zoomTool = ZoomToolNone;
    } else if (m_zoomTool == ZoomToolOut) {
        const CPoint anchor = ClientToDoc(point);
        ZoomOut(&anchor, 1.25f);
    }
}

void CZoomView::OnRButtonDown(unsigned, CPoint point)
{
    // A right press during a band cancels it and sets no context point.
    if (m_tracking) {
        m_tracking = false;
        if (m_zoomTool == ZoomToolIn)
            ToggleRubberBand();
        return;
    }
    m_zoomTool = ZoomToolNone;
    // The context point comes from the integer rule, not from a DC.
    const CPoint doc = ClientToDocTruncated(point);
    SetContextPoint(static_cast<float>(doc.x), static_cast<float>(doc.y));
}

void CZoomView::OnRButtonUp(unsigned, CPoint) {}

bool CZoomView::OnMouseWheel(unsigned flags, short delta, CPoint screenPoint)
{
    // Only Ctrl with the wheel zooms; otherwise false, and wheelEvent passes the event to the
    // scroll view in either case.
    if (!(flags & MK_CONTROL) || delta == 0)
        return false;
    // The anchor is taken once per Ctrl press, so successive notches zoom about the same document
    // point while the pointer moves; with none pending, the last anchor is used again.
    if (m_wheelAnchorPending) {
        m_wheelAnchorPending = false;
        const QPoint client = viewport()->mapFromGlobal(QPoint(screenPoint.x, screenPoint.y));
        m_wheelAnchor = {client.x(), client.y()};
        DeviceToDoc(m_wheelAnchor);
    }
    // The sign of the notch decides: high-resolution wheels and touchpads
    // send small deltas either way.
    if (delta > 0)
        ZoomIn(&m_wheelAnchor, 1.04f);
    else
        ZoomOut(&m_wheelAnchor, 1.04f);
    return true;
}

void CZoomView::OnKeyDown(unsigned, unsigned, unsigned)
{
    // Only the first press with Ctrl held arms the anchor; later presses find m_ctrlDown set.
    if (m_ctrlHeldAtKey && !m_ctrlDown) {
        m_wheelAnchorPending = true;
        m_ctrlDown = true;
    }
}

void CZoomView::OnKeyUp(unsigned, unsigned, unsigned)
{
    // Any key's release disarms the anchor, not only Ctrl's.
    m_wheelAnchorPending = false;
    m_ctrlDown = false;
}

void CZoomView::mousePressEvent(QMouseEvent* event)
{
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(flags, ClientPoint(event->position()));
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(flags, ClientPoint(event->position()));
}

void CZoomView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseFlags(event->buttons(), event->modifiers()), ClientPoint(event->position()));
}

void CZoomView::mouseReleaseEvent(QMouseEvent* event)
{
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(flags, ClientPoint(event->position()));
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(flags, ClientPoint(event->position()));
}

void CZoomView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    const QPoint global = event->globalPosition().toPoint();
    OnMouseWheel(MouseFlags(event->buttons(), event->modifiers()),
                 static_cast<short>(std::clamp(delta, SHRT_MIN, SHRT_MAX)), {global.x(), global.y()});
    CScrollView::wheelEvent(event);
}

// X11 repeats a held key as press and release pairs marked auto-repeat;
// they must neither arm nor disarm the wheel anchor: a repeated press finds
// m_ctrlDown still set, and a repeated release is not passed on.
void CZoomView::keyPressEvent(QKeyEvent* event)
{
    // Ctrl counts when it is a held modifier or is itself the key pressed.
    m_ctrlHeldAtKey = (event->modifiers() & Qt::ControlModifier) || event->key() == Qt::Key_Control;
    OnKeyDown(static_cast<unsigned>(event->key()), 1, event->isAutoRepeat() ? KF_REPEAT : 0);
    CScrollView::keyPressEvent(event);
}

void CZoomView::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        OnKeyUp(static_cast<unsigned>(event->key()), 1, 0);
    CScrollView::keyReleaseEvent(event);
}
