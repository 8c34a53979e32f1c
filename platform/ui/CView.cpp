#include "platform/ui/CView.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CommandDispatch.h"

#include <QPaintEvent>

CView::CView()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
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
    return m_pDocumentCommands && m_pDocumentCommands->OnCmdMsg(id, msg, pCmdUI);
}

void CView::Invalidate()
{
    m_pageValid = false;
    viewport()->update();
}

CRect CView::GetClientRect() const
{
    return {0, 0, viewport()->width(), viewport()->height()};
}

void CView::DrawNotXorRect(const CRect& rect, QColor pen, bool dotted)
{
    viewport()->update(m_page.NotXorRect(rect, pen, dotted));
}

void CView::DrawNotXorHorizontalLine(int y, int x0, int x1, QColor pen, bool dotted)
{
    viewport()->update(m_page.NotXorHorizontalLine(y, x0, x1, pen, dotted));
}

void CView::OnPrepareDC(CDC*) {}

void CView::PaintPage()
{
    QImage& image = m_page.Image();
    if (image.size() != viewport()->size())
        image = QImage(viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    m_pageValid = true;
    ++m_pageGeneration;
    QPainter painter(&image);
    CDC dc(painter);
    OnPrepareDC(&dc);
    AfxRunHandler([&] { OnDraw(&dc); }, ReportWhen::Later);
}

void CView::UpdateWindow()
{
    if (!m_pageValid || m_page.Image().size() != viewport()->size())
        PaintPage();
}

void CView::paintEvent(QPaintEvent* event)
{
    UpdateWindow();
    QPainter painter(viewport());
    painter.drawImage(event->rect(), m_page.Image(), event->rect());
}

void CView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_pageValid = false;
}

bool CView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
        OnSetCursor();
    return QAbstractScrollArea::viewportEvent(event);
}

void CView::SetCursor(const QCursor& cursor)
{
    viewport()->setCursor(cursor);
}
