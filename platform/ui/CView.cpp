#include "platform/ui/CView.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CommandDispatch.h"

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

void CView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    CDC dc(painter);
    AfxRunHandler([&] { OnDraw(&dc); }, ReportWhen::Later);
}
