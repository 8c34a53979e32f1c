/*
 * Places top-level windows inside a screen's available area: one function adds the window frame to
 * a size, one shifts a rectangle into an area, and one picks the screen under a point and moves
 * there.
 */
#include "platform/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

QRect MoveInside(QRect frame, const QRect& area)
{
    // Far edges first: where the frame does not fit, the near edges win.
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

QSize FramedSize(const QWidget& window)
{
    QMargins margins = FrameMargins(window);
    if (margins.isNull() && window.parentWidget())
        margins = FrameMargins(*window.parentWidget()->window());
    return window.size().grownBy(margins);
}

void MoveOnScreen(QWidget& window, const QRect& frame, QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window.screen();
    // A top-level window's position is its frame's.
    window.move(screen ? MoveInside(frame, screen->availableGeometry()).topLeft() : frame.topLeft());
}
