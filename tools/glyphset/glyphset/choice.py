"""What composition picks, read from the engine's glyph choice tables
(engine/GlyphChoiceTables.inc): the glyph ids that it gives letters by
default (the variant cycling reaches every other id of a ring), the
classes of following letters that its choice goes by and the ones it gives
each initial and medial form before, and the final forms it gives whatever
letter comes before."""

import os
import re

CHOICE_TABLES = os.path.join("engine", "GlyphChoiceTables.inc")
FIRST_TABLE = "kOneLetterGlyphs"
LAST_TABLE = "kLastLetterGlyphs"
JOINING_TABLES = ("kFirstLetterGlyphs", "kInnerLetterGlyphs")


def read_tables(root):
    with open(os.path.join(root, CHOICE_TABLES), encoding="utf-8") as f:
        return f.read()


def read_default_glyphs(text):
    """The glyph ids that composition gives letters by default, from the text
    of the choice tables."""
    # The glyph tables follow the following-class table, whose cells are codes.
    text = re.sub(r"//.*", "", text[text.index(FIRST_TABLE):])
    return {int(n) for n in re.findall(r"(?<![\w+-])(\d{1,4})(?=[,}\s])", text)}


def read_following_classes(text):
    """(class of a letter as a word's last letter, class as an inner letter):
    two dicts from the letter to the name of its class, from the text of the
    choice tables."""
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


def table_text(text, name):
    """The rows of the table `name` in the text of the choice tables."""
    table = text[text.index(name):]
    return table[:table.index("};")]


def last_letter_glyphs(text):
    """letter -> the glyph id of its final form, for the letters whose final
    form the table gives after any letter (no row of the letter before it
    changes it), from the text of the choice tables."""
    table = re.sub(r"//.*", "", table_text(text, LAST_TABLE))
    result = {}
    for codes, glyph, before in re.findall(r"\{\{([^}]*)\}, (\d+), \{(\{[^}]*\}, \{[^}]*\})\}\}", table):
        if before.count("PrevNever") == 2:
            for code in re.findall(r"0x[0-9A-F]{4}", codes):
                result[chr(int(code, 16))] = int(glyph)
    if not result:
        raise ValueError(f"{CHOICE_TABLES}: no final forms found")
    return result


def following_classes_of_forms(text):
    """glyph id -> the names of the classes of following letters that the
    first- and inner-letter tables give it before (an inner cell's
    after-kashida form included), from the text of the choice tables. Each
    row of those tables is one class, named by its comment."""
    result = {}
    for name in JOINING_TABLES:
        for cells, label in re.findall(r"^\s*\{(\{.*\})\}, // ([^:]+):", table_text(text, name), re.M):
            for cell in re.findall(r"\{([^{}]*)\}", cells):
                for glyph in re.findall(r"(?<![\w-])(\d+)(?=,)", cell):
                    result.setdefault(int(glyph), set()).add(label)
    if not result:
        raise ValueError(f"{CHOICE_TABLES}: no first or inner forms found")
    return result
