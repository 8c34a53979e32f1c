#pragma once
// Keeping a window that opens at a point inside the screen's available area.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// `frame` moved the least distance that puts it inside `area`; its size
// stays. On an axis on which it is larger than the area it starts where the
// area starts, so that the caption and the left edge stay within reach.
QRect MoveInside(QRect frame, const QRect& area);

// The size of a top-level window with its frame. Until the window system has
// framed the window (on X11: until some time after it shows) the frame of
// the window's owner stands in for its own.
QSize FramedSize(const QWidget& window);

// Moves a top-level window so that its frame, wanted at `frame`, lies inside
// the available area of the screen under `point` (the window's own screen
// when no screen lies under it).
void MoveOnScreen(QWidget& window, const QRect& frame, QPoint point);
