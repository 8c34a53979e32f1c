"""The committed glyph set: each letter that a given row places reaches the
given points where the letters beside it join, so that a word holding it
reads joined. Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import re
import sys
import unittest

from fontTools.svgLib.path import parse_path

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, HERE)

from glyphset import build, joins  # noqa: E402
from glyphset.geometry import ContourPen  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
# Design units: one cell of the grid that kv_fidelity measures join gaps on.
MAX_GAP = 12.0


def committed_outlines():
    with open(os.path.join(ROOT, build.OUT_OUTLINES), encoding="ascii") as f:
        return dict(re.findall(r'<path id="(\w+)" d="([^"]*)"', f.read()))


def contours(path_data):
    pen = ContourPen(None)
    parse_path(path_data, pen)
    return pen.contours


class GivenJoinsReached(unittest.TestCase):
    def test_every_given_letter_reaches_its_joins(self):
        rows, _ = build.read_fixed(ROOT)
        stems = build.read_row_stems(ROOT)
        outlines = committed_outlines()
        checked = 0
        for i, (text, _) in sorted(rows.items()):
            stem = stems[i]
            for join, _ in joins.given_joins([float(v) for v in text], build.kind_of(stem)):
                checked += 1
                with self.subTest(row=i, stem=stem, join=join):
                    self.assertLessEqual(joins.gap_to_ink(contours(outlines[stem]), join), MAX_GAP)
        # The given rows hold initial, medial and final letters.
        self.assertGreater(checked, 5)


if __name__ == "__main__":
    unittest.main()
