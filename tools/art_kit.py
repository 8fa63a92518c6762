"""Drawing helpers for the game's pictures: one palette, anti-aliased shapes, soft shadows,
gradients and the game's font.  Pillow only; every function is deterministic.

Shapes are drawn into a supersampled mask (Mask) and then painted through it with a colour
or a picture, so edges are smooth at any size.
"""
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor of masks

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
TEKO = os.path.join(RESOURCES, "fonts", "Teko-Regular.ttf")
MARKER = os.path.join(RESOURCES, "fonts", "Marker Felt.ttf")


def rgb(hexcode, alpha=255):
    hexcode = hexcode.lstrip("#")
    return (int(hexcode[0:2], 16), int(hexcode[2:4], 16), int(hexcode[4:6], 16), alpha)


# One palette for every screen.
class P:
    navy = rgb("12315A")
    navy_dark = rgb("0A1F3D")
    navy_light = rgb("1E4F8A")
    sky = rgb("5EC8F2")
    sky_light = rgb("BDEBFF")
    grass = rgb("4CAF50")
    grass_dark = rgb("2E7D32")
    grass_light = rgb("8BD66B")
    pitch = rgb("E3C58E")
    pitch_dark = rgb("C9A46A")
    orange = rgb("FF8F1F")
    yellow = rgb("FFD23F")
    pale_yellow = rgb("FFF1A8")
    red = rgb("E8413A")
    green = rgb("36B24A")
    bright_green = rgb("5BD85B")
    teal = rgb("1FB5A6")
    blue = rgb("2F80ED")
    purple = rgb("7E57C2")
    grey = rgb("9AA5B1")
    grey_dark = rgb("5B6775")
    white = rgb("FFFFFF")
    cream = rgb("FFF8EC")
    ink = rgb("17263A")
    shadow = (10, 20, 40, 255)
    wood = rgb("B9783E")
    skin = rgb("E0A77A")


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1.0:
        return (int(c[0] * f), int(c[1] * f), int(c[2] * f), c[3])
    t = min(1.0, f - 1.0)
    return mix(c, (255, 255, 255, c[3]), t)


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


def new(size, color=(0, 0, 0, 0)):
    return Image.new("RGBA", size, color)


class Mask:
    """A supersampled coverage mask of the final size."""

    def __init__(self, size):
        self.size = size
        self.img = Image.new("L", (size[0] * SS, size[1] * SS), 0)
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def _b(box):
        return [v * SS for v in box]

    def rrect(self, box, r, fill=255):
        self.d.rounded_rectangle(self._b(box), radius=max(0, r) * SS, fill=fill)
        return self

    def rect(self, box, fill=255):
        self.d.rectangle(self._b(box), fill=fill)
        return self

    def ellipse(self, box, fill=255):
        self.d.ellipse(self._b(box), fill=fill)
        return self

    def circle(self, c, r, fill=255):
        return self.ellipse((c[0] - r, c[1] - r, c[0] + r, c[1] + r), fill)

    def polygon(self, pts, fill=255):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=fill)
        return self

    def line(self, pts, width, fill=255, round_caps=True):
        p = [(x * SS, y * SS) for x, y in pts]
        self.d.line(p, fill=fill, width=int(width * SS), joint="curve")
        if round_caps:
            r = width * SS / 2
            for x, y in (p[0], p[-1]):
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=fill)
        return self

    def pieslice(self, box, start, end, fill=255):
        self.d.pieslice(self._b(box), start, end, fill=fill)
        return self

    def arc(self, box, start, end, width, fill=255):
        self.d.arc(self._b(box), start, end, fill=fill, width=int(width * SS))
        return self

    def text(self, xy, text, size, font=None, anchor="mm", fill=255):
        f = ImageFont.truetype(font or TEKO, int(size * SS))
        self.d.text((xy[0] * SS, xy[1] * SS), text, font=f, anchor=anchor, fill=fill)
        return self

    def get(self):
        return self.img.resize(self.size, Image.LANCZOS)


def paint(img, mask, fill):
    """Paint a colour or an RGBA picture of the same size through a mask (L image or Mask)."""
    if isinstance(mask, Mask):
        mask = mask.get()
    if isinstance(fill, tuple):
        layer = Image.new("RGBA", img.size, fill)
    else:
        layer = fill
    alpha = ImageChops.multiply(layer.getchannel("A"), mask)
    layer = layer.copy()
    layer.putalpha(alpha)
    img.alpha_composite(layer)
    return img


def shadow(img, mask, offset=(0, 6), blur=8, opacity=0.35, color=P.shadow):
    """A soft shadow of a shape, painted under whatever is drawn next."""
    if isinstance(mask, Mask):
        mask = mask.get()
    shifted = Image.new("L", img.size, 0)
    shifted.paste(mask, offset)
    soft = shifted.filter(ImageFilter.GaussianBlur(blur))
    soft = soft.point(lambda v: int(v * opacity))
    paint(img, soft, color)
    return img


def glow(img, mask, blur, color, opacity=1.0):
    if isinstance(mask, Mask):
        mask = mask.get()
    soft = mask.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: min(255, int(v * opacity)))
    paint(img, soft, color)
    return img


def vgradient(size, top, bottom, stops=None):
    """Vertical gradient; stops is an optional list of (t, colour)."""
    w, h = size
    stops = stops or [(0.0, top), (1.0, bottom)]
    col = Image.new("RGBA", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            t0, c0 = stops[i]
            t1, c1 = stops[i + 1]
            if t0 <= t <= t1:
                px[0, y] = mix(c0, c1, (t - t0) / max(1e-9, t1 - t0))
                break
    return col.resize((w, h), Image.NEAREST)


def hgradient(size, left, right):
    w, h = size
    row = Image.new("RGBA", (w, 1))
    px = row.load()
    for x in range(w):
        px[x, 0] = mix(left, right, x / max(1, w - 1))
    return row.resize((w, h), Image.NEAREST)


def radial(size, center, radius, inner, outer):
    w, h = size
    small = (max(1, w // 4), max(1, h // 4))
    img = Image.new("RGBA", small)
    px = img.load()
    cx, cy, r = center[0] / 4, center[1] / 4, radius / 4
    for y in range(small[1]):
        for x in range(small[0]):
            t = min(1.0, math.hypot(x - cx, y - cy) / r)
            px[x, y] = mix(inner, outer, t)
    return img.resize(size, Image.BICUBIC)


def font(size, face=None):
    return ImageFont.truetype(face or TEKO, int(size))


def text_size(text, size, face=None):
    box = font(size, face).getbbox(text, anchor="ls")
    return box[2] - box[0], box[3] - box[1]


def text_mask(img_size, center, text, size, face=None, stroke=0):
    """Mask of a text whose ink box is centred on center."""
    f = ImageFont.truetype(face or TEKO, int(size * SS))
    box = f.getbbox(text, anchor="ls", stroke_width=int(stroke * SS))
    w, h = box[2] - box[0], box[3] - box[1]
    x = center[0] * SS - w / 2 - box[0]
    y = center[1] * SS - h / 2 - box[1]
    m = Image.new("L", (img_size[0] * SS, img_size[1] * SS), 0)
    ImageDraw.Draw(m).text((x, y), text, font=f, anchor="ls", fill=255,
                           stroke_width=int(stroke * SS), stroke_fill=255)
    return m.resize(img_size, Image.LANCZOS)


def fit_size(text, size, max_width, face=None):
    while size > 8 and text_size(text, size, face)[0] > max_width:
        size -= 1
    return size


def label(img, center, text, size, fill=P.white, outline=None, outline_width=0,
          shadow_opacity=0.35, face=None, max_width=None):
    """Words in the game's font, with an optional outline and a soft drop shadow."""
    if max_width:
        size = fit_size(text, size, max_width, face)
    if shadow_opacity:
        m = text_mask(img.size, (center[0], center[1] + max(2, size // 18)), text, size, face,
                      outline_width)
        shadow(img, m, (0, 0), max(1, size // 22), shadow_opacity)
    if outline:
        paint(img, text_mask(img.size, center, text, size, face, outline_width), outline)
    paint(img, text_mask(img.size, center, text, size, face), fill)
    return img


def noise(size, seed, amount=10):
    """Gentle deterministic grain to keep large flat areas from banding."""
    rnd = random.Random(seed)
    w, h = size
    small = Image.new("L", (max(1, w // 2), max(1, h // 2)))
    small.putdata([128 + rnd.randint(-amount, amount) for _ in range(small.size[0] * small.size[1])])
    return small.resize(size, Image.BICUBIC)


def apply_grain(img, seed, amount=6):
    n = noise(img.size, seed, amount)
    r, g, b, a = img.split()
    def add(ch):
        return ImageChops.add(ch, n, 1.0, -128)
    return Image.merge("RGBA", (add(r), add(g), add(b), a))


def darker(img, f=0.82):
    """The same picture a shade darker (pressed buttons)."""
    r, g, b, a = img.split()
    r, g, b = (ch.point(lambda v: int(v * f)) for ch in (r, g, b))
    return Image.merge("RGBA", (r, g, b, a))


def shifted(img, dy):
    out = new(img.size)
    out.alpha_composite(img, (0, dy))
    return out


def star_points(c, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


def rotate_points(pts, c, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(c[0] + (x - c[0]) * ca - (y - c[1]) * sa, c[1] + (x - c[0]) * sa + (y - c[1]) * ca)
            for x, y in pts]


def flip(img):
    return img.transpose(Image.FLIP_LEFT_RIGHT)


def rounded_card(size, box, radius, top, bottom, border=None, border_width=0, shadow_blur=10,
                 shadow_offset=(0, 8), shadow_opacity=0.35):
    """A raised card: soft shadow, gradient face, optional border."""
    img = new(size)
    m = Mask(size).rrect(box, radius).get()
    if shadow_opacity:
        shadow(img, m, shadow_offset, shadow_blur, shadow_opacity)
    if border:
        paint(img, m, border)
        x0, y0, x1, y1 = box
        bw = border_width
        inner = Mask(size).rrect((x0 + bw, y0 + bw, x1 - bw, y1 - bw), max(0, radius - bw)).get()
        paint(img, inner, vgradient(size, top, bottom))
    else:
        paint(img, m, vgradient(size, top, bottom))
    return img
