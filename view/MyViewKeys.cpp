// Keyboard editing: the arrows nudge, Delete deletes, Ctrl+D deselects; a
// run of arrow presses ends at any other key or command.
#include "view/MyView.h"

#include <optional>

namespace {

std::optional<NudgeDirection> ArrowDirection(unsigned key)
{
    switch (key) {
    case Qt::Key_Left: return NudgeLeft;
    case Qt::Key_Up: return NudgeUp;
    case Qt::Key_Right: return NudgeRight;
    case Qt::Key_Down: return NudgeDown;
    default: return std::nullopt;
    }
}

} // namespace

void CMyView::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    CZoomView::OnKeyDown(key, repeatCount, flags);
    const bool continuesRun = m_arrowRunOpen;
    m_arrowRunOpen = false;
    if (const std::optional<NudgeDirection> direction = ArrowDirection(key)) {
        Nudge(*direction, KeyHeld(Qt::ControlModifier), continuesRun);
        m_arrowRunOpen = true;
    } else if (key == Qt::Key_Delete) {
        DeleteSelectionOrGuide();
    } else if (key == Qt::Key_D && KeyHeld(Qt::ControlModifier)) {
        OnDeselectAll();
    }
}

bool CMyView::OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI)
{
    if (msg == CmdMsg::Execute)
        m_arrowRunOpen = false;
    return CZoomView::OnCmdMsg(id, msg, pCmdUI);
}
