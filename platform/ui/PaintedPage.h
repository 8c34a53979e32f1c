#pragma once
// The view's last painted page and the NOT-XOR figures drawn over it
// between paints (rubber bands, drag outlines, a dragged guide line).
//
// A figure is drawn with the exact NOT-XOR operation on each of its pixels,
// dst := ~(pen ^ dst) per colour channel, so drawing the same figure again
// restores the pixels exactly. A drag step erases its old figure and draws
// the new one: it costs the two figures and a copy of the page to the
// screen, never a repaint of the page's content. A repaint of the page
// drops every figure on it; whoever drew one must not erase it after that.
#include "platform/core/CPoint.h"

#include <QColor>
#include <QImage>
#include <QRect>

class PaintedPage {
public:
    // The pixels shown: the last painted page with the figures on it.
    const QImage& Image() const { return m_image; }
    QImage& Image() { return m_image; }

    // A 1-pixel outline (left, top) → (right, top) → (right, bottom) →
    // (left, bottom) → back, each segment without its end point; dotted
    // (one pixel on, one off, continued around the corners) or solid.
    // Returns the client rectangle whose pixels changed.
    QRect NotXorRect(const CRect& rect, QColor pen, bool dotted);
    // A horizontal line from (x0, y) to (x1, y) without its end point.
    QRect NotXorHorizontalLine(int y, int x0, int x1, QColor pen, bool dotted);

private:
    // One segment of an axis-aligned path; phase carries the dot pattern.
    void NotXorSegment(CPoint from, CPoint to, QRgb pen, bool dotted, int& phase);
    void NotXorPixel(int x, int y, QRgb pen);

    QImage m_image;
};
