// Mouse editing: each press case in the order the handler tests it, the
// outlines that follow the pointer, and the commits at the release.
#include "view/MyView.h"

#include "platform/core/SaturatingPixel.h"
#include "res/Toolbars.h"

#include <QFocusEvent>
#include <QInputEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <cmath>

namespace {

const QColor kOutlineRed(255, 0, 0);
const QColor kOutlineBlue(0, 0, 255);

// Half the side of the square around each handle's centre that grabs it.
constexpr float kHandleReach = 10.0f;
// A pointer this close to the page's edge, in client pixels, ends panning and
// cancels a drag.
constexpr int kEdgeMargin = 10;

bool StrictlyInside(CPoint point, float left, float top, float right, float bottom)
{
    const auto x = static_cast<float>(point.x);
    const auto y = static_cast<float>(point.y);
    return left < x && x < right && top < y && y < bottom;
}

// Against the page where it stands on screen: centred in a larger window,
// scrolled or zoomed. A point on the page but outside the window is not near.
bool NearPageEdge(const CZoomView& view, CPoint client)
{
    const CSize extent = view.GetDocumentExtent();
    const QPointF topLeft = view.DocToClient(0.0f, 0.0f);
    const QPointF bottomRight = view.DocToClient(static_cast<float>(extent.cx), static_cast<float>(extent.cy));
    const auto x = static_cast<double>(client.x);
    const auto y = static_cast<double>(client.y);
    return x < topLeft.x() + kEdgeMargin || x > bottomRight.x() - kEdgeMargin || y < topLeft.y() + kEdgeMargin
        || y > bottomRight.y() - kEdgeMargin;
}

} // namespace

CRect CMyView::SelectionDeviceRect() const
{
    return {TruncatedPixel(m_selDevLeft), TruncatedPixel(m_selDevTop), TruncatedPixel(m_selDevRight),
            TruncatedPixel(m_selDevBottom)};
}

// The outline covers the pixels the painted selection frame covers.
void CMyView::DrawSelectionOutline(QColor pen)
{
    CRect rect = SelectionDeviceRect();
    rect.right -= 1;
    rect.bottom -= 1;
    DrawNotXorRect(rect, pen, true);
    m_outlinePage = PageGeneration();
}

void CMyView::DrawMarkOutline()
{
    DrawNotXorRect({TruncatedPixel(m_markDevLeft), TruncatedPixel(m_markDevTop), TruncatedPixel(m_markDevRight),
                    TruncatedPixel(m_markDevBottom)},
                   kOutlineRed, true);
    m_outlinePage = PageGeneration();
}

void CMyView::DrawGuideOutline()
{
    DrawNotXorHorizontalLine(TruncatedPixel(m_guideDragY), 0, GetDocumentExtent().cx, kOutlineBlue, true);
    m_outlinePage = PageGeneration();
}

void CMyView::DrawBandOutline()
{
    CDC dc;
    OnPrepareDC(&dc);
    DrawRubberBand(&dc, m_rubberBand);
    m_outlinePage = PageGeneration();
}

bool CMyView::OutlineOnPage()
{
    UpdateWindow();
    return PageGeneration() == m_outlinePage;
}

bool CMyView::ClickInsideSelection(CPoint point) const
{
    return StrictlyInside(point, m_selDevLeft, m_selDevTop, m_selDevRight, m_selDevBottom);
}

void CMyView::PaintPageUnderSelectionOutline()
{
    const QScopedValueRollback handles(m_showHandles, false);
    const QScopedValueRollback moving(m_movingSelection, true);
    const QScopedValueRollback frame(m_dragOutline, false);
    Invalidate();
    UpdateWindow();
}

void CMyView::ReleaseMouseCapture()
{
    if (!m_captured)
        return;
    m_captured = false;
    OnCaptureChanged();
}

void CMyView::OnCaptureChanged()
{
    m_dragging = false;
}

void CMyView::OnHandlerFailed()
{
    CZoomView::OnHandlerFailed();
    const bool outlined = m_dragging || m_rubberBanding;
    ReleaseMouseCapture();
    m_dragging = false;
    m_rubberBanding = false;
    m_panning = false;
    const bool cancelled = CancelDrags();
    CancelGuideDrag(); // repaints when a guide goes back
    if (!RestoreUndoTop() && (outlined || cancelled))
        Invalidate();
}

void CMyView::ScrollToPosition(CPoint position)
{
    // The bars clamp to their ranges; an axis without a bar stays centred.
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
}

void CMyView::OnLButtonDown(unsigned flags, CPoint point)
{
    CZoomView::OnLButtonDown(flags, point);
    m_pickedGuide = -1;
    if (flags & MK_CONTROL) {
        m_panAnchor = point;
        m_panning = true;
        return;
    }
    // Before the zoom-tool test: guides are added with a zoom tool on too.
    if (KeyHeld(Qt::AltModifier) || m_guideMode) {
        AddGuide(ClientToDocTruncated(point), GetDocumentExtent().cy);
        return;
    }
    if (m_zoomTool != ZoomToolNone)
        return;
    m_lastClick = m_pressPoint = ClientToDocTruncated(point);
    if (const int tool = ActivePaletteTool(); tool >= 0) {
        InsertPaletteItem(PaletteTools()[static_cast<std::size_t>(tool)].glyph, m_lastClick);
        return;
    }
    if (m_showHandles)
        PressWithHandles(point);
    else
        PressOnPage(flags, point);
}

void CMyView::PressWithHandles(CPoint point)
{
    m_activeHandle = HandleNone;
    const float half = std::fabs(m_selDevLeft - m_selDevRight) * 0.5f;
    const float centreX = m_selDevLeft + half;
    const auto near = [&](float edgeY) {
        return std::fabs(centreX - static_cast<float>(point.x)) < kHandleReach
            && std::fabs(edgeY - static_cast<float>(point.y)) < kHandleReach;
    };
    // Both are tested: on a flat rectangle the bottom handle wins.
    if (near(m_selDevTop)) {
        m_activeHandle = HandleTop;
        m_handleStart = {TruncatedPixel(m_selDevLeft), TruncatedPixel(m_selDevTop)};
    }
    if (near(m_selDevBottom)) {
        m_activeHandle = HandleBottom;
        m_handleStart = {TruncatedPixel(m_selDevLeft), TruncatedPixel(m_selDevBottom)};
    }
    if (m_activeHandle != HandleNone) {
        m_resizing = true;
        CaptureMouse();
        m_dragging = true;
        PaintPageUnderSelectionOutline();
        DrawSelectionOutline(kOutlineBlue);
        return;
    }
    if (ClickInsideSelection(point)) {
        StartSelectionMove(point, true);
        return;
    }
    m_dragOutline = false;
    StartBand(point);
}

void CMyView::PressOnPage(unsigned flags, CPoint point)
{
    const int word = HitTestWord();
    if (m_hasSelection && ClickInsideSelection(point)) {
        if (flags & MK_SHIFT)
            ToggleHitWord(word);
        else
            StartSelectionMove(point, true);
        return;
    }
    const bool markHit = SelectHitMark(HitTestMark());
    if (m_hasMarkSelection)
        Invalidate();
    if (markHit) {
        CaptureMouse();
        m_dragging = true;
        m_markLastMouse = point;
        UpdateWindow();
        DrawMarkOutline();
        return;
    }
    if (SelectHitWord(word, (flags & MK_SHIFT) != 0)) {
        StartSelectionMove(point, false);
        return;
    }
    if (PickGuide(m_lastClick)) {
        m_dragging = true; // a guide drag holds no capture
        m_lastMouse = point;
        m_guideFirstMove = true;
        m_guideDragY = static_cast<float>(point.y);
        UpdateWindow(); // lifted off the page before its line is drawn
        return;
    }
    StartBand(point);
}

void CMyView::StartSelectionMove(CPoint point, bool wholeWords)
{
    m_hasSelection = true;
    if (wholeWords) {
        ComputeSelectedWordsBounds();
        RecordSelection();
    }
    m_movingSelection = true;
    CaptureMouse();
    m_dragging = true;
    m_dragOutline = true;
    m_lastMouse = point;
    PaintPageUnderSelectionOutline();
    DrawSelectionOutline(kOutlineRed);
}

// A band starts a new selection.
void CMyView::StartBand(CPoint point)
{
    DeselectAll();
    RecordSelection();
    m_hasSelection = false;
    m_hasMarkSelection = false;
    m_showHandles = false;
    m_rubberBanding = true;
    CaptureMouse();
    m_dragging = true;
    CPoint corner = point;
    DeviceToDoc(corner);
    m_rubberBand = {corner.x, corner.y, corner.x, corner.y};
    UpdateWindow();
    m_outlinePage = PageGeneration(); // the empty band, as drawn
}

void CMyView::OnMouseMove(unsigned flags, CPoint point)
{
    CZoomView::OnMouseMove(flags, point);
    if (NearPageEdge(*this, point))
        m_panning = false;
    if ((flags & MK_CONTROL) && m_panning && m_zoomFactor > 1.03f) {
        const CPoint scroll = GetScrollPosition();
        ScrollToPosition({scroll.x + m_panAnchor.x - point.x, scroll.y + m_panAnchor.y - point.y});
        m_panAnchor = point;
        return;
    }
    if (m_resizing && m_dragging) {
        m_dragOutline = true;
        if (OutlineOnPage())
            DrawSelectionOutline(kOutlineBlue);
        // The right edge stays; the height follows the width at the grab's
        // ratio; the pointer's y plays no part.
        const float half = std::fabs(m_selDevLeft - m_selDevRight) * 0.5f;
        m_selDevLeft = static_cast<float>(point.x) - half;
        const float width = std::fabs(m_selDevRight - m_selDevLeft);
        const float grabWidth = std::fabs(m_selDevRight - static_cast<float>(m_handleStart.x));
        if (m_activeHandle == HandleTop)
            m_selDevTop = m_selDevBottom
                        - width * std::fabs(m_selDevBottom - static_cast<float>(m_handleStart.y)) / grabWidth;
        else
            m_selDevBottom = m_selDevTop
                           + width * std::fabs(m_selDevTop - static_cast<float>(m_handleStart.y)) / grabWidth;
        DrawSelectionOutline(kOutlineBlue);
    }
    if (m_draggingMark && m_dragging) {
        if (OutlineOnPage())
            DrawMarkOutline();
        const auto dx = static_cast<float>(point.x - m_markLastMouse.x);
        const auto dy = static_cast<float>(point.y - m_markLastMouse.y);
        m_markDevLeft += dx;
        m_markDevRight += dx;
        m_markDevTop += dy;
        m_markDevBottom += dy;
        DrawMarkOutline();
        m_markLastMouse = point;
    } else if (m_movingSelection && m_dragging) {
        m_dragOutline = true;
        if (OutlineOnPage())
            DrawSelectionOutline(kOutlineRed);
        const auto dx = static_cast<float>(point.x - m_lastMouse.x);
        const auto dy = static_cast<float>(point.y - m_lastMouse.y);
        m_selDevLeft += dx;
        m_selDevRight += dx;
        m_selDevTop += dy;
        m_selDevBottom += dy;
        DrawSelectionOutline(kOutlineRed);
        m_lastMouse = point;
    } else if (m_draggingGuide) {
        if (OutlineOnPage() && !m_guideFirstMove)
            DrawGuideOutline();
        m_guideDragY += static_cast<float>(point.y - m_lastMouse.y);
        DrawGuideOutline();
        m_lastMouse = point;
        m_guideFirstMove = false;
    } else if (m_rubberBanding && m_dragging) {
        if (OutlineOnPage())
            DrawBandOutline();
        CPoint corner = point;
        DeviceToDoc(corner);
        m_rubberBand.right = corner.x;
        m_rubberBand.bottom = corner.y;
        DrawBandOutline();
    }
    if (m_dragging && NearPageEdge(*this, point)) {
        // A guide drag holds no capture; the others give it back.
        ReleaseMouseCapture();
        m_dragging = false;
    }
    if (m_dragging)
        return;
    // Clean-up of a drag that no longer holds the mouse: it commits nothing.
    const bool banding = m_rubberBanding;
    m_rubberBanding = false;
    if (CancelDrags() || banding)
        Invalidate();
}

void CMyView::OnLButtonUp(unsigned flags, CPoint point)
{
    CZoomView::OnLButtonUp(flags, point);
    const CPoint release = ClientToDocTruncated(point);
    m_panning = false;
    m_guideMode = false;
    if (m_draggingGuide) {
        DropGuide(release, GetDocumentExtent().cy);
        m_dragging = false;
    }
    if (m_resizing) {
        CommitResizeAtRelease();
    } else if (m_draggingMark) {
        ReleaseMouseCapture();
        CommitMarkDrag(release);
        if (m_hasMarkSelection)
            m_markLastMouse = point;
        Invalidate();
    } else if (m_movingSelection) {
        ReleaseMouseCapture();
        CommitSelectionMove(release);
        if (m_hasSelection)
            m_lastMouse = point;
        Invalidate();
    } else if (m_rubberBanding) {
        m_rubberBanding = false;
        ReleaseMouseCapture();
        if (OutlineOnPage())
            DrawBandOutline();
        SelectWordsInBand(m_pressPoint, release);
    }
}

// The outline's sides in document units by the coordinate rule, in float.
void CMyView::CommitResizeAtRelease()
{
    ReleaseMouseCapture();
    const CPoint scroll = GetScrollPosition();
    const auto toDocX = [&](float client) {
        return (static_cast<float>(scroll.x) + client) * static_cast<float>(m_baseSize.cx)
             / static_cast<float>(m_totalDev.cx);
    };
    const ResizeOutline outline{
        toDocX(m_selDevLeft), toDocX(m_selDevRight),
        (static_cast<float>(scroll.y) + m_selDevBottom) * static_cast<float>(m_baseSize.cy)
            / static_cast<float>(m_totalDev.cy)};
    m_dragOutline = false;
    if (CommitResize(outline, static_cast<ResizeHandle>(m_activeHandle)))
        m_activeHandle = HandleNone;
}

// Input events record the modifier keys that the handlers read, and a mouse
// event the buttons held while it is handled; a button or the wheel ends a
// run of arrow presses. A refusal held back while a button was down shows
// after the mouse or key event that finds none down.
bool CMyView::OnViewportEvent(QEvent* event)
{
    if (const auto* input = dynamic_cast<QInputEvent*>(event))
        m_heldKeys = input->modifiers();
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    const QScopedValueRollback eventButtons(m_eventButtons,
                                            mouse ? std::optional(mouse->buttons()) : m_eventButtons);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        m_arrowRunOpen = false;
        break;
    default:
        break;
    }
    const bool handled = CZoomView::OnViewportEvent(event);
    if (mouse)
        ShowWaitingRefusals();
    return handled;
}

void CMyView::keyPressEvent(QKeyEvent* event)
{
    m_heldKeys = event->modifiers();
    CZoomView::keyPressEvent(event);
    ShowWaitingRefusals();
}

void CMyView::keyReleaseEvent(QKeyEvent* event)
{
    m_heldKeys = event->modifiers();
    CZoomView::keyReleaseEvent(event);
}

// Another window took the input in the middle of a drag.
void CMyView::focusOutEvent(QFocusEvent* event)
{
    ReleaseMouseCapture();
    CZoomView::focusOutEvent(event);
}
