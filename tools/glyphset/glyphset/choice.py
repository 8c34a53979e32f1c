"""What composition picks, read from the engine's glyph choice tables
(engine/GlyphChoiceTables.inc): the glyph ids that it gives letters by
default (the variant cycling reaches every other id of a ring) and the
classes of following letters that its choice goes by."""

import os
import re

CHOICE_TABLES = os.path.join("engine", "GlyphChoiceTables.inc")
FIRST_TABLE = "kOneLetterGlyphs"


def read_tables(root):
    with open(os.path.join(root, CHOICE_TABLES), encoding="utf-8") as f:
        return f.read()


def read_default_glyphs(root):
    text = read_tables(root)
    # The glyph tables follow the following-class table, whose cells are codes.
    text = re.sub(r"//.*", "", text[text.index(FIRST_TABLE):])
    return {int(n) for n in re.findall(r"(?<![\w+-])(\d{1,4})(?=[,}\s])", text)}


def read_following_classes(root):
    """(class of a letter as a word's last letter, class as an inner letter):
    two dicts from the letter to the name of its class."""
    text = read_tables(root)
    text = re.sub(r"//.*", "", text[:text.index(FIRST_TABLE)])
    last, inner = {}, {}
    for name, last_codes, inner_codes in re.findall(
            r"\{(Follow\w+), /\*last\*/ \{([^}]*)\}, /\*inner\*/ \{([^}]*)\}\}", text):
        for table, codes in ((last, last_codes), (inner, inner_codes)):
            for code in re.findall(r"0x[0-9A-F]{4}", codes):
                table[chr(int(code, 16))] = name
    if not last:
        raise ValueError(f"{CHOICE_TABLES}: no following classes found")
    return last, inner
