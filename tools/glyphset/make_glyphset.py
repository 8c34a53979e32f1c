#!/usr/bin/python3
"""Usage: cd tools/glyphset && npm ci && /usr/bin/python3 make_glyphset.py [--list FILE | --check]
       /usr/bin/python3 make_glyphset.py --contexts LETTERS [--check]
       /usr/bin/python3 make_glyphset.py --mark-uses LETTERS [--check]
  --list FILE  also writes, per glyph id, the stem and what its drawing was made from
  --check      writes nothing; exits 1 when a committed output differs from what
               the font gives now, 77 when the font package is not installed
  --contexts LETTERS  rewrites contexts.txt (the context each glyph id's drawing is
               shaped in, glyphset/contexts.py) from the letters of the tuning corpus
               as composition gives them, and makes nothing else; with --check it
               writes nothing and exits 1 when the committed file differs. LETTERS
               comes from the root of the source tree, after building kv_fidelity:
                 QT_QPA_PLATFORM=offscreen build/tools/fidelity/kv_fidelity
                   --font tools/glyphset/node_modules/@fontsource/noto-nastaliq-urdu/files/noto-nastaliq-urdu-arabic-400-normal.woff
                   --outlines tools/glyphset/out/lett_info.dat --corpus tools/fidelity/corpus.txt
                   --letters /tmp/letters.tsv
               Composition picks glyph ids by its tables alone, so the letters do not
               change with the glyph set; remake contexts.txt, then the glyph set,
               when the corpus, the choice tables or the stems change. Never give it
               the held-back corpus.
  --mark-uses LETTERS  rewrites mark_uses.txt (how often the tuning corpus has each
               marked letter glyph in each word: the words whose marks the marked letters'
               boxes and the mark glyphs' boxes are fitted to, glyphset/marks.py and
               glyphset/markboxes.py) from the same letter list, and makes nothing else;
               with --check it writes nothing and exits 1 when the committed file differs.
  --help       this text

Makes the editor's glyph set from the pinned Nastaliq font in node_modules:
for every stem of glyphs/stems/GlyphStemTable.inc one drawing, written as
  tools/glyphset/out/lett_info.dat   outline text, SVG path data in design units
                                     (origin at the box's top-left, y down)
  engine/GlyphMetricsRows.inc        the metrics rows (designed exit points)
  tools/glyphset/out/overhangs.txt   the glyphs whose ink stands out of their box
Needs python3-fonttools, python3-numpy and hb-shape (libharfbuzz-bin). Each output is written
to a temporary file and renamed, so a failed run leaves the old files intact.
Lettering comes from the font by shaping, each letter stem in the context
that contexts.txt names for it or in one made from its name; variants, kashida strokes, palette
ornaments and the line-break sign are made by the modules beside this one.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from glyphset import build  # noqa: E402


USAGE = "usage: make_glyphset.py [--list FILE | --check | --contexts LETTERS [--check] | --mark-uses LETTERS [--check]]"


def main():
    args = sys.argv[1:]
    if args == ["--help"]:
        print(__doc__, end="")
        return
    if args == ["--check"]:
        sys.exit(build.check(ROOT))
    if args[:1] == ["--contexts"] and len(args) in (2, 3) and args[2:] in ([], ["--check"]):
        sys.exit(build.run_contexts(ROOT, args[1], args[2:] == ["--check"]))
    if args[:1] == ["--mark-uses"] and len(args) in (2, 3) and args[2:] in ([], ["--check"]):
        sys.exit(build.run_mark_uses(ROOT, args[1], args[2:] == ["--check"]))
    if args and not (len(args) == 2 and args[0] == "--list"):
        print(USAGE, file=sys.stderr)
        sys.exit(2)
    build.run(ROOT, args[1] if args else None)


if __name__ == "__main__":
    main()
