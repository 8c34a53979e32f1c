"""The bridge from a given after-kashida letter's join to its ink: it reaches
the ink and keeps inside the box, wherever the ink ends around the join.
Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glyphset import kashida  # noqa: E402
from glyphset.build import Placed  # noqa: E402
from glyphset.geometry import bounds, polygon  # noqa: E402


class Bridge(unittest.TestCase):
    # Where the ink (a block ending at its top-right corner) stands from the
    # join, which lies 9 units inside the box's right edge, as row 314's does.
    CASES = {"left": (-22.0, 0.0), "up left": (-8.0, -11.0), "down left": (-8.0, 11.0),
             "steeply up": (-3.0, -20.0)}

    def test_reaches_the_ink_inside_the_box(self):
        W, H, join = 300.0, 200.0, (291.0, 100.0)
        for name, (dx, dy) in self.CASES.items():
            with self.subTest(name):
                corner = (join[0] + dx, join[1] + dy)
                ink = [polygon([(0.0, corner[1]), corner, (corner[0], H), (0.0, H)])]
                placed = Placed(ink, [W, H, -W, -H, join[0], join[1]], 0)
                kashida.reach_given_join(placed)
                self.assertEqual(len(placed.contours), 2)
                self.assertLess(kashida.nearest_on_outline(placed.contours, join)[0], 0.5)
                x0, y0, x1, y1 = bounds(placed.contours)
                self.assertLessEqual(x1, W)
                self.assertLessEqual(x1, join[0] + 0.01, "the bridge ends on the join's x")


if __name__ == "__main__":
    unittest.main()
