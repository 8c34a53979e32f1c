/*
 * A document window in the MDI area that owns its view, routes commands to the view before its own
 * map, and reports its destruction through the callback Create stored. Closing first asks the
 * document to save; WA_DeleteOnClose then makes an accepted close delete the frame.
 */
#include "platform/ui/CMDIChildWndEx.h"

#include "platform/core/CDocument.h"
#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/StringConvert.h"

#include <QCloseEvent>

CMDIChildWndEx::CMDIChildWndEx()
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CMDIChildWndEx::~CMDIChildWndEx()
{
    delete m_pView;
    m_pView = nullptr;
    // Moving the callback out first means it runs at most once, with the member already empty.
    if (auto onDestroyed = std::move(m_onDestroyed))
        onDestroyed(this);
}

bool CMDIChildWndEx::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

bool CMDIChildWndEx::OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI)
{
    if (m_pView && m_pView->OnCmdMsg(id, msg, pCmdUI))
        return true;
    return CFrameWnd::OnCmdMsg(id, msg, pCmdUI);
}

CMDIFrameWndEx* CMDIChildWndEx::GetMainFrame() const
{
    return dynamic_cast<CMDIFrameWndEx*>(AfxGetMainWnd());
}

void CMDIChildWndEx::Create(CView* view, unsigned sharedResourceId, std::function<void(CMDIChildWndEx*)> onDestroyed)
{
    CREATESTRUCT cs{WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE};
    // The style that comes back from PreCreateWindow decides later whether the document's title
    // goes on the window.
    PreCreateWindow(cs);
    m_style = cs.style;
    m_pView = view;
    m_sharedResourceId = sharedResourceId;
    m_onDestroyed = std::move(onDestroyed);
    setWidget(view);
}

bool CMDIChildWndEx::InitialUpdateFrame()
{
    // Reported Later: the caller deletes the frame before the box shows.
    if (!AfxRunHandler([this] { m_pView->OnInitialUpdate(); }, ReportWhen::Later))
        return false;
    if (m_style & FWS_ADDTOTITLE)
        if (CDocument* document = GetActiveDocument())
            SetWindowText(ToQString(document->GetTitle()));
    showMaximized();
    m_pView->setFocus();
    if (CMDIFrameWndEx* mainFrame = GetMainFrame())
        mainFrame->MDIActivate(this);
    return true;
}

void CMDIChildWndEx::closeEvent(QCloseEvent* event)
{
    CDocument* document = GetActiveDocument();
    bool mayClose = false; // stays open when the question itself failed
    // Without a document the frame closes without asking.
    AfxRunHandler([&] { mayClose = !document || document->SaveModified(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
