"""The choice of mark glyph boxes: on a given tooth whose two dots above
(y - 2.5 mh) and dot above (y - 3 mh, a given mark box) the font puts at
heights that no centred box of the two-dot ink's size meets, the search finds
the box that does, within the side and overhang bounds. Run with:
cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glyphset import markboxes, marks  # noqa: E402
from glyphset.build import Placed  # noqa: E402

CENTRE_X = [(1.0, "W", 0.5), (-1.0, "MW", 0.5)]
TABLE = [(["t"], 1, CENTRE_X, [(-1.0, "MH", 2.5)], "MarkKindTwoDotsAbove"),
         (["n"], 2, CENTRE_X, [(-1.0, "MH", 3.0)], "MarkKindDotAbove"),
         (["y"], 1, CENTRE_X, [(1.0, "H", 1.0), (1.0, "MH", 1.0)], "MarkKindTwoDotsBelow")]
SQUARE = [((0.0, 0.0), [("L", (100.0, 0.0)), ("L", (100.0, 100.0)), ("L", (0.0, 100.0))])]
INKS = {1: (200.0, 100.0), 2: (100.0, 100.0)}
START = {1: (200.0, 100.0, 100.0, 50.0), 2: (100.0, 100.0, 50.0, 50.0)}


def problem(offsets, counts, given):
    """Letter 7 with each code's offset, used as often as counts says."""
    letter = Placed(SQUARE, [100.0, 100.0, 0.0, -100.0, 100.0, 100.0], 0)
    targets = {c: [(offset, counts[c])] for c, offset in offsets.items()}
    uses = {7: [(c, offsets[c], n) for c, n in counts.items()]}
    return markboxes.Problem({7: (letter, "m", TABLE, targets, given)}, uses, START, {}, {2: (100.0, 100.0)},
                             INKS, lambda p: Placed(p.contours, list(p.row), p.mask))


def errors(prob, params):
    return {c: d for (c, _, _), (d, _) in zip(prob.uses_of[7], prob.errors(7, prob.boxes(params)))}


class ChooseMarkBoxes(unittest.TestCase):
    def test_given_letter_two_dots_meet_the_font_through_their_box(self):
        # The dot lands exactly; the two dots 10 units higher than a centred
        # box of their ink's height puts them: a box 105 high does it.
        prob = problem({"n": (0.0, -300.0), "t": (0.0, -260.0)}, {"n": 3, "t": 2}, True)
        self.assertAlmostEqual(errors(prob, {g: (mw, mh, cx - mw / 2, cy - mh / 2)
                                             for g, (mw, mh, cx, cy) in START.items()})["t"], 10.0)
        params = markboxes.choose(prob)
        self.assertEqual(params[2][:2], (100.0, 100.0), "a given mark box keeps its size")
        for code, d in errors(prob, params).items():
            self.assertLess(d, 1.0, code)

    def test_bounds_hold_where_the_font_asks_for_more(self):
        # Two dots far above: the box may not grow past its share of the ink,
        # nor the ink leave it by more than its overhang.
        prob = problem({"n": (0.0, -300.0), "t": (0.0, -900.0)}, {"n": 1, "t": 1}, True)
        mw, mh, ox, oy = markboxes.choose(prob)[1]
        lo, hi = markboxes.SIDE_SHARES
        self.assertTrue(lo * 200 <= mw <= hi * 200 and lo * 100 <= mh <= hi * 100)
        self.assertLessEqual(100 / 2 + abs(oy) - mh / 2, markboxes.OVERHANG * mh + 1e-9)

    def test_a_letter_not_given_is_refitted_for_every_candidate(self):
        # The dot and the two dots above, both measured from the top edge:
        # the letter's box alone splits their disagreement; the mark box
        # meets both.
        prob = problem({"n": (0.0, -300.0), "t": (0.0, -260.0)}, {"n": 1, "t": 1}, False)
        start = errors(prob, {g: (mw, mh, cx - mw / 2, cy - mh / 2) for g, (mw, mh, cx, cy) in START.items()})
        chosen = errors(prob, markboxes.choose(prob))
        self.assertGreater(sum(start.values()), 4.0)
        self.assertLess(sum(chosen.values()), 1.0)


class MarkUses(unittest.TestCase):
    def test_counts_each_word_of_the_served_letter_glyphs(self):
        letters = [(5, "\u0628\u062A", 0), (5, "\u0628\u062A", 0), (5, "\u0627\u0628", 1), (6, "\u062A", 0),
                   (5, "\u0627\u0628", 0)]
        text = markboxes.uses_text(letters, lambda g, c: g == 5 and c != "\u0627", "# h\n")
        self.assertEqual(text, "# h\n5 \u0627\u0628 1 1\n5 \u0628\u062A 0 2\n")


if __name__ == "__main__":
    unittest.main()
