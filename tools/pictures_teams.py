"""Team pictures: simplified real flags for the 14 nations, invented crests for the 8
franchises, round badges of both, and a player in each team's kit.

Flags are drawn on a supersampled canvas in flag units (0..1 across, 0..1 down).
"""
import math

from PIL import Image, ImageDraw, ImageFilter

import art_kit as k
from art_kit import Mask, P
from teams import FRANCHISES, NATIONS

FS = 4  # flag supersampling


class Flag:
    """Drawing in fractions of the flag's width and height."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * FS, h * FS), (0, 0, 0, 255))
        self.d = ImageDraw.Draw(self.img)

    def p(self, x, y):
        return (x * self.w * FS, y * self.h * FS)

    def rect(self, x0, y0, x1, y1, col):
        self.d.rectangle([self.p(x0, y0), self.p(x1, y1)], fill=col)

    def poly(self, pts, col):
        self.d.polygon([self.p(x, y) for x, y in pts], fill=col)

    def line(self, pts, width_h, col):
        """width in fractions of the height"""
        self.d.line([self.p(x, y) for x, y in pts], fill=col, width=int(width_h * self.h * FS),
                    joint="curve")

    def circle(self, x, y, r_h, col):
        """r in fractions of the height"""
        cx, cy = self.p(x, y)
        r = r_h * self.h * FS
        self.d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=col)

    def ring(self, x, y, r_h, width_h, col):
        cx, cy = self.p(x, y)
        r = r_h * self.h * FS
        self.d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=col, width=int(width_h * self.h * FS))

    def star(self, x, y, r_h, col, n=5, inner=0.42, rot=-90):
        cx, cy = self.p(x, y)
        r = r_h * self.h * FS
        self.d.polygon(k.star_points((cx, cy), r, r * inner, n, rot), fill=col)

    def get(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def hx(code):
    return k.rgb(code)


def union_jack(f, x0, y0, x1, y1):
    """A simplified Union Jack in the box (flag fractions)."""
    blue, red, white = hx("012169"), hx("C8102E"), hx("FFFFFF")
    f.rect(x0, y0, x1, y1, blue)
    bh = (y1 - y0)
    f.line([(x0, y0), (x1, y1)], bh * 0.24, white)
    f.line([(x0, y1), (x1, y0)], bh * 0.24, white)
    f.line([(x0, y0), (x1, y1)], bh * 0.09, red)
    f.line([(x0, y1), (x1, y0)], bh * 0.09, red)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    ww = (x1 - x0) * bh / (x1 - x0)
    f.rect(x0, cy - bh * 0.17, x1, cy + bh * 0.17, white)
    f.rect(cx - bh * 0.17 * f.h / f.w, y0, cx + bh * 0.17 * f.h / f.w, y1, white)
    f.rect(x0, cy - bh * 0.1, x1, cy + bh * 0.1, red)
    f.rect(cx - bh * 0.1 * f.h / f.w, y0, cx + bh * 0.1 * f.h / f.w, y1, red)
    del ww


def flag_india(f):
    for i, c in enumerate(("FF9933", "FFFFFF", "138808")):
        f.rect(0, i / 3, 1, (i + 1) / 3, hx(c))
    navy = hx("000080")
    f.ring(0.5, 0.5, 0.13, 0.028, navy)
    cx, cy = f.p(0.5, 0.5)
    r = 0.13 * f.h * FS
    for i in range(12):
        a = math.radians(i * 15)
        f.d.line([(cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))],
                 fill=navy, width=max(1, int(0.012 * f.h * FS)))
    f.circle(0.5, 0.5, 0.03, navy)


def flag_australia(f):
    f.rect(0, 0, 1, 1, hx("012169"))
    union_jack(f, 0, 0, 0.5, 0.5)
    white = hx("FFFFFF")
    f.star(0.25, 0.75, 0.15, white, 7, 0.5)
    for x, y, r in ((0.75, 0.2, 0.07), (0.62, 0.47, 0.07), (0.87, 0.42, 0.07), (0.75, 0.8, 0.08),
                    (0.8, 0.56, 0.04)):
        f.star(x, y, r, white, 7 if r > 0.05 else 5, 0.5)


def flag_england(f):
    f.rect(0, 0, 1, 1, hx("FFFFFF"))
    red = hx("CF142B")
    f.rect(0, 0.4, 1, 0.6, red)
    f.rect(0.5 - 0.2 * f.h / f.w / 1.0 * 0.5, 0, 0.5 + 0.2 * f.h / f.w * 0.5, 1, red)


def flag_pakistan(f):
    f.rect(0, 0, 1, 1, hx("01411C"))
    f.rect(0, 0, 0.25, 1, hx("FFFFFF"))
    white = hx("FFFFFF")
    f.circle(0.62, 0.52, 0.3, white)
    f.circle(0.67, 0.45, 0.26, hx("01411C"))
    f.star(0.72, 0.37, 0.11, white, 5, 0.42, -55)


def flag_south_africa(f):
    red, blue, green, gold, black, white = (hx("E03C31"), hx("001489"), hx("007749"), hx("FFB81C"),
                                            hx("000000"), hx("FFFFFF"))
    f.rect(0, 0, 1, 0.5, red)
    f.rect(0, 0.5, 1, 1, blue)
    path = [(0, 0), (0.36, 0.5), (1, 0.5)]
    path2 = [(0, 1), (0.36, 0.5)]
    f.line(path, 0.36, white)
    f.line(path2, 0.36, white)
    f.line(path, 0.22, green)
    f.line(path2, 0.22, green)
    f.poly([(0, 0.12), (0.27, 0.5), (0, 0.88)], gold)
    f.poly([(0, 0.22), (0.2, 0.5), (0, 0.78)], black)


def flag_new_zealand(f):
    f.rect(0, 0, 1, 1, hx("012169"))
    union_jack(f, 0, 0, 0.5, 0.5)
    for x, y, r in ((0.75, 0.22, 0.075), (0.64, 0.46, 0.075), (0.85, 0.42, 0.065), (0.75, 0.78, 0.085)):
        f.star(x, y, r * 1.35, hx("FFFFFF"))
        f.star(x, y, r, hx("C8102E"))


def flag_sri_lanka(f):
    gold, green, orange, maroon = hx("FFBE29"), hx("00534E"), hx("EB7400"), hx("8D153A")
    f.rect(0, 0, 1, 1, gold)
    f.rect(0.04, 0.06, 0.13, 0.94, green)
    f.rect(0.13, 0.06, 0.22, 0.94, orange)
    f.rect(0.26, 0.06, 0.96, 0.94, maroon)
    # The lion, kept to a few shapes: body, head with mane, raised sword, tail.
    f.d.rounded_rectangle([f.p(0.44, 0.45), f.p(0.8, 0.7)], radius=int(0.08 * f.h * FS), fill=gold)
    f.circle(0.47, 0.38, 0.13, gold)
    f.line([(0.5, 0.7), (0.5, 0.84)], 0.07, gold)
    f.line([(0.75, 0.7), (0.76, 0.84)], 0.07, gold)
    f.line([(0.82, 0.55), (0.88, 0.3)], 0.05, gold)
    f.line([(0.4, 0.52), (0.33, 0.22)], 0.04, gold)
    for x, y in ((0.31, 0.14), (0.91, 0.14), (0.31, 0.86), (0.91, 0.86)):
        f.circle(x, y, 0.045, gold)


def flag_west_indies(f):
    maroon, gold, green, sea = hx("7B0041"), hx("FFC72C"), hx("2E8B57"), hx("2E9BD6")
    f.rect(0, 0, 1, 1, maroon)
    f.circle(0.5, 0.42, 0.27, gold)
    f.d.chord([f.p(0.22, 0.62), f.p(0.78, 1.02)], 180, 360, fill=green)
    f.rect(0.18, 0.78, 0.82, 0.84, sea)
    f.line([(0.55, 0.8), (0.5, 0.45)], 0.05, hx("6B4423"))
    for dx, dy in ((-0.12, 0.02), (0.12, 0.02), (-0.09, -0.07), (0.09, -0.07), (0.0, -0.09)):
        f.line([(0.5, 0.45), (0.5 + dx, 0.45 + dy + 0.05)], 0.05, green)
    for x in (0.66, 0.7, 0.74):
        f.line([(x, 0.62), (x, 0.82)], 0.03, hx("FFFFFF"))


def flag_bangladesh(f):
    f.rect(0, 0, 1, 1, hx("006A4E"))
    f.circle(0.45, 0.5, 0.3, hx("F42A41"))


def flag_afghanistan(f):
    for i, c in enumerate(("000000", "D32011", "007A36")):
        f.rect(i / 3, 0, (i + 1) / 3, 1, hx(c))
    white = hx("FFFFFF")
    f.ring(0.5, 0.5, 0.22, 0.04, white)
    f.d.chord([f.p(0.44, 0.38), f.p(0.56, 0.56)], 180, 360, fill=white)
    f.rect(0.445, 0.47, 0.555, 0.6, white)


def flag_ireland(f):
    for i, c in enumerate(("169B62", "FFFFFF", "FF883E")):
        f.rect(i / 3, 0, (i + 1) / 3, 1, hx(c))


def flag_zimbabwe(f):
    for i, c in enumerate(("319B42", "FCE300", "D40000", "000000", "D40000", "FCE300", "319B42")):
        f.rect(0, i / 7, 1, (i + 1) / 7, hx(c))
    f.poly([(0, 0), (0.45, 0.5), (0, 1)], hx("000000"))
    f.poly([(0, 0.04), (0.41, 0.5), (0, 0.96)], hx("FFFFFF"))
    f.star(0.14, 0.5, 0.15, hx("D40000"))
    f.poly([(0.13, 0.44), (0.2, 0.4), (0.21, 0.55), (0.14, 0.6)], hx("FCE300"))


def flag_netherlands(f):
    for i, c in enumerate(("AE1C28", "FFFFFF", "21468B")):
        f.rect(0, i / 3, 1, (i + 1) / 3, hx(c))


def flag_scotland(f):
    f.rect(0, 0, 1, 1, hx("005EB8"))
    f.line([(0, 0), (1, 1)], 0.2, hx("FFFFFF"))
    f.line([(0, 1), (1, 0)], 0.2, hx("FFFFFF"))


FLAGS = {
    "india": flag_india, "australia": flag_australia, "england": flag_england,
    "pakistan": flag_pakistan, "southafrica": flag_south_africa, "newzealand": flag_new_zealand,
    "srilanka": flag_sri_lanka, "westindies": flag_west_indies, "bangladesh": flag_bangladesh,
    "afghanistan": flag_afghanistan, "ireland": flag_ireland, "zimbabwe": flag_zimbabwe,
    "netherlands": flag_netherlands, "scotland": flag_scotland,
}


def flat_flag(base, w, h):
    f = Flag(w, h)
    FLAGS[base](f)
    return f.get()


def flag_picture(base):
    """A flag with softly rounded corners, a light wave and a soft shadow."""
    def draw(size):
        w, h = size
        img = k.new(size)
        box = (3, 2, w - 3, h - 6)
        fw, fh = box[2] - box[0], box[3] - box[1]
        flat = k.new(size)
        flat.alpha_composite(flat_flag(base, fw, fh), (box[0], box[1]))
        wave = k.hgradient(size, (255, 255, 255, 0), (255, 255, 255, 0))
        px = wave.load()
        for x in range(w):
            a = int(28 * (0.5 + 0.5 * math.sin(x / w * math.pi * 2.2)))
            for y in range(h):
                px[x, y] = (255, 255, 255, a) if a > 14 else (0, 0, 0, 28 - a)
        flat.alpha_composite(wave)
        m = Mask(size).rrect(box, 5).get()
        k.shadow(img, m, (0, 3), 3, 0.4)
        k.paint(img, m, flat)
        k.paint(img, ring_mask(size, box, 5, 1), (0, 0, 0, 60))
        return img
    return draw


def ring_mask(size, box, r, width):
    outer = Mask(size).rrect(box, r).get()
    inner = Mask(size).rrect((box[0] + width, box[1] + width, box[2] - width, box[3] - width),
                             max(0, r - width)).get()
    return k.ImageChops.subtract(outer, inner)


def round_badge(face):
    """A round badge: the picture made by face(d) (d x d) inside a white rim."""
    def draw(size):
        w, h = size
        img = k.new(size)
        c = (w / 2, h / 2 - 1)
        r = w / 2 - 4
        k.shadow(img, Mask(size).circle(c, r), (0, 3), 3, 0.45)
        k.paint(img, Mask(size).circle(c, r), P.white)
        d = int(2 * (r - 4))
        inner = k.new(size)
        inner.alpha_composite(face(d), (int(c[0] - d / 2), int(c[1] - d / 2)))
        k.paint(img, Mask(size).circle(c, r - 4), inner)
        k.paint(img, Mask(size).ellipse((c[0] - r * 0.62, c[1] - r * 0.86, c[0] + r * 0.62, c[1] - r * 0.1)),
                (255, 255, 255, 60))
        k.paint(img, ring_mask(size, (c[0] - r + 4, c[1] - r + 4, c[0] + r - 4, c[1] + r - 4), r - 4, 1),
                (0, 0, 0, 50))
        return img
    return draw


def flag_face(base):
    def face(d):
        # Cover the circle: flag as tall as the circle, centred.
        fw = int(d * 1.5)
        flat = flat_flag(base, fw, d)
        x0 = (fw - d) // 2
        if base in ("pakistan",):
            x0 = fw - d - int(d * 0.1)
        return flat.crop((x0, 0, x0 + d, d))
    return face


# ----------------------------------------------------------------------------------------------
# Franchise crests


def shield_points(w, h, inset=6):
    x0, x1, y0 = inset, w - inset, inset
    pts = [(x0, y0 + 8), (w * 0.3, y0), (w / 2, y0 + 6), (w * 0.7, y0), (x1, y0 + 8), (x1, h * 0.55)]
    for i in range(1, 12):
        t = i / 12.0
        a = t * math.pi / 2
        pts.append((x1 - (x1 - w / 2) * (1 - math.cos(a)), h * 0.55 + (h - inset - h * 0.55) * math.sin(a)))
    pts.append((w / 2, h - inset))
    for i in range(11, 0, -1):
        t = i / 12.0
        a = t * math.pi / 2
        pts.append((x0 + (w / 2 - x0) * (1 - math.cos(a)), h * 0.55 + (h - inset - h * 0.55) * math.sin(a)))
    pts.append((x0, h * 0.55))
    return pts


def emblem_spiral(img, size, c, r, col, light):
    m = Mask(size)
    for i in range(4):
        rr = r * (1 - i * 0.22)
        m.arc((c[0] - rr, c[1] - rr, c[0] + rr, c[1] + rr), 40 + i * 80, 300 + i * 80, r * 0.13)
    k.paint(img, m, col)
    k.paint(img, Mask(size).circle(c, r * 0.14), light)


def emblem_falcon(img, size, c, r, col, light):
    for i in range(4):
        y = c[1] - r * 0.6 + i * r * 0.36
        pts = [(c[0] - r * 0.95 + i * r * 0.12, y), (c[0] + r * 0.15, y + r * 0.18),
               (c[0] + r * 0.9 - i * r * 0.2, y - r * 0.1), (c[0] + r * 0.2, y + r * 0.42),
               (c[0] - r * 0.8 + i * r * 0.12, y + r * 0.22)]
        k.paint(img, Mask(size).polygon(pts), col if i % 2 == 0 else light)


def emblem_tiger(img, size, c, r, col, light):
    k.paint(img, Mask(size).circle(c, r * 0.85), col)
    for dx in (-0.45, 0.45):
        k.paint(img, Mask(size).polygon([(c[0] + r * dx - r * 0.25, c[1] - r * 0.55),
                                         (c[0] + r * dx, c[1] - r * 1.0),
                                         (c[0] + r * dx + r * 0.25, c[1] - r * 0.55)]), col)
    dark = k.rgb("212121")
    for dx in (-0.6, -0.35, 0.35, 0.6):
        k.paint(img, Mask(size).line([(c[0] + r * dx, c[1] - r * 0.5), (c[0] + r * dx * 0.7, c[1] - r * 0.1)],
                                     r * 0.1), dark)
    for dx in (-0.32, 0.32):
        k.paint(img, Mask(size).ellipse((c[0] + r * dx - r * 0.12, c[1] - r * 0.12, c[0] + r * dx + r * 0.12,
                                         c[1] + r * 0.06)), light)
    k.paint(img, Mask(size).polygon([(c[0] - r * 0.15, c[1] + r * 0.25), (c[0] + r * 0.15, c[1] + r * 0.25),
                                     (c[0], c[1] + r * 0.42)]), dark)


def emblem_rhino(img, size, c, r, col, light):
    horn = [(c[0] - r * 0.7, c[1] + r * 0.6), (c[0] + r * 0.1, c[1] + r * 0.6),
            (c[0] + r * 0.1, c[1] - r * 0.1), (c[0] - r * 0.2, c[1] - r * 0.95)]
    k.paint(img, Mask(size).polygon(horn), col)
    small = [(c[0] + r * 0.15, c[1] + r * 0.6), (c[0] + r * 0.7, c[1] + r * 0.6), (c[0] + r * 0.35, c[1])]
    k.paint(img, Mask(size).polygon(small), col)
    for x, y in ((0.55, -0.7), (0.75, -0.25), (0.35, -0.35)):
        p = (c[0] + r * x, c[1] + r * y)
        drop = Mask(size).circle((p[0], p[1] + r * 0.08), r * 0.11)
        drop.polygon([(p[0] - r * 0.1, p[1] + r * 0.04), (p[0] + r * 0.1, p[1] + r * 0.04), (p[0], p[1] - r * 0.2)])
        k.paint(img, drop, light)


def emblem_bull(img, size, c, r, col, light):
    flame = [(c[0], c[1] - r * 0.95), (c[0] + r * 0.35, c[1] - r * 0.3), (c[0] + r * 0.2, c[1] + r * 0.55),
             (c[0] - r * 0.2, c[1] + r * 0.55), (c[0] - r * 0.35, c[1] - r * 0.3)]
    k.paint(img, Mask(size).polygon(flame), k.rgb("FFB300"))
    k.paint(img, Mask(size).polygon([(c[0], c[1] - r * 0.4), (c[0] + r * 0.18, c[1] + r * 0.1),
                                     (c[0], c[1] + r * 0.5), (c[0] - r * 0.18, c[1] + r * 0.1)]), light)
    horns = Mask(size)
    horns.arc((c[0] - r * 1.0, c[1] - r * 0.9, c[0] - r * 0.1, c[1] + r * 0.4), 150, 300, r * 0.2)
    horns.arc((c[0] + r * 0.1, c[1] - r * 0.9, c[0] + r * 1.0, c[1] + r * 0.4), 240, 30, r * 0.2)
    k.paint(img, horns, col)


def emblem_lotus(img, size, c, r, col, light):
    for ang in (-50, -25, 0, 25, 50):
        petal = Mask(size).ellipse((c[0] - r * 0.2, c[1] - r * 0.75, c[0] + r * 0.2, c[1] + r * 0.25))
        rot = petal.img.rotate(-ang, center=(c[0] * 4, (c[1] + r * 0.25) * 4))
        petal.img = rot
        k.paint(img, petal, light if ang == 0 else col)
    crown = [(c[0] - r * 0.45, c[1] + r * 0.75), (c[0] - r * 0.45, c[1] + r * 0.4), (c[0] - r * 0.2, c[1] + r * 0.55),
             (c[0], c[1] + r * 0.32), (c[0] + r * 0.2, c[1] + r * 0.55), (c[0] + r * 0.45, c[1] + r * 0.4),
             (c[0] + r * 0.45, c[1] + r * 0.75)]
    k.paint(img, Mask(size).polygon(crown), col)


def emblem_anchor(img, size, c, r, col, light):
    m = Mask(size)
    m.line([(c[0], c[1] - r * 0.6), (c[0], c[1] + r * 0.75)], r * 0.16)
    m.line([(c[0] - r * 0.45, c[1] - r * 0.3), (c[0] + r * 0.45, c[1] - r * 0.3)], r * 0.14)
    m.arc((c[0] - r * 0.75, c[1] - r * 0.3, c[0] + r * 0.75, c[1] + r * 0.8), 20, 160, r * 0.14)
    m.circle((c[0], c[1] - r * 0.78), r * 0.2)
    m.circle((c[0], c[1] - r * 0.78), r * 0.09, 0)
    k.paint(img, m, col)
    wing = [(c[0] + r * 0.15, c[1] - r * 0.1), (c[0] + r * 1.0, c[1] - r * 0.7), (c[0] + r * 0.7, c[1] - r * 0.1)]
    k.paint(img, Mask(size).polygon(wing), light)


def emblem_star_m(img, size, c, r, col, light):
    k.paint(img, Mask(size).polygon(k.star_points((c[0], c[1] - r * 0.2), r * 0.85, r * 0.38)), col)
    k.label(img, (c[0], c[1] + r * 0.62), "M", int(r * 0.9), light, shadow_opacity=0)


EMBLEMS = {
    "coralcyclones": emblem_spiral, "saffronfalcons": emblem_falcon, "granitetigers": emblem_tiger,
    "monsoonrhinos": emblem_rhino, "emberbulls": emblem_bull, "lotuskings": emblem_lotus,
    "harbourhawks": emblem_anchor, "jademavericks": emblem_star_m,
}


def crest(name, base, primary, secondary):
    def draw(size):
        w, h = size
        img = k.new(size)
        pts = shield_points(w, h)
        k.shadow(img, Mask(size).polygon(pts), (0, 4), 4, 0.45)
        k.paint(img, Mask(size).polygon(pts), secondary)
        inner = shield_points(w, h, 12)
        k.paint(img, Mask(size).polygon(inner), k.vgradient(size, k.shade(primary, 1.25), primary))
        light = P.white if secondary[:3] != (255, 255, 255) else k.rgb("FFF59D")
        EMBLEMS[base](img, size, (w / 2, h * 0.48), w * 0.3, secondary, light)
        initials = "".join(word[0] for word in name.split())
        k.label(img, (w / 2, h * 0.8), initials, 24, P.white, outline=k.shade(primary, 0.45), outline_width=1)
        k.paint(img, Mask(size).polygon([(14, 16), (w / 2, 20), (w / 2, h * 0.5), (14, h * 0.5)]),
                (255, 255, 255, 30))
        return img
    return draw


def crest_face(name, base, primary, secondary):
    def face(d):
        img = k.new((d, d), secondary)
        k.paint(img, Mask((d, d)).circle((d / 2, d / 2), d / 2 - 3), k.vgradient((d, d), k.shade(primary, 1.25), primary))
        light = P.white if secondary[:3] != (255, 255, 255) else k.rgb("FFF59D")
        EMBLEMS[base](img, (d, d), (d / 2, d * 0.5), d * 0.3, secondary, light)
        return img
    return face


# ----------------------------------------------------------------------------------------------
# Kits: a player standing with his bat grounded, in the team's colours


SKINS = [k.rgb("C68642"), k.rgb("8D5524"), k.rgb("E0AC69"), k.rgb("F1C27D"), k.rgb("A86B3C")]


def outlined(img, mask, fill, ink=(14, 24, 40, 220), width=5):
    if isinstance(mask, Mask):
        mask = mask.get()
    k.paint(img, mask.filter(ImageFilter.MaxFilter(width)), ink)
    k.paint(img, mask, fill)


def kit(index, primary, secondary):
    def draw(size):
        w, h = size
        img = k.new(size)
        skin = SKINS[index % len(SKINS)]
        shirt = primary
        trim = secondary
        if primary[:3] == secondary[:3]:
            trim = P.navy
        pants = k.shade(primary, 0.78) if sum(primary[:3]) > 120 else primary
        helmet = k.shade(primary, 0.9) if sum(primary[:3]) < 600 else P.navy
        k.paint(img, Mask(size).ellipse((34, 236, 146, 256)), (10, 20, 40, 70))
        # Bat, grounded to his left (viewer's right), behind the hands.
        blade = Mask(size).polygon([(114, 166), (128, 162), (150, 238), (134, 243)])
        outlined(img, blade, k.vgradient(size, k.rgb("F5DDB0"), k.rgb("D4A866")))
        outlined(img, Mask(size).line([(110, 142), (119, 166)], 9), k.rgb("333333"))
        # Legs, pads and shoes.
        for x in (64, 96):
            outlined(img, Mask(size).rrect((x, 146, x + 22, 200), 6), pants)
        for x in (58, 92):
            pad = Mask(size).rrect((x, 186, x + 30, 236), 9)
            outlined(img, pad, k.vgradient(size, P.white, k.rgb("DDE3EA")))
            for dx in (8, 15, 22):
                k.paint(img, Mask(size).rect((x + dx - 1, 196, x + dx + 1, 230)), (150, 165, 180, 200))
        for x in (56, 92):
            outlined(img, Mask(size).rrect((x, 232, x + 34, 246), 6), k.rgb("2B2B2B"))
        # Torso.
        torso = Mask(size).polygon([(50, 86), (72, 74), (108, 74), (130, 86), (124, 154), (56, 154)])
        outlined(img, torso, k.vgradient(size, k.shade(shirt, 1.12), shirt))
        k.paint(img, Mask(size).polygon([(52, 96), (60, 92), (64, 152), (57, 152)]), trim)
        k.paint(img, Mask(size).polygon([(128, 96), (120, 92), (116, 152), (123, 152)]), trim)
        k.paint(img, Mask(size).polygon([(76, 74), (104, 74), (90, 92)]), trim)
        k.paint(img, Mask(size).polygon([(80, 74), (100, 74), (90, 86)]), skin)
        k.paint(img, Mask(size).circle((106, 104), 8), trim)
        k.paint(img, Mask(size).rect((56, 146, 124, 154)), k.shade(pants, 0.8))
        # Arms reaching to the bat handle, gloves on the hands.
        for pts in ([(56, 90), (52, 122), (100, 146)], [(124, 90), (130, 120), (108, 142)]):
            outlined(img, Mask(size).line(pts[:2], 16), shirt)
            outlined(img, Mask(size).line(pts[1:], 13), skin)
        outlined(img, Mask(size).rrect((96, 134, 122, 156), 7), P.white)
        # Head and helmet with its grille.
        outlined(img, Mask(size).rect((83, 60, 97, 78)), skin)
        outlined(img, Mask(size).circle((90, 48), 19), skin)
        dome = Mask(size).pieslice((64, 20, 116, 72), 180, 360)
        dome.rect((64, 44, 116, 48))
        outlined(img, dome, k.vgradient(size, k.shade(helmet, 1.3), helmet))
        k.paint(img, Mask(size).rrect((62, 44, 118, 50), 3), k.shade(helmet, 0.7))
        grille = Mask(size)
        for y in (54, 60, 66):
            grille.line([(72, y), (108, y)], 2)
        grille.line([(90, 50), (90, 68)], 2)
        k.paint(img, grille, k.rgb("B0BEC5"))
        k.paint(img, Mask(size).ellipse((72, 26, 92, 38)), (255, 255, 255, 70))
        return img
    return draw


def painters():
    p = {}
    for i, t in enumerate(NATIONS):
        p[t.base + ".png"] = flag_picture(t.base)
        p[t.base + " (2).png"] = round_badge(flag_face(t.base))
        p[t.base + "_team.png"] = kit(i, k.rgb(t.primary), k.rgb(t.secondary))
    for i, t in enumerate(FRANCHISES):
        c1, c2 = k.rgb(t.primary), k.rgb(t.secondary)
        p[t.base + ".png"] = crest(t.name, t.base, c1, c2)
        p[t.base + " (2).png"] = round_badge(crest_face(t.name, t.base, c1, c2))
        p[t.base + "_team.png"] = kit(i + 3, c1, c2)
    return p
