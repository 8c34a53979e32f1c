"""A letter's join to the final form after it: moved so that the final form's
drawing stands where the font writes the letter there; and what the choice
tables say of it: the final forms composition gives after any letter, and
the classes of following letters each initial and medial form stands before.
Run with: cd tools/glyphset && /usr/bin/python3 -m unittest discover -s tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glyphset import choice  # noqa: E402
from glyphset.drawings import follow_shift  # noqa: E402

# Font glyphs: ink box and entry point. The waw's variants share their ink
# and differ in where the letter before joins them.
INK = {"WawFin.cut": (20, -68, 345, 449), "WawFin.inD2": (20, -68, 345, 449),
       "WawFin.wide": (20, -68, 470, 449), "RehFin": (0, -300, 500, 200), "RehFin.alt": (0, -300, 500, 200)}
ENTRY = {"WawFin.cut": (273, 205), "WawFin.inD2": (304, 248), "WawFin.wide": (400, 248),
         "RehFin": (400, 150), "RehFin.alt": None}


class FollowShift(unittest.TestCase):
    # written (the font's glyph after the letter), drawn (the glyph composition
    # draws there), the join's move
    CASES = {
        "the same glyph": ("WawFin.cut", "WawFin.cut", (0, 0)),
        "a variant of the same ink: by the entries' difference": ("WawFin.inD2", "WawFin.cut", (-31, -43)),
        "the other way round": ("WawFin.cut", "WawFin.inD2", (31, 43)),
        "another ink: the letters differ, no entry can say where": ("WawFin.wide", "WawFin.cut", (0, 0)),
        "no glyph after the letter": (None, "WawFin.cut", (0, 0)),
        "a variant without an entry": ("RehFin.alt", "RehFin", (0, 0)),
    }

    def test_each_case(self):
        for name, (written, drawn, move) in self.CASES.items():
            with self.subTest(name):
                self.assertEqual(follow_shift(written, drawn, INK.get, ENTRY.get), move)

    def test_the_drawn_final_form_lands_where_the_font_writes_its_variant(self):
        # The letter's join moves by the shift; the final form is drawn with
        # its entry on the join, so its origin lands where the font's
        # variant's origin is.
        join = (0, 0)
        dx, dy = follow_shift("WawFin.inD2", "WawFin.cut", INK.get, ENTRY.get)
        moved = (join[0] + dx, join[1] + dy)
        font_origin = (join[0] - ENTRY["WawFin.inD2"][0], join[1] - ENTRY["WawFin.inD2"][1])
        drawn_origin = (moved[0] - ENTRY["WawFin.cut"][0], moved[1] - ENTRY["WawFin.cut"][1])
        self.assertEqual(drawn_origin, font_origin)


TABLES = """
inline constexpr LastLetterRow kLastLetterGlyphs[] = {
    {{0x062F, 0x0630}, 350, {{336, PrevSetA}, {-1, PrevNever}}}, // dal | 350 | 336 | set A
    {{0x0624, 0x0648}, 617, {{-1, PrevNever}, {-1, PrevNever}}}, // waw | 617
    {{0x0642}, 384, {{-1, PrevNever}, {-1, PrevNever}}}, // qaf | 384
};

inline constexpr FirstCell kFirstLetterGlyphs[FollowingClassCount][LetterGroupCount] = {
    //be | lam
    {{1418, Plain}, {1597, Plain}}, // sad-like: 1418 1597
    {{1400, C}, {1597, N}}, // inner h: 1400c 1597n
};

inline constexpr InnerCell kInnerLetterGlyphs[FollowingClassCount][LetterGroupCount] = {
    //be | lam
    {{745, 747, Plain}, {1124, 1129, Plain}}, // sad-like: 745/747 1124/1129
    {{1861, -1, N}, {1124, 1129, N}}, // inner h: 1861n 1124/1129
};
"""


class ChoiceTables(unittest.TestCase):
    def test_final_forms_given_after_any_letter(self):
        # dal's final form depends on the letter before it; the first-letter
        # table after the final forms' table is not read
        self.assertEqual(choice.last_letter_glyphs(TABLES), {"\u0624": 617, "\u0648": 617, "\u0642": 384})

    def test_the_classes_each_form_stands_before(self):
        classes = choice.following_classes_of_forms(TABLES)
        self.assertEqual(classes[1418], {"sad-like"})
        self.assertEqual(classes[1597], {"sad-like", "inner h"})
        # an inner cell's after-kashida form counts; -1 (none) is no form
        self.assertEqual(classes[747], {"sad-like"})
        self.assertEqual(classes[1129], {"sad-like", "inner h"})
        self.assertNotIn(-1, classes)

    def test_tables_without_such_forms_are_an_error(self):
        with self.assertRaises(ValueError):
            choice.last_letter_glyphs("inline constexpr LastLetterRow kLastLetterGlyphs[] = {\n};\n")


if __name__ == "__main__":
    unittest.main()
