"""Outlines as lists of closed contours of straight and cubic segments.

A contour is (start, segments); a segment is ('L', p) or ('C', c1, c2, p);
points are (x, y) tuples. Coordinates are font units (y up) until the
drawing is placed into its box.
"""

import math

from fontTools.misc.bezierTools import calcCubicBounds
from fontTools.pens.basePen import BasePen


class ContourPen(BasePen):
    """Collects a glyph as contours; quadratic curves come out as exact cubics."""

    def __init__(self, glyph_set):
        super().__init__(glyph_set)
        self.contours = []
        self._start = None
        self._segments = None

    def _moveTo(self, p):
        self._start, self._segments = p, []

    def _lineTo(self, p):
        self._segments.append(('L', p))

    def _curveToOne(self, c1, c2, p):
        self._segments.append(('C', c1, c2, p))

    def _closePath(self):
        if self._segments:
            self.contours.append((self._start, self._segments))
        self._start, self._segments = None, None

    _endPath = _closePath


def map_points(contours, f):
    """The contours with every point (on- and off-curve) passed through f."""
    out = []
    for start, segs in contours:
        new = []
        for s in segs:
            new.append((s[0],) + tuple(f(p) for p in s[1:]))
        out.append((f(start), new))
    return out


def bounds(contours):
    """Tight bounds (x0, y0, x1, y1) of the outline, or None when empty."""
    box = None

    def grow(b):
        nonlocal box
        box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]),
                                     max(box[2], b[2]), max(box[3], b[3]))
    for start, segs in contours:
        cur = start
        grow((cur[0], cur[1], cur[0], cur[1]))
        for s in segs:
            if s[0] == 'L':
                p = s[1]
                grow((p[0], p[1], p[0], p[1]))
            else:
                grow(calcCubicBounds(cur, s[1], s[2], s[3]))
            cur = s[-1]
    return box


def cubic_point(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


def cubic_tangent(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def tapered_stroke(p0, p1, p2, p3, width, steps=28):
    """A filled stroke along the cubic p0..p3, width(t) wide at parameter t.

    Returns one closed contour: one side forward, the other back.
    """
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        x, y = cubic_point(p0, p1, p2, p3, t)
        dx, dy = cubic_tangent(p0, p1, p2, p3, t)
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n, dx / n
        h = width(t) / 2
        left.append((x + nx * h, y + ny * h))
        right.append((x - nx * h, y - ny * h))
    pts = left + right[::-1]
    return (pts[0], [('L', p) for p in pts[1:]])


def ring(cx, cy, r_out, r_in, steps=32):
    """A circle with a hole: two contours of opposite direction."""
    def circle(r, sign):
        pts = [(cx + r * math.cos(sign * 2 * math.pi * i / steps),
                cy + r * math.sin(sign * 2 * math.pi * i / steps)) for i in range(steps)]
        return (pts[0], [('L', p) for p in pts[1:]])
    out = [circle(r_out, 1)]
    if r_in > 0:
        out.append(circle(r_in, -1))
    return out


def polygon(points):
    return (points[0], [('L', p) for p in points[1:]])


def fmt(v):
    """A coordinate for the path text: at most one decimal, no trailing zeros."""
    s = f"{v:.1f}".rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def svg_path_data(contours):
    """Absolute M/L/C commands, every contour closed with 'z'."""
    parts = []
    for start, segs in contours:
        parts.append(f"M {fmt(start[0])} {fmt(start[1])}")
        for s in segs:
            if s[0] == 'L':
                parts.append(f"L {fmt(s[1][0])} {fmt(s[1][1])}")
            else:
                parts.append("C " + " ".join(f"{fmt(p[0])} {fmt(p[1])}" for p in s[1:]))
        parts.append("z")
    return " ".join(parts)


def polygon_edges(start, segs, steps):
    """The closed contour as straight edges, each cubic cut into steps."""
    points, cur = [start], start
    for seg in segs:
        if seg[0] == 'L':
            points.append(seg[1])
        else:
            points += [cubic_point(cur, seg[1], seg[2], seg[3], i / steps) for i in range(1, steps + 1)]
        cur = seg[-1]
    points.append(start)
    return list(zip(points, points[1:]))


def vertical_section(contours, x, y, steps=16):
    """The filled interval (low, high) of the outline on the vertical line at x
    that holds y, or the nearest one; None when the line misses the outline."""
    crossings = []
    for start, segs in contours:
        for (x0, y0), (x1, y1) in polygon_edges(start, segs, steps):
            if (x0 <= x < x1) or (x1 <= x < x0):
                crossings.append(y0 + (y1 - y0) * (x - x0) / (x1 - x0))
    crossings.sort()
    spans = list(zip(crossings[0::2], crossings[1::2]))
    if not spans:
        return None
    return min(spans, key=lambda s: 0 if s[0] <= y <= s[1] else min(abs(y - s[0]), abs(y - s[1])))


def filled_cells(contours, cell, steps=12):
    """The cells (column, row) of a cell × cell grid whose centres the outline
    fills by the non-zero rule; rows count up with y."""
    edges = [edge for start, segs in contours for edge in polygon_edges(start, segs, steps)]
    box = bounds(contours)
    if box is None:
        return set()
    cells = set()
    for row in range(math.floor(box[1] / cell), math.ceil(box[3] / cell) + 1):
        y = (row + 0.5) * cell
        crossings = sorted((x0 + (x1 - x0) * (y - y0) / (y1 - y0), 1 if y1 > y0 else -1)
                           for (x0, y0), (x1, y1) in edges if (y0 <= y < y1) or (y1 <= y < y0))
        winding = 0
        for (x, d), (x_next, _) in zip(crossings, crossings[1:] + [(None, 0)]):
            winding += d
            if winding and x_next is not None:
                first, last = math.ceil(x / cell - 0.5), math.floor(x_next / cell - 0.5)
                cells.update((col, row) for col in range(first, last + 1))
    return cells


def nearest_on_outline(contours, point):
    """(distance, point) of the outline's point nearest `point`."""
    best = None
    for start, segs in contours:
        for (x0, y0), (x1, y1) in polygon_edges(start, segs, 16):
            dx, dy = x1 - x0, y1 - y0
            t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((point[0] - x0) * dx + (point[1] - y0) * dy) /
                                                       (dx * dx + dy * dy)))
            q = (x0 + t * dx, y0 + t * dy)
            d = math.hypot(q[0] - point[0], q[1] - point[1])
            if best is None or d < best[0]:
                best = (d, q)
    return best


def winding(contours, point):
    """The outline's winding number around `point` (non-zero: inked)."""
    total = 0
    for start, segs in contours:
        for (x0, y0), (x1, y1) in polygon_edges(start, segs, 16):
            if (y0 <= point[1] < y1) or (y1 <= point[1] < y0):
                if x0 + (x1 - x0) * (point[1] - y0) / (y1 - y0) > point[0]:
                    total += 1 if y1 > y0 else -1
    return total


def signed_area(contour):
    start, segs = contour
    points = [start] + [s[-1] for s in segs]
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))


def same_turn(stroke, contours):
    """The stroke turned the way the letter's outer contour turns, so that
    the non-zero fill keeps ink where they overlap."""
    outer = max(contours, key=lambda c: abs(signed_area(c)))
    if (signed_area(outer) > 0) == (signed_area(stroke) > 0):
        return stroke
    start, segs = stroke
    points = [start] + [s[-1] for s in segs]
    points.reverse()
    return (points[0], [('L', p) for p in points[1:]])


def inked_discs(contours, point, search, step=3.0):
    """(radius, centre) of the largest disc inside the ink around each point
    of a grid `step` apart that lies in the ink within `search` of `point`."""
    discs = []
    n = int(search / step)
    for i in range(-n, n + 1):
        for j in range(-n, n + 1):
            c = (point[0] + i * step, point[1] + j * step)
            if math.hypot(i, j) * step <= search and winding(contours, c):
                discs.append((nearest_on_outline(contours, c)[0], c))
    return discs


def pen_stroke(p0, p1, p2, p3, radius, steps=48):
    """A stroke of even width 2 * radius along the cubic p0..p3, cut square at
    both ends, as one closed polygon. Inside a bend tighter than the radius
    a side would loop back over itself: the loop is cut off where the side
    crosses itself, which leaves the notch that a broad pen leaves there."""
    sides = ([], [])
    for i in range(steps + 1):
        t = i / steps
        x, y = cubic_point(p0, p1, p2, p3, t)
        dx, dy = cubic_tangent(p0, p1, p2, p3, t)
        n = math.hypot(dx, dy) or 1.0
        for side, sign in zip(sides, (1, -1)):
            side.append((x - dy / n * radius * sign, y + dx / n * radius * sign))
    return _without_loops(sides[0]) + _without_loops(sides[1])[::-1]


def _without_loops(line):
    """The open polyline with every loop cut off at the point where it
    crosses itself."""
    out = list(line)
    i = 0
    while i < len(out) - 1:
        for j in range(len(out) - 2, i + 1, -1):
            hit = _crossing(out[i], out[i + 1], out[j], out[j + 1])
            if hit is not None:
                out[i + 1:j + 1] = [hit]
                break
        i += 1
    return out


def _crossing(a, b, c, d):
    """Where the segments a-b and c-d cross, or None."""
    rx, ry, sx, sy = b[0] - a[0], b[1] - a[1], d[0] - c[0], d[1] - c[1]
    den = rx * sy - ry * sx
    if abs(den) < 1e-12:
        return None
    t = ((c[0] - a[0]) * sy - (c[1] - a[1]) * sx) / den
    u = ((c[0] - a[0]) * ry - (c[1] - a[1]) * rx) / den
    return (a[0] + t * rx, a[1] + t * ry) if 0 <= t <= 1 and 0 <= u <= 1 else None


def clipped_at_x(points, x, keep):
    """The closed polygon cut by the vertical line at x, keeping the part on
    the side `keep` (+1 right of the line, -1 left)."""
    out = []
    for a, b in zip(points, points[1:] + points[:1]):
        a_in, b_in = (a[0] - x) * keep >= 0, (b[0] - x) * keep >= 0
        if a_in:
            out.append(a)
        if a_in != b_in:
            out.append((x, a[1] + (x - a[0]) * (b[1] - a[1]) / (b[0] - a[0])))
    return out
