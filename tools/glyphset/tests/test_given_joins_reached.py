"""The committed glyph set: each letter that a given row places reaches the
given points where the letters beside it join, so that a word holding it
reads joined. Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glyphset import build, joins  # noqa: E402
from join_measures import ROOT, committed_outlines, contours  # noqa: E402

# Design units: one cell of the grid that kv_fidelity measures join gaps on.
MAX_GAP = 12.0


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
