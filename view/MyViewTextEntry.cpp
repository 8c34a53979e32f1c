// Typing on the page: the right release, the size of new text and the
// keyboard's context menu.
#include "view/MyView.h"

#include "engine/LetterSizeSteps.h"
#include "frame/MainFrame.h"
#include "frame/SizeCombo.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CContextMenuManager.h"
#include "platform/ui/CWinAppEx.h"
#include "res/ResourceIds.h"
#include "res/Toolbars.h"
#include "view/TextEntryDialogPrompt.h"

void CMyView::RegisterTextEntryCommands()
{
    // The size box is registered to be enabled at every command update, whatever the view's state.
    MessageMap().OnUpdateCommand(ID_SIZE_COMBO, this, &CMyView::OnUpdateSizeCombo);
}

void CMyView::OnRButtonUp(unsigned, CPoint point)
{
    // The text dialog opens at the release, so the client point is first mapped to screen pixels.
    const QPoint screen = viewport()->mapToGlobal(QPoint(point.x, point.y));
    TextEntryDialogPrompt prompt({screen.x(), screen.y()});
    // The cursor is refreshed only when RightRelease reports true.
    if (RightRelease(ClientToDocTruncated(point), m_zoomTool != ZoomToolNone, prompt))
        OnSetCursor();
}

void CMyView::UpdateGlyphScale()
{
    // When no size is selected, the current glyph scale stays unchanged.
    if (const std::optional<int> index = SelectedSizeIndex())
        m_currentSize = GlyphScaleFromCombo(*index, m_currentSize);
}

void CMyView::SelectSizeCombo(int index)
{
    CMainFrame::SelectSizeCombo(index);
}

void CMyView::OnUpdateSizeCombo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
}

void CMyView::OnContextMenu(CPoint screenPoint)
{
    // Without an application object, no context menu is shown.
    if (const CWinAppEx* app = AfxGetApp())
        app->GetContextMenuManager()->ShowPopupMenu(IDR_CONTEXT_EDIT, {screenPoint.x, screenPoint.y}, *this);
}
