"""Picks or makes the drawing of every stem.

A Drawing holds contours in font units (y up) and the two cursive points in
the font's sense: `into` where the preceding letter (to the right) joins,
`out` where the following letter (to the left) joins.
"""

import math
import re

from . import ornaments
from .geometry import bounds, map_points, tapered_stroke, vertical_section
from .stems import Stem


class Drawing:
    def __init__(self, contours, into=None, out=None, source=""):
        self.contours = contours
        self.into = into
        self.out = out
        self.source = source

    def mapped(self, f, source_suffix=""):
        return Drawing(map_points(self.contours, f),
                       f(self.into) if self.into else None,
                       f(self.out) if self.out else None, self.source + source_suffix)


# Kashida geometry in font units (the design units of the boxes too).
KASHIDA_WIDTH = 84   # where the letter's own stroke cannot be measured
KASHIDA_TIP = 30


def stroke_at(drawing, point, inward):
    """Where the letter's stroke meets its join point: the centre and thickness
    of the outline just inside it (inward: +1 to the right, -1 to the left)."""
    section = vertical_section(drawing.contours, point[0] + 6 * inward, point[1])
    if section is None or not 20 <= section[1] - section[0] <= 140:
        return point, KASHIDA_WIDTH
    return (point[0], (section[0] + section[1]) / 2), section[1] - section[0]


def join_class(name, side):
    """The letter of a glyph's 'in' or 'out' join class ('T', 'D', 'S'), or ''."""
    m = re.search(side + r"([A-Z])", name)
    return m.group(1) if m else ""


def font_drawing(font, name):
    """The font's glyph with its cursive points. A glyph without them (the
    pieces of lam-alef) meets its neighbours as the font sets it: the letter
    before it at the end of its advance, the letter after it at its origin."""
    into, out = font.anchors.get(name, (None, None))
    return Drawing(font.contours(name), into or (font.tt["hmtx"][name][0], 0), out or (0, 0), name)


# Two glyphs of the font with ink boxes this close (font units) are one drawing
# whose variants differ only in their entry stroke and their cursive points.
SAME_INK = 2


def follow_shift(written, drawn, ink_box, entry):
    """How far a letter's join to the next letter moves (font units) so that
    the next letter, drawn as the font glyph `drawn`, stands where the font,
    which writes `written` there, puts it: by the difference of their entry
    points when the two have the same ink (ink_box(name) -> bounds), else
    not at all. entry(name) -> the glyph's entry point or None."""
    if not written or not drawn or written == drawn:
        return (0, 0)
    if any(abs(a - b) > SAME_INK for a, b in zip(ink_box(written), ink_box(drawn))):
        return (0, 0)
    into_written, into_drawn = entry(written), entry(drawn)
    if not into_written or not into_drawn:
        return (0, 0)
    return (into_drawn[0] - into_written[0], into_drawn[1] - into_written[1])


def alternates(font, natural, pos):
    """The other glyphs of the natural one's family (same letter, same form)
    that join the way it does and look different from it."""
    base = re.match(r"[A-Za-z]+?(Sep|Fin|Ini|Med)", natural)
    if not base:
        return []
    family = base.group(0)
    need_in = pos in "em"
    need_out = pos in "ms"
    found = []
    for g in font.tt.getGlyphOrder():
        if g == natural or not (g == family or g.startswith(family + ".") or g.startswith(family + "_")):
            continue
        if pos in "ms" and join_class(g, "out") != join_class(natural, "out"):
            continue
        if pos == "m" and join_class(g, "in") != join_class(natural, "in"):
            continue
        into, out = font.anchors.get(g, (None, None))
        if (need_in and not into) or (need_out and not out):
            continue
        found.append(g)
    # Alternates that differ only in their anchors would look the same.
    unique, seen = [], [font.contours(natural)]
    for g in sorted(found):
        contours = font.contours(g)
        if contours not in seen:
            seen.append(contours)
            unique.append(g)
    return unique


def smooth(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


# Per procedural variant: (stretch of the flat stroke as a share of the width,
# change of the tail depth).
VARIANT_STEPS = [(0.22, 0.0), (-0.14, 0.18), (0.42, -0.12), (-0.22, 0.0), (0.65, 0.22),
                 (0.1, -0.2), (0.9, 0.0), (-0.3, 0.25), (0.3, 0.3), (1.2, -0.1),
                 (0.55, 0.12), (-0.08, -0.25), (1.5, 0.05), (0.75, -0.3), (0.18, 0.35)]


def natural_variant(drawing, k):
    """The k-th (from 0) made variant: a longer or shorter flat stroke, a deeper
    or shallower tail; tall shapes are lengthened upright instead."""
    stretch, tail = VARIANT_STEPS[k % len(VARIANT_STEPS)]
    round_ = k // len(VARIANT_STEPS)
    # Later rounds repeat the steps with a longer stroke and the tail turned the other way.
    stretch = min(1.0, stretch * (1 + 0.3 * round_) + 0.08 * round_)
    tail = -tail if round_ % 2 else tail
    x0, y0, x1, y1 = bounds(drawing.contours)
    w, h = x1 - x0, y1 - y0
    if h > 1.6 * w:  # alef, lam, kaf stems: taller or shorter, leaning a little
        a, b = y0 + 0.3 * h, y0 + 0.7 * h
        d = max(stretch, -0.35) * 0.45 * h
        lean = 0.06 * ((k % 3) - 1)

        def f(p):
            y = p[1] + d * smooth((p[1] - a) / (b - a))
            return (p[0] + lean * (y - y0), y)
        return drawing.mapped(f, f"+v{k}")
    a, b = x0 + 0.3 * w, x0 + 0.7 * w
    d = max(stretch, -0.25) * w

    def g(p):
        x = p[0] + d * smooth((p[0] - a) / (b - a))
        y = p[1] * (1 + tail) if p[1] < 0 else p[1]
        return (x, y)
    return drawing.mapped(g, f"+v{k}")


def with_kashida_in(drawing):
    """A letter after a kashida: a short rising stroke into its entry, thin at
    the far end where the kashida arrives."""
    anchor = drawing.into or (bounds(drawing.contours)[2], 0)
    (ix, iy), width = stroke_at(drawing, anchor, -1)
    width = max(width, KASHIDA_TIP + 20)
    length, rise = 30, 8
    start = (ix + length, anchor[1] + rise)
    stroke = tapered_stroke(start, (ix + length * 0.6, iy + rise * 0.1), (ix + length * 0.3, iy - 10), (ix - 8, iy),
                            lambda t: KASHIDA_TIP + (width - KASHIDA_TIP) * t ** 0.8)
    return Drawing(drawing.contours + [stroke], start, drawing.out, drawing.source + "+aftksh")


class Drawer:
    def __init__(self, arabic, latin, defaults=(), last_forms=None, one_class_rings=()):
        self.arabic = arabic
        self.latin = latin
        self.natural = {}
        # Stems that composition gives a letter by default: drawn as the font
        # draws the letter, never as a made variant.
        self.defaults = set(defaults)
        # letter -> the stem of the final form composition gives it after any
        # letter (choice.last_letter_glyphs)
        self.last_forms = last_forms or {}
        # The rings whose forms composition gives before one class of
        # following letters only (choice.following_classes_of_forms)
        self.one_class_rings = set(one_class_rings)
        # stem -> (letter, font glyph) of the letter that ends its context
        # right after it
        self.following = {}
        self.alternates_of = {}  # (glyph name, position) -> its alternates

    def shape_letters(self, stems, contexts=None):
        """Shapes all letter stems at once, each in the context chosen for it
        (stem -> (text, index)) or in its own; remembers each one's glyph name."""
        parsed = {s: Stem(s) for s in stems if is_letter(s)}
        for s, p in parsed.items():
            p.context = (contexts or {}).get(s)
        texts = sorted({p.shaping_text() for p in parsed.values()})
        shaped = dict(zip(texts, self.arabic.shape_all([t for t, _ in texts])))
        for s, p in parsed.items():
            glyphs = shaped[p.shaping_text()]
            index = p.shaping_text()[1]
            names = [g for g, cl in glyphs if cl == index and not self.arabic.is_mark(g)]
            if not names:
                raise RuntimeError(f"{s}: no glyph for {p.shaping_text()}")
            self.natural[s] = (p, names[0])
            text = p.shaping_text()[0]
            after = [g for g, cl in glyphs if cl == index + 1 and not self.arabic.is_mark(g)]
            if index + 2 == len(text) and after:
                self.following[s] = (text[index + 1], after[0])

    def choices(self, stem, name):
        """The font glyphs that the stem's ring is drawn as when its context
        gives `name` (that glyph, then its alternates), and the stem's place
        among them: a place past their end is a made variant."""
        parsed = Stem(stem)
        key = (name, parsed.pos)
        if key not in self.alternates_of:
            self.alternates_of[key] = alternates(self.arabic, name, parsed.pos)
        choices = [name] + self.alternates_of[key]
        k = parsed.number - 1
        if stem in self.defaults and k >= len(choices):
            k = 0
        return choices, k

    def font_glyph(self, stem, name):
        """The font glyph the stem is drawn as when its context gives `name`,
        or None for a made variant."""
        choices, k = self.choices(stem, name)
        return choices[k] if k < len(choices) else None

    def letter(self, stem):
        parsed, name = self.natural[stem]
        choices, k = self.choices(stem, name)
        if k < len(choices):
            d = font_drawing(self.arabic, choices[k])
        else:
            d = natural_variant(font_drawing(self.arabic, name), k - len(choices))
        if d.out:
            dx, dy = self.follow_shift(stem)
            d = Drawing(d.contours, d.into, (d.out[0] + dx, d.out[1] + dy), d.source)
        if parsed.after == "ksh":
            d = with_kashida_in(d)
        # A letter before a kashida keeps the font's glyph here; kashida.py
        # makes its drawing from its plain form once that is in its box.
        return d

    def follow_shift(self, stem):
        """The move of the stem's join to the letter after it in its context,
        where that letter ends the context and composition gives it one
        final form (see follow_shift): the font may write that letter as a
        variant of the final form's drawing whose entry lies elsewhere (after
        the initial be and kaf it writes the final waw with its entry 31 and
        43 units from that of the waw the final form is drawn as). Only for a
        form that composition gives before that letter's class alone: the
        moved join leaves the letter's stroke, where the final meets it but
        another letter may not (the initial lam before sad, which also stands
        before a medial heh, would part from it)."""
        if self.natural[stem][0].ring not in self.one_class_rings:
            return (0, 0)
        letter, written = self.following.get(stem, (None, None))
        last = self.last_forms.get(letter)
        if last not in self.natural:
            return (0, 0)
        drawn = self.font_glyph(last, self.natural[last][1])
        return follow_shift(written, drawn, lambda name: bounds(self.arabic.contours(name)),
                            lambda name: self.arabic.anchors.get(name, (None, None))[0])

    def mark(self, stem):
        m = re.fullmatch(r"z_(\w+?)_(\d\d)", stem)
        family, k = m.group(1), int(m.group(2)) - 1
        name = {"2dot": "TwoDotsAboveNS", "2dotvert": "TwoDotsVertAboveNS",
                "3dotdown": "ThreeDotsDownAboveNS", "3dotup": "ThreeDotsUpAboveNS",
                "dot": "OneDotAboveNS"}[family]
        d = font_drawing(self.arabic, name)
        turn = math.radians([0, -12, 12, -24, 24, 0, 0][k])
        scale = [1, 0.92, 0.92, 1.05, 1.05, 0.8, 1.2][k]
        stretch = [1, 1, 1, 1, 1, 1.25, 0.85][k]
        return d.mapped(lambda p: (scale * stretch * (p[0] * math.cos(turn) - p[1] * math.sin(turn)),
                                   scale * (p[0] * math.sin(turn) + p[1] * math.cos(turn))), f"+{k}")

    SIGNS = {"0zero": "۰", "1one": "۱", "2two": "۲", "3three": "۳", "4four": "۴",
             "5five": "۵", "6six": "۶", "7seven": "۷", "8eight": "۸", "9nine": "۹",
             "question": "؟", "semicolon": "؛", "virgul": "،",
             "add": "+", "colon": ":", "dash": "-", "equal": "=", "exclamation": "!",
             "multiply": "×", "perantez_left": "(", "perantez_right": ")"}

    def sign(self, stem):
        key = stem[2:]
        if key == "hamze_alefi":
            return font_drawing(self.arabic, "HamzaAboveNS")
        ch = self.SIGNS[key]
        if ch in "۰۱۲۳۴۵۶۷۸۹":
            name = self.arabic.shape_all([ch])[0][0][0]
            return font_drawing(self.arabic, name)
        for f in (self.arabic, self.latin):
            name = f.glyph_for_char(ch)
            if name:
                return font_drawing(f, name)
        raise RuntimeError(f"{stem}: no glyph for {ch!r}")

    def drawing(self, stem):
        if stem == "enter":
            return Drawing(ornaments.line_break(), source="line break")
        if stem.startswith("symb_"):
            return Drawing(ornaments.palette(int(stem[5:])), source="ornament")
        if re.fullmatch(r"z_\w+_\d\d", stem):
            return self.mark(stem)
        if stem.startswith("z_"):
            return self.sign(stem)
        return self.letter(stem)


def is_letter(stem):
    return not (stem == "enter" or stem.startswith(("symb_", "z_")))
