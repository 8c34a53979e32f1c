"""Places every drawing into its box, forms the metrics rows, writes the outputs."""

import math
import os
import re
import subprocess
import tempfile

import fontTools

from . import font as fontmod
from .drawings import Drawer
from .geometry import bounds, map_points, svg_path_data
from . import bearings, choice, contexts, joins, kashida, markboxes, marks
from .stems import Stem, read_table

OUT_OUTLINES = os.path.join("tools", "glyphset", "out", "lett_info.dat")
OUT_ROWS = os.path.join("engine", "GlyphMetricsRows.inc")
OUT_OVERHANGS = os.path.join("tools", "glyphset", "out", "overhangs.txt")
FIXED_ROWS = os.path.join("tools", "glyphset", "fixed_rows.txt")
COMMAND = "cd tools/glyphset && npm ci && /usr/bin/python3 make_glyphset.py"
CONTEXTS_COMMAND = "make_glyphset.py --contexts LETTERS (see its usage)"
MARK_USES_COMMAND = "make_glyphset.py --mark-uses LETTERS (see its usage)"

# Ids that have a metrics row but no glyph: their rows are made from a drawing
# that continues the ring before them.
ROW_ONLY = {1239: "msad_mh_circle_02", 1240: "msad_mh_circle_03",
            1413: "sbe_ksh_05", 1414: "sbe_ksh_06"}
IDENTICAL = [(902, 904), (903, 905), (906, 907), (1114, 1124), (1780, 1787),
             (1781, 1788), (1782, 1789), (2021, 2022), (2030, 2031)]
FIELDS = ["width", "height", "entryDx", "entryDy", "exitX", "exitY"]


def kind_of(stem):
    if stem == "enter":
        return "enter"
    if stem.startswith("symb_"):
        return "symb"
    if stem.startswith("z_"):
        return "mark"
    return stem[0]


def whole_numbered(kind):
    return kind in ("a", "symb", "mark", "enter")


class Placed:
    """A drawing in its box (origin top-left, y down) with its row."""

    def __init__(self, contours, row, mask):
        self.contours = contours
        self.row = row        # W, H, entryDx, entryDy, exit x, exit y (designed)
        self.mask = mask
        self.text = None      # the row's text as given, when fixed

    def stretched(self, width, height):
        sx, sy = width / self.row[0], height / self.row[1]
        _, _, edx, edy, ex, ey = self.row
        return Placed(map_points(self.contours, lambda p: (p[0] * sx, p[1] * sy)),
                      [width, height, edx * sx, edy * sy, ex * sx, ey * sy], self.mask)


def place(stem, d):
    kind = kind_of(stem)
    x0, y0, x1, y1 = bounds(d.contours)
    joins = []
    if kind in "em" and d.into:
        joins.append(d.into)
    if kind in "ms" and d.out:
        joins.append(d.out)
    for p in joins:
        x0, y0, x1, y1 = min(x0, p[0]), min(y0, p[1]), max(x1, p[0]), max(y1, p[1])
    if whole_numbered(kind):
        x0, y0, x1, y1 = math.floor(x0), math.floor(y0), math.ceil(x1), math.ceil(y1)
    W, H = x1 - x0, y1 - y0

    def box(p):
        return (p[0] - x0, y1 - p[1])
    # A letter's baseline: its bottom edge unless it reaches well below the line.
    base_y = y1 if abs(y0) > 25 else H
    if kind == "a":
        entry, exit_ = (W, base_y), (0, H)
    elif kind == "e":
        entry, exit_ = (W, base_y), box(d.into) if d.into else (W, base_y)
    elif kind == "m":
        entry = box(d.out) if d.out else (0, base_y)
        exit_ = box(d.into) if d.into else (W, base_y)
    elif kind == "s":
        entry, exit_ = box(d.out) if d.out else (0, base_y), (W, 0)
    else:
        entry, exit_ = mark_entry(stem, W, H), (0, 0)
    row = [W, H, -entry[0], -entry[1], exit_[0], exit_[1]]
    return normalized(Placed(map_points(d.contours, box), row, 0), kind)


def mark_entry(stem, W, H):
    """The entry point of a glyph that joins nothing (a mark, a palette item)."""
    if kind_of(stem) != "mark":
        return (0, 0)
    return (W - 11, H - 11) if re.fullmatch(r"z_\w*dot\w*_01", stem) else (W, H)


def read_fixed(root):
    rows, fields = {}, {}
    with open(os.path.join(root, FIXED_ROWS)) as f:
        for line in f:
            line = line.split("#")[0].split()
            if not line:
                continue
            if line[1] in FIELDS:
                fields[int(line[0])] = (FIELDS.index(line[1]), line[2], line[3] == "double")
            else:
                rows[int(line[0])] = (line[1:7], int(line[7], 16))
    return rows, fields


def join_offsets(row, given, kind):
    """How far the real join points of a row lie from those of the given row.
    Palette items and the line break join at their corner whatever the drawing."""
    if kind in ("symb", "enter"):
        return 0.0, 0.0
    entry = math.hypot(row[2] - given[2], row[3] - given[3])
    exit_ = math.hypot(row[4] - given[4], row[5] - given[5]) if kind in "em" else 0.0
    return entry, exit_


def scaled_fit(natural, given, kind, sx, sy, exit_only=False):
    """The drawing scaled by (sx, sy) inside the given box, moved so that its
    join points (or its exit alone) come as near the given ones as the box allows."""
    W0, H0 = natural.row[0], natural.row[1]
    pairs = [] if exit_only else [((-natural.row[2], -natural.row[3]), (-given[2], -given[3]))]
    if kind in "em":
        pairs.append(((natural.row[4], natural.row[5]), (given[4], given[5])))
    if kind in ("symb", "enter"):
        pairs = []
    if pairs:
        tx = sum(g[0] - n[0] * sx for n, g in pairs) / len(pairs)
        ty = sum(g[1] - n[1] * sy for n, g in pairs) / len(pairs)
    else:
        tx, ty = (given[0] - W0 * sx) / 2, (given[1] - H0 * sy) / 2
    tx = min(max(tx, 0.0), given[0] - W0 * sx)
    ty = min(max(ty, 0.0), given[1] - H0 * sy)
    _, _, edx, edy, ex, ey = natural.row
    return Placed(map_points(natural.contours, lambda p: (p[0] * sx + tx, p[1] * sy + ty)),
                  [given[0], given[1], edx * sx - tx, edy * sy - ty, ex * sx + tx, ey * sy + ty], natural.mask)


def fit_fixed(natural, given_text, mask, kind):
    """The natural drawing fitted into the given box: scaled (each axis within
    a third of the other, filling at least 60% of the box) and moved so that
    its joins land nearest the given ones; with how far they land (design units)."""
    given = [float(v) for v in given_text]
    fx, fy = given[0] / natural.row[0], given[1] / natural.row[1]
    best = None
    steps = [1.0 - 0.02 * k for k in range(21)]
    for a in steps:
        for b in steps:
            sx, sy = fx * a, fy * b
            if a * b < 0.6 or not 0.75 <= sx / sy <= 1.0 / 0.75:
                continue
            candidate = scaled_fit(natural, given, kind, sx, sy)
            # Least join error first, then the fuller box.
            key = (round(max(join_offsets(candidate.row, given, kind)), 1), -a * b)
            if best is None or key < best[0]:
                best = (key, candidate)
    if kind == "e" and max(fx, fy) > 1.5:
        # A final form far smaller than its box would be a blot when stretched
        # to fill it: it keeps nearly its own size and meets the letter before
        # it at the given exit; its baseline point lands where the box allows.
        fits = [scaled_fit(natural, given, kind, s, s, exit_only=True) for s in (1.0, 1.1, 1.2, 1.3)]
        best = (None, min(fits, key=lambda f: round(join_offsets(f.row, given, kind)[1], 1)))
    if best is None:  # proportions too far apart: fill the box
        fitted = natural.stretched(given[0], given[1])
    else:
        fitted = best[1]
    entry_off, exit_off = join_offsets(fitted.row, given, kind)
    fitted.row, fitted.mask, fitted.text = given, mask, list(given_text)
    return fitted, entry_off, exit_off


def fit_given_row(stem, drawing, natural, text, mask):
    """fit_fixed, and for an isolated letter whose given baseline is higher than
    its drawing's, also the drawing with a shorter tail below the line; a shorter
    tail must bring the joins nearer by more than it changes the letter."""
    kind = kind_of(stem)
    tails = (1.0, 0.6, 0.35, 0.2) if kind == "a" else (1.0,)
    best = None
    for f in tails:
        if f == 1.0:
            candidate = natural
        else:
            candidate = place(stem, drawing.mapped(lambda p, f=f: (p[0], p[1] * f if p[1] < 0 else p[1])))
        fitted, entry_off, exit_off = fit_fixed(candidate, text, mask, kind)
        cost = max(entry_off, exit_off) + 100 * (1 - f)
        if best is None or cost < best[0]:
            best = (cost, fitted, entry_off, exit_off)
    return best[1:]


# A given letter's ink that ends more than this share of its box's height
# short of an edge is stretched to that edge.
FILL_SLACK = 0.15
# The given letters stretched to fill their boxes: the forms of the be family,
# whose dots the mark formulas measure from the box's edges, and the two lams
# of the allah ligature, written as tall as the alef beside them (its heh keeps
# its shape: stretched, its loop would close into a blot).
FILLED_GIVEN = re.compile(r"[sme]be(_|\d)|[sm]lam_allah$")


def fill_given_box(placed, kind):
    """Stretches a given letter's fitted drawing (in place) towards the top and
    bottom of its box where its ink ends well short of them: a given box far
    taller than the font's form holds a taller letter, and the mark formulas,
    measured from the box's edges, then put the dots nearer its ink. The ink
    beyond the join points stretches (above the highest, below the lowest), so
    the joins stay where the row puts them. A letter whose ink ends at its
    lowest join (the initial be, whose foot is its join) stretches its lower
    half instead: its foot reaches below the join, towards the dot that the
    formula puts under the box, as a tall tooth written down to the line's
    foot. The row stays as given."""
    W, H, edx, edy, ex, ey = placed.row
    joins = [-edy] + ([ey] if kind in "em" else [])
    top_join, bottom_join = min(joins), max(joins)
    _, y0, _, y1 = bounds(placed.contours)
    if y1 - bottom_join <= 1:
        bottom_join = (y0 + y1) / 2

    def stretch(y):
        if y < top_join and top_join - y0 > 1 and y0 > FILL_SLACK * H:
            return top_join - (top_join - y) * top_join / (top_join - y0)
        if y > bottom_join and y1 - bottom_join > 1 and H - y1 > FILL_SLACK * H:
            return bottom_join + (y - bottom_join) * (H - bottom_join) / (y1 - bottom_join)
        return y
    placed.contours = map_points(placed.contours, lambda p: (p[0], stretch(p[1])))


def fix_entry_dy(placed, value_text, is_double):
    """Fixes entryDy: pads above (or squeezes) the drawing so that its baseline
    still meets the entry point."""
    value = float(value_text)
    old, new = -placed.row[3], -value
    if new >= old:
        pad = new - old
        placed.contours = map_points(placed.contours, lambda p: (p[0], p[1] + pad))
        placed.row[1] += pad
        placed.row[5] += pad
    else:
        f = new / old
        placed.contours = map_points(placed.contours, lambda p: (p[0], p[1] * f))
        placed.row[1] *= f
        placed.row[5] *= f
    placed.row = [round(v, 3) + 0.0 for v in placed.row]
    placed.row[3] = value
    placed.mask = sum(1 << i for i, v in enumerate(placed.row) if v != int(v))
    if is_double:
        placed.mask |= 1 << 3
    placed.text = {3: value_text}


def fmt_value(v):
    if v == int(v):
        return str(int(v))
    return f"{v:.5f}".rstrip("0")


def row_text(placed):
    if isinstance(placed.text, list):
        return placed.text
    texts = [fmt_value(v) for v in placed.row]
    for i, t in (placed.text or {}).items():
        texts[i] = t
    return texts


def write_atomically(path, text, encoding="ascii"):
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(fd, "w", encoding=encoding, newline="\n") as f:
            f.write(text)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def provenance(tool_dir, arabic):
    hb = subprocess.run(["hb-shape", "--version"], capture_output=True, text=True,
                        check=True).stdout.split()[2]
    name = arabic.tt["name"]
    return (f"{fontmod.PACKAGE} {fontmod.package_version(tool_dir)} "
            f"({name.getDebugName(4)} {name.getDebugName(5)}: {fontmod.ARABIC_WOFF}, "
            f"{fontmod.LATIN_WOFF}), fontTools {fontTools.version}, hb-shape {hb}",
            name.getDebugName(0))


def normalized(placed, kind):
    """The row rounded as its kind keeps it (whole numbers, or three decimals)
    with the double-precision mask that the values call for."""
    if whole_numbered(kind):
        placed.row = [float(round(v)) for v in placed.row]
        placed.mask = 0
    else:
        placed.row = [round(v, 3) + 0.0 for v in placed.row]
        placed.mask = sum(1 << i for i, v in enumerate(placed.row) if v != int(v))
    return placed


def make_rows_distinct(placed, fixed, row_stems):
    """Rows outside the identical pairs must differ: widen a repeated one a little."""
    pair_of = {b: a for a, b in IDENTICAL}
    seen = {}
    for i in sorted(placed):
        p = placed[i]
        kind = kind_of(row_stems[i])
        while True:
            other = seen.get(tuple(row_text(p)))
            if other is None or pair_of.get(i) == other:
                break
            if i in fixed or p.text:
                raise ValueError(f"row {i} repeats another and is given: it cannot be widened")
            step = 1.0 if whole_numbered(kind) else 0.001
            placed[i] = p = normalized(p.stretched(p.row[0] + step, p.row[1]), kind)
        seen.setdefault(tuple(row_text(p)), i)


def output_texts(stems, row_stems, placed, versions, copyright_):
    """The two outputs' texts, by their paths under the source root."""
    header = [f"Generated by: {COMMAND}",
              f"Inputs: {versions}.",
              f"Drawings derived from Noto Nastaliq Urdu, {copyright_}.",
              "Licensed under the SIL Open Font License 1.1: tools/glyphset/out/OFL.txt."]
    lines = ["# " + h for h in header]
    lines.append("# One glyph per line: its stem as id, its outline as SVG path data in design")
    lines.append("# units, origin at the top-left corner of its box, y down. A stem that begins")
    lines.append("# another stem stands before it.")
    by_stem = {s: i for i, s in stems.items()}
    for stem in sorted(by_stem):
        lines.append(f'<path id="{stem}" d="{svg_path_data(placed[by_stem[stem]].contours)} "/>')

    rows = ["// " + h for h in header]
    rows += ["// Rows of the glyph metrics table: id, design values (width, height, entryDx,",
             "// entryDy, designed exit x, designed exit y: before the exit nudge), and a",
             "// mask of the fields held in double precision (bit 0 = width ... bit 5 = exit y)."]
    for i in sorted(placed):
        p = placed[i]
        if not all(p.mask >> k & 1 for k, v in enumerate(p.row) if v != int(v)):
            raise ValueError(f"row {i} ({row_stems[i]}): a fractional value outside the double mask")
        rows.append(f"{{{i}, {{{', '.join(row_text(p))}}}, 0x{p.mask:02X}}}, // {row_stems[i]}")
    hangs = ["# " + h for h in header]
    hangs += ["# Glyphs whose ink stands out of their box, which the box of a marked letter",
              "# may do on the side of its mark, and a dot mark, drawn at the font's size",
              "# around a smaller box or one chosen to place it (glyphset/markboxes.py),",
              "# on every side: id, stem, how far the ink stands",
              "# above, below, left and right of the box (design units). Every glyph not",
              f"# named keeps its ink inside, to the outline text's rounding ({marks.OUTLINE_SLACK:g} units)."]
    for i in sorted(stems):
        sides = [v if v > marks.OUTLINE_SLACK else 0.0 for v in marks.overhangs(placed[i])]
        if any(sides):
            hangs.append(f"{i} {stems[i]} " + " ".join(fmt_value(v) for v in sides))
    return {OUT_OUTLINES: "\n".join(lines) + "\n", OUT_ROWS: "\n".join(rows) + "\n",
            OUT_OVERHANGS: "\n".join(hangs) + "\n"}


def font_files(root):
    return os.path.join(root, "tools", "glyphset", fontmod.FILES)


def run(root, listing=None):
    if not os.path.isdir(font_files(root)):
        raise SystemExit("the font package is missing: run npm ci in tools/glyphset first")
    texts, report, sources = make(root)
    for path, text in texts.items():
        write_atomically(os.path.join(root, path), text)
    if listing:
        with open(listing, "w") as f:
            f.writelines(f"{line}\n" for line in sources)
    print("given rows: id stem: how far the fitted drawing's entry and exit lie from the given ones\n"
          "(a join that the ink ends short of is then bridged, glyphset/joins.py)")
    for i, stem, e, x in sorted(report):
        print(f"  {i} {stem}: entry {e:.1f}, exit {x:.1f} design units")


def content(text):
    """An output's lines without the one naming the tool versions, which
    differ between systems that make the same shapes."""
    return [line for line in text.split("\n")
            if not line.startswith(("# Inputs: ", "// Inputs: "))]


def check(root):
    """0 when the committed outputs are what the font gives now, 1 when not,
    77 when the font package is not installed."""
    if not os.path.isdir(font_files(root)):
        print("the font package is not installed: nothing to check")
        return 77
    texts, _, _ = make(root)
    stale = []
    for path, text in texts.items():
        with open(os.path.join(root, path), encoding="ascii") as f:
            if content(f.read()) != content(text):
                stale.append(path)
    for path in stale:
        print(f"{path} differs from what {COMMAND} makes")
    return 1 if stale else 0


DOT_MARK = re.compile(r"z_(2dot|2dotvert|3dotdown|3dotup|dot)_\d\d")


def match_dot_size(drawings, placed, row_stems, fixed):
    """Gives every dot glyph whose row is not given a box at the scale of the
    given single dot's box, which is smaller than the font's dot: the mark
    formulas, made for boxes of that scale, place them as they place the given
    dot. Then draws every dot glyph, the given one too, at the font's own
    size, centred where its ink stood in that box, so the dots look as the
    font's do; their ink stands out of their boxes a little on every side.
    place_marks then chooses anew the boxes of the dots that the mark
    formulas place."""
    dot = next(i for i, s in row_stems.items() if s == "z_dot_01")
    x0, y0, x1, y1 = bounds(drawings[dot].contours)
    f = min(placed[dot].row[0] / (x1 - x0), placed[dot].row[1] / (y1 - y0))
    for i, stem in row_stems.items():
        if not DOT_MARK.fullmatch(stem):
            continue
        if i not in fixed:
            placed[i] = place(stem, drawings[i].mapped(lambda p: (p[0] * f, p[1] * f)))
        cx, cy = marks.ink_center(placed[i].contours)
        ink = map_points(drawings[i].contours, lambda p: (p[0], -p[1]))
        ix, iy = marks.ink_center(ink)
        placed[i].contours = map_points(ink, lambda p: (p[0] - ix + cx, p[1] - iy + cy))


def add_side_bearings(font, drawings, placed, row_stems, fixed):
    """The font's side bearings on the designed forms that end a word, each
    from the font glyph its drawing is made from."""
    kinds, sources = {}, {}
    for i, stem in row_stems.items():
        name = drawings[i].source.split("+")[0]
        if i not in fixed and name in font.glyphs:
            kinds[i], sources[i] = kind_of(stem), name
    bearings.add_side_bearings(font, sources, placed, kinds, whole_numbered)
    for i in kinds:
        placed[i] = normalized(placed[i], kinds[i])


def place_marks(root, font, drawer, placed, row_stems, fixed):
    """Chooses the boxes of the dot mark glyphs whose rows are not given, and
    where the dots' ink stands in them (glyphset/markboxes.py), then the box of every
    marked letter whose row is not given so that its marks land where the font
    puts them."""
    tables = marks.read_mark_tables(root)
    requests = {}
    for i, stem in row_stems.items():
        if stem not in drawer.natural:
            continue
        parsed = drawer.natural[stem][0]
        if parsed.special or kind_of(stem) not in marks.TABLE_OF_POSITION:
            continue
        text, index = parsed.shaping_text()
        table = tables[marks.TABLE_OF_POSITION[kind_of(stem)]]
        codes = {c for codes, _, _, _, _ in table for c in codes}
        requests[i] = (text, index, sorted(codes))
    # A kashida form is drawn in the box of one plain form, centred where that
    # box is, and stands for several plain forms; a mark follows its box's
    # centre when they are exchanged. A box fitted to that one form's words in
    # the corpus moves its centre away from where the others have theirs (the
    # gaf's bar of the medial kaf before alef, fitted to نگا, would slide 140
    # units along its letter when بگا takes a kashida), so the plain forms that
    # kashida forms are drawn from keep boxes fitted to their drawings' own
    # contexts.
    drawn_from = kashida.drawing_sources(root, row_stems)
    corpus = {(i, word, index): n for (i, word, index), n in markboxes.read_uses(root).items()
              if i in requests and i not in drawn_from}
    offsets = marks.font_offsets(font, {**requests, **{(i, w, k): marks.use_request(w, k) for i, w, k in corpus}})
    targets, uses = marks.corpus_targets({i: offsets[i] for i in requests},
                                         {use: (n, offsets[use]) for use, n in corpus.items()})
    letters = {i: (placed[i], kind_of(row_stems[i]), tables[marks.TABLE_OF_POSITION[kind_of(row_stems[i])]],
                   found, i in fixed) for i, found in targets.items()}
    glyphs = sorted({g for rows in tables.values() for _, g, _, _, _ in rows})
    dots = [g for g in glyphs if DOT_MARK.fullmatch(row_stems[g])]
    inks = {}
    for g in dots:
        x0, y0, x1, y1 = bounds(placed[g].contours)
        inks[g] = (x1 - x0, y1 - y0)
    problem = markboxes.Problem(
        letters, uses, {g: marks.mark_box(placed[g]) for g in dots},
        {g: marks.mark_box(placed[g]) for g in glyphs if g not in dots},
        {g: tuple(placed[g].row[:2]) for g in dots if g in fixed}, inks,
        lambda p: Placed(p.contours, list(p.row), p.mask))
    for g, (mw, mh, ox, oy) in markboxes.choose(problem).items():
        cx, cy = marks.ink_center(placed[g].contours)
        p = placed[g]
        p.contours = map_points(p.contours, lambda q: (q[0] - cx + mw / 2 + ox, q[1] - cy + mh / 2 + oy))
        entry = mark_entry(row_stems[g], mw, mh)
        p.row[:4] = [mw, mh, -entry[0], -entry[1]]
    mark_boxes = {g: marks.mark_box(placed[g]) for g in glyphs}
    for i, found in targets.items():
        kind = kind_of(row_stems[i])
        if i not in fixed and marks.fit_mark_box(placed[i], kind, found, tables[marks.TABLE_OF_POSITION[kind]],
                                                 mark_boxes):
            placed[i] = normalized(placed[i], kind)


def open_fonts(root, work):
    """The font's Arabic and Latin faces, their uncompressed copies in work."""
    files = font_files(root)
    return (fontmod.Font(os.path.join(files, fontmod.ARABIC_WOFF), work),
            fontmod.Font(os.path.join(files, fontmod.LATIN_WOFF), work))


def read_row_stems(root):
    """id -> stem of every metrics row, the rows without a glyph included."""
    return {**dict(read_table(root)), **ROW_ONLY}


def make_drawer(tables, arabic, latin, row_stems):
    """The drawer, told by the text of the choice tables which forms
    composition gives by default and after which letters."""
    classes = {}
    for i, names in choice.following_classes_of_forms(tables).items():
        if i in row_stems:
            classes.setdefault(Stem(row_stems[i]).ring, set()).update(names)
    return Drawer(arabic, latin, {row_stems[i] for i in choice.read_default_glyphs(tables) if i in row_stems},
                  {c: row_stems[i] for c, i in choice.last_letter_glyphs(tables).items() if i in row_stems},
                  {ring for ring, names in classes.items() if len(names) == 1})


def movable(fixed, fixed_fields):
    """id, stem -> whether the stem may be shaped in a context other than its own."""
    given = set(fixed) | set(fixed_fields)
    identical = {i for pair in IDENTICAL for i in pair}
    return lambda i, stem: contexts.movable(i, stem, given, identical)


def contexts_text(root, letters_path):
    """The text of contexts.txt chosen from kv_fidelity's letter list."""
    with tempfile.TemporaryDirectory() as work:
        arabic, latin = open_fonts(root, work)
        row_stems = read_row_stems(root)
        fixed, fixed_fields = read_fixed(root)
        tables = choice.read_tables(root)
        lines = contexts.lines_of(contexts.read_letters(letters_path), row_stems, movable(fixed, fixed_fields),
                                  arabic, make_drawer(tables, arabic, latin, row_stems),
                                  choice.read_following_classes(tables))
    return contexts.text_of(lines, CONTEXTS_COMMAND)


def run_contexts(root, letters_path, check_only):
    """Writes contexts.txt from the letter list, or with check_only returns
    1 when the committed one differs from what the list gives (77 without
    the font package)."""
    if not os.path.isdir(font_files(root)):
        print("the font package is not installed: nothing to make")
        return 77
    return write_or_check(root, contexts.CONTEXTS, contexts_text(root, letters_path), CONTEXTS_COMMAND, check_only)


def write_or_check(root, path, text, command, check_only):
    """Writes text to path under root, or with check_only returns 1 when the
    committed file differs from it (0 otherwise)."""
    if not check_only:
        write_atomically(os.path.join(root, path), text, encoding="utf-8")
        return 0
    with open(os.path.join(root, path), encoding="utf-8") as f:
        if f.read() != text:
            print(f"{path} differs from what {command} makes")
            return 1
    return 0


def run_mark_uses(root, letters_path, check_only):
    """Writes mark_uses.txt (how often the tuning corpus has each letter glyph
    in each word whose code a mark formula serves) from kv_fidelity's letter list, or
    with check_only returns 1 when the committed one differs."""
    tables = marks.read_mark_tables(root)
    row_stems = read_row_stems(root)

    def serves(glyph, code):
        table = tables.get(marks.TABLE_OF_POSITION.get(kind_of(row_stems.get(glyph, "enter")), ""), [])
        return any(code in codes for codes, _, _, _, _ in table)
    header = ("# How often the tuning corpus (tools/fidelity/corpus.txt) has each letter glyph id in each\n"
              "# word (and index of the letter in it) whose code a mark formula serves: where the marked\n"
              "# letters' boxes and the mark glyphs' boxes are fitted to the font's marks, and how much each\n"
              f"# weighs (glyphset/marks.py, glyphset/markboxes.py). Made by: {MARK_USES_COMMAND}\n")
    return write_or_check(root, markboxes.USES, markboxes.uses_text(contexts.read_letters(letters_path), serves, header),
                          MARK_USES_COMMAND, check_only)


def make(root):
    """The outputs' texts, the given rows' join offsets and a line per glyph
    naming what its drawing was made from."""
    tool_dir = os.path.join(root, "tools", "glyphset")
    with tempfile.TemporaryDirectory() as work:
        arabic, latin = open_fonts(root, work)
        row_stems = read_row_stems(root)
        stems = {i: s for i, s in row_stems.items() if i not in ROW_ONLY}
        fixed, fixed_fields = read_fixed(root)
        tables = choice.read_tables(root)
        drawer = make_drawer(tables, arabic, latin, row_stems)
        chosen = contexts.read(root)
        drawer.shape_letters(row_stems.values(), contexts.stem_contexts(chosen, row_stems, movable(fixed, fixed_fields)))
        drawings = {i: drawer.drawing(s) for i, s in row_stems.items()}
        for i, (stem, text, index, glyph) in chosen.items():
            if drawings[i].source != glyph:
                raise ValueError(f"{contexts.CONTEXTS}: {i} {stem} is drawn as {drawings[i].source} from "
                                 f"{text} {index}, not {glyph}: remake it ({CONTEXTS_COMMAND})")
        placed = {i: place(row_stems[i], d) for i, d in drawings.items()}
        versions, copyright_ = provenance(tool_dir, arabic)

        add_side_bearings(arabic, drawings, placed, row_stems, set(fixed) | set(fixed_fields))
        report = []
        for i, (text, mask) in fixed.items():
            if kashida.is_form(row_stems[i]):
                continue
            placed[i], entry_off, exit_off = fit_given_row(row_stems[i], drawings[i], placed[i], text, mask)
            if FILLED_GIVEN.match(row_stems[i]):
                fill_given_box(placed[i], kind_of(row_stems[i]))
            joins.reach_given_joins(placed[i], kind_of(row_stems[i]))
            report.append((i, row_stems[i], entry_off, exit_off))
        for i, (field, text, is_double) in fixed_fields.items():
            if FIELDS[field] != "entryDy":
                raise ValueError(f"row {i}: only entryDy can be fixed alone, not {FIELDS[field]}")
            fix_entry_dy(placed[i], text, is_double)
        match_dot_size(drawings, placed, row_stems, set(fixed))
        place_marks(root, arabic, drawer, placed, row_stems, set(fixed) | set(fixed_fields))
        kashida_sources = kashida.make_forms(root, tables, placed, row_stems, fixed, kind_of, normalized)
        # A given kashida form reaches its given tip and corner exactly.
        report += [(i, row_stems[i], 0.0, 0.0) for i in fixed if kashida.is_form(row_stems[i])]

    for a, b in IDENTICAL:
        p = placed[a]
        q = placed[b].stretched(p.row[0], p.row[1])
        q.row, q.mask, q.text = list(p.row), p.mask, p.text
        placed[b] = q
    make_rows_distinct(placed, fixed, row_stems)

    texts = output_texts(stems, row_stems, placed, versions, copyright_)
    sources = [f"{i} {row_stems[i]} {kashida_sources.get(i, drawings[i].source)}" for i in sorted(drawings)]
    return texts, report, sources
