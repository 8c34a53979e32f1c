/*
 * Finds a frame's document through its active view and titles the frame's window.
 */
#include "platform/ui/CFrameWnd.h"

#include "platform/ui/CView.h"

#include <QWidget>

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::SetWindowText(const QString& text)
{
    GetWindow()->setWindowTitle(text);
}
