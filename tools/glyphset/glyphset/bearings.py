"""Side bearings of the designed forms that end a word on either side.

Composition parts two words by a fixed step: from the left edge of a word's
last letter (a final or isolated form) to the exit point of the next word's
first letter (an initial or isolated form), and for a word of one letter
from its entry point. Forms whose box and join points hug their ink leave
only that step between the inks, where the font leaves its space and the two
glyphs' side bearings. So those forms carry the bearings that the font gives
the same glyph: a final form's box grows on its left, since a word's extent
is measured from that edge; an initial form's exit and an isolated form's
entry stand to the right of the box, and an isolated form's exit to its left,
so that the boxes, which the mark formulas measure from, stay as they are.
The ink and the joins between letters do not move.
"""

from .geometry import bounds, map_points

def font_bearings(font, name):
    """(left, right): how far the glyph's ink stands inside its advance on
    each side (font units); 0 where the ink reaches past it."""
    x0, _, x1, _ = bounds(font.contours(name))
    advance = font.tt["hmtx"][name][0]
    return max(0.0, x0), max(0.0, advance - x1)


def widen(placed, kind, left, right):
    """Gives placed (in place) a left and a right bearing where its kind takes
    them (see the module's note)."""
    W, H, edx, edy, ex, ey = placed.row
    if kind == "e":
        placed.contours = map_points(placed.contours, lambda p: (p[0] + left, p[1]))
        placed.row = [W + left, H, edx - left, edy, ex + left, ey]
    elif kind == "a":
        placed.row = [W, H, -(W + right), edy, -left, ey]
    elif kind == "s":
        placed.row = [W, H, edx, edy, W + right, ey]


def add_side_bearings(font, natural, placed, kinds, whole_numbered):
    """Gives every final, isolated and initial form in kinds (id -> position
    class), drawn from the font's glyph natural[id], the font's bearings."""
    for i, kind in kinds.items():
        if kind not in "aes" or i not in natural:
            continue
        left, right = font_bearings(font, natural[i])
        if whole_numbered(kind):
            left, right = round(left), round(right)
        widen(placed[i], kind, left, right)
