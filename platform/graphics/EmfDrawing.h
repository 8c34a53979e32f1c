#pragma once
// A metafile's picture as filled and stroked paths, which draw sharp at any
// scale: no bitmap is made.
#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <type_traits>
#include <vector>

class QPainter;

// What the metafile stroked a path with, as plain values: Draw makes its
// outline anew at each call, on the calling thread.
struct EmfStroke {
    QColor color;
    // Reference-device pixels, scaled with the picture; 0 is one target
    // pixel at any scale, its dashes measured in target pixels too.
    double width = 0;
    Qt::PenStyle style = Qt::SolidLine; // solid or one of Qt's dash styles
    Qt::PenCapStyle cap = Qt::SquareCap;
    Qt::PenJoinStyle join = Qt::BevelJoin;
};

// One path with what the metafile painted it with, in reference-device pixels.
struct EmfShape {
    QPainterPath path; // its fill rule is the poly-fill mode it was filled with
    std::optional<QColor> fill;
    std::optional<EmfStroke> stroke;
};

// A drawing holds Qt's implicitly shared data in its paths alone, which
// Unshared detaches: its colours and strokes copy as plain bytes, so no
// lazily filled cache of a pen or brush is ever shared between threads.
static_assert(std::is_trivially_copyable_v<EmfStroke>);
static_assert(std::is_trivially_copyable_v<QColor>);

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
    // Strokes are filled outlines, so a drawing looks the same however the
    // device clips it: drawn in bands, a stroke keeps its dashes across the
    // bands' edges.
    // Not for two threads at once: Qt fills a path's drawing cache on its
    // first fill without a lock, so a drawing is drawn by one thread at a
    // time; a thread that draws beside others draws an Unshared copy.
    void Draw(QPainter& painter, const QRectF& target) const;
    // A copy that shares no data, and so no drawing cache, with this one.
    EmfDrawing Unshared() const;
};
