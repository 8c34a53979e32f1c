#pragma once
// A metafile's picture as filled and stroked paths, which draw sharp at any
// scale: no bitmap is made.
#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

// One path with what the metafile painted it with, in reference-device pixels.
struct EmfShape {
    QPainterPath path; // its fill rule is the poly-fill mode it was filled with
    std::optional<QBrush> fill;
    std::optional<QPen> stroke;
};

// The picture's frame and its shapes, both in reference-device pixels.
struct EmfDrawing {
    QRectF frame; // never empty in a drawing the reader made
    std::vector<EmfShape> shapes;

    // Draws the shapes anti-aliased with the frame mapped onto target, which
    // may be flipped or empty. Leaves the painter's state as it found it.
    void Draw(QPainter& painter, const QRectF& target) const;
};
