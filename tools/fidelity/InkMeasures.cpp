/*
 * Grid measures that the fidelity checks share: a path's centroid, the overlap of two words' ink
 * after aligning them, and how much ink two neighbours have in common. Each measure lays its paths
 * on kCell-sized cells, so results have that resolution.
 */
#include "InkMeasures.h"

#include "InkGrid.h"

#include <algorithm>

// Averages the indices of the covered cells on a grid over the path's own box. The added 0.5 moves
// to the cell's centre, so a single covered cell (0, 0) gives the box's top-left + (6, 6).
QPointF Centroid(const QPainterPath& path)
{
    const QRectF box = path.boundingRect();
    InkGrid grid(box, kCell);
    grid.Fill(path);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.At(x, y)) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0)
        return box.center();
    return box.topLeft() + QPointF((sx / n + 0.5) * kCell, (sy / n + 0.5) * kCell);
}

double AlignedOverlap(const QPainterPath& ours, QPainterPath& font)
{
    // Moves the caller's `font` path in place; it stays moved after the call.
    font.translate(Centroid(ours) - Centroid(font));
    constexpr int kSearch = 10;
    // The margin of kSearch cells on every side keeps shifted ink inside the grids.
    const QRectF area = ours.boundingRect().united(font.boundingRect()).adjusted(
        -kSearch * kCell, -kSearch * kCell, kSearch * kCell, kSearch * kCell);
    InkGrid a(area, kCell), b(area, kCell);
    a.Fill(ours);
    b.Fill(font);
    const int na = a.Count(), nb = b.Count();
    double best = 0;
    int bx = 0, by = 0;
    // Intersection over union. The strict comparison keeps the first shift found among equals.
    // When no shift overlaps at all, the result is 0 with a zero shift.
    const auto tryShift = [&](int dx, int dy) {
        const int both = a.CountBoth(b, dx, dy);
        const double iou = na + nb - both > 0 ? static_cast<double>(both) / (na + nb - both) : 0.0;
        if (iou > best) {
            best = iou;
            bx = dx;
            by = dy;
        }
    };
    // Every second cell, then the cells around the best of those.
    for (int dy = -kSearch; dy <= kSearch; dy += 2)
        for (int dx = -kSearch; dx <= kSearch; dx += 2)
            tryShift(dx, dy);
    const int cx = bx, cy = by;
    for (int dy = cy - 1; dy <= cy + 1; ++dy)
        for (int dx = cx - 1; dx <= cx + 1; ++dx)
            tryShift(dx, dy);
    // CountBoth moved `b` by (bx, by) cells, so `font` takes the same shift in units.
    font.translate(bx * kCell, by * kCell);
    return best;
}

double SharedInk(const QPainterPath& a, const QPainterPath& b)
{
    // Only the boxes' common area is gridded, since ink outside it cannot be shared.
    const QRectF common = a.boundingRect().intersected(b.boundingRect());
    if (common.isEmpty())
        return 0;
    InkGrid ga(common, kCell), gb(common, kCell);
    ga.Fill(a);
    gb.Fill(b);
    const int smaller = std::min(ga.Count(), gb.Count());
    // Both counts cover only the common box. With 20 and 40 cells of ink there and 10 in common,
    // the result is 0.5.
    return smaller > 0 ? static_cast<double>(ga.CountBoth(gb)) / smaller : 0.0;
}
