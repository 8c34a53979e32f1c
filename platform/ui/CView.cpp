/*
 * Keeps the view's page as an image: Invalidate and InvalidateRect mark all or part of it stale,
 * and UpdateWindow draws it again through OnPrepareDC and OnDraw. paintEvent then copies the
 * exposed rectangle to the screen. m_pageValid, m_staleArea and m_pageGeneration carry that state
 * between calls. Commands go to the view's map, then to its document's commands. Events run
 * through AfxDeliverEvent.
 */
#include "platform/ui/CView.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CommandDispatch.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPaintEvent>

CView::CView()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The view takes keyboard focus from both Tab and a click.
    setFocusPolicy(Qt::StrongFocus);
}

void CView::AttachToDocument(CDocument* document, CCmdTarget* documentCommands, CFrameWnd* frame)
{
    m_pDocument = document;
    m_pDocumentCommands = documentCommands;
    m_pFrame = frame;
}

bool CView::OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI)
{
    if (CCmdTarget::OnCmdMsg(id, msg, pCmdUI))
        return true;
    // Before AttachToDocument there is no document target, and the command is not handled.
    return m_pDocumentCommands && m_pDocumentCommands->OnCmdMsg(id, msg, pCmdUI);
}

void CView::Invalidate()
{
    m_pageValid = false;
    // The whole page is drawn again, so any pending partial area is dropped.
    m_staleArea = {};
    viewport()->update();
}

void CView::InvalidateRect(const CRect& area)
{
    // The rectangle is built from the CRect's edges and normalized, so reversed edges still work.
    // It is then cut to the viewport, so an area wholly outside returns without a repaint.
    const QRect rect = QRect(area.left, area.top, area.right - area.left, area.bottom - area.top).normalized() &
                       viewport()->rect();
    if (rect.isEmpty())
        return;
    // An invalid page is drawn whole anyway, so the area needs recording only while the rest is
    // valid.
    if (m_pageValid)
        m_staleArea |= rect;
    viewport()->update(rect);
}

CRect CView::GetClientRect() const
{
    return {0, 0, viewport()->width(), viewport()->height()};
}

void CView::DrawNotXorRect(const CRect& rect, QColor pen, bool dotted)
{
    // Only the pixels the figure changed are shown again; the page is not redrawn.
    viewport()->update(m_page.NotXorRect(rect, pen, dotted));
}

void CView::DrawNotXorHorizontalLine(int y, int x0, int x1, QColor pen, bool dotted)
{
    viewport()->update(m_page.NotXorHorizontalLine(y, x0, x1, pen, dotted));
}

void CView::OnPrepareDC(CDC*) {}

void CView::PaintPage(QRect area)
{
    QImage& image = m_page.Image();
    // UpdateWindow asks for the whole page whenever the sizes differ, so a new image is always
    // filled before use.
    if (image.size() != viewport()->size())
        image = QImage(viewport()->size(), QImage::Format_RGB32);
    m_pageValid = true;
    ++m_pageGeneration;
    m_staleArea = {};
    QPainter painter(&image);
    if (area.isEmpty()) {
        image.fill(Qt::white);
    } else {
        // Clipping keeps OnDraw inside the stale area, so pixels outside it, figures included,
        // stay as they were.
        painter.setClipRect(area);
        painter.fillRect(area, Qt::white);
    }
    CDC dc(painter);
    OnPrepareDC(&dc);
    // OnDraw runs through AfxRunHandler with ReportWhen::Later, not straight inside the paint.
    AfxRunHandler([&] { OnDraw(&dc); }, ReportWhen::Later);
}

void CView::UpdateWindow()
{
    // The whole page is drawn when it was invalidated or resized; otherwise only a recorded stale
    // area is drawn, and nothing when there is none.
    if (!m_pageValid || m_page.Image().size() != viewport()->size())
        PaintPage({});
    else if (!m_staleArea.isEmpty())
        PaintPage(m_staleArea);
}

void CView::paintEvent(QPaintEvent* event)
{
    UpdateWindow();
    QPainter painter(viewport());
    // Only the exposed rectangle is copied from the image.
    painter.drawImage(event->rect(), m_page.Image(), event->rect());
}

void CView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The next UpdateWindow remakes the image at the new size and draws all of it.
    m_pageValid = false;
}

bool CView::event(QEvent* event)
{
    return AfxDeliverEvent([this, event] { return QAbstractScrollArea::event(event); });
}

bool CView::viewportEvent(QEvent* event)
{
    return AfxDeliverEvent([this, event] { return OnViewportEvent(event); });
}

bool CView::OnViewportEvent(QEvent* event)
{
    // OnSetCursor's result is not used here; the event still goes to the base handler.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
        OnSetCursor();
    return QAbstractScrollArea::viewportEvent(event);
}

void CView::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is always accepted, but one raised by the mouse (a right click) reaches no
    // handler.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        OnContextMenu({event->globalPos().x(), event->globalPos().y()});
}

// Qt raises a context-menu event for the menu key, at the centre of the
// focus widget's input cursor rectangle, but none for Shift+F10; this raises
// one for it at the same point.
void CView::keyPressEvent(QKeyEvent* event)
{
    // Only Shift exactly; Ctrl+Shift+F10 goes to the base handler.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        const QPoint point = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        // The point is in the view's coordinates, and it is mapped to the screen through the view.
        QContextMenuEvent raised(QContextMenuEvent::Keyboard, point, mapToGlobal(point), event->modifiers());
        // Reason Keyboard, so contextMenuEvent passes it on to OnContextMenu.
        contextMenuEvent(&raised);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CView::SetCursor(const QCursor& cursor)
{
    // The cursor is set on the viewport, the client area, not on the view's frame.
    viewport()->setCursor(cursor);
}
