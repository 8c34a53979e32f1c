"""The boxes of the dot mark glyphs that the mark formulas place and whose
rows are not given, and where the dots' ink stands in them (in the given
dot's box too), chosen so that the marks land nearest the font's over the
places where composition puts them.

The mark formulas (engine/MarkTables.inc) give letters that share one box
different multiples of the mark's box (a medial tooth's two dots above at
y - 2.5 mh, its dot above at y - 3 mh), so the mark boxes decide how far the
letter boxes fitted for them (marks.fit_mark_box) can serve every code. Each
candidate is judged by refitting every letter box that the tuning corpus uses
and summing its marks' distances from the font's, each counted as often as
the corpus (mark_uses.txt) has it and at most CAP: a dot further off than its
own size has lost all its ink's overlap. Letters whose rows are given keep
their boxes; the mark glyph's box and ink move their marks directly.
"""

import os

from . import marks

USES = os.path.join("tools", "glyphset", "mark_uses.txt")
CAP = 200.0  # design units: the two-dot mark's ink height, about
# A box side lies within these shares of its ink's side, and the ink stands
# out of no side by more than OVERHANG of that side: the box is the mark's hit
# area in the editor.
SIDE_SHARES = (0.75, 1.25)
OVERHANG = 0.25
STEPS = (32, 16, 8, 4, 2, 1)  # design units, coarse to fine


def uses_text(letters, serves, header):
    """The text of mark_uses.txt from kv_fidelity's letter list: per letter
    glyph id, word and index whose code serves(glyph, code) names, how often
    the corpus has it."""
    counts = {}
    for glyph, word, index in letters:
        if serves(glyph, word[index]):
            counts[(glyph, word, index)] = counts.get((glyph, word, index), 0) + 1
    return header + "".join(f"{g} {w} {k} {n}\n" for (g, w, k), n in sorted(counts.items()))


def read_uses(root):
    """(letter glyph id, word, index of the letter) -> how often the tuning
    corpus has it."""
    uses = {}
    with open(os.path.join(root, USES), encoding="utf-8") as f:
        for line in f:
            fields = line.split("#")[0].split()
            if fields:
                uses[(int(fields[0]), fields[1], int(fields[2]))] = int(fields[3])
    return uses


class Problem:
    """The letters whose marks a choice of dot mark boxes moves.

    letters: id -> (placed, kind, table, targets, given); targets as
    marks.fit_mark_box takes them, fitted when not given. uses: id -> the
    corpus's uses of its marks, [(code, the font's offset, count)]. start: dot
    mark glyph -> (mw, mh, ink centre x, ink centre y) to search from; kept:
    the same of the other mark glyphs, which stay; fixed_sizes: dot mark
    glyph -> (mw, mh) of a given row, whose ink alone moves; inks: dot mark
    glyph -> (width, height) of its ink; copy copies a placed letter."""

    def __init__(self, letters, uses, start, kept, fixed_sizes, inks, copy):
        # Per letter that the corpus uses: the mark glyphs its formulas place
        # for the codes it is fitted to and the codes it is used for.
        self.uses_of = {i: u for i, u in uses.items() if i in letters}
        self.glyphs_of = {}
        for i, used in self.uses_of.items():
            table = letters[i][2]
            codes = set(letters[i][3]) | {c for c, _, _ in used}
            self.glyphs_of[i] = sorted({g for cs, g, _, _, _ in table for c in cs if c in codes})
        self.letters = {i: letters[i] for i in self.uses_of}
        self.start, self.kept, self.fixed_sizes, self.inks, self.copy = start, kept, fixed_sizes, inks, copy
        self.cache = {}

    def errors(self, i, boxes):
        """The distances of letter i's used marks from the font's, with their counts."""
        key = (i,) + tuple(boxes[g] for g in self.glyphs_of[i])
        if key not in self.cache:
            placed, kind, table, targets, given = self.letters[i]
            if not given:
                placed = self.copy(placed)
                marks.fit_mark_box(placed, kind, targets, table, boxes)
            self.cache[key] = [(marks.mark_error(placed, table, c, offset, boxes), n)
                               for c, offset, n in self.uses_of[i]]
        return self.cache[key]

    def boxes(self, params):
        """mark glyph -> (mw, mh, ink centre x, ink centre y) of every mark
        glyph, from the dots' (mw, mh, ink centre's offset from the box's
        centre in x and y)."""
        return {**self.kept, **{g: (mw, mh, mw / 2 + ox, mh / 2 + oy) for g, (mw, mh, ox, oy) in params.items()}}

    def cost(self, boxes):
        return sum(min(d, CAP) * n for i in self.letters for d, n in self.errors(i, boxes))

    def feasible(self, g, params):
        mw, mh, ox, oy = params
        iw, ih = self.inks[g]
        if g in self.fixed_sizes:
            if (mw, mh) != self.fixed_sizes[g]:
                return False
        elif not (SIDE_SHARES[0] * iw <= mw <= SIDE_SHARES[1] * iw
                  and SIDE_SHARES[0] * ih <= mh <= SIDE_SHARES[1] * ih):
            return False
        return iw / 2 + abs(ox) - mw / 2 <= OVERHANG * mw + 1e-9 and ih / 2 + abs(oy) - mh / 2 <= OVERHANG * mh + 1e-9


def choose(problem):
    """dot mark glyph -> (mw, mh, ox, oy): a coordinate descent from the start,
    each parameter in turn stepped while the cost falls, coarse steps first."""
    params = {g: (mw, mh, cx - mw / 2, cy - mh / 2) for g, (mw, mh, cx, cy) in problem.start.items()}
    best = problem.cost(problem.boxes(params))
    for step in STEPS:
        improved = True
        while improved:
            improved = False
            for g in sorted(params):
                for k in range(2 if g in problem.fixed_sizes else 0, 4):
                    for s in (step, -step):
                        while True:
                            p = list(params[g])
                            p[k] += s
                            if not problem.feasible(g, p):
                                break
                            trial = {**params, g: tuple(p)}
                            c = problem.cost(problem.boxes(trial))
                            if c >= best - 1e-6:
                                break
                            best, params, improved = c, trial, True
    return params

