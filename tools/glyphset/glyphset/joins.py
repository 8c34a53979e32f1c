"""A given letter's drawing brought to its given join points.

A given row fixes a letter's box and the points where the letters beside it
join; the drawing is fitted to the box as near those points as its shape
allows, and may end short of one. The letter beside it then meets empty
paper: the word reads broken. A stroke as thick as a kashida's tip bridges
each such join to the nearest ink.
"""

from .drawings import KASHIDA_TIP
from .geometry import bounds, nearest_on_outline, same_turn, tapered_stroke, winding

# Design units: a join this near the ink needs no bridge.
REACHED = 1.0
# How far the bridge runs into the ink, so that the two overlap.
INTO_INK = 8
# The bridge ends running straight at the ink: its last control point stands
# this share of the join's distance from the ink back along the line to the join.
ARRIVE_SHARE = 0.4
# How far the bridge runs level from the join before it turns to the ink, as
# a share of the way across (or of its thickness, when the ink lies nearly
# straight above or below): the least that keeps its ink on the ink's side
# of the join.
SWINGS = (0.5, 1.0, 1.5, 2.0, 3.0)


def gap_to_ink(contours, point):
    """How far `point` lies from the ink: 0 inside it."""
    return 0.0 if winding(contours, point) else nearest_on_outline(contours, point)[0]


def given_joins(row, kind):
    """The join points that a letter of `kind` meets its neighbours at, in
    its box, each with the side its ink lies on (+1 right, -1 left): an
    initial or medial letter's entry on its left, a medial or final letter's
    exit on its right."""
    _, _, edx, edy, ex, ey = row
    joins = []
    if kind in "sm":
        joins.append(((-edx, -edy), +1))
    if kind in "me":
        joins.append(((ex, ey), -1))
    return joins


def bridge(placed, join, inward):
    """Adds to the drawing (in place) a stroke from `join` to the nearest ink
    when the ink ends short of it. The stroke leaves the join level, as the
    neighbour's stroke arrives, so its ink ends on the join's x: a given join
    stands on or a few units inside the box's edge, and a stroke leaving it
    aslant would put the corner of its end outside."""
    if winding(placed.contours, join):
        return
    distance, end = nearest_on_outline(placed.contours, join)
    if distance <= REACHED:
        return
    ux, uy = (end[0] - join[0]) / distance, (end[1] - join[1]) / distance
    far = (end[0] + ux * INTO_INK, end[1] + uy * INTO_INK)
    # Arriving along the line from the join, so that the stroke meets the
    # ink head on.
    arrive = (far[0] - ux * distance * ARRIVE_SHARE, far[1] - uy * distance * ARRIVE_SHARE)
    for swing in SWINGS:
        level = (join[0] + inward * max(abs(far[0] - join[0]), KASHIDA_TIP) * swing, join[1])
        stroke = tapered_stroke(join, level, arrive, far, lambda t: KASHIDA_TIP, steps=16)
        x0, _, x1, _ = bounds([stroke])
        if (x0 if inward > 0 else -x1) >= inward * join[0] - 0.01:
            break
    else:
        raise ValueError(f"no bridge from the join {join} to the ink at {end} keeps on the ink's side of the join")
    placed.contours = placed.contours + [same_turn(stroke, placed.contours)]


def reach_given_joins(placed, kind):
    """Bridges every join of a given letter that its drawing ends short of."""
    for join, inward in given_joins(placed.row, kind):
        bridge(placed, join, inward)
