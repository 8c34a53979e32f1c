"""Drawings of our own: the 80 palette glyphs and the line-break sign.

Each function returns contours in font-unit orientation (y up); the caller
places them into a box. Palette glyphs are ornaments and signs a calligrapher
sets by hand: stars, rosettes, rings, leaves, drops, swashes and small signs.
"""

import math

from .geometry import polygon, ring, tapered_stroke


def star(points, r_out, r_in, turn=0.0):
    pts = []
    for i in range(2 * points):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / 2 + turn + math.pi * i / points
        pts.append((r * math.cos(a), r * math.sin(a)))
    return [polygon(pts)]


def rosette(petals, r, inner, steps=12):
    """Petals as lens-shaped loops around a small hole-free centre."""
    out = []
    for i in range(petals):
        a = 2 * math.pi * i / petals + math.pi / 2
        half = math.pi / petals * 0.85
        tip = (r * math.cos(a), r * math.sin(a))
        l = (inner * math.cos(a - half) * 2.2, inner * math.sin(a - half) * 2.2)
        rr = (inner * math.cos(a + half) * 2.2, inner * math.sin(a + half) * 2.2)
        pts = []
        for k in range(steps + 1):  # quadratic-like arc from centre via l to tip
            t = k / steps
            pts.append(((1 - t) ** 2 * 0 + 2 * (1 - t) * t * l[0] + t * t * tip[0],
                        (1 - t) ** 2 * 0 + 2 * (1 - t) * t * l[1] + t * t * tip[1]))
        for k in range(1, steps):
            t = 1 - k / steps
            pts.append((2 * (1 - t) * t * rr[0] + t * t * tip[0],
                        2 * (1 - t) * t * rr[1] + t * t * tip[1]))
        out.append(polygon(pts))
    out += ring(0, 0, inner, 0)
    return out


def leaf(length, width, bend=0.0):
    """A pointed leaf (boteh-like when bent), upright."""
    def w(t):
        return width * math.sin(math.pi * t) ** 0.8 + 2
    return [tapered_stroke((0, 0), (bend * length, length * 0.33),
                           (-bend * length, length * 0.66), (0, length), w, steps=36)]


def drop(radius, tail):
    """A tear drop: round body, pointed top."""
    pts = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        y = radius * math.sin(a)
        x = radius * math.cos(a)
        if y > 0:
            x *= 1 - (y / radius) ** 1.5 * 0.95
            y = y / radius * (radius + tail * (y / radius) ** 2)
        pts.append((x, y))
    return [polygon(pts)]


def crescent(r, thickness):
    pts = []
    for i in range(25):
        a = math.pi * (0.15 + 0.7 * i / 24) * 2 - math.pi / 2
        pts.append((r * math.cos(a), r * math.sin(a)))
    for i in range(24, -1, -1):
        a = math.pi * (0.15 + 0.7 * i / 24) * 2 - math.pi / 2
        pts.append(((r - thickness) * math.cos(a) + thickness * 0.6, (r - thickness) * math.sin(a)))
    return [polygon(pts)]


def swash(length, rise, width, wave=0.0):
    """A curved horizontal flourish, thick in the middle, tapered both ends."""
    def w(t):
        return width * math.sin(math.pi * t) ** 0.7 + 3
    return [tapered_stroke((0, 0), (length * 0.33, rise + wave * length),
                           (length * 0.66, rise - wave * length), (length, rise * 0.4), w, steps=40)]


def diamond(w, h):
    return [polygon([(0, h / 2), (w / 2, 0), (0, -h / 2), (-w / 2, 0)])]


def translate(contours, dx, dy):
    return [((s[0] + dx, s[1] + dy), [(g[0],) + tuple((p[0] + dx, p[1] + dy) for p in g[1:]) for g in segs])
            for s, segs in contours]


def dots_cluster(n, size, spread):
    out = []
    for i in range(n):
        a = math.pi / 2 + 2 * math.pi * i / n
        out += translate(diamond(size, size), spread * math.cos(a), spread * math.sin(a))
    return out


def madda():
    """The madda: a wavy, tapered stroke, thin at both ends."""
    def w(t):
        return 70 * math.sin(math.pi * t) ** 0.6 + 6
    return [tapered_stroke((0, 60), (170, 230), (330, -80), (510, 120), w, steps=40)]


def gaf_bar():
    """The slanted bar of gaf: thick at its lower end, thin at the top."""
    def w(t):
        return 58 * (1 - t) ** 0.5 + 8
    return [tapered_stroke((0, 0), (60, 60), (140, 160), (230, 320), w, steps=30)]


def palette(number):
    """The drawing of symb_NN, NN from 1 to 80."""
    if number == 30:
        return madda()
    if number == 37:
        return gaf_bar()
    k = number - 1
    family, step = k % 10, k // 10
    if family == 0:
        return leaf(280 + 25 * step, 110 - 5 * step, bend=0.08 * (step % 3))
    if family == 1:
        return star(5 + step, 200, 80 + 8 * step, turn=0.1 * step)
    if family == 2:
        return rosette(5 + step % 5, 200 + 10 * step, 45)
    if family == 3:
        return ring(0, 0, 150 + 10 * step, 95 + 8 * step) + (star(4 + step, 70, 30) if step % 2 else [])
    if family == 4:
        return drop(110 + 5 * step, 150 + 20 * step)
    if family == 5:
        return crescent(170 + 10 * step, 55 + 4 * step)
    if family == 6:
        return swash(500 + 40 * step, 60 + 15 * step, 60, wave=0.12 * ((step % 3) - 1))
    if family == 7:
        return dots_cluster(3 + step % 4, 90, 80 + 6 * step) if step % 2 == 0 else diamond(150 + 20 * step, 220 + 15 * step)
    if family == 8:
        return star(8 + 2 * (step % 4), 210, 150 - 6 * step, turn=0.0) + ring(0, 0, 90, 60)
    return leaf(420 + 30 * step, 70, bend=0.25 + 0.05 * step) + translate(diamond(90, 90), 0, -120)


def line_break():
    """A return sign: a stroke down on the right, then left to an arrow head."""
    down = tapered_stroke((600, 1250), (600, 900), (600, 600), (560, 420), lambda t: 90 - 20 * t)
    across = tapered_stroke((580, 400), (420, 330), (300, 330), (210, 330), lambda t: 80 - 10 * t)
    head = polygon([(40, 330), (260, 520), (230, 330), (260, 140)])
    return [down, across, head]
