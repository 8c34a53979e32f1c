"""The glyph ids that composition gives letters by default, read from the
engine's glyph choice tables (engine/GlyphChoiceTables.inc); the variant
cycling reaches every other id of a ring."""

import os
import re

CHOICE_TABLES = os.path.join("engine", "GlyphChoiceTables.inc")
FIRST_TABLE = "kOneLetterGlyphs"


def read_default_glyphs(root):
    with open(os.path.join(root, CHOICE_TABLES), encoding="utf-8") as f:
        text = f.read()
    # The glyph tables follow the following-class table, whose cells are codes.
    text = re.sub(r"//.*", "", text[text.index(FIRST_TABLE):])
    return {int(n) for n in re.findall(r"(?<![\w+-])(\d{1,4})(?=[,}\s])", text)}
