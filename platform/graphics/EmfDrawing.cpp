#include "platform/graphics/EmfDrawing.h"

#include <QPainter>

void EmfDrawing::Draw(QPainter& painter, const QRectF& target) const
{
    if (frame.isEmpty())
        return;
    QTransform frameToTarget;
    frameToTarget.translate(target.x(), target.y());
    frameToTarget.scale(target.width() / frame.width(), target.height() / frame.height());
    frameToTarget.translate(-frame.x(), -frame.y());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(frameToTarget, true);
    for (const EmfShape& shape : shapes) {
        if (shape.fill)
            painter.fillPath(shape.path, *shape.fill);
        if (shape.stroke)
            painter.strokePath(shape.path, *shape.stroke);
    }
    painter.restore();
}
