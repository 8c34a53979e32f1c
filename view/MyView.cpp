#include "view/MyView.h"

#include "model/MyDoc.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/FrameworkIds.h"

CMyView::CMyView()
{
    MessageMap().OnUpdateCommand(ID_FILE_SAVE, this, &CMyView::OnUpdateFileSave);
    RegisterExportCommands();
}

CMyView::~CMyView()
{
    if (CMyDoc* document = GetDocument(); document && document->GetView() == this)
        document->SetView(nullptr);
}

CMyDoc* CMyView::GetDocument() const
{
    return dynamic_cast<CMyDoc*>(CView::GetDocument());
}

void CMyView::OnInitialUpdate()
{
    if (CMyDoc* document = GetDocument())
        CEngineView::OnInitialUpdate(*document);
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetWindowText(QStringLiteral("MyVarselind"));
}

void CMyView::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(!m_saved);
}

void CMyView::OnDraw(CDC* pDC)
{
    pDC->Painter().fillRect(viewport()->rect(), Qt::white);
}

void CMyView::InvalidateView()
{
    viewport()->update();
}

void CMyView::MarkDocumentModified()
{
    if (CMyDoc* document = GetDocument())
        document->SetModifiedFlag(true);
}
