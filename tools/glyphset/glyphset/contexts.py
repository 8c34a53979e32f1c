"""The contexts that letter stems are shaped in, chosen from running text.

Composition picks one glyph id for a letter in places where the font writes
different glyphs (the initial lam 1589 before a final mim, which the font
writes one way in لم and another before a medial mim). A stem's own context
(Stem.own_shaping_text) is made from its name alone; contexts.txt names, per
glyph id that the tuning corpus shows, the context whose shaping gives its
drawing instead: of the places in the corpus where composition picks the id,
the one whose drawing is likest, summed over those places, to the glyphs
the font writes there (a place that needs that very glyph counts whole,
another by the ink the two glyphs share, see Likeness), when that beats the
stem's own context (a tie keeps its own). Counting whole matches alone would
draw the final reh 532 as after mim, which 29 places need, over the way
after kaf, which 27 need and which is near the way after be that 28 more need.
The other stems of its ring, its variants, are shaped there too, and so stay
the font's alternates of the chosen glyph.

A chosen context keeps what the stem names: its letter (a corpus word's
sheen is shaped as the seen of the sin stems; the font draws the dots as
marks) and its position, and the class (engine/GlyphChoiceTables.inc) of the
letter after it: a stem named before alef stays a form before alef. Stems
that other parts of the generator make or place by rules of their own keep
their own contexts (see movable()), and so do the ids of KEEP_OWN.
"""

import collections
import os
import re

import numpy

from .drawings import is_letter
from .geometry import filled_cells
from .stems import Stem

CONTEXTS = os.path.join("tools", "glyphset", "contexts.txt")
HEADER = """\
# The context each glyph id's drawing is shaped in, chosen from the tuning
# corpus (tools/fidelity/corpus.txt) by: {command}
# (glyphset/contexts.py says how). One line per glyph id that the corpus shows
# and whose context may move: id, stem, context, index of the letter in it,
# the font glyph the id is drawn as from there, how many letters of the corpus
# that the id serves need that glyph, and how many it serves. Ids not named
# here, save the variants of a ring whose first id is, keep their own contexts.
"""


# Ids that keep their own contexts although the corpus would move them: the
# move would take words of the corpus that the font writes as the own context
# does below the floor of the fidelity test (tools/fidelity/CMakeLists.txt).
KEEP_OWN = {
    # the initial hah family before a tooth, moved to its form before be,
    # would take چه (before a final heh) below
    1493,
    # the initial lam before sad, moved to its form before sad, would take
    # لها and لمؤ (before a medial heh and mim) below
    1597,
}


def movable(glyph, stem, fixed_ids, identical_ids):
    """Whether the stem may be shaped in a context other than its own. Not:
    the lam-alef and allah, rahman and mohammad pieces (their own texts
    name their neighbours), the forms before and after a kashida (kashida.py
    draws those from their plain forms) and after a medial heh, the given
    rows (their drawings are fitted to given boxes) and the identical pairs
    (one drawing, stretched, serves both)."""
    if not is_letter(stem) or glyph in fixed_ids or glyph in identical_ids:
        return False
    parsed = Stem(stem)
    return (parsed.special is None and "la" not in stem.split("_") and not parsed.before_kashida
            and parsed.after is None)


def position(text, index):
    if len(text) == 1:
        return "a"
    return "s" if index == 0 else "e" if index == len(text) - 1 else "m"


def following_class(text, index, last, inner):
    """The class of the letter after text[index] (None at the word's end)."""
    if index + 1 >= len(text):
        return None
    return (last if index + 2 == len(text) else inner).get(text[index + 1])


def named_classes(parsed, last, inner):
    """The classes of following letters that the stem names: its following
    letter's as its own text sets it, and as a last letter too when the text
    adds a letter after it only so that it is not a final form."""
    if parsed.pos not in "ms":
        return {None}
    after, added = parsed.following_text()
    classes = {(inner if len(after) > 1 else last).get(after[0])}
    if added:
        classes.add(last.get(after[0]))
    return classes - {None}


def keeps_stem(parsed, context, classes, last, inner):
    text, index = context
    return (text[index] == parsed.drawn_letter and position(text, index) == parsed.pos
            and (parsed.pos not in "ms" or following_class(text, index, last, inner) in classes))


def choose(places, own, font_glyph, drawn_as, allowed, likeness):
    """The context of one glyph id. places: the contexts (text, index) where
    composition picks it, each with the stem's letter in place; own: its
    own context; font_glyph(context): the font's glyph there; drawn_as(name):
    the font glyph the id is drawn as when its context gives `name` (None for
    a made variant); allowed(context): whether the context keeps what the
    stem names; likeness(a, b): how alike two font glyphs look, 1 for the
    same. Picks the context whose drawing is likest, summed over the places,
    to the glyphs the font writes there. Returns (context, glyph drawn, how
    many places need that very glyph)."""
    needed = collections.Counter(font_glyph(c) for c in places)

    def merit(context):
        drawn = drawn_as(font_glyph(context))
        if drawn is None:
            return drawn, 0.0, 0
        return drawn, sum(n * likeness(drawn, g) for g, n in needed.items() if g), needed[drawn]
    best = (own,) + merit(own)
    counts = collections.Counter(places)
    # The commonest context first, then the shortest: the first of the best wins.
    for c in sorted(counts, key=lambda c: (-counts[c], len(c[0]), c)):
        if allowed(c) and merit(c)[1] > best[2] + 1e-9:
            best = (c,) + merit(c)
    context, drawn, _, served = best
    return context, drawn, served


class Likeness:
    """How alike two glyphs of the font look where they stand in a word: the
    share of ink they have in common (intersection over union) when laid on
    each other by the join that places the letter in its word (the join
    with the letter before it, or for an initial form the join with the
    letter after it), give or take a few units."""

    CELL = 12  # font units
    SEARCH = 2  # cells each way around the join

    def __init__(self, font, pos):
        self.font = font
        self.pos = pos
        self.grids = {}
        self.known = {}

    def grid(self, name):
        if name not in self.grids:
            cells = numpy.array(sorted(filled_cells(self.font.contours(name), self.CELL)) or [(0, 0)])
            into, out = self.font.anchors.get(name, (None, None))
            join = out if self.pos == "s" else into
            origin = numpy.array(join) / self.CELL if join else cells.mean(axis=0)
            self.grids[name] = cells - numpy.round(origin).astype(int)
        return self.grids[name]

    def __call__(self, a, b):
        if a == b:
            return 1.0
        key = tuple(sorted((a, b)))
        if key not in self.known:
            ga, gb = self.grid(a), self.grid(b)
            reach = numpy.abs(numpy.concatenate([ga, gb])).max() + self.SEARCH + 1
            size = 2 * reach + 1
            pa = numpy.zeros((size, size), bool)
            pa[ga[:, 1] + reach, ga[:, 0] + reach] = True
            best = 0
            for dy in range(-self.SEARCH, self.SEARCH + 1):
                for dx in range(-self.SEARCH, self.SEARCH + 1):
                    best = max(best, int(pa[gb[:, 1] + reach + dy, gb[:, 0] + reach + dx].sum()))
            self.known[key] = best / (len(ga) + len(gb) - best)
        return self.known[key]


def read_letters(path):
    """kv_fidelity --letters output: (glyph id, word, index) per letter."""
    letters = []
    with open(path, encoding="utf-8") as f:
        header = f.readline().split()
        if header != ["glyph", "word", "index"]:
            raise ValueError(f"{path}: not a letter list of kv_fidelity --letters")
        for n, line in enumerate(f, 2):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3:
                raise ValueError(f"{path}:{n}: expected glyph, word and index")
            letters.append((int(fields[0]), fields[1], int(fields[2])))
    return letters


def lines_of(letters, row_stems, may_move, font, drawer, classes_of):
    """The lines of contexts.txt from the corpus letters: (id, stem, text,
    index, glyph drawn, letters served, letters)."""
    last, inner = classes_of
    places = collections.defaultdict(list)
    for glyph, word, index in letters:
        stem = row_stems.get(glyph)
        if stem and may_move(glyph, stem):
            letter = Stem(stem).drawn_letter
            places[glyph].append((word[:index] + letter + word[index + 1:], index))
    parsed = {g: Stem(row_stems[g]) for g in places}
    texts = sorted({c for cs in places.values() for c in cs} | {p.own_shaping_text() for p in parsed.values()})
    shaped = dict(zip(texts, font.shape_all([t for t, _ in texts])))

    def font_glyph(context):
        names = [g for g, cl in shaped[context] if cl == context[1] and not font.is_mark(g)]
        return names[0] if names else None

    likeness = {pos: Likeness(font, pos) for pos in "asme"}
    lines = []
    for glyph in sorted(places):
        p = parsed[glyph]
        stem = row_stems[glyph]
        classes = named_classes(p, last, inner)
        context, drawn, served = choose(
            places[glyph], p.own_shaping_text(), font_glyph,
            lambda name: drawer.font_glyph(stem, name) if name else None,
            lambda c: glyph not in KEEP_OWN and keeps_stem(p, c, classes, last, inner), likeness[p.pos])
        lines.append((glyph, stem, context[0], context[1], drawn, served, len(places[glyph])))
    return lines


def text_of(lines, command):
    out = [HEADER.format(command=command)]
    out += [" ".join(str(v) for v in line) + "\n" for line in lines]
    return "".join(out)


def read(root):
    """id -> (stem, text, index, glyph drawn) from contexts.txt; empty when
    there is none."""
    path = os.path.join(root, CONTEXTS)
    if not os.path.exists(path):
        return {}
    result = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split()
            if len(fields) != 7 or not re.fullmatch(r"\d+", fields[0] + fields[3]):
                raise ValueError(f"{CONTEXTS}:{n}: expected id, stem, context, index, glyph, served, letters")
            result[int(fields[0])] = (fields[1], fields[2], int(fields[3]), fields[4])
    return result


def stem_contexts(chosen, row_stems, may_move):
    """stem -> (text, index) for every stem shaped in a chosen context: those
    named, and the other stems of a ring whose first stem is named, each
    when may_move(id, stem)."""
    first_of_ring = {}
    for stem in row_stems.values():
        if is_letter(stem) and Stem(stem).number == 1:
            first_of_ring[Stem(stem).ring] = stem
    by_stem = {}
    for glyph, (stem, text, index, _) in chosen.items():
        if row_stems.get(glyph) != stem or not may_move(glyph, stem):
            raise ValueError(f"{CONTEXTS}: {glyph} is {row_stems.get(glyph)}, not a movable {stem}: remake it")
        by_stem[stem] = (text, index)
    result = dict(by_stem)
    for glyph, stem in row_stems.items():
        if stem not in result and may_move(glyph, stem):
            first = first_of_ring.get(Stem(stem).ring)
            if first in by_stem:
                result[stem] = by_stem[first]
    return result
