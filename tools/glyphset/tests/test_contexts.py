"""The contexts chosen from running text: which contexts keep what a stem
names, which one a glyph id is drawn from, and which stems follow it.
Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, HERE)

from glyphset import choice, contexts  # noqa: E402
from glyphset.stems import Stem  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))


class KeepsStem(unittest.TestCase):
    CASES = [
        # stem, context, index, kept
        ("ssin_alef_01", "سا", 0, True),
        # the initial seen 1635 serves seen before kaf too, but is named before alef
        ("ssin_alef_01", "سکا", 0, False),
        ("ssin_alef_01", "بسا", 1, False),                # a medial seen
        ("ssin_alef_01", "شا", 0, False),                 # not the stem's letter
        # "mim" names a mim that ends the word as well as an inner one
        ("slam_mim_circle_01", "لم", 0, True),
        ("slam_mim_circle_01", "لمس", 0, True),
        ("slam_mim_circle_01", "لها", 0, False),
        # "ya" names a final yeh; an inner yeh is a tooth
        ("mbe_ya_thin_01", "ببی", 1, True),
        ("mbe_ya_thin_01", "ببین", 1, False),
        ("ere01", "مر", 1, True),
        ("ere01", "ر", 0, False),
    ]

    def test_letter_position_and_following_class(self):
        last, inner = choice.read_following_classes(choice.read_tables(ROOT))
        for stem, text, index, kept in self.CASES:
            with self.subTest(stem=stem, text=text):
                parsed = Stem(stem)
                classes = contexts.named_classes(parsed, last, inner)
                self.assertEqual(contexts.keeps_stem(parsed, (text, index), classes, last, inner), kept)


def choose(places, own="own", allowed=lambda c: True, drawn_as=lambda g: g, likeness=None):
    """contexts.choose with each context standing for the glyph of its name's
    first letter (so "a1" and "a2" both shape as "a")."""
    return contexts.choose([(p, 0) for p in places], (own, 0), lambda c: c[0][0], drawn_as,
                           lambda c: allowed(c[0]), likeness or (lambda a, b: float(a == b)))


class Choose(unittest.TestCase):
    def test_the_glyph_most_places_need(self):
        self.assertEqual(choose(["b1", "b2", "c1", "o1"]), (("b1", 0), "b", 2))

    def test_a_tie_keeps_the_own_context(self):
        self.assertEqual(choose(["b1", "b2", "o1", "o2"]), (("own", 0), "o", 2))

    def test_a_context_that_breaks_the_stem_is_never_taken(self):
        self.assertEqual(choose(["b1", "b2", "c1"], allowed=lambda c: c != "b1" and c != "b2"),
                         (("c1", 0), "c", 1))

    def test_the_commonest_of_equal_contexts_is_named(self):
        self.assertEqual(choose(["b1", "b2", "b2"]), (("b2", 0), "b", 3))

    def test_near_glyphs_count_by_their_likeness(self):
        # b alone is needed most, but c and d, each half of the rest, look
        # nearly alike: c serves the places best (the final reh's case).
        near = {frozenset("cd"): 0.9}

        def likeness(a, b):
            return 1.0 if a == b else near.get(frozenset((a, b)), 0.0)
        self.assertEqual(choose(["b1", "b2", "b3", "c1", "c2", "d1", "d2"], likeness=likeness),
                         (("c1", 0), "c", 2))

    def test_a_variant_is_judged_by_the_alternate_it_is_drawn_as(self):
        # The stem is its ring's second glyph: shaped where the font writes
        # a, it is drawn as b; where it writes b, as its own made variant.
        second = {"a": "b", "o": "p"}
        self.assertEqual(choose(["a1", "b1", "b2"], drawn_as=second.get), (("a1", 0), "b", 2))


class StemContexts(unittest.TestCase):
    ROWS = {1589: "slam_mim_circle_01", 1590: "slam_mim_circle_02", 1591: "slam_noon_01",
            1600: "slam_mim_circle_aftksh_01", 1601: "slam_mim_circle_03"}

    def test_the_ring_follows_its_first_stem(self):
        chosen = {1589: ("slam_mim_circle_01", "لم", 0, "LamIni.outD2")}
        result = contexts.stem_contexts(chosen, self.ROWS, lambda i, s: i != 1601 and "aftksh" not in s)
        self.assertEqual(result, {"slam_mim_circle_01": ("لم", 0), "slam_mim_circle_02": ("لم", 0)})

    def test_a_line_for_another_stem_or_one_that_may_not_move_is_refused(self):
        for chosen in ({1589: ("slam_noon_01", "لم", 0, "LamIni.outD2")},
                       {1600: ("slam_mim_circle_aftksh_01", "لم", 0, "LamIni.outD2")}):
            with self.subTest(chosen):
                with self.assertRaises(ValueError):
                    contexts.stem_contexts(chosen, self.ROWS, lambda i, s: "aftksh" not in s)

    def test_a_chosen_context_is_the_shaping_text(self):
        parsed = Stem("slam_mim_circle_01")
        self.assertEqual(parsed.shaping_text(), ("لمر", 0))
        parsed.context = ("لم", 0)
        self.assertEqual(parsed.shaping_text(), ("لم", 0))
        self.assertEqual(parsed.own_shaping_text(), ("لمر", 0))


class Movable(unittest.TestCase):
    CASES = [
        ("slam_mim_circle_01", True),
        ("slam_la_01", False),             # the lam of lam-alef
        ("mbe_ksh_01", False),             # before a kashida
        ("mbe_alef_aftksh_01", False),     # after a kashida
        ("ehe_aftmh_01", False),           # after a medial heh
        ("slam_allah", False),
        ("z_dot_01", False),
    ]

    def test_stems_that_other_rules_draw_keep_their_contexts(self):
        for stem, movable in self.CASES:
            with self.subTest(stem):
                self.assertEqual(contexts.movable(1, stem, set(), set()), movable)
        self.assertFalse(contexts.movable(1, "slam_mim_circle_01", {1}, set()), "a given row")
        self.assertFalse(contexts.movable(1, "slam_mim_circle_01", set(), {1}), "an identical pair")


if __name__ == "__main__":
    unittest.main()
