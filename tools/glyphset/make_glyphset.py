#!/usr/bin/python3
# Usage: cd tools/glyphset && npm ci && /usr/bin/python3 make_glyphset.py [--list FILE | --check]
#   --list FILE  also writes, per glyph id, the stem and what its drawing was made from
#   --check      writes nothing; exits 1 when a committed output differs from what
#                the font gives now, 77 when the font package is not installed
#
# Makes the editor's glyph set from the pinned Nastaliq font in node_modules:
# for every stem of glyphs/stems/GlyphStemTable.inc one drawing, written as
#   tools/glyphset/out/lett_info.dat   outline text, SVG path data in design units
#                                      (origin at the box's top-left, y down)
#   engine/GlyphMetricsRows.inc        the metrics rows (designed exit points)
#   tools/glyphset/out/overhangs.txt   the glyphs whose ink stands out of their box
# Needs python3-fonttools, python3-numpy and hb-shape (libharfbuzz-bin). Each output is written
# to a temporary file and renamed, so a failed run leaves the old files intact.
# Lettering comes from the font by shaping; variants, kashida strokes, palette
# ornaments and the line-break sign are made by the modules beside this one.

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from glyphset import build  # noqa: E402


def main():
    args = sys.argv[1:]
    if args == ["--check"]:
        sys.exit(build.check(ROOT))
    if args and not (len(args) == 2 and args[0] == "--list"):
        sys.exit("usage: make_glyphset.py [--list FILE | --check]")
    build.run(ROOT, args[1] if args else None)


if __name__ == "__main__":
    main()
