"""The catalogue's stems: reading the committed table and parsing the stem scheme."""

import os
import re

TABLE = os.path.join("glyphs", "stems", "GlyphStemTable.inc")

GROUP_LETTER = {
    "ain": "ع", "alef": "ا", "be": "ب", "dal": "د", "fe": "ف", "ghaf": "ق",
    "h": "ه", "he": "ح", "kaf": "ک", "lam": "ل", "mim": "م", "noon": "ن",
    "re": "ر", "sad": "ص", "sin": "س", "ta": "ط", "waw": "و", "ya": "ی",
}
# Words naming what follows the letter (after the group), as text. A word
# names a class of following letters; the text is the class's commonest letter
# in Persian, whose context the drawing is taken from: "sad" serves waw too
# (تو, خو, گو), which Persian writes far more often than sad, and "noon"
# serves reh (بر, گر), which it writes more often than noon.
NEXT_TEXT = dict(GROUP_LETTER, ksh="ـ", mh="هب", mbe="بب", dalk="د", la="لا",
                 rahman="ن", mohammad="د", sad="و", noon="ر")
SHAPE_WORDS = {"angle", "circle", "bb", "long", "thin", "shakhes"}
TATWEEL = "ـ"


def read_table(root):
    pairs = []
    with open(os.path.join(root, TABLE), encoding="ascii") as f:
        for line in f:
            m = re.match(r'\{(\d+), "(\w+)"\},', line)
            if m:
                pairs.append((int(m.group(1)), m.group(2)))
    return pairs


class Stem:
    """What a letter stem names: position, letter group, context and variant."""

    def __init__(self, stem):
        self.stem = stem
        m = re.fullmatch(r"(.*?)_?(\d\d)", stem)
        self.ring, self.number = (m.group(1), int(m.group(2))) if m else (stem, 1)
        words = self.ring.split("_")
        self.pos, self.group = words[0][0], words[0][1:]
        if self.group not in GROUP_LETTER:
            raise ValueError(f"stem {stem}: unknown letter group {self.group}")
        self.next = None          # text of what follows
        self.after = None         # 'ksh' or 'mh'
        self.self_shape = []      # shape words of the letter itself
        self.next_shape = []      # shape words of the letter that follows
        self.special = None       # 'allah', 'rahman' or 'mohammad'
        for w in words[1:]:
            if w in ("aftksh", "bbaftksh"):
                self.after = "ksh"
                if w == "bbaftksh":
                    self.self_shape.append("bb")
            elif w == "aftmh":
                self.after = "mh"
            elif w in ("allah", "rahman", "mohammad"):
                self.special = w
                if w != "allah":
                    self.next = self.next or NEXT_TEXT[w]
            elif w in SHAPE_WORDS or (w == "la" and self.pos in "ae"):
                (self.next_shape if self.next else self.self_shape).append(w)
            elif w.isdigit():
                self.number = int(w)
            elif w == "la" and self.group == "lam":
                # the lam of lam-alef itself: the alef follows
                self.next = "ا"
            elif w in NEXT_TEXT and self.next is None:
                self.next = NEXT_TEXT[w]
            elif w in NEXT_TEXT:
                # a second following word ("mh_ain") after mh: keep the first
                self.next_shape.append(w)
            else:
                raise ValueError(f"unknown stem word {w!r} in {stem}")
        if self.next == "ی" and "long" in self.next_shape:
            self.next = "ے"
        self.before_kashida = self.next == TATWEEL
        self.context = None       # (text, index) chosen for it in contexts.txt

    @property
    def letter(self):
        return GROUP_LETTER[self.group]

    def shaping_text(self):
        """(text, index of the letter) whose shaping gives this form: the
        context chosen for it (contexts.txt) or its own."""
        return self.context or self.own_shaping_text()

    def own_shaping_text(self):
        """(text, index of the letter) made from the stem's name."""
        if self.special == "allah":
            return "الله", {"s": 1, "m": 2, "e": 3}[self.pos]
        letter = self.drawn_letter
        if self.pos == "a":
            return letter, 0
        before = ""
        if self.pos in "em":
            # A final form serves every letter before it: it is drawn after a
            # medial be, the form the font gives after most letters, not after
            # an initial be's own pairs (با); but reh, which the font draws in
            # four ways by the letter before it, is drawn as in کر: the way
            # after kaf, gaf, feh, qaf and lam, which join it most often, and
            # nearest the way after be (بر).
            after_medial = self.pos == "e" and self.group != "re"
            plain = "ک" if self.pos == "e" and self.group == "re" else "ب"
            before = {"ksh": TATWEEL, "mh": "به"}.get(self.after, "بب" if after_medial else plain)
            if "la" in self.self_shape:
                before = "ل"
        after = self.following_text()[0] if self.pos in "ms" else ""
        return before + letter + after, len(before)

    @property
    def drawn_letter(self):
        """The letter whose form is drawn: the group's, or the long yeh."""
        if self.group == "ya" and "long" in self.self_shape:
            return "ے"
        return self.letter

    def following_text(self):
        """(text after the letter in its own shaping text, whether a letter was
        added after the named one only so that it is not a final form)."""
        after = self.next or "ب"
        # A single following letter that joins on its left gets a letter
        # after it, as in running text, so that it is not a final form.
        if len(after) == 1 and after not in "ادرو" + TATWEEL + "ےی":
            return after + "ر", True
        return after, False
