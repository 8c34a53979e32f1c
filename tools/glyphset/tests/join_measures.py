"""Measures of the ink where two joined letters meet, for the tests of the
strokes to the given joins: the committed glyphs read back, a pair of letters
placed as composition chains them, the narrowest passage of their ink from
one letter into the other, and how sharply the outline of their ink turns
near the join."""

import math
import os
import re

import numpy
from fontTools.svgLib.path import parse_path

from glyphset import build
from glyphset.geometry import ContourPen, polygon_edges

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(HERE))


def committed_outlines():
    """stem -> its committed outline's path data."""
    with open(os.path.join(ROOT, build.OUT_OUTLINES), encoding="ascii") as f:
        return dict(re.findall(r'<path id="(\w+)" d="([^"]*)"', f.read()))


def contours(path_data):
    pen = ContourPen(None)
    parse_path(path_data, pen)
    return pen.contours


def committed_rows():
    """id -> the committed metrics row (W, H, entryDx, entryDy, exit x, exit y)."""
    with open(os.path.join(ROOT, build.OUT_ROWS), encoding="ascii") as f:
        return {int(i): [float(v) for v in values.split(",")]
                for i, values in re.findall(r"^\{(\d+), \{([^}]*)\}", f.read(), re.M)}


class Pair:
    """Two letters joined at `join`: the inks of the right one and of the
    left one, in the right one's box (y down)."""

    def __init__(self, join, right, left):
        self.join, self.right, self.left = join, right, left

    @classmethod
    def composed(cls, right, left, outlines, rows, stems):
        """The committed glyphs `right` and `left` (ids) as composition
        chains them: the right one's entry on the left one's exit."""
        rr, rl = rows[right], rows[left]
        join = (-rr[2], -rr[3])
        dx, dy = join[0] - rl[4], join[1] - rl[5]
        moved = [(_moved(start, dx, dy), [(s[0],) + tuple(_moved(p, dx, dy) for p in s[1:]) for s in segs])
                 for start, segs in contours(outlines[stems[left]])]
        return cls(join, contours(outlines[stems[right]]), moved)


def _moved(p, dx, dy):
    return (p[0] + dx, p[1] + dy)


def _edges(contour_list, steps=24):
    return numpy.array([(a[0], a[1], b[0], b[1]) for start, segs in contour_list
                        for a, b in polygon_edges(start, segs, steps)], dtype=float).reshape(-1, 4)


class Raster:
    """The inks of one or more outlines on a square grid of `cell` units
    around `centre` (radius units each way), filled by the non-zero rule."""

    def __init__(self, centre, radius, cell):
        self.x0, self.y0, self.cell = centre[0] - radius, centre[1] - radius, cell
        self.n = int(math.ceil(2 * radius / cell))

    def point(self, ij):
        return (self.x0 + (ij[1] + 0.5) * self.cell, self.y0 + (ij[0] + 0.5) * self.cell)

    def fill(self, contour_list):
        e = _edges(contour_list)
        grid = numpy.zeros((self.n, self.n), dtype=bool)
        xs = self.x0 + (numpy.arange(self.n) + 0.5) * self.cell
        for row in range(self.n):
            y = self.y0 + (row + 0.5) * self.cell
            hit = ((e[:, 1] <= y) & (y < e[:, 3])) | ((e[:, 3] <= y) & (y < e[:, 1]))
            if not hit.any():
                continue
            h = e[hit]
            x = h[:, 0] + (h[:, 2] - h[:, 0]) * (y - h[:, 1]) / (h[:, 3] - h[:, 1])
            d = numpy.where(h[:, 3] > h[:, 1], 1, -1)
            # The winding at each cell centre: the crossings to its right.
            right_of = x[None, :] > xs[:, None]
            grid[row] = (right_of * d[None, :]).sum(axis=1) != 0
        return grid


def inscribed_diameters(grid, cell):
    """Per inked cell: the width of the ink there, the diameter of the
    largest disc around the cell that keeps inside the ink (0 off the ink)."""
    padded = numpy.pad(grid, 1)
    touching = numpy.zeros_like(padded)
    touching[1:, :] |= padded[:-1, :]
    touching[:-1, :] |= padded[1:, :]
    touching[:, 1:] |= padded[:, :-1]
    touching[:, :-1] |= padded[:, 1:]
    # The cells without ink that touch it (the grid's border counts as such).
    blank = numpy.argwhere(touching & ~padded) - 1
    inked = numpy.argwhere(grid)
    out = numpy.zeros(grid.shape)
    for k in range(0, len(inked), 4096):
        chunk = inked[k:k + 4096]
        d2 = ((chunk[:, None, :] - blank[None, :, :]) ** 2).sum(axis=2).min(axis=1)
        # The ink's edge lies half a cell short of the blank cell's centre.
        out[chunk[:, 0], chunk[:, 1]] = (2 * numpy.sqrt(d2) - 1) * cell
    return out


def _connected(mask, a, b):
    """Whether cells a and b are joined through `mask` (4-neighbours)."""
    if not (mask[a] and mask[b]):
        return False
    reached = numpy.zeros_like(mask)
    reached[a] = True
    while True:
        grown = reached.copy()
        grown[1:, :] |= reached[:-1, :]
        grown[:-1, :] |= reached[1:, :]
        grown[:, 1:] |= reached[:, :-1]
        grown[:, :-1] |= reached[:, 1:]
        grown &= mask
        if grown[b]:
            return True
        if (grown == reached).all():
            return False
        reached = grown


def widest_passage(widths, a, b):
    """The largest width w such that ink at least w wide leads from cell a to
    cell b: the narrowest place on the best way between them."""
    levels = numpy.unique(widths[widths > 0])
    lo, hi = 0, len(levels) - 1
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if _connected(widths >= levels[mid], a, b):
            lo = mid
        else:
            hi = mid - 1
    return float(levels[lo]) if len(levels) else 0.0


class JoinInk:
    """The ink of a joined pair around its join: each letter's widest ink
    within `reach` of the join, and the narrowest passage between the two
    through their united ink."""

    CELL = 2.0

    def __init__(self, pair, reach):
        raster = Raster(pair.join, reach + 4 * self.CELL, self.CELL)
        right, left = raster.fill(pair.right), raster.fill(pair.left)
        both = right | left
        widths = {name: inscribed_diameters(g, self.CELL) for name, g in (("right", right), ("left", left),
                                                                          ("both", both))}
        ii, jj = numpy.indices(both.shape)
        cx, cy = raster.point((ii, jj))
        near = numpy.hypot(cx - pair.join[0], cy - pair.join[1]) <= reach
        seeds = {}
        for name in ("right", "left"):
            w = numpy.where(near, widths[name], 0)
            seeds[name] = numpy.unravel_index(numpy.argmax(w), w.shape)
            setattr(self, name + "_width", float(w[seeds[name]]))
        self.passage = widest_passage(widths["both"], seeds["right"], seeds["left"])


def _flattened(contour, step):
    """The closed contour as points about `step` units apart."""
    start, segs = contour
    pts = [a for a, _ in polygon_edges(start, segs, 48)] + [start]
    out = [pts[0]]
    for p in pts[1:]:
        q = out[-1]
        d = math.hypot(p[0] - q[0], p[1] - q[1])
        for k in range(1, int(d // step) + 1):
            out.append((q[0] + (p[0] - q[0]) * k * step / d, q[1] + (p[1] - q[1]) * k * step / d))
        if math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) > 1e-9:
            out.append(p)
    return out[:-1] if math.hypot(out[-1][0] - out[0][0], out[-1][1] - out[0][1]) < 1e-9 else out


def _winding(edges, p):
    e = edges
    hit = ((e[:, 1] <= p[1]) & (p[1] < e[:, 3])) | ((e[:, 3] <= p[1]) & (p[1] < e[:, 1]))
    h = e[hit]
    x = h[:, 0] + (h[:, 2] - h[:, 0]) * (p[1] - h[:, 1]) / (h[:, 3] - h[:, 1])
    return int(numpy.where(h[:, 3] > h[:, 1], 1, -1)[x > p[0]].sum())


def sharpest_convex_turn(contour_list, centre, radius, arc=4.0, step=0.5):
    """The largest angle (degrees) that the outline of the contours' united
    ink turns through, bending round the ink (a corner that stands out, not
    the notch where one stroke leaves another), over any `arc` units of its
    length, on the parts of the outline within `radius` of `centre`. Where
    the outline passes from one contour to another (into ink that another
    contour adds) the turn is measured across the switch."""
    flat = [_flattened(c, step) for c in contour_list]
    edges = [_edges([c]) for c in contour_list]
    # Every contour's points on the united ink's outline: not inside the others.
    visible = []
    for k, pts in enumerate(flat):
        others = numpy.concatenate([e for m, e in enumerate(edges) if m != k] or [numpy.zeros((0, 4))])
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))
        visible.append([math.hypot(p[0] - centre[0], p[1] - centre[1]) <= radius + arc
                        and (len(others) == 0 or _winding(others, p) == 0) for p in pts])
        if area < 0:  # every contour walked the same way round
            flat[k], visible[k] = pts[::-1], visible[k][::-1]
    worst = 0.0
    runs = []
    for pts, vis in zip(flat, visible):
        n = len(pts)
        for i in range(n):
            if vis[i] and not vis[i - 1]:
                j = i
                run = []
                while vis[j % n] and len(run) < n:
                    run.append(pts[j % n])
                    j += 1
                runs.append(run)
        if all(vis):
            runs.append(pts + pts[:2])
    k = max(1, int(round(arc / step / 2)))

    def turn(a, b, c):
        u, v = (b[0] - a[0], b[1] - a[1]), (c[0] - b[0], c[1] - b[1])
        nu, nv = math.hypot(*u), math.hypot(*v)
        if nu < 1e-9 or nv < 1e-9:
            return 0.0
        cos = max(-1.0, min(1.0, (u[0] * v[0] + u[1] * v[1]) / (nu * nv)))
        angle = math.degrees(math.acos(cos))
        # Every contour is walked so that the ink lies on the same side.
        return angle if u[0] * v[1] - u[1] * v[0] > 0 else -angle
    for run in runs:
        for i in range(k, len(run) - k):
            if math.hypot(run[i][0] - centre[0], run[i][1] - centre[1]) <= radius:
                worst = max(worst, turn(run[i - k], run[i], run[i + k]))
    # Across each switch: where one run ends the outline goes on along the
    # run that starts nearest.
    for run in runs:
        end = run[-1]
        if math.hypot(end[0] - centre[0], end[1] - centre[1]) > radius:
            continue
        nxt = min(runs, key=lambda r: math.hypot(r[0][0] - end[0], r[0][1] - end[1]))
        if nxt is run or math.hypot(nxt[0][0] - end[0], nxt[0][1] - end[1]) > 2 * step + 1.0:
            continue
        if len(run) > k and len(nxt) > k:
            worst = max(worst, turn(run[-1 - k], end, nxt[k]))
    return worst
