"""The pinned Nastaliq font: shaping with hb-shape, outlines and cursive anchors."""

import json
import os
import subprocess
import tempfile

from fontTools.ttLib import TTFont

from .geometry import ContourPen

PACKAGE = "@fontsource/noto-nastaliq-urdu"
FILES = os.path.join("node_modules", PACKAGE, "files")
ARABIC_WOFF = "noto-nastaliq-urdu-arabic-400-normal.woff"
LATIN_WOFF = "noto-nastaliq-urdu-latin-400-normal.woff"


def package_version(tool_dir):
    with open(os.path.join(tool_dir, "node_modules", PACKAGE, "package.json")) as f:
        return json.load(f)["version"]


class Font:
    """One face of the font, with an uncompressed copy in workdir for hb-shape
    (which reads no WOFF)."""

    def __init__(self, path, workdir):
        woff = TTFont(path)
        woff.flavor = None
        self.sfnt = os.path.join(workdir, os.path.basename(path) + ".ttf")
        woff.save(self.sfnt)
        self.tt = TTFont(self.sfnt)
        self.glyphs = self.tt.getGlyphSet()
        self.cmap = self.tt.getBestCmap()
        self.anchors = self._cursive_anchors()
        gdef = self.tt["GDEF"].table.GlyphClassDef if "GDEF" in self.tt else None
        self.glyph_class = gdef.classDefs if gdef else {}

    def is_mark(self, name):
        """Marks and zero-width helpers that shaping puts beside a letter."""
        return self.glyph_class.get(name) == 3

    def _cursive_anchors(self):
        """glyph name -> (entry, exit): the font's cursive anchors or None."""
        result = {}
        if "GPOS" not in self.tt:
            return result
        for lookup in self.tt["GPOS"].table.LookupList.Lookup:
            for st in lookup.SubTable:
                if lookup.LookupType == 9:
                    st = st.ExtSubTable
                if getattr(st, "LookupType", lookup.LookupType) != 3:
                    continue
                for g, rec in zip(st.Coverage.glyphs, st.EntryExitRecord):
                    def pt(a):
                        return (a.XCoordinate, a.YCoordinate) if a else None
                    old = result.get(g, (None, None))
                    result[g] = (old[0] or pt(rec.EntryAnchor), old[1] or pt(rec.ExitAnchor))
        return result

    def contours(self, name):
        pen = ContourPen(self.glyphs)
        self.glyphs[name].draw(pen)
        return pen.contours

    def glyph_for_char(self, ch):
        return self.cmap.get(ord(ch))

    def shape_all(self, texts):
        """Shapes every text (Persian); per text the list of (glyph name, cluster)."""
        return [[(name, cluster) for name, cluster, _, _ in glyphs]
                for glyphs in self._shape(texts, ["--no-positions"])]

    def shape_positioned(self, texts):
        """Shapes every text (Persian); per text the list of (glyph name,
        cluster, x, y) with each glyph's origin in font units, y up."""
        return self._shape(texts, [])

    def _shape(self, texts, options):
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
            f.write("\n".join(texts) + "\n")
            listing = f.name
        try:
            out = subprocess.run(
                ["hb-shape", self.sfnt, "--text-file=" + listing, "--language=fa",
                 "--script=arab", "--direction=rtl", "--cluster-level=1",
                 "--output-format=json"] + options,
                check=True, capture_output=True, text=True).stdout
        finally:
            os.unlink(listing)
        lines = [ln for ln in out.splitlines() if ln.strip()]
        if len(lines) != len(texts):
            raise RuntimeError(f"hb-shape gave {len(lines)} results for {len(texts)} texts")
        result = []
        for ln in lines:
            glyphs, x, y = [], 0, 0
            for g in json.loads(ln):
                glyphs.append((g["g"], g["cl"], x + g.get("dx", 0), y + g.get("dy", 0)))
                x += g.get("ax", 0)
                y += g.get("ay", 0)
            result.append(glyphs)
        return result
