#pragma once
// A metafile's picture as filled and stroked paths, which draw sharp at any
// scale: no bitmap is made.
#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

// One path with what the metafile painted it with, in reference-device pixels.
struct EmfShape {
    QPainterPath path; // its fill rule is the poly-fill mode it was filled with
    std::optional<QBrush> fill;
    std::optional<QPen> stroke;
};

// The picture's frame, its ink and its shapes, all in reference-device pixels.
struct EmfDrawing {
    QRectF frame; // never empty in a drawing the reader made
    // The frame united with the header's bounds of the drawing: the ink may
    // stand outside the frame, and is drawn there, never cropped.
    QRectF ink;
    std::vector<EmfShape> shapes;

    // The mapping that puts the frame onto target.
    QTransform FrameToTarget(const QRectF& target) const;
    // Where the ink lands when the frame is mapped onto target: target
    // itself, grown on each side where the ink stands outside the frame.
    QRectF InkTarget(const QRectF& target) const;
    // Draws the shapes anti-aliased with the frame mapped onto target, which
    // may be flipped or empty. Leaves the painter's state as it found it.
    // Not for two threads at once: Qt fills a path's drawing cache on its
    // first fill without a lock, so a drawing is drawn by one thread at a
    // time; a thread that draws beside others draws an Unshared copy.
    void Draw(QPainter& painter, const QRectF& target) const;
    // A copy whose paths share no data, and so no drawing cache, with these.
    EmfDrawing Unshared() const;
};
