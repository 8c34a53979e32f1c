"""Letter boxes chosen so that composition's mark formulas put each dot where
the font's own mark positioning puts it.

Composition places a letter's mark by a formula of the letter's box and the
mark's box (engine/MarkTables.inc). For a letter whose row is not given, the
box is ours to choose while the drawing and its join points stay where they
are, so only the marks move. An edge grows away from the drawing, except the
edge that a mark above (below) the letter is measured from: that one may also
end inside the drawing, so that a mark the formula puts too far from its
letter comes nearer; the two edges together by at most half the ink's height.
The ink then stands out of the box on that side (its overhang), which the
drawing code shows whole. The font's marks are taken where the tuning corpus
writes each letter (mark_uses.txt), since the font moves a dot with the letters
around it; every code the box serves is fitted together, each mark weighed by
its distance from the font's and by how often the corpus writes it, within a
bounded width.
"""

import math
import os
import re

import numpy as np

from .geometry import bounds, filled_cells, map_points

MARK_TABLES = os.path.join("engine", "MarkTables.inc")
TABLE_OF_POSITION = {"s": "kInitialMarks", "m": "kMedialMarks", "e": "kFinalMarks", "a": "kFinalMarks"}
# Pull of the box edges towards the drawing's own box, against the marks'
# squared error: small, so it only settles what the marks leave open. The left
# edge of a final or isolated form ends its word, where the next word's boxes
# begin, so it is held much harder.
PULL = 1e-3
HELD_PULL = 10.0
MIN_SIDE = 40.0  # design units: the smallest box side
# The widest box, as a multiple of the drawing's width, that codes taking
# different shares of a letter's width make together (wider only where the
# share weighing most needs it alone).
MAX_WIDTH_GROWTH = 1.5
# How often a code counts that the tuning corpus never writes on a letter it
# writes other codes on.
UNWRITTEN = 0.1
# Letters that Persian text seldom writes (and the Arabic forms of Persian
# ones): where one box cannot serve a letter and its dotted sibling, the
# common letter's marks win.
RARE = set("ثژئؤأإةيىكظ")
RARE_WEIGHT = 0.1
# How far the box edges together may end inside the drawing: a share of the
# ink's height.
OVERHANG_SHARE = 0.5
# The fit of the box edges to the marks: how often the least squares are
# reweighted towards the marks' distances, and the distance (design units)
# below which a mark weighs no more, so that its weight stays finite.
REWEIGHTINGS = 8
NEAR = 0.5
SPLIT_STEPS = 10  # ways of sharing it between the top and the bottom edge
# How far rounding to the outline text's one decimal and the rows' whole
# numbers may move ink over a box edge.
OUTLINE_SLACK = 0.5
ABOVE_KINDS = {"MarkKindDotAbove", "MarkKindTwoDotsAbove", "MarkKindThreeDotsAbove", "MarkKindMadda",
               "MarkKindGafBar", "MarkKindHamza"}
BELOW_KINDS = {"MarkKindBelow", "MarkKindTwoDotsBelow", "MarkKindThreeDotsBelow"}
HAMZA_BELOW = "\u0625"  # the one hamza that stands under its letter


def read_mark_tables(root):
    """table name -> list of (codes, mark glyph, x terms, y terms, kind); a term
    is (sign, operand, coefficient) with the coefficient already divided."""
    tables, current = {}, None
    term = re.compile(r"(Add|Sub|AddOver|SubOver)\((?:([\d.]+)f, (\w+)|(\w+), ([\d.]+)f)\)")
    with open(os.path.join(root, MARK_TABLES), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"inline constexpr MarkRow (\w+)\[\]", line)
            if m:
                current = tables.setdefault(m.group(1), [])
                continue
            m = re.match(r"\s*\{\{([^}]*)\}, (\w+), (\d+), \{([^}]*)\}, \{([^}]*)\}\},", line)
            if not m or current is None:
                continue
            codes = [chr(int(c, 16)) for c in m.group(1).split(", ")]

            def terms(text):
                out = []
                for op, factor, operand, operand2, divisor in term.findall(text):
                    sign = -1.0 if op.startswith("Sub") else 1.0
                    if op.endswith("Over"):
                        out.append((sign, operand2, 1.0 / float(divisor)))
                    else:
                        out.append((sign, operand, float(factor)))
                return out
            current.append((codes, int(m.group(3)), terms(m.group(4)), terms(m.group(5)), m.group(2)))
    return tables


def linear(terms, mark_box):
    """A formula as (coefficient of the letter's box side, constant):
    value = start + c * side + k."""
    side, const = 0.0, 0.0
    mw, mh = mark_box
    for sign, operand, coef in terms:
        if operand in ("W", "H"):
            side += sign * coef
        else:
            const += sign * coef * (mw if operand == "MW" else mh)
    return side, const


def ink_center(contours):
    x0, y0, x1, y1 = bounds(contours)
    return (x0 + x1) / 2, (y0 + y1) / 2


GAF, KAF = "\u06AF", "\u06A9"
BAR_CELL = 8.0  # font units: the grid on which the gaf's bar is found


def gaf_bar_centre(font, gaf, kaf):
    """The centre of the ink that the font's gaf glyph has beyond its kaf
    glyph (its bar), font units, y up; None when they do not differ."""
    bar = filled_cells(font.contours(gaf), BAR_CELL) - filled_cells(font.contours(kaf), BAR_CELL)
    if not bar:
        return None
    return ((sum(c for c, _ in bar) / len(bar) + 0.5) * BAR_CELL,
            (sum(r for _, r in bar) / len(bar) + 0.5) * BAR_CELL)


def font_offsets(font, requests):
    """For each key of requests, (text, index of the letter, candidate codes):
    code -> (dx, dy), y down: the centre of the font's marks on the letter
    minus the centre of the letter's ink, for each code whose shaping in the
    text gives the same letter glyph as the text's own letter."""
    texts = set()
    for text, index, codes in requests.values():
        texts.add(text)
        texts.update(text[:index] + c + text[index + 1:] for c in codes)
    texts = sorted(texts)
    shaped = dict(zip(texts, font.shape_positioned(texts)))

    def grow(a, b):
        return b if a is None else (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))

    def parts(glyphs, index):
        base, marks, names = None, None, []
        for name, cluster, x, y in glyphs:
            box = bounds(font.contours(name)) if cluster == index else None
            if box is None:
                continue
            box = (box[0] + x, box[1] + y, box[2] + x, box[3] + y)
            if font.is_mark(name):
                marks = grow(marks, box)
            else:
                base = grow(base, box)
                names.append(name)
        return base, marks, names

    def origin(glyphs, index, name):
        return next((x, y) for n, cluster, x, y in glyphs if cluster == index and n == name)

    result = {}
    for key, (text, index, codes) in requests.items():
        own_base, _, own = parts(shaped[text], index)
        found = {}
        for c in codes:
            glyphs = shaped[text[:index] + c + text[index + 1:]]
            base, marks, names = parts(glyphs, index)
            if c == GAF and text[index] == KAF and len(own) == len(names) == 1 \
                    and names[0] == own[0].replace("Kaf", "Gaf", 1) and names != own:
                # The font draws the gaf whole; its bar is a mark here.
                bar = gaf_bar_centre(font, names[0], own[0])
                if bar is None:
                    continue
                x, y = origin(glyphs, index, names[0])
                found[c] = (bar[0] + x - (own_base[0] + own_base[2]) / 2,
                            -(bar[1] + y - (own_base[1] + own_base[3]) / 2))
                continue
            if names != own or base is None or marks is None:
                continue
            found[c] = ((marks[0] + marks[2] - base[0] - base[2]) / 2,
                        -(marks[1] + marks[3] - base[1] - base[3]) / 2)
        result[key] = found
    return result


def use_request(word, index):
    """A font_offsets request for the letter at index in a word as the corpus
    writes it: a gaf is shaped as its kaf, so that its bar is found as a mark."""
    if word[index] == GAF:
        return word[:index] + KAF + word[index + 1:], index, [GAF]
    return word, index, [word[index]]


def corpus_targets(drawn, used):
    """The targets of fit_mark_box per letter, and the corpus's uses of its
    marks. drawn: letter -> code -> the font's offset where its drawing is
    shaped; used: (letter, word, index) -> (count, code -> the font's offset
    there). A code that the corpus writes on a letter is fitted to where the
    font puts it in those words, each as often as the corpus has it; any
    other code to where its drawing's context has it, once, or UNWRITTEN
    times on a letter that the corpus writes other codes on: composition
    seldom picks the letter for it."""
    written, uses = {}, {}
    for (i, word, index), (n, found) in sorted(used.items()):
        c = word[index]
        if c in found:
            written.setdefault(i, {}).setdefault(c, []).append((found[c], n))
            uses.setdefault(i, []).append((c, found[c], n))
    targets = {}
    for i, found in drawn.items():
        count = UNWRITTEN if i in written else 1
        targets[i] = {**{c: [(offset, count)] for c, offset in found.items()}, **written.get(i, {})}
    return targets, uses


def side_cost(a, b, rows, low, high, held_low):
    """The cost that solve_side minimises: each mark's distance from its
    target times its weight squared, plus the squared pulls of the edges
    towards (low, high)."""
    pull_low = HELD_PULL if held_low else PULL
    marks_cost = sum(g * g * abs(a + c * (b - a) - target) for c, target, g in rows)
    return marks_cost + (pull_low * (a - low)) ** 2 + (PULL * (b - high)) ** 2


def solve_side(rows, low, high, held_low, max_low, min_high, max_side=None):
    """Box edges (a, b) along one axis with a <= max_low, b >= min_high,
    b - a >= MIN_SIDE and, when max_side is given, b - a <= max_side, that
    keep side_cost low, and that cost. rows: (side coefficient, target,
    weight) with a + c * (b - a) = target. Marks are weighed by their
    distances, not their squares: where codes disagree, the marks that weigh
    most land where the font puts them rather than every mark halfway, which
    would leave each dot off its letter. Found by least squares, reweighted
    by each mark's distance REWEIGHTINGS times."""
    a, b = least_squares_side(rows, low, high, held_low, max_low, min_high, max_side)
    for _ in range(REWEIGHTINGS):
        reweighted = [(c, target, g / math.sqrt(max(abs(a + c * (b - a) - target), NEAR)))
                      for c, target, g in rows]
        a, b = least_squares_side(reweighted, low, high, held_low, max_low, min_high, max_side)
    return a, b, side_cost(a, b, rows, low, high, held_low)


def least_squares_side(rows, low, high, held_low, max_low, min_high, max_side=None):
    """The edges (a, b) within solve_side's bounds that minimise the marks'
    squared errors, weighted, plus the pulls."""
    pull_low = HELD_PULL if held_low else PULL
    A = np.array([[g * (1.0 - c), g * c] for c, _, g in rows] + [[pull_low, 0.0], [0.0, PULL]])
    t = np.array([g * target for _, target, g in rows] + [pull_low * low, PULL * high])
    # Each bound as n . (a, b) <= c.
    limits = [((1.0, 0.0), max_low), ((0.0, -1.0), -min_high), ((1.0, -1.0), -MIN_SIDE)]
    if max_side is not None:
        limits.append(((-1.0, 1.0), max_side))

    def cost(p):
        r = A @ p - t
        return float(r @ r)

    def on_line(n, c):
        # the best point with n . (a, b) = c
        n = np.array(n)
        p0, d = n * c / (n @ n), np.array([-n[1], n[0]])
        Ad = A @ d
        return p0 + d * float(Ad @ (t - A @ p0) / (Ad @ Ad))

    # The cost is strictly convex, so the best feasible point is the free
    # optimum, the best point on one bound or a corner of two.
    candidates = [np.linalg.lstsq(A, t, rcond=None)[0]]
    candidates += [on_line(n, c) for n, c in limits]
    for i, (n, c) in enumerate(limits):
        for m, e in limits[i + 1:]:
            M = np.array([n, m])
            if abs(np.linalg.det(M)) > 1e-12:
                candidates.append(np.linalg.solve(M, np.array([c, e])))
    feasible = [(cost(p), tuple(p)) for p in candidates
                if all(np.dot(n, p) <= c + 1e-6 for n, c in limits)]
    _, (a, b) = min(feasible)
    return float(a), float(b)


def mark_side(kind, code):
    """'above' or 'below': where a mark of this kind stands on its letter."""
    if kind in BELOW_KINDS or code == HAMZA_BELOW:
        return "below"
    return "above" if kind in ABOVE_KINDS else None


def fit_mark_box(placed, kind, targets, table, mark_boxes):
    """Moves the edges of placed's box (in place) so that the marks of the
    codes in targets land on the font's; the drawing and its joins stay.
    targets: code -> [((dx, dy), count)], the font's offsets where the code's
    letter is written, each weighing as often as the corpus writes it there."""
    by_code = {c: (g, xt, yt, k) for codes, g, xt, yt, k in table for c in codes}
    cx, cy = ink_center(placed.contours)
    W, H = placed.row[0], placed.row[1]
    xs, ys = [], []
    top_mark = bottom_mark = False
    for c, places in targets.items():
        if c not in by_code:
            continue
        glyph, xt, yt, mark_kind = by_code[c]
        mw, mh, mcx, mcy = mark_boxes[glyph]
        sx, kx = linear(xt, (mw, mh))
        sy, ky = linear(yt, (mw, mh))
        for (dx, dy), count in places:
            # Rows are weighed before squaring.
            weight = math.sqrt(count) * (RARE_WEIGHT if c in RARE else 1.0)
            xs.append((sx, cx + dx - mcx - kx, weight))
            ys.append((sy, cy + dy - mcy - ky, weight))
        # The edge a mark is measured from, when the mark stands on that side.
        top_mark |= sy == 0.0 and mark_side(mark_kind, c) == "above"
        bottom_mark |= sy == 1.0 and mark_side(mark_kind, c) == "below"
    if not xs:
        return False
    # The box only grows around the drawing and its join points, which it
    # holds from the start, except on the side of a mark measured from it.
    # One share of the width is met by growing one side as far as its marks
    # need. Codes placed by different shares (the centre, a hamza further
    # right) make the width follow the difference of their targets, which
    # for codes that disagree runs far: all are fitted together within the
    # width that the share weighing most needs alone, or a growth of the
    # drawing's width where that is wider.
    weights = {}
    for share, _, weight in xs:
        weights[share] = weights.get(share, 0.0) + weight
    widest = None
    if len(weights) > 1:
        common = max(sorted(weights), key=weights.get)
        alone = solve_side([r for r in xs if r[0] == common], 0.0, W, kind in "ea", 0.0, W)
        widest = max(MAX_WIDTH_GROWTH * W, alone[1] - alone[0])
    left, right, _ = solve_side(xs, 0.0, W, kind in "ea", 0.0, W, widest)
    # The overhangs together stay within their share of the ink's height, so
    # the box keeps the rest of it; with marks on both sides the share is
    # split where the marks' error is least.
    _, ink_top, _, ink_bottom = bounds(placed.contours)
    overhang = OVERHANG_SHARE * (ink_bottom - ink_top)
    if top_mark and bottom_mark:
        splits = [k / SPLIT_STEPS for k in range(SPLIT_STEPS + 1)]
    else:
        splits = [1.0 if top_mark else 0.0]
    fits = []
    for split in splits:
        above = overhang * split if top_mark else 0.0
        below = overhang * (1.0 - split) if bottom_mark else 0.0
        fits.append(solve_side(ys, 0.0, H, False, ink_top + above if top_mark else 0.0,
                               ink_bottom - below if bottom_mark else H))
    top, bottom, _ = min(fits, key=lambda f: f[2])
    _, _, edx, edy, ex, ey = placed.row
    placed.contours = map_points(placed.contours, lambda p: (p[0] - left, p[1] - top))
    placed.row = [right - left, bottom - top, edx + left, edy + top, ex - left, ey - top]
    return True


def overhangs(placed):
    """(top, bottom, left, right): how far the ink stands out of each edge of
    the box, in tenths of a design unit rounded up (the outline text keeps one
    decimal); 0 where it stands inside."""
    ink_left, ink_top, ink_right, ink_bottom = bounds(placed.contours)

    def tenths(v):
        return max(0.0, math.ceil(round(v * 10.0, 6)) / 10.0)
    return (tenths(-ink_top), tenths(ink_bottom - placed.row[1]), tenths(-ink_left),
            tenths(ink_right - placed.row[0]))


def mark_box(placed):
    """(mw, mh, ink centre x, ink centre y) of a mark glyph at size 1."""
    cx, cy = ink_center(placed.contours)
    return placed.row[0], placed.row[1], cx, cy


def mark_error(placed, table, code, offset, mark_boxes):
    """How far the formula puts code's mark on placed (its ink's centre) from
    where the font puts it: offset (dx, dy) from the letter's ink centre."""
    glyph, xt, yt = next((g, xt, yt) for codes, g, xt, yt, _ in table if code in codes)
    mw, mh, mcx, mcy = mark_boxes[glyph]
    sx, kx = linear(xt, (mw, mh))
    sy, ky = linear(yt, (mw, mh))
    cx, cy = ink_center(placed.contours)
    return math.hypot(sx * placed.row[0] + kx + mcx - cx - offset[0], sy * placed.row[1] + ky + mcy - cy - offset[1])
