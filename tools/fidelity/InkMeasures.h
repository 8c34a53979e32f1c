#pragma once
// Measures of ink on a grid of cells: where it lies, how much of two inks
// coincide.
#include <QPainterPath>
#include <QPointF>

constexpr double kCell = 12.0; // design units per grid cell

// The centre of the path's covered cells; its box's centre when it covers none.
QPointF Centroid(const QPainterPath& path);

// Moves `font` onto `ours` (centroids first, then the best cell shift found
// within ten cells) and returns the intersection over union. A misplaced mark
// moves a word's centroid by up to a hundred units, so a narrower search can
// miss the best alignment of the letters.
double AlignedOverlap(const QPainterPath& ours, QPainterPath& font);

// The ink `a` and `b` have in common, as a share of the smaller's.
double SharedInk(const QPainterPath& a, const QPainterPath& b);
