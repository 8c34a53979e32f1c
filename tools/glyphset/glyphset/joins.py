"""A given letter's drawing brought to its given join points.

A given row fixes a letter's box and the points where the letters beside it
join; the drawing is fitted to the box as near those points as its shape
allows, and may end short of one. The letter beside it then meets empty
paper: the word reads broken. A stroke bridges each such join to the ink,
drawn as the font's letters join: the join point at the foot of a stroke
that both neighbours share. The stroke keeps one width from the letter's
ink to the join, as wide as that ink, so it has no neck; it leaves the join
level, as the neighbour's stroke arrives, and reaches the ink along its way
there, so the outline has no corner where the two meet.
"""

import math

from .geometry import clipped_at_x, inked_discs, nearest_on_outline, pen_stroke, same_turn, winding

# Design units: a join this near the ink needs no bridge.
REACHED = 1.0
# The widest stroke a bridge draws: the font's joining strokes are 100 to
# 146 units tall where they meet, their width across up to about 100.
MAX_WIDTH = 100.0
# How far from the join the ink that the stroke reaches is looked for.
SEARCH = 130.0
# How much narrower than the widest ink near the join the ink that the
# stroke ends in may be: the step of the grid of discs it is looked for on.
AS_WIDE = 3.0
# Choosing that ink, a drop counts this many times a run across the same
# distance: the stroke runs on from the neighbour's with little bend.
DROP_WEIGHT = 2.0
# How far the stroke reaches past the join, where the box allows, so that
# it and the neighbour's ink overlap rather than touch (touching inks leave a
# faint seam of anti-aliasing between them).
PAST_JOIN = 2.0
# The stroke's foot runs this far above the join: the neighbour's foot runs
# through the join, under the corner of the stroke's end, which would
# otherwise stand out below it by a fraction of a unit.
FOOT_RAISE = 1.0
# The stroke leaves the join level for this share of the way across, and
# arrives at the ink heading along the last ARRIVE_SHARE of the straight way
# there: arriving level, a stroke dropping to ink below the join would bulge
# back past the join; leaving the join in a shorter bend, it and the
# neighbour's stroke would pinch the ink between them.
LEVEL_SHARE = 1.0
ARRIVE_SHARE = 0.3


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
    """Adds to the drawing (in place) a stroke from `join` to the ink when the
    ink ends short of it: as wide as the widest ink within SEARCH of the join
    (at most MAX_WIDTH), from the nearest ink that wide, to the join, where
    it runs level with its foot a unit above the join's height and its end
    cut upright PAST_JOIN beyond the join or at the box's edge: a given join
    stands on or a few units inside the box's edge, and ink past the edge
    would stand out of the box."""
    if winding(placed.contours, join) or nearest_on_outline(placed.contours, join)[0] <= REACHED:
        return
    discs = inked_discs(placed.contours, join, SEARCH, step=AS_WIDE)
    if not discs:
        raise ValueError(f"no ink within {SEARCH} units of the join {join} to bridge it to")
    widest = min(MAX_WIDTH / 2, max(r for r, _ in discs))
    room = join[0] if inward > 0 else placed.row[0] - join[0]
    end_x = join[0] - inward * min(PAST_JOIN, max(room, 0.0))
    foot = join[1] - FOOT_RAISE
    # The nearest ink as wide, a drop counting more than a run across: the
    # stroke runs on from the neighbour's with little bend.
    _, centre = min(((r, c) for r, c in discs if r >= widest - AS_WIDE),
                    key=lambda d: math.hypot(d[1][0] - end_x, DROP_WEIGHT * (d[1][1] - foot + widest)))
    # Within the grid's step of there, the widest disc to a unit.
    radius, centre = max(inked_discs(placed.contours, centre, AS_WIDE, step=1.0))
    radius = min(radius, MAX_WIDTH / 2)
    start = (end_x, foot - radius)
    level = LEVEL_SHARE * abs(centre[0] - start[0])
    arrive = tuple(c - ARRIVE_SHARE * (c - s) for c, s in zip(centre, start))
    points = clipped_at_x(pen_stroke(start, (start[0] + inward * level, start[1]), arrive, centre, radius),
                          end_x, inward)
    stroke = (points[0], [('L', p) for p in points[1:]])
    placed.contours = placed.contours + [same_turn(stroke, placed.contours)]


def reach_given_joins(placed, kind):
    """Bridges every join of a given letter that its drawing ends short of."""
    for join, inward in given_joins(placed.row, kind):
        bridge(placed, join, inward)
