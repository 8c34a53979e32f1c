#include "platform/graphics/EmfDrawing.h"

#include <QPainter>

#include <algorithm>

QTransform EmfDrawing::FrameToTarget(const QRectF& target) const
{
    QTransform frameToTarget;
    frameToTarget.translate(target.x(), target.y());
    frameToTarget.scale(target.width() / frame.width(), target.height() / frame.height());
    frameToTarget.translate(-frame.x(), -frame.y());
    return frameToTarget;
}

QRectF EmfDrawing::InkTarget(const QRectF& target) const
{
    if (frame.isEmpty())
        return target.normalized();
    // Grown side by side, so that ink inside the frame gives target exactly;
    // a flipped target takes the margins of the frame's far side.
    double left = std::max(0.0, frame.left() - ink.left()) * std::abs(target.width() / frame.width());
    double right = std::max(0.0, ink.right() - frame.right()) * std::abs(target.width() / frame.width());
    double top = std::max(0.0, frame.top() - ink.top()) * std::abs(target.height() / frame.height());
    double bottom = std::max(0.0, ink.bottom() - frame.bottom()) * std::abs(target.height() / frame.height());
    if (target.width() < 0)
        std::swap(left, right);
    if (target.height() < 0)
        std::swap(top, bottom);
    return target.normalized().adjusted(-left, -top, right, bottom);
}

void EmfDrawing::Draw(QPainter& painter, const QRectF& target) const
{
    if (frame.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(FrameToTarget(target), true);
    for (const EmfShape& shape : shapes) {
        if (shape.fill)
            painter.fillPath(shape.path, *shape.fill);
        if (shape.stroke)
            painter.strokePath(shape.path, *shape.stroke);
    }
    painter.restore();
}

EmfDrawing EmfDrawing::Unshared() const
{
    EmfDrawing copy = *this;
    for (EmfShape& shape : copy.shapes) {
        // A copied path shares its data until it is changed; setting a point
        // to where it stands makes it take its own.
        if (shape.path.elementCount() > 0) {
            const QPainterPath::Element first = shape.path.elementAt(0);
            shape.path.setElementPositionAt(0, first.x, first.y);
        }
    }
    return copy;
}
