"""The kashida forms: a letter before a kashida drawn as that letter with a
stretched join.

A kashida form (a stem whose following word is "ksh") is the drawing of the
plain form that the joining toggle gives back for it (engine/
JoiningToggleTables.cpp, the form before an upright letter), as placed in
its box, with a stroke from its join with the next letter leftwards to a
tip, where the next letter now joins. The variants of a form differ only in
the stroke's length, longer with each variant number. The toggle gives one
kashida form for several plain forms (engine/JoiningToggleTables.cpp, the
join-made table), some wider than the one it is drawn from: the stroke is
long enough that the word grows by at least FIRST_LENGTH whichever of the
plain forms composition gives it replaces.

The box keeps the plain box's centre on the letter: when the toggle or the
variant cycling exchanges the two forms, a letter's mark follows the centre of
its box (engine/Relay.h), so the dots stay on the letter, and a click on the
letter finds the letter's box centre there as before. The box therefore
reaches as far right of the letter as the stroke reaches left of it.
"""

import os
import re

from . import choice
from .drawings import KASHIDA_TIP, Drawing, is_letter, stroke_at
from .geometry import bounds, map_points, same_turn, tapered_stroke
from .stems import Stem

TOGGLE_TABLES = os.path.join("engine", "JoiningToggleTables.cpp")
# Design units: how far the first variant stretches the word at least, and how
# much longer each further variant's stroke is.
FIRST_LENGTH = 300
LENGTH_STEP = 60
# The stroke keeps the letter's thickness this share of its length, then
# thins to the tip, where the next letter's entry stroke begins as thin.
FULL_SHARE = 0.55
SAG_SHARE = 0.06         # how far the stroke's middle hangs below its ends, as a share of its length
MAX_SAG = 50


def is_form(stem):
    return is_letter(stem) and Stem(stem).before_kashida


def read_table(root, name, fields):
    """The rows of one table of the toggle, each its first `fields` numbers."""
    with open(os.path.join(root, TOGGLE_TABLES), encoding="utf-8") as f:
        text = f.read()
    text = text[text.index(name):]
    text = text[:text.index("};")]
    return [tuple(int(n) for n in re.findall(r"\d+", m)[:fields])
            for m in re.findall(r"\{\d+(?:, \d+)+\},", text)]


def read_plain_forms(root):
    """(first, last, plain) per row of the join-undone table: the kashida
    forms first..last and the plain form before an upright letter."""
    return read_table(root, "kJoinUndone", 3)


def read_sources(root):
    """kashida form -> the plain forms the join-made table turns into it."""
    sources = {}
    for first, last, form in read_table(root, "kJoinMade", 3):
        sources.setdefault(form, []).extend(range(first, last + 1))
    return sources


def plain_form_of(glyph, stem, ids_of_stems, rows):
    """The plain form whose drawing the kashida form glyph is made of. A
    glyph outside the table takes its ring's (a row with no image), or, for a
    ring the toggle never reaches, the ring's form before alef, as the
    table's rows do."""
    for first, last, plain in rows:
        if first <= glyph <= last:
            return plain
    ring = Stem(stem).ring
    first_of_ring = ids_of_stems.get(f"{ring}_01")
    if first_of_ring is not None and first_of_ring != glyph:
        return plain_form_of(first_of_ring, f"{ring}_01", ids_of_stems, rows)
    before_alef = ids_of_stems.get(ring.replace("_ksh", "_alef", 1) + "_01")
    if before_alef is None:
        raise ValueError(f"{glyph} {stem}: a kashida form with no plain form in {TOGGLE_TABLES}")
    return before_alef


def drawing_sources(root, row_stems):
    """The ids of the plain forms that the kashida forms are drawn from."""
    ids_of_stems = {s: i for i, s in row_stems.items()}
    rows = read_plain_forms(root)
    return {plain_form_of(i, s, ids_of_stems, rows) for i, s in row_stems.items() if is_form(s)}


def join_stroke(contours, out, length):
    """The stroke from the letter's join `out` (box coordinates, y down)
    leftwards to its tip, thick as the letter's stroke there and thin at the
    tip, hanging a little below its ends; and the tip."""
    (_, centre), width = stroke_at(Drawing(contours), out, +1)
    width = max(width, KASHIDA_TIP + 20)
    tip = (out[0] - length, out[1])
    # Level at the tip, so that its ink ends on the tip's x; the belly comes
    # from the first control point alone (its offset times 4/9 at t = 1/3).
    sag = min(MAX_SAG, SAG_SHARE * length)
    stroke = tapered_stroke((out[0] + 8, centre), (out[0] - length * 0.35, centre + sag * 9 / 4),
                            (tip[0] + length * 0.3, tip[1]), tip,
                            lambda t: KASHIDA_TIP + (width - KASHIDA_TIP) * min(1.0, (1 - t) / (1 - FULL_SHARE)) ** 0.8)
    return same_turn(stroke, contours), tip


def made(plain, kind, length):
    """The kashida form of a placed plain form: its drawing, the stroke of
    `length`, and a box grown equally on opposite sides around the plain box
    to hold them. Returns (contours, row)."""
    Wp, Hp, edx, edy, ex, ey = plain.row
    out = (-edx, -edy)
    stroke, tip = join_stroke(plain.contours, out, length)
    x0, y0, x1, y1 = bounds([stroke])
    grow_x = max(0.0, -min(x0, tip[0]), x1 - Wp)
    grow_y = max(0.0, -min(y0, tip[1]), max(y1, tip[1]) - Hp)
    contours = map_points(plain.contours + [stroke], lambda p: (p[0] + grow_x, p[1] + grow_y))
    W, H = Wp + 2 * grow_x, Hp + 2 * grow_y
    exit_ = (W, 0.0) if kind == "s" else (ex + grow_x, ey + grow_y)
    return contours, [W, H, -(tip[0] + grow_x), -(tip[1] + grow_y), exit_[0], exit_[1]]


def made_in_given_box(plain, given, stem):
    """The kashida form in a given box: the plain drawing centred across the
    box and as near the given tip's height as the box allows, the stroke
    reaching the given tip. Returns the contours."""
    W, H, edx, edy = given[:4]
    tip = (-edx, -edy)
    Wp, Hp, pdx, pdy = plain.row[:4]
    dx = (W - Wp) / 2
    dy = min(max(tip[1] + pdy, 0.0), H - Hp)
    placed = map_points(plain.contours, lambda p: (p[0] + dx, p[1] + dy))
    out = (-pdx + dx, -pdy + dy)
    length = out[0] - tip[0]
    if dx < 0 or length <= 0:
        raise ValueError(f"{stem}: the given box {W} x {H} with its tip at {tip} cannot hold the plain "
                         f"letter ({Wp} x {Hp}) centred with a stroke to the tip: {dx=}, {length=}")
    stroke, reached = join_stroke(placed, out, length)
    # The stroke ends on the tip's x; its end is moved onto the tip's height.
    stroke = map_points([stroke], lambda p: (p[0], p[1] + (tip[1] - reached[1]) * (1 - (p[0] - tip[0]) / length)))[0]
    contours = placed + [stroke]
    x0, y0, x1, y1 = bounds(contours)
    if x0 < -0.05 or y0 < -0.05 or x1 > W + 0.05 or y1 > H + 0.05:
        raise ValueError(f"{stem}: the given box {W} x {H} cannot hold the letter and its stroke, "
                         f"which reach ({x0:.1f}, {y0:.1f}) to ({x1:.1f}, {y1:.1f})")
    return contours


def reach(placed, kind):
    """How far right of its join with the next letter a letter reaches: to
    its own join with the letter before (medial) or to its ink's end (initial)."""
    if kind == "m":
        return placed.row[4] + placed.row[2]
    return bounds(placed.contours)[2] + placed.row[2]


def make_forms(root, tables, placed, row_stems, given, kind_of, normalized):
    """Replaces every kashida form in placed (id -> Placed) by its drawing
    made from its plain form; tables is the text of the choice tables. Forms
    with a given row keep it. Returns id -> what the drawing was made from."""
    rows = read_plain_forms(root)
    sources = read_sources(root)
    defaults = choice.read_default_glyphs(tables)
    ids_of_stems = {s: i for i, s in row_stems.items()}
    made_from = {}
    for i, stem in sorted(row_stems.items()):
        if not is_form(stem):
            continue
        plain_id = plain_form_of(i, stem, ids_of_stems, rows)
        plain = placed[plain_id]
        kind = kind_of(stem)
        if i in given:
            text, mask = given[i]
            values = [float(v) for v in text]
            placed[i].contours = made_in_given_box(plain, values, stem)
            placed[i].row, placed[i].mask, placed[i].text = values, mask, list(text)
            made_from[i] = f"{row_stems[plain_id]} with a kashida to the given tip"
            continue
        parsed = Stem(stem)
        replaced = sources.get(ids_of_stems.get(f"{parsed.ring}_01", i), [])
        wider = [reach(placed[g], kind) - reach(plain, kind) for g in replaced if g in defaults]
        length = FIRST_LENGTH + max([0.0] + wider) + (parsed.number - 1) * LENGTH_STEP
        placed[i].contours, placed[i].row = made(plain, kind, length)
        placed[i].text = None
        placed[i] = normalized(placed[i], kind)
        made_from[i] = f"{row_stems[plain_id]} with a kashida of {length:.0f}"
    return made_from
