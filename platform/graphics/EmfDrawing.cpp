#include "platform/graphics/EmfDrawing.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

// Fills the stroke's outline. Qt's own stroking hands thin and cosmetic
// lines to a line stepper that starts each line, and its dash pattern, anew
// where the device's edge cuts it, so a picture drawn in bands would change
// at every band edge; the fill of an outline does not depend on the clip.
// The outline is made in a space of target pixels, so that its curves and
// dashes are as fine as Qt's own at any scale: a geometric pen keeps its
// round shape in the picture's coordinates, only scaled; a cosmetic one in
// the target's, through the painter's mapping without its translation,
// which is all a band changes.
void DrawStroke(QPainter& painter, const QPainterPath& path, const EmfStroke& stroke)
{
    const QTransform toTarget = painter.combinedTransform();
    QTransform outlineSpace;
    double width = 1;
    if (stroke.width > 0) {
        const double scale = std::sqrt(std::abs(toTarget.determinant()));
        outlineSpace = QTransform::fromScale(scale, scale);
        width = stroke.width * scale;
    } else {
        outlineSpace = QTransform(toTarget.m11(), toTarget.m12(), toTarget.m21(), toTarget.m22(), 0, 0);
    }
    if (!outlineSpace.isInvertible())
        return; // a target without area shows no line
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(stroke.cap);
    stroker.setJoinStyle(stroke.join);
    stroker.setDashPattern(stroke.style);
    const QPainterPath outline = stroker.createStroke(outlineSpace.map(path));
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(outlineSpace.inverted() * world);
    painter.fillPath(outline, stroke.color);
    painter.setWorldTransform(world);
}

} // namespace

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
            DrawStroke(painter, shape.path, *shape.stroke);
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
