"""The bridge from a given letter's join to its ink: it reaches the join as
wide as the ink, its foot on the join, and keeps inside the box, wherever the
ink ends around the join, on either side.
Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glyphset import joins  # noqa: E402
from glyphset.build import Placed  # noqa: E402
from glyphset.geometry import bounds, nearest_on_outline, polygon, winding  # noqa: E402

W, H = 300.0, 200.0


def block_ending_at(corner, inward, height=80.0):
    """A stroke of ink `height` tall whose foot runs at the corner's height,
    filling the box from the corner away from the join: leftwards for a join
    on the right (inward -1), rightwards for one on the left."""
    far_x = 0.0 if inward < 0 else W
    top = corner[1] - height
    return [polygon([(far_x, top), (corner[0], top), corner, (far_x, corner[1])])]


class Bridge(unittest.TestCase):
    # Where the ink (a stroke ending short of the join) stands from the join,
    # as seen from the join towards the ink, and how tall it is.
    CASES = {"level": (22.0, 0.0, 80.0), "up": (8.0, -11.0, 80.0), "down": (8.0, 11.0, 80.0),
             "steeply up": (3.0, -20.0, 80.0), "far below": (60.0, 40.0, 80.0), "wider than the widest": (22.0, 0.0, 140.0)}
    # The join 9 units inside the box's right edge (a final's exit, as row
    # 314's), or on its left edge (an initial's or a medial's entry), and
    # where the stroke's end stands: 2 units past the join, or on the edge.
    SIDES = {"right": ((291.0, 100.0), -1, 293.0), "left": ((0.0, 100.0), +1, 0.0)}

    def test_reaches_the_join_as_wide_as_the_ink_inside_the_box(self):
        for side, (join, inward, end) in self.SIDES.items():
            for name, (along, dy, height) in self.CASES.items():
                with self.subTest(side=side, ink=name):
                    corner = (join[0] + inward * along, join[1] + dy)
                    placed = Placed(block_ending_at(corner, inward, height), [W, H, 0.0, 0.0, 0.0, 0.0], 0)
                    joins.bridge(placed, join, inward)
                    self.assertEqual(len(placed.contours), 2)
                    self.assertLess(nearest_on_outline(placed.contours, join)[0], joins.FOOT_RAISE + 0.5)
                    x0, _, x1, _ = bounds(placed.contours)
                    self.assertGreaterEqual(x0, 0.0)
                    self.assertLessEqual(x1, W)
                    self.assertAlmostEqual(x1 if inward < 0 else x0, end, delta=0.01,
                                           msg="the stroke ends past the join, or on the box's edge")
                    # At the join the stroke stands a unit above the join's
                    # height, as wide as the ink up to the widest.
                    inked = [y for y in range(0, int(H)) if winding(placed.contours, (join[0] + inward, y + 0.5))]
                    self.assertAlmostEqual(max(inked) + 1, join[1] - joins.FOOT_RAISE, delta=1.0)
                    self.assertAlmostEqual(len(inked), min(joins.MAX_WIDTH, height), delta=4.0)

    def test_a_reached_join_keeps_the_drawing(self):
        # The ink covers the join, or ends on it.
        for name, corner, join in (("inside", (250.0, 150.0), (200.0, 100.0)),
                                   ("on its edge", (291.0, 100.0), (291.0, 100.0))):
            with self.subTest(name):
                placed = Placed(block_ending_at(corner, -1), [W, H, 0.0, 0.0, 0.0, 0.0], 0)
                joins.bridge(placed, join, -1)
                self.assertEqual(len(placed.contours), 1)


class GivenJoins(unittest.TestCase):
    def test_the_joins_each_form_meets_its_neighbours_at(self):
        row = [300.0, 200.0, -10.0, -150.0, 280.0, 120.0]
        entry, exit_ = ((10.0, 150.0), +1), ((280.0, 120.0), -1)
        for kind, expected in (("s", [entry]), ("m", [entry, exit_]), ("e", [exit_]), ("a", []), ("symb", []),
                               ("mark", []), ("enter", [])):
            with self.subTest(kind):
                self.assertEqual(joins.given_joins(row, kind), expected)


if __name__ == "__main__":
    unittest.main()
