// The main frame's commands on the active document view: the type mode, the
// two zoom tools and the full page. Each finds the view anew at every call.
#include "frame/MainFrame.h"

#include "engine/EngineView.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CView.h"
#include "platform/ui/CZoomView.h"

namespace {

CZoomView* ActiveZoomView()
{
    // Null when no document view is active or the active view is not a zoom view, so each zoom
    // command then does nothing.
    return dynamic_cast<CZoomView*>(CMainFrame::ActiveView());
}

CEngineView* ActiveEngineView()
{
    return dynamic_cast<CEngineView*>(CMainFrame::ActiveView());
}

// Without an active view the item is unchecked and disabled, whatever checked says.
void CheckAndEnable(CCmdUI* pCmdUI, bool viewActive, bool checked)
{
    pCmdUI->SetCheck(viewActive && checked ? 1 : 0);
    pCmdUI->Enable(viewActive);
}

void ToggleZoomTool(ZoomTool tool)
{
    // Choosing the tool that is already on turns it off, and choosing the other replaces it, so
    // each view has at most one zoom tool on.
    if (CZoomView* view = ActiveZoomView())
        view->m_zoomTool = view->m_zoomTool == tool ? ZoomToolNone : tool;
}

// The check mark shows whether this particular tool is the active view's current one.
void UpdateZoomTool(CCmdUI* pCmdUI, ZoomTool tool)
{
    const CZoomView* view = ActiveZoomView();
    CheckAndEnable(pCmdUI, view != nullptr, view && view->m_zoomTool == tool);
}

} // namespace

void CMainFrame::OnToggleTypeMode()
{
    // Flips the active engine view's right-click typing flag; OnUpdateToggleTypeMode then shows
    // the new state as a check mark.
    if (CEngineView* view = ActiveEngineView())
        view->m_typeOnRightClick = !view->m_typeOnRightClick;
}

void CMainFrame::OnUpdateToggleTypeMode(CCmdUI* pCmdUI)
{
    const CEngineView* view = ActiveEngineView();
    CheckAndEnable(pCmdUI, view != nullptr, view && view->m_typeOnRightClick);
}

void CMainFrame::OnZoomInMode()
{
    ToggleZoomTool(ZoomToolIn);
}

void CMainFrame::OnUpdateZoomInMode(CCmdUI* pCmdUI)
{
    UpdateZoomTool(pCmdUI, ZoomToolIn);
}

void CMainFrame::OnZoomOutMode()
{
    ToggleZoomTool(ZoomToolOut);
}

void CMainFrame::OnUpdateZoomOutMode(CCmdUI* pCmdUI)
{
    UpdateZoomTool(pCmdUI, ZoomToolOut);
}

void CMainFrame::OnShowFullPage()
{
    // Does nothing while no zoom view is active.
    if (CZoomView* view = ActiveZoomView())
        view->ZoomToFit();
}
