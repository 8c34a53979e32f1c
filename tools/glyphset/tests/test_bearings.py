"""Side bearings of the forms that end a word: which edge or join point takes
each bearing, and that the joins between letters stay on the ink.
Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glyphset import bearings  # noqa: E402
from glyphset.build import Placed  # noqa: E402
from glyphset.geometry import bounds, polygon  # noqa: E402


def square():
    return [polygon([(0.0, 0.0), (100.0, 0.0), (100.0, 50.0), (0.0, 50.0)])]


def join_points(p):
    """Entry and exit in the ink's frame (the square's left edge at 0)."""
    ink_left = bounds(p.contours)[0]
    W, H, edx, edy, ex, ey = p.row
    return (-edx - ink_left, -edy), (ex - ink_left, ey)


class Widen(unittest.TestCase):
    # kind, row before (W, H, entryDx, entryDy, exit x, exit y), row after a
    # left bearing of 20 and a right one of 7
    CASES = {
        # the box grows left; the entry (word start) and the join to the
        # letter on the right keep their places on the ink
        "final": ("e", [100, 50, -100, -50, 90, 30], [120, 50, -120, -50, 110, 30]),
        # the box stays; the entry stands 7 right of it, the exit 20 left
        "isolated": ("a", [100, 50, -100, -50, 0, 50], [100, 50, -107, -50, -20, 50]),
        # the box stays; the exit, the word's right end, stands 7 right of it
        "initial": ("s", [100, 50, 0, -40, 100, 0], [100, 50, 0, -40, 107, 0]),
    }

    def test_each_kind(self):
        for name, (kind, before, after) in self.CASES.items():
            with self.subTest(name):
                p = Placed(square(), list(before), 0)
                bearings.widen(p, kind, 20.0, 7.0)
                self.assertEqual(p.row, after)

    def test_a_final_forms_join_stays_on_its_ink(self):
        p = Placed(square(), [100, 50, -100, -50, 90, 30], 0)
        before = join_points(p)
        bearings.widen(p, "e", 20.0, 7.0)
        self.assertEqual(join_points(p), before)


if __name__ == "__main__":
    unittest.main()
