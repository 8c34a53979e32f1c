"""The box fit of marked letters: solve_side against a brute-force search, and
fit_mark_box on a square drawing whose codes take different shares of its
width. Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glyphset import marks  # noqa: E402
from glyphset.build import Placed  # noqa: E402


def cost_of(a, b, rows, low, high, held_low):
    """The marks' weighted distances plus the edges' pulls, on arrays."""
    pull_low = marks.HELD_PULL if held_low else marks.PULL
    cost = (pull_low * (a - low)) ** 2 + (marks.PULL * (b - high)) ** 2
    for c, target, g in rows:
        cost = cost + g * g * np.abs(a + c * (b - a) - target)
    return cost


def brute_force(rows, low, high, held_low, max_low, min_high, max_side):
    """The least cost over a half-unit grid of feasible edges."""
    a, b = np.meshgrid(np.arange(-400.0, max_low + 0.25, 0.5), np.arange(min_high, 700.25, 0.5))
    cost = cost_of(a, b, rows, low, high, held_low)
    feasible = b - a >= marks.MIN_SIDE
    if max_side is not None:
        feasible &= b - a <= max_side
    return float(cost[feasible].min())


class SolveSide(unittest.TestCase):
    # rows, low, high, held_low, max_low, min_high, max_side
    CASES = {
        "free optimum inside the bounds": ([(0.5, 40.0, 1.0), (1.0, 90.0, 1.0)], 0, 100, False, 0.0, 100.0, None),
        "the low edge on its bound": ([(0.0, 30.0, 1.0)], 0, 100, False, 0.0, 100.0, None),
        "the high edge on its bound": ([(1.0, 60.0, 1.0)], 0, 100, False, 0.0, 100.0, None),
        "both edges on their bounds": ([(0.0, 30.0, 1.0), (1.0, 60.0, 1.0)], 0, 100, False, 0.0, 100.0, None),
        "two shares that disagree, width bound": ([(0.5, 110.0, 1.0), (0.9, 90.0, 1.0)], 0, 100, False, 0.0, 100.0, 150.0),
        "a held low edge": ([(0.25, -60.0, 1.0)], 0, 100, True, 0.0, 100.0, None),
        "the smallest side": ([(0.0, 50.0, 1.0), (1.0, 45.0, 1.0)], 0, 100, False, 80.0, 20.0, None),
        "rare weight against a common code": ([(0.3, -80.0, 0.1), (0.5, 70.0, 1.0)], 0, 100, False, 0.0, 100.0, 150.0),
        "marks of one edge that disagree": ([(0.0, -30.0, 3.0 ** 0.5), (0.0, -90.0, 1.0), (1.0, 120.0, 1.0)],
                                            0, 100, False, 0.0, 100.0, None),
    }
    # The reweighted least squares come within this share of the best cost.
    NEAR_BEST = 0.01

    def test_matches_a_brute_force_search(self):
        for name, (rows, low, high, held, max_low, min_high, max_side) in self.CASES.items():
            with self.subTest(name):
                a, b, cost = marks.solve_side(rows, low, high, held, max_low, min_high, max_side)
                self.assertLessEqual(a, max_low + 1e-6)
                self.assertGreaterEqual(b, min_high - 1e-6)
                self.assertGreaterEqual(b - a, marks.MIN_SIDE - 1e-6)
                if max_side is not None:
                    self.assertLessEqual(b - a, max_side + 1e-6)
                self.assertAlmostEqual(cost, cost_of(a, b, rows, low, high, held), places=6)
                # The grid holds only feasible points: none may do much better.
                best = brute_force(rows, low, high, held, max_low, min_high, max_side)
                self.assertLessEqual(cost, best * (1 + self.NEAR_BEST) + 1e-6)

    def test_the_marks_weighing_most_land_exactly(self):
        # Three uses of one code want the top edge 30 units up, one of
        # another 90: the three land, where least squares would leave all
        # four off (at 45).
        a, _, _ = marks.solve_side([(0.0, -30.0, 3.0 ** 0.5), (0.0, -90.0, 1.0)], 0, 100, False, 0.0, 100.0)
        self.assertAlmostEqual(a, -30.0, delta=0.5)


def square_letter(side=100.0):
    contours = [((0.0, 0.0), [('L', (side, 0.0)), ('L', (side, side)), ('L', (0.0, side))])]
    return Placed(contours, [side, side, -side, -side, 0.0, 0.0], 0)


# Codes measured from the left edge by two shares of the width (marks of no
# size, so a mark's centre is its formula), all standing on the top edge; the
# hamza is a rare code, which weighs less.
HAMZA = "\u0626"
SHARE = {"a": 0.5, "c": 0.5, "b": 0.9, HAMZA: 0.9}
TABLE = [(["a", "c"], 1, [(1.0, "W", 0.5)], [], "MarkKindDotAbove"),
         (["b", HAMZA], 2, [(1.0, "W", 0.9)], [], "MarkKindDotAbove")]
MARK_BOXES = {1: (0.0, 0.0, 0.0, 0.0), 2: (0.0, 0.0, 0.0, 0.0)}


def once(offsets):
    """fit_mark_box's targets: each code's offset written once."""
    return {c: [(offset, 1)] for c, offset in offsets.items()}


def errors(placed, offsets):
    """code -> how far its mark lands from the font's, along x."""
    x0, _, x1, _ = marks.bounds(placed.contours)
    return {c: abs(SHARE[c] * placed.row[0] - (x0 + x1) / 2 - dx) for c, (dx, _) in offsets.items()}


class FitMarkBox(unittest.TestCase):
    def test_codes_of_different_shares_are_fitted_together_within_the_growth(self):
        # a and c want the box's centre on the ink's, as drawn; b wants its
        # 0.9 point 250 right of it, which a box 2.4 times the drawing's
        # width would meet.
        placed = square_letter()
        offsets = {"a": (0.0, -50.0), "c": (0.0, -50.0), "b": (250.0, -50.0)}
        self.assertTrue(marks.fit_mark_box(placed, "s", once(offsets), TABLE, MARK_BOXES))
        self.assertAlmostEqual(placed.row[0], marks.MAX_WIDTH_GROWTH * 100.0, delta=0.5)
        # Fitting the share that weighs most alone would leave b 210 off;
        # within the bound it comes 20 nearer, while a and c, which weigh
        # more, stay where the font puts them.
        found = errors(placed, offsets)
        self.assertAlmostEqual(found["a"], 0.0, delta=1.0)
        self.assertAlmostEqual(found["c"], 0.0, delta=1.0)
        self.assertAlmostEqual(found["b"], 190.0, delta=1.0)

    def test_the_share_weighing_most_grows_as_far_as_it_needs_alone(self):
        # a and c want the centre 60 right (a box 2.2 times the drawing's
        # width); the rare hamza wants a narrower one, and may not hold
        # them back to the growth bound.
        placed = square_letter()
        offsets = {"a": (60.0, -50.0), "c": (60.0, -50.0), HAMZA: (-40.0, -50.0)}
        self.assertTrue(marks.fit_mark_box(placed, "s", once(offsets), TABLE, MARK_BOXES))
        self.assertGreater(placed.row[0], marks.MAX_WIDTH_GROWTH * 100.0)
        self.assertLessEqual(placed.row[0], 220.0 + 1e-6)
        found = errors(placed, offsets)
        self.assertLess(found["a"], 5.0)
        self.assertLess(found["c"], 5.0)

    def test_one_share_grows_as_far_as_its_marks_need(self):
        placed = square_letter()
        offsets = {"a": (60.0, -50.0)}
        self.assertTrue(marks.fit_mark_box(placed, "s", once(offsets), TABLE, MARK_BOXES))
        self.assertAlmostEqual(errors(placed, offsets)["a"], 0.0, delta=0.5)
        self.assertGreater(placed.row[0], marks.MAX_WIDTH_GROWTH * 100.0)

    def test_the_drawing_and_its_joins_stay_where_they_are(self):
        def entry_on_drawing(p):
            # the entry point (box coordinates -entryDx, -entryDy) from the ink's corner
            x0, y0, _, _ = marks.bounds(p.contours)
            return -p.row[2] - x0, -p.row[3] - y0

        placed = square_letter()
        before, entry = marks.bounds(placed.contours), entry_on_drawing(placed)
        marks.fit_mark_box(placed, "s", once({"a": (60.0, -50.0), "b": (50.0, -50.0)}), TABLE, MARK_BOXES)
        after = marks.bounds(placed.contours)
        for moved, kept in zip(entry_on_drawing(placed), entry):
            self.assertAlmostEqual(moved, kept, places=6)
        self.assertAlmostEqual(after[2] - after[0], before[2] - before[0], places=6)
        self.assertAlmostEqual(after[3] - after[1], before[3] - before[1], places=6)


class CorpusTargets(unittest.TestCase):
    def test_written_codes_follow_the_corpus_and_others_the_drawing(self):
        drawn = {7: {"b": (0.0, 300.0), "n": (0.0, -300.0), "y": (0.0, 350.0)}, 8: {"n": (0.0, -280.0)}}
        used = {(7, "bx", 0): (3, {"b": (10.0, 310.0)}), (7, "by", 0): (1, {"b": (0.0, 500.0)}),
                (7, "yz", 0): (2, {})}  # the font marks no y in yz
        targets, uses = marks.corpus_targets(drawn, used)
        self.assertEqual(targets[7], {"b": [((10.0, 310.0), 3), ((0.0, 500.0), 1)],
                                      "n": [((0.0, -300.0), marks.UNWRITTEN)], "y": [((0.0, 350.0), marks.UNWRITTEN)]})
        self.assertEqual(uses[7], [("b", (10.0, 310.0), 3), ("b", (0.0, 500.0), 1)])
        # A letter the corpus does not write keeps its drawing's targets whole.
        self.assertEqual(targets[8], {"n": [((0.0, -280.0), 1)]})

    def test_a_gaf_is_shaped_as_its_kaf_so_that_its_bar_is_found(self):
        self.assertEqual(marks.use_request("\u0627\u06AF\u0631", 1), ("\u0627\u06A9\u0631", 1, ["\u06AF"]))
        self.assertEqual(marks.use_request("\u0628\u0631", 0), ("\u0628\u0631", 0, ["\u0628"]))


if __name__ == "__main__":
    unittest.main()
