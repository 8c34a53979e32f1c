"""The committed glyph set where a letter whose row is given meets the letters
beside it: the ink runs from one letter into the other as wide as the two
inks it joins, with no neck, and its outline bends round the join without a
corner standing out (a lump, or the end of a stroke showing past the ink it
meets). Needs no font. Run with:
cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import join_measures  # noqa: E402
from glyphset import build, joins, kashida  # noqa: E402
from glyphset.geometry import polygon  # noqa: E402

# The joins of the given letters that composition makes (right letter's id,
# left letter's id: the right one's entry on the left one's exit): those of
# الله صحبت منت محنت, every one the tuning corpus makes, and the final be
# after tah (حطب, طب), which the corpus lacks.
PAIRS = [
    (1815, 1816), (1816, 1817), (892, 719), (1826, 719), (719, 325),
    (1635, 325), (1254, 325), (1153, 325), (1493, 325), (755, 325), (1826, 325), (1060, 325), (653, 325),
    (1400, 325), (719, 720), (719, 741), (719, 713), (719, 745), (974, 719), (1493, 719), (1527, 719),
    (1400, 719), (1400, 301), (1400, 350), (1400, 401), (1296, 314), (1652, 314),
]
# Design units: how far from the join each letter's ink is looked at. The
# stroke from a given join runs up to 115 units to its letter's ink.
REACH = 130
# The narrowest place between the two inks, as a share of the narrower of the
# widest ink each letter has near the join.
LEAST_PASSAGE = 0.8
# The joins that keep a narrower passage, and the passage they keep at least
# (design units). The initial be before alef (sbe_alef_01) meets what follows
# at the top of its stroke, its ink hanging some 150 units below the join;
# every other letter before the final be (ebe01) meets it at the foot of its
# stroke, so the final be's stroke stands above the join, on the foot, and
# touches the hanging stroke only along its rounded top corner: 50 units
# where 84 (0.8 of the narrower widest ink, 106) are asked. Ink of the final
# be below the join would stand out under every other letter's foot.
NARROW_JOINS = {(1400, 325): 49.0}
# Degrees that the outline may bend round the ink over 4 units of its length
# within TURN_RADIUS of the join: the font's own joins bend by at most 7.
MAX_TURN = 30.0
TURN_RADIUS = 60


class JoinStrokes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.outlines = join_measures.committed_outlines()
        cls.rows = join_measures.committed_rows()
        cls.stems = build.read_row_stems(join_measures.ROOT)

    def pairs(self):
        """(name of the pair, its ids, the pair) for each of PAIRS."""
        return [(f"{self.stems[right]} {self.stems[left]}", (right, left),
                 join_measures.Pair.composed(right, left, self.outlines, self.rows, self.stems)) for right, left in PAIRS]

    def test_the_ink_is_as_wide_as_both_letters_through_the_join(self):
        for name, ids, pair in self.pairs():
            with self.subTest(name):
                ink = join_measures.JoinInk(pair, REACH)
                least = NARROW_JOINS.get(ids, LEAST_PASSAGE * min(ink.right_width, ink.left_width))
                self.assertGreaterEqual(ink.passage, least,
                                        f"widest ink: right {ink.right_width:.0f}, left {ink.left_width:.0f}")

    def test_the_outline_bends_round_the_join_without_a_corner(self):
        for name, _, pair in self.pairs():
            with self.subTest(name):
                self.assertLessEqual(join_measures.sharpest_convex_turn(pair.right + pair.left, pair.join,
                                                                        TURN_RADIUS), MAX_TURN)

    def test_every_given_join_is_measured(self):
        rows, _ = build.read_fixed(join_measures.ROOT)
        measured = {(right, "entry") for right, _ in PAIRS} | {(left, "exit") for _, left in PAIRS}
        for i, (text, _) in rows.items():
            if kashida.is_form(self.stems[i]):
                continue  # its stroke to the tip is the kashida's (the kashida sheets)
            for _, inward in joins.given_joins([float(v) for v in text], build.kind_of(self.stems[i])):
                side = "entry" if inward > 0 else "exit"
                self.assertIn((i, side), measured, f"{self.stems[i]} {side}")


class Measures(unittest.TestCase):
    """The measures on bars meeting end to end at (100, 100)."""

    LEFT = [polygon([(0.0, 40.0), (100.0, 40.0), (100.0, 100.0), (0.0, 100.0)])]

    @staticmethod
    def quad(x0, x1, left_top, right_top, bottom=100.0):
        return [polygon([(x0, left_top), (x1, right_top), (x1, bottom), (x0, bottom)])]

    def test_the_narrowest_passage_between_the_two(self):
        for name, right, share in (("as wide", self.quad(98.0, 220.0, 40.0, 40.0), 1.0),
                                   ("a neck", self.quad(150.0, 220.0, 40.0, 40.0) + self.quad(98.0, 152.0, 80.0, 80.0),
                                    1 / 3)):
            with self.subTest(name):
                ink = join_measures.JoinInk(join_measures.Pair((100.0, 100.0), right, self.LEFT), 100)
                self.assertAlmostEqual(ink.passage / min(ink.right_width, ink.left_width), share, delta=0.1)

    def test_a_corner_that_stands_out(self):
        for name, right, turn in (("flush", self.quad(98.0, 220.0, 40.0, 40.0), 0.0),
                                  # Its top leaves the bar's corner; below, it reaches back under the bar.
                                  ("tapering", [polygon([(100.0, 40.0), (220.0, 60.0), (220.0, 100.0), (98.0, 100.0),
                                                         (98.0, 60.0)])], 9.3),
                                  ("lower", self.quad(98.0, 220.0, 50.0, 50.0, bottom=110.0), 90.0),
                                  ("thinner", self.quad(98.0, 220.0, 60.0, 60.0), 90.0)):
            with self.subTest(name):
                measured = join_measures.sharpest_convex_turn(right + self.LEFT, (100.0, 100.0), 70)
                self.assertAlmostEqual(measured, turn, delta=2.0)


if __name__ == "__main__":
    unittest.main()
