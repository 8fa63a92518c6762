"""Buttons, panels, icons and the small pieces of the front-end screens.

Positions quoted from the screens are in design points with the origin at the picture's
bottom-left corner; up() turns such a height into an image row.
"""
import math

import art_kit as k
from art_kit import Mask, P

# Button colours: go on (green), do again (orange), leave or adjust (blue), refuse (red).
GO, AGAIN, LEAVE, REFUSE = P.green, P.orange, P.blue, P.red


def up(h, y):
    return h - y


# ----------------------------------------------------------------------------------------------
# Buttons


def button(size, word, color, pressed=False, text_size=None, icon=None, top=2):
    """A raised, rounded button with its word; pressed: a shade darker and 3 px lower.
    top: the clear margin above the face."""
    w, h = size
    img = k.new(size)
    drop = 3 if pressed else 0
    lip = 6 - drop
    r = min(h * 0.36, 24)
    body = (3, top + drop, w - 3, h - 4 - lip)
    base = (3, 2 + drop + lip, w - 3, h - 4)
    k.shadow(img, Mask(size).rrect(base, r), (0, 2), 3, 0.45 if not pressed else 0.3)
    k.paint(img, Mask(size).rrect(base, r), k.shade(color, 0.62))
    face = Mask(size).rrect(body, r)
    k.paint(img, face, k.vgradient(size, k.shade(color, 1.28), color))
    # A soft gloss over the upper half of the face.
    gloss = Mask(size).rrect((body[0] + 5, body[1] + 3, body[2] - 5, (body[1] + body[3]) / 2), r * 0.7)
    k.paint(img, gloss, (255, 255, 255, 46))
    k.paint(img, ring(size, body, r, 2), k.with_alpha(k.shade(color, 0.7), 200))
    cy = (body[1] + body[3]) / 2
    ts = text_size or int((body[3] - body[1]) * 0.78)
    if icon:
        icon(img, (w / 2, cy), (body[3] - body[1]) * 0.62)
    if word:
        k.label(img, (w / 2, cy + 1), word, ts, P.white, outline=k.shade(color, 0.5),
                outline_width=max(1, ts // 22), shadow_opacity=0.3, max_width=w - 30)
    if pressed:
        img = k.darker(img, 0.84)
    return img


def ring(size, box, r, width):
    outer = Mask(size).rrect(box, r).get()
    x0, y0, x1, y1 = box
    inner = Mask(size).rrect((x0 + width, y0 + width, x1 - width, y1 - width), max(0, r - width)).get()
    return k.ImageChops.subtract(outer, inner)


def word_button(word, color, text_size=None, top=2):
    def normal(size):
        return button(size, word, color, False, text_size, top=top)

    def pressed(size):
        return button(size, word, color, True, text_size, top=top)
    return normal, pressed


def round_button(size, color, icon, pressed=False):
    w, h = size
    img = k.new(size)
    drop = 3 if pressed else 0
    r = min(w, h) / 2 - 6
    c = (w / 2, h / 2 - 2 + drop)
    k.shadow(img, Mask(size).circle((w / 2, h / 2 + 3), r), (0, 2), 4, 0.45 if not pressed else 0.3)
    k.paint(img, Mask(size).circle((c[0], c[1] + 4 - drop), r), k.shade(color, 0.6))
    k.paint(img, Mask(size).circle(c, r), P.white)
    k.paint(img, Mask(size).circle(c, r - 4), k.vgradient(size, k.shade(color, 1.3), color))
    k.paint(img, Mask(size).ellipse((c[0] - r * 0.7, c[1] - r * 0.85, c[0] + r * 0.7, c[1] - r * 0.05)),
            (255, 255, 255, 40))
    icon(img, c, r * 0.62)
    if pressed:
        img = k.darker(img, 0.84)
    return img


def round_pair(color, icon):
    return (lambda s: round_button(s, color, icon), lambda s: round_button(s, color, icon, True))


# Icons: each draws in white, centred on c, roughly 2 x r across.


def icon_pause(img, c, r):
    m = Mask(img.size)
    m.rrect((c[0] - r * 0.55, c[1] - r * 0.65, c[0] - r * 0.15, c[1] + r * 0.65), r * 0.12)
    m.rrect((c[0] + r * 0.15, c[1] - r * 0.65, c[0] + r * 0.55, c[1] + r * 0.65), r * 0.12)
    k.paint(img, m, P.white)


def icon_stats(img, c, r):
    m = Mask(img.size)
    for i, hgt in enumerate((0.6, 1.0, 1.4)):
        x = c[0] - r * 0.75 + i * r * 0.55
        m.rrect((x, c[1] + r * 0.7 - r * hgt, x + r * 0.4, c[1] + r * 0.7), r * 0.08)
    m.rect((c[0] - r * 0.9, c[1] + r * 0.72, c[0] + r * 0.9, c[1] + r * 0.84))
    k.paint(img, m, P.white)


def icon_leaderboard(img, c, r):
    m = Mask(img.size)
    base = c[1] + r * 0.8
    m.rect((c[0] - r * 0.3, base - r * 0.8, c[0] + r * 0.3, base))
    m.rect((c[0] - r * 0.9, base - r * 0.5, c[0] - r * 0.34, base))
    m.rect((c[0] + r * 0.34, base - r * 0.35, c[0] + r * 0.9, base))
    m.polygon(k.star_points((c[0], c[1] - r * 0.45), r * 0.42, r * 0.18))
    k.paint(img, m, P.white)


def icon_gear(img, c, r):
    m = Mask(img.size)
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32.0)
        rr = r * (0.95 if (i // 2) % 2 == 0 else 0.72)
        pts.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
    m.polygon(pts)
    m.circle(c, r * 0.32, 0)
    k.paint(img, m, P.white)


def icon_gift(img, c, r):
    m = Mask(img.size)
    m.rect((c[0] - r * 0.8, c[1] - r * 0.15, c[0] + r * 0.8, c[1] + r * 0.85))
    m.rect((c[0] - r * 0.95, c[1] - r * 0.45, c[0] + r * 0.95, c[1] - r * 0.12))
    m.ellipse((c[0] - r * 0.7, c[1] - r * 0.95, c[0] - r * 0.02, c[1] - r * 0.42))
    m.ellipse((c[0] + r * 0.02, c[1] - r * 0.95, c[0] + r * 0.7, c[1] - r * 0.42))
    m.rect((c[0] - r * 0.12, c[1] - r * 0.45, c[0] + r * 0.12, c[1] + r * 0.85), 0)
    k.paint(img, m, P.white)


def icon_help(img, c, r):
    k.label(img, (c[0], c[1] + r * 0.05), "?", int(r * 2.4), P.white, shadow_opacity=0.2)


def icon_share(img, c, r):
    pts = [(c[0] + r * 0.5, c[1] - r * 0.6), (c[0] - r * 0.55, c[1]), (c[0] + r * 0.5, c[1] + r * 0.6)]
    m = Mask(img.size)
    m.line(pts, r * 0.18)
    for p in pts:
        m.circle(p, r * 0.3)
    k.paint(img, m, P.white)


# ----------------------------------------------------------------------------------------------
# Panels and cards


def panel(size, radius=36, top=P.navy_light, bottom=P.navy, border=P.sky_light, inset=10):
    w, h = size
    box = (inset, inset - 2, w - inset, h - inset - 4)
    img = k.new(size)
    k.shadow(img, Mask(size).rrect(box, radius), (0, 6), 8, 0.45)
    k.paint(img, Mask(size).rrect(box, radius), border)
    inner = (box[0] + 6, box[1] + 6, box[2] - 6, box[3] - 6)
    k.paint(img, Mask(size).rrect(inner, radius - 6), k.vgradient(size, top, bottom))
    # Faint diagonal stripes give the flat face some life.
    stripes = Mask(size)
    for x in range(-h, w, 46):
        stripes.polygon([(x, h), (x + 18, h), (x + 18 + h, 0), (x + h, 0)])
    clip = Mask(size).rrect(inner, radius - 6).get()
    k.paint(img, k.ImageChops.multiply(stripes.get(), clip), (255, 255, 255, 12))
    k.paint(img, Mask(size).rrect((inner[0] + 8, inner[1] + 6, inner[2] - 8, inner[1] + 50), radius - 12),
            (255, 255, 255, 22))
    return img


def pausepanal(size):
    return panel(size)


def light_card(size, box, radius=28, border=P.navy, top=P.white, bottom=k.rgb("E4F1FB")):
    img = k.new(size)
    k.shadow(img, Mask(size).rrect(box, radius), (0, 8), 10, 0.4)
    k.paint(img, Mask(size).rrect(box, radius), border)
    inner = (box[0] + 5, box[1] + 5, box[2] - 5, box[3] - 5)
    k.paint(img, Mask(size).rrect(inner, radius - 5), k.vgradient(size, top, bottom))
    return img


def track(img, left, y, length=180, height=18, caption=None, caption_right=None):
    """The groove a strength bar fills: its full length is strength 100."""
    h = img.size[1]
    row = up(h, y)
    box = (left - 3, row - height / 2 - 3, left + length + 3, row + height / 2 + 3)
    k.paint(img, Mask(img.size).rrect(box, height / 2 + 3), k.rgb("1B3050", 230))
    k.paint(img, Mask(img.size).rrect((box[0] + 2, box[1] + 2, box[2] - 2, box[1] + 6), 3),
            (0, 0, 0, 40))
    if caption:
        k.label(img, (caption_right - k.text_size(caption, 26)[0] / 2, row + 1), caption, 26,
                P.navy, shadow_opacity=0)


def team_panel(side):
    """Quick-match side panels: picture, flag and two strength bars sit at fixed points."""
    def draw(size):
        w, h = size
        img = light_card(size, (6, 6, w - 6, h - 8))
        if side == "A":
            track(img, 148, 140, caption="BATTING", caption_right=138)
            track(img, 148, 96, caption="BOWLING", caption_right=138)
            k.label(img, (297, up(h, 395)), "YOUR TEAM", 34, P.navy, shadow_opacity=0)
        else:
            track(img, 189, 134, caption="BATTING", caption_right=179)
            track(img, 190, 90, caption="BOWLING", caption_right=180)
            k.label(img, (75, up(h, 395)), "RIVAL", 34, P.navy, shadow_opacity=0)
        # A soft floor for the kit picture.
        x = 103 if side == "A" else 268
        k.paint(img, Mask(size).ellipse((x - 70, up(h, 165), x + 70, up(h, 145))), (20, 40, 70, 40))
        return img
    return draw


def picker_panel(size):
    """World Cup / T20 team panel: flag at (125, 271) x1.6, kit at (498, 239) x1.2, bars at 87/40."""
    w, h = size
    img = light_card(size, (6, 6, w - 6, h - 8), 34)
    k.paint(img, Mask(size).rrect((11, 11, w - 11, 60), 28), k.vgradient(size, P.sky, P.blue))
    k.label(img, (200, 36), "PICK YOUR SIDE", 40, P.white, outline=P.navy, outline_width=1)
    track(img, 329, 87, caption="BATTING", caption_right=318)
    track(img, 330, 40, caption="BOWLING", caption_right=319)
    return img


def fixture_card(size):
    """The fixture page's card, its lower edge close to the picture's so that the kit (feet at
    page y 92) stands inside it while the page dots below (y 60..78) stay clear."""
    w, h = size
    box = (6, 6, w - 6, h - 3)
    img = k.new(size)
    # A tight shadow: a wider one would be cut off square by the picture's edges.
    k.shadow(img, Mask(size).rrect(box, 34), (0, 2), 2, 0.4)
    k.paint(img, Mask(size).rrect(box, 34), P.navy)
    inner = (box[0] + 5, box[1] + 5, box[2] - 5, box[3] - 5)
    k.paint(img, Mask(size).rrect(inner, 29), k.vgradient(size, P.white, k.rgb("E4F1FB")))
    return img


def fixture_panel(size):
    """Fixture page panel: centred at (640, 308) on the page, children in page coordinates.
    The title band ends at page y 458, above the opponent's flag or crest (top at 473 at most),
    which needs no caption of its own."""
    w, h = size
    ox, oy = 640 - w / 2, 308 - h / 2
    img = fixture_card(size)
    k.paint(img, Mask(size).rrect((11, 11, w - 11, up(h, 458 - oy)), 28), k.vgradient(size, P.sky, P.blue))
    track(img, 508.43 - ox, 292.15 - oy, caption="BATTING", caption_right=498 - ox)
    track(img, 508.43 - ox, 245.06 - oy, caption="BOWLING", caption_right=498 - ox)
    k.paint(img, Mask(size).ellipse((824 - ox - 100, up(h, 104 - oy), 824 - ox + 100, up(h, 88 - oy))),
            (20, 40, 70, 40))
    return img


def lock_veil(size):
    w, h = size
    img = k.new(size)
    k.paint(img, Mask(size).rrect((6, 6, w - 6, h - 3), 34), (8, 18, 36, 175))
    c = (w / 2, h / 2 + 10)
    body = (c[0] - 62, c[1] - 20, c[0] + 62, c[1] + 80)
    k.shadow(img, Mask(size).rrect(body, 16), (0, 6), 8, 0.5)
    # The shackle: its arch, and its legs down into the body (without them it floats above it).
    steel = k.rgb("C9D3DD")
    k.paint(img, Mask(size).arc((c[0] - 42, c[1] - 88, c[0] + 42, c[1] + 10), 180, 360, 16), steel)
    arch_foot = c[1] - 39
    for x in (c[0] - 42, c[0] + 26):
        k.paint(img, Mask(size).rect((x, arch_foot - 1, x + 16, body[1] + 12)), steel)
    k.paint(img, Mask(size).rrect(body, 16), k.vgradient(size, P.yellow, P.orange))
    k.paint(img, Mask(size).circle((c[0], c[1] + 22), 13), P.navy_dark)
    k.paint(img, Mask(size).rect((c[0] - 5, c[1] + 26, c[0] + 5, c[1] + 56)), P.navy_dark)
    # The words stand below the team's name, which a fixture page writes under the bars.
    k.label(img, (w / 2, c[1] + 147), "LOCKED", 50, P.white, outline=P.navy_dark, outline_width=2)
    k.label(img, (w / 2, c[1] + 187), "WIN THE PREVIOUS MATCH TO PLAY", 28, P.sky_light)
    return img


def dots(offsets):
    def draw(size):
        w, h = size
        img = k.new(size)
        for o in offsets:
            c = (w / 2 + o, h / 2)
            k.paint(img, Mask(size).circle(c, 9), (10, 25, 50, 150))
            k.paint(img, Mask(size).circle(c, 7), (255, 255, 255, 170))
        return img
    return draw


def single_dot(size):
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2)
    k.glow(img, Mask(size).circle(c, 8), 3, P.yellow, 1.2)
    k.paint(img, Mask(size).circle(c, 9), P.orange)
    k.paint(img, Mask(size).circle(c, 7), P.yellow)
    return img


def sickbar(size):
    w, h = size
    img = k.new(size)
    m = Mask(size).rrect((0, 0, w, h), h / 2)
    k.paint(img, m, k.hgradient(size, P.bright_green, P.yellow))
    k.paint(img, Mask(size).rrect((3, 2, w - 3, h / 2 - 1), h / 4), (255, 255, 255, 80))
    return img


def arrow(size):
    w, h = size
    img = k.new(size)
    pts = [(14, 10), (w - 12, h / 2), (14, h - 14)]
    k.shadow(img, Mask(size).line(pts, 22), (0, 5), 4, 0.45)
    k.paint(img, Mask(size).line(pts, 24), P.navy)
    k.paint(img, Mask(size).line(pts, 16), k.vgradient(size, P.pale_yellow, P.orange))
    return img


def vs_badge(size):
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2)
    burst = k.star_points(c, 72, 54, 14, -90)
    k.shadow(img, Mask(size).polygon(burst), (0, 6), 6, 0.5)
    k.paint(img, Mask(size).polygon(burst), P.yellow)
    k.paint(img, Mask(size).circle(c, 52), k.vgradient(size, P.orange, P.red))
    k.label(img, (c[0], c[1] + 2), "VS", 82, P.white, outline=k.shade(P.red, 0.55), outline_width=3)
    return img


def day_night(is_day):
    def draw(size):
        w, h = size
        img = k.new(size)
        box = (4, 4, w - 4, h - 10)
        r = (box[3] - box[1]) / 2
        top, bottom = ((P.sky_light, P.sky) if is_day else (k.rgb("2B3F7A"), P.navy_dark))
        k.shadow(img, Mask(size).rrect(box, r), (0, 5), 5, 0.45)
        k.paint(img, Mask(size).rrect(box, r), P.white)
        k.paint(img, Mask(size).rrect((box[0] + 5, box[1] + 5, box[2] - 5, box[3] - 5), r - 5),
                k.vgradient(size, top, bottom))
        c = (box[0] + r + 4, (box[1] + box[3]) / 2)
        if is_day:
            rays = Mask(size)
            for i in range(12):
                a = math.radians(i * 30)
                rays.line([(c[0] + 26 * math.cos(a), c[1] + 26 * math.sin(a)),
                           (c[0] + 36 * math.cos(a), c[1] + 36 * math.sin(a))], 5)
            k.paint(img, rays, P.yellow)
            k.paint(img, Mask(size).circle(c, 21), P.yellow)
            k.label(img, (w * 0.64, c[1] + 2), "DAY", 62, P.white, outline=P.blue, outline_width=2)
        else:
            moon = Mask(size).circle(c, 26)
            moon.circle((c[0] + 13, c[1] - 9), 22, 0)
            k.paint(img, moon, P.pale_yellow)
            for sx, sy, sr in ((w * 0.42, 24, 4), (w * 0.9, 30, 3), (w * 0.36, 70, 3)):
                k.paint(img, Mask(size).polygon(k.star_points((sx, sy), sr * 2, sr * 0.8)), P.white)
            k.label(img, (w * 0.64, c[1] + 2), "NIGHT", 62, P.white, outline=P.navy_dark,
                    outline_width=2)
        return img
    return draw


def glow_selected(size):
    w, h = size
    img = k.new(size)
    box = (18, 16, w - 18, h - 20)
    k.glow(img, Mask(size).rrect(box, 30), 9, P.yellow, 1.4)
    k.paint(img, Mask(size).rrect(box, 30), P.yellow)
    k.paint(img, Mask(size).rrect((box[0] + 6, box[1] + 6, box[2] - 6, box[3] - 6), 24), P.pale_yellow)
    return img


# ----------------------------------------------------------------------------------------------
# Coin toss


def coin_face(size, c, r, heads, squash=1.0, edge=0):
    """A gold coin seen at an angle: squash is the vertical scale, edge the rim's thickness."""
    img = k.new(size)
    gold, dark = (P.yellow, k.rgb("C98A12")) if heads else (k.rgb("F2C14E"), k.rgb("B07A10"))
    ry = max(2.5, r * squash)
    if edge:
        k.paint(img, Mask(size).ellipse((c[0] - r, c[1] - ry + edge, c[0] + r, c[1] + ry + edge)), dark)
        k.paint(img, Mask(size).rect((c[0] - r, c[1], c[0] + r, c[1] + edge)), dark)
    k.paint(img, Mask(size).ellipse((c[0] - r, c[1] - ry, c[0] + r, c[1] + ry)), k.rgb("E3A21A"))
    if squash > 0.25:
        inner = Mask(size).ellipse((c[0] - r * 0.84, c[1] - ry * 0.84, c[0] + r * 0.84, c[1] + ry * 0.84))
        k.paint(img, inner, k.vgradient(size, k.shade(gold, 1.25), gold))
        emblem = k.new(size)
        er = r * 0.55
        if heads:
            crown = [(c[0] - er, c[1] + er * 0.5), (c[0] - er, c[1] - er * 0.45),
                     (c[0] - er * 0.5, c[1] + er * 0.05), (c[0], c[1] - er * 0.7),
                     (c[0] + er * 0.5, c[1] + er * 0.05), (c[0] + er, c[1] - er * 0.45),
                     (c[0] + er, c[1] + er * 0.5)]
            k.paint(emblem, Mask(size).polygon(crown), dark)
        else:
            m = Mask(size)
            m.line([(c[0] - er * 0.75, c[1] + er * 0.8), (c[0] + er * 0.55, c[1] - er * 0.8)], er * 0.3)
            m.line([(c[0] + er * 0.75, c[1] + er * 0.8), (c[0] - er * 0.55, c[1] - er * 0.8)], er * 0.3)
            m.circle((c[0], c[1] + er * 0.65), er * 0.26)
            k.paint(emblem, m, dark)
        emblem = emblem.resize((size[0], max(1, int(size[1]))))
        if squash < 0.999:
            # Squash the emblem about the coin's centre.
            sh = max(1, int(size[1] * squash))
            squashed = emblem.resize((size[0], sh))
            emblem = k.new(size)
            emblem.alpha_composite(squashed, (0, int(c[1] - c[1] * squash)))
        img.alpha_composite(emblem)
    k.paint(img, Mask(size).ellipse((c[0] - r * 0.6, c[1] - ry * 0.85, c[0] + r * 0.2, c[1] - ry * 0.35)),
            (255, 255, 255, 60))
    return img


def coin(i):
    def draw(size):
        w, h = size
        img = k.new(size)
        if i == 0:
            k.shadow(img, Mask(size).circle((w / 2, h / 2), 40), (0, 4), 4, 0.4)
            img.alpha_composite(coin_face(size, (w / 2, h / 2), 40, True))
            return img
        angle = math.radians(i * 360.0 / 11.0)
        squash = math.cos(angle)
        heads = squash >= 0
        img.alpha_composite(coin_face(size, (w / 2, h / 2 - 3), 40, heads, abs(squash), 6))
        return img
    return draw


def big_coin(heads):
    def draw(size):
        w, h = size
        img = k.new(size)
        c = (w / 2, h / 2 - 4)
        k.shadow(img, Mask(size).circle(c, 74), (0, 6), 7, 0.45)
        img.alpha_composite(coin_face(size, c, 74, heads))
        word = "HEADS" if heads else "TAILS"
        k.label(img, (c[0], c[1] + 50), word, 30, k.rgb("8A5A00"), shadow_opacity=0)
        return img
    return draw


def face_card(heads):
    """The heads or tails card; its select button sits at (200, 46) on it."""
    def draw(size):
        w, h = size
        img = light_card(size, (10, 8, w - 10, h - 12), 36, P.navy,
                         k.rgb("FFF6DA") if heads else k.rgb("E8F4FF"), k.rgb("FFE6A6") if heads else k.rgb("C9E4FA"))
        k.paint(img, Mask(size).rrect((15, 13, w - 15, 86), 30), k.vgradient(size, P.orange, k.rgb("E0631A"))
                if heads else k.vgradient(size, P.sky, P.blue))
        k.label(img, (w / 2, 50), "HEADS" if heads else "TAILS", 64, P.white, outline=P.navy, outline_width=2)
        coinimg = big_coin(heads)((200, 200))
        img.alpha_composite(coinimg.resize((210, 210)), (int(w / 2 - 105), 110))
        return img
    return draw


def hand(size):
    """A hand from the bottom edge, thumb up under the coin at (138, 0)."""
    w, h = size
    img = k.new(size)
    skin, dark = P.skin, k.shade(P.skin, 0.8)
    sleeve = P.blue
    m = Mask(size)
    m.rrect((60, 105, 190, 215), 40)          # fist
    k.shadow(img, m, (0, 4), 6, 0.35)
    k.paint(img, m, skin)
    for i in range(4):                        # curled fingers
        y = 115 + i * 24
        k.paint(img, Mask(size).rrect((150, y, 205, y + 26), 12), skin)
        k.paint(img, Mask(size).rrect((150, y + 22, 200, y + 26), 2), dark)
    thumb = Mask(size).line([(105, 125), (122, 60), (138, 14)], 30)
    k.paint(img, thumb, skin)
    k.paint(img, Mask(size).ellipse((126, 6, 150, 26)), k.shade(skin, 1.15))
    k.paint(img, Mask(size).rect((55, 190, 200, 200)), sleeve)
    return img


def toss_board(size):
    """The toss result board: opaque, so the frame and the file copy look the same. Its foot
    is a band across the whole board: the toss line stands 18 above the foot, between the
    bat and bowl buttons in the band's corners (centres 43 and 42 from the sides, 30 up)."""
    w, h = size
    img = k.new(size, P.navy_dark)
    k.paint(img, Mask(size).rect((0, 0, w, h)), k.vgradient(size, P.navy_light, P.navy_dark))
    img.alpha_composite(k.radial(size, (362, up(h, 193)), 280, (120, 190, 255, 110), (120, 190, 255, 0)))
    m = Mask(size).rect((0, 0, w, h))
    m.rect((6, 6, w - 6, h - 6), 0)
    k.paint(img, m, P.yellow)
    band = h - 64
    m = Mask(size).rect((14, 14, w - 14, band - 8))
    m.rect((17, 17, w - 17, band - 11), 0)
    k.paint(img, m, k.with_alpha(P.yellow, 150))
    for x, y, r in ((80, 90, 8), (640, 80, 10), (110, 270, 6), (620, 280, 7), (360, 40, 5)):
        k.paint(img, Mask(size).polygon(k.star_points((x, y), r, r * 0.45)), (255, 255, 255, 120))
    k.paint(img, Mask(size).rect((6, band, w - 6, band + 4)), P.yellow)
    k.paint(img, Mask(size).rect((6, band + 4, w - 6, h - 6)), k.vgradient(size, P.navy, P.navy_dark))
    return img


def practice_touch(size):
    w, h = size
    img = k.new(size, P.white)
    k.paint(img, Mask(size).rrect((0, 0, w, h), 0), k.vgradient(size, P.white, P.sky_light))
    return img


def soft_white(size):
    w, h = size
    return k.radial(size, (w / 2, h / 2), w / 2, (255, 255, 255, 150), (255, 255, 255, 0))


# ----------------------------------------------------------------------------------------------
# Bracket, points table, results, statistics, settings


def slot(size):
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2)
    k.shadow(img, Mask(size).circle(c, 45), (0, 4), 4, 0.45)
    k.paint(img, Mask(size).circle(c, 47), P.sky_light)
    k.paint(img, Mask(size).circle(c, 42), k.vgradient(size, P.navy_light, P.navy_dark))
    k.label(img, (c[0], c[1] + 3), "?", 62, (255, 255, 255, 90), shadow_opacity=0)
    return img


def slot_name_plate(mine):
    """The name under a bracket slot: a plate whose top tucks under the badge's rim; the
    player's team's edged in gold, as its row on the points table is."""
    def draw(size):
        w, h = size
        img = k.new(size)
        box = (2, 2, w - 2, h - 4)
        k.shadow(img, Mask(size).rrect(box, 12), (0, 3), 3, 0.45)
        k.paint(img, Mask(size).rrect(box, 12), P.yellow if mine else P.sky_light)
        edge = 4 if mine else 3
        k.paint(img, Mask(size).rrect((box[0] + edge, box[1] + edge, box[2] - edge, box[3] - edge), 12 - edge),
                k.vgradient(size, P.navy_light, P.navy_dark))
        return img
    return draw


def slot_mine(size):
    """A gold ring round the player's team's badge in the bracket."""
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2)
    ring = Mask(size).circle(c, 53)
    ring.circle(c, 47, 0)
    k.glow(img, ring, 4, P.yellow, 0.8)
    k.paint(img, ring, P.yellow)
    return img


def connector(arms, stub, height):
    """Bracket line drawn for the right half (arms reach right); the left half mirrors it."""
    def draw(size):
        w, h = size
        img = k.new(size)
        m = Mask(size)
        x = w / 2
        m.line([(w - 2, arms[0]), (x, arms[0]), (x, arms[1]), (w - 2, arms[1])], 6, round_caps=False)
        m.line([(x, stub), (2, stub)], 6, round_caps=False)
        k.shadow(img, m, (0, 3), 3, 0.5)
        k.paint(img, m, k.rgb("FFE08A"))
        return img
    return draw


def trophy(size):
    w, h = size
    img = k.new(size)
    cx = w / 2
    gold, dark, light = P.yellow, k.rgb("C98A12"), P.pale_yellow
    m = Mask(size)
    m.polygon([(cx - 52, 18), (cx + 52, 18), (cx + 44, 70), (cx + 24, 112), (cx - 24, 112),
               (cx - 44, 70)])
    m.ellipse((cx - 52, 6, cx + 52, 30))
    handles = Mask(size)
    handles.arc((cx - 70, 26, cx - 30, 86), 90, 270, 9)
    handles.arc((cx + 30, 26, cx + 70, 86), 270, 450, 9)
    stem = Mask(size).polygon([(cx - 10, 110), (cx + 10, 110), (cx + 16, 160), (cx - 16, 160)])
    base = Mask(size).rrect((cx - 42, 160, cx + 42, 196), 6)
    plinth = Mask(size).rrect((cx - 54, 194, cx + 54, h - 8), 8)
    for part in (handles, m, stem, base):
        k.shadow(img, part, (0, 4), 4, 0.3)
    k.paint(img, plinth, k.vgradient(size, k.rgb("4A2F1B"), k.rgb("2B1A0E")))
    k.paint(img, Mask(size).rect((cx - 40, 205, cx + 40, 222)), k.with_alpha(gold, 230))
    k.paint(img, handles, dark)
    k.paint(img, stem, k.hgradient(size, dark, gold))
    k.paint(img, base, k.vgradient(size, gold, dark))
    k.paint(img, m, k.hgradient(size, light, dark))
    k.paint(img, Mask(size).ellipse((cx - 46, 10, cx + 46, 26)), dark)
    k.paint(img, Mask(size).polygon(k.star_points((cx, 60), 18, 8)), light)
    k.paint(img, Mask(size).ellipse((cx - 40, 34, cx - 26, 92)), (255, 255, 255, 90))
    return img


def cup(size):
    """The T20 league cup: a silver-and-gold cup with ribbons.  The trophy screen centres it 182
    below the rocking "you win" badge, whose tilted ribbon dips to about 80 below the badge's
    centre over the cup; the cup stands in the canvas's lower 0.8 so its rim stays in view."""
    w, h = size
    img = k.new(size)
    cx = w / 2
    silver, dark = k.rgb("E6ECF2"), k.rgb("8C9AA8")
    bowl = Mask(size).polygon([(cx - 95, 40), (cx + 95, 40), (cx + 80, 130), (cx + 40, 190),
                               (cx - 40, 190), (cx - 80, 130)])
    bowl.ellipse((cx - 95, 22, cx + 95, 58))
    handles = Mask(size)
    handles.arc((cx - 135, 50, cx - 65, 150), 90, 270, 14)
    handles.arc((cx + 65, 50, cx + 135, 150), 270, 450, 14)
    stem = Mask(size).polygon([(cx - 18, 186), (cx + 18, 186), (cx + 26, 250), (cx - 26, 250)])
    base = Mask(size).rrect((cx - 80, 250, cx + 80, 300), 10)
    plinth = Mask(size).rrect((cx - 100, 296, cx + 100, h - 10), 12)
    for part in (handles, bowl, stem, base, plinth):
        k.shadow(img, part, (0, 5), 6, 0.3)
    k.paint(img, plinth, k.vgradient(size, P.purple, k.shade(P.purple, 0.6)))
    k.label(img, (cx, 325), "T20 CHAMPIONS", 30, P.yellow, shadow_opacity=0.2)
    k.paint(img, handles, dark)
    k.paint(img, stem, k.hgradient(size, dark, silver))
    k.paint(img, base, k.vgradient(size, P.yellow, k.rgb("C98A12")))
    k.paint(img, bowl, k.hgradient(size, P.white, dark))
    k.paint(img, Mask(size).ellipse((cx - 86, 28, cx + 86, 52)), dark)
    band = Mask(size).polygon([(cx - 88, 84), (cx + 88, 84), (cx + 82, 112), (cx - 82, 112)])
    k.paint(img, band, k.hgradient(size, P.yellow, P.orange))
    k.paint(img, Mask(size).polygon(k.star_points((cx, 150), 22, 10)), P.yellow)
    ribbon_l = Mask(size).polygon([(cx - 60, 60), (cx - 40, 64), (cx - 70, 200), (cx - 88, 186)])
    ribbon_r = Mask(size).polygon([(cx + 60, 60), (cx + 40, 64), (cx + 70, 200), (cx + 88, 186)])
    k.paint(img, ribbon_l, P.red)
    k.paint(img, ribbon_r, P.blue)
    k.paint(img, Mask(size).ellipse((cx - 76, 60, cx - 52, 150)), (255, 255, 255, 110))
    # Drawn at full height, shown at 0.8 standing on the canvas's foot.
    small = img.resize((int(w * 0.8), int(h * 0.8)), k.Image.LANCZOS)
    out = k.new(size)
    out.alpha_composite(small, ((w - small.size[0]) // 2, h - small.size[1]))
    return out


def banner(word, color):
    def draw(size):
        w, h = size
        img = k.new(size)
        mid = h / 2
        tail = k.shade(color, 0.6)
        left = [(4, 30), (80, 30), (80, h - 20), (4, h - 20), (34, mid + 5)]
        right = [(w - 4, 30), (w - 80, 30), (w - 80, h - 20), (w - 4, h - 20), (w - 34, mid + 5)]
        for pts in (left, right):
            k.shadow(img, Mask(size).polygon(pts), (0, 5), 5, 0.4)
            k.paint(img, Mask(size).polygon(pts), tail)
        body = (54, 12, w - 54, h - 34)
        k.shadow(img, Mask(size).rrect(body, 18), (0, 7), 7, 0.45)
        k.paint(img, Mask(size).polygon([(54, h - 34), (80, h - 34), (80, h - 20)]), k.shade(color, 0.4))
        k.paint(img, Mask(size).polygon([(w - 54, h - 34), (w - 80, h - 34), (w - 80, h - 20)]),
                k.shade(color, 0.4))
        k.paint(img, Mask(size).rrect(body, 18), P.white)
        k.paint(img, Mask(size).rrect((body[0] + 5, body[1] + 5, body[2] - 5, body[3] - 5), 14),
                k.vgradient(size, k.shade(color, 1.3), color))
        k.label(img, (w / 2, (body[1] + body[3]) / 2 + 2), word, 92, P.white,
                outline=k.shade(color, 0.45), outline_width=3, max_width=body[2] - body[0] - 30)
        return img
    return draw


def group_tab(word):
    def draw(size):
        w, h = size
        img = k.new(size)
        box = (6, 6, w - 6, h - 12)
        k.glow(img, Mask(size).rrect(box, 26), 6, P.yellow, 0.8)
        k.paint(img, Mask(size).rrect(box, 26), P.white)
        k.paint(img, Mask(size).rrect((box[0] + 4, box[1] + 4, box[2] - 4, box[3] - 4), 22),
                k.vgradient(size, P.yellow, P.orange))
        k.label(img, (w / 2, h / 2 - 2), word, 66, P.white, outline=k.shade(P.orange, 0.5), outline_width=2)
        return img
    return draw


def divider(size):
    w, h = size
    img = k.new(size)
    k.paint(img, Mask(size).rrect((0, 0, w, h), w / 2), (255, 255, 255, 150))
    return img


def table_row(size, mine=False):
    """A points-table row: the flag badge at x 48 and the name after it, values at 302, 506,
    703, 907, 1114.
    mine: the player's team, edged in gold."""
    w, h = size
    img = k.new(size)
    box = (2, 2, w - 2, h - 4)
    k.paint(img, Mask(size).rrect(box, 20), P.yellow if mine else (190, 225, 255, 110))
    edge = 6 if mine else 3
    k.paint(img, Mask(size).rrect((box[0] + edge, box[1] + edge, box[2] - edge, box[3] - edge), 20 - edge),
            k.vgradient(size, k.with_alpha(P.navy_light, 235), k.with_alpha(P.navy, 235)))
    for x in (215, 415, 615, 815, 1015):
        k.paint(img, Mask(size).rect((x - 1, 14, x + 1, h - 16)), (255, 255, 255, 50))
    # The badge's well, with the team's name beside it up to the first divider.
    k.paint(img, Mask(size).circle((48, h / 2 - 1), 29), (255, 255, 255, 40))
    return img


def stat_plate(size):
    """A number plate whose body ends 46 below its centre: the back button under the
    bottom-left plate has its top 54 below that plate's centre and stands clear."""
    w, h = size
    img = k.new(size)
    box = (8, 14, w - 8, h - 24)
    k.shadow(img, Mask(size).rrect(box, 30), (0, 7), 7, 0.45)
    k.paint(img, Mask(size).rrect(box, 30), P.sky_light)
    k.paint(img, Mask(size).rrect((box[0] + 5, box[1] + 5, box[2] - 5, box[3] - 5), 26),
            k.vgradient(size, P.navy_light, P.navy_dark))
    # A gloss along the top; the number stands 19 below the plate's centre, in the well under it.
    k.paint(img, Mask(size).rrect((box[0] + 14, box[1] + 8, box[2] - 14, box[1] + 40), 16),
            (255, 255, 255, 24))
    return img


def slider_track(filled):
    def draw(size):
        w, h = size
        img = k.new(size)
        box = (2, 4, w - 2, h - 4)
        r = (box[3] - box[1]) / 2
        if filled:
            k.paint(img, Mask(size).rrect(box, r), k.hgradient(size, P.teal, P.bright_green))
            k.paint(img, Mask(size).rrect((box[0] + 6, box[1] + 2, box[2] - 6, box[1] + 8), 3),
                    (255, 255, 255, 90))
        else:
            k.paint(img, Mask(size).rrect(box, r), (8, 20, 40, 200))
            k.paint(img, Mask(size).rrect((box[0] + 2, box[1] + 2, box[2] - 2, box[3] - 2), r - 2),
                    (40, 60, 90, 220))
        return img
    return draw


def slider_thumb(size):
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2 - 1)
    k.shadow(img, Mask(size).circle(c, 22), (0, 4), 4, 0.5)
    k.paint(img, Mask(size).circle(c, 24), P.white)
    k.paint(img, Mask(size).circle(c, 17), k.vgradient(size, P.yellow, P.orange))
    k.paint(img, Mask(size).circle((c[0] - 5, c[1] - 6), 6), (255, 255, 255, 120))
    return img


def toggle(on):
    def draw(size):
        w, h = size
        img = k.new(size)
        box = (4, 4, w - 4, h - 8)
        r = (box[3] - box[1]) / 2
        k.shadow(img, Mask(size).rrect(box, r), (0, 4), 4, 0.4)
        k.paint(img, Mask(size).rrect(box, r), P.white)
        k.paint(img, Mask(size).rrect((box[0] + 4, box[1] + 4, box[2] - 4, box[3] - 4), r - 4),
                k.vgradient(size, P.bright_green, P.green) if on else k.vgradient(size, P.grey, P.grey_dark))
        kx = box[2] - r if on else box[0] + r
        c = (kx, (box[1] + box[3]) / 2)
        k.shadow(img, Mask(size).circle(c, r - 7), (0, 3), 3, 0.45)
        k.paint(img, Mask(size).circle(c, r - 7), P.white)
        word_x = (box[0] + r * 2 + box[2]) / 2 - r / 2 if on else (box[0] + box[2] - r * 2) / 2 + r / 2
        word_x = (box[0] + box[2] - 2 * r) / 2 if on else (box[0] + 2 * r + box[2]) / 2
        k.label(img, (word_x + 4, c[1] + 1), "ON" if on else "OFF", 40, P.white,
                outline=k.shade(P.green if on else P.grey_dark, 0.6), outline_width=1)
        return img
    return draw


def transparent(size):
    return k.new(size)


# ----------------------------------------------------------------------------------------------
# Main menu mode tiles


# A tap starts the centre tile's mode only inside the menu's tap rectangle (448, 25, 318, 189),
# and the centre tile stands at (650.64, 157.31) scaled 1.25.  In the tile's own 360 x 240
# picture that rectangle is x 18 .. 272 and y 75 .. 226 from the top: the card is drawn there,
# so every part of the big centre tile answers a tap.
TILE_CARD = (18, 75, 272, 226)


def tile(title, top, bottom, art, subtitle=None):
    """A mode tile: its card, drawn as a 360 x 222 card and shrunk into TILE_CARD."""
    card = tile_card(title, top, bottom, art, subtitle)

    def draw(size):
        full = card((360, 222))
        # The card's outline in `full` runs from (8, 6) to (352, 210).
        f = (TILE_CARD[2] - TILE_CARD[0]) / 344.0
        small = full.resize((round(360 * f), round(222 * f)), k.Image.LANCZOS)
        img = k.new(size)
        img.alpha_composite(small, (round(TILE_CARD[0] - 8 * f), round(TILE_CARD[1] - 6 * f)))
        return img
    return draw


def tile_card(title, top, bottom, art, subtitle=None):
    def draw(size):
        w, h = size
        img = k.new(size)
        box = (8, 6, w - 8, h - 12)
        k.shadow(img, Mask(size).rrect(box, 30), (0, 8), 8, 0.5)
        k.paint(img, Mask(size).rrect(box, 30), P.white)
        inner = (box[0] + 6, box[1] + 6, box[2] - 6, box[3] - 6)
        face = k.new(size)
        k.paint(face, Mask(size).rect((0, 0, w, h)), k.vgradient(size, top, bottom))
        face.alpha_composite(k.radial(size, (w / 2, h * 0.4), w * 0.55, (255, 255, 255, 70),
                                      (255, 255, 255, 0)))
        art(face, size)
        band = Mask(size).rect((0, h - 78, w, h))
        k.paint(face, band, (8, 20, 45, 150))
        # The band shows above the card's inner edge at h - 18; a subtitle shares it with a
        # smaller title so both stay inside.
        k.label(face, (w / 2, h - 56 if subtitle else h - 45), title, 46 if subtitle else 58, P.white,
                outline=P.navy_dark, outline_width=2, max_width=w - 40)
        if subtitle:
            k.label(face, (w / 2, h - 31), subtitle, 20, P.pale_yellow, shadow_opacity=0.2)
        clip = Mask(size).rrect(inner, 24).get()
        k.paint(img, clip, face)
        return img
    return draw


def art_bat_ball(img, size):
    w, h = size
    m = Mask(size)
    blade = [(w * 0.32, h * 0.60), (w * 0.40, h * 0.66), (w * 0.66, h * 0.22), (w * 0.58, h * 0.16)]
    k.shadow(img, Mask(size).polygon(blade), (4, 6), 5, 0.35)
    k.paint(img, Mask(size).polygon(blade), k.vgradient(size, k.rgb("F4D9A6"), k.rgb("D7AE6B")))
    m.line([(w * 0.62, h * 0.19), (w * 0.71, h * 0.07)], 12)
    k.paint(img, m, k.rgb("2B2B2B"))
    c = (w * 0.72, h * 0.46)
    k.shadow(img, Mask(size).circle(c, 26), (3, 5), 4, 0.35)
    k.paint(img, Mask(size).circle(c, 26), k.rgb("D32F2F"))
    k.paint(img, Mask(size).arc((c[0] - 36, c[1] - 30, c[0] + 14, c[1] + 30), 300, 60, 3), P.white)
    k.paint(img, Mask(size).circle((c[0] - 8, c[1] - 9), 7), (255, 255, 255, 80))


def crease_icon(size):
    """The desktop window's icon: the menu tile's bat and ball on a rounded navy square."""
    img = panel(size, radius=28, inset=6)
    art = k.new((200, 200))
    art_bat_ball(art, (200, 200))
    art = art.crop((40, 0, 200, 160)).resize((size[0] - 16, size[1] - 16), k.Image.LANCZOS)
    img.alpha_composite(art, (8, 10))
    return img


def art_trophy(img, size):
    w, h = size
    t = trophy((140, 240))
    # Standing on the tile's name band, 78 from the foot.
    th = h - 78 - 6
    t = t.resize((round(th * 140 / 240), th))
    img.alpha_composite(t, (int(w / 2 - t.size[0] / 2), 4))
    for x, y in ((w * 0.18, h * 0.2), (w * 0.82, h * 0.28), (w * 0.26, h * 0.55), (w * 0.76, h * 0.6)):
        k.paint(img, Mask(size).polygon(k.star_points((x, y), 12, 5)), P.pale_yellow)


def art_floodlights(img, size):
    w, h = size
    for x in (w * 0.2, w * 0.8):
        k.paint(img, Mask(size).polygon([(x - 30, h * 0.15), (x + 30, h * 0.15), (x + 8, h * 0.7),
                                         (x - 8, h * 0.7)]), (255, 255, 255, 50))
        k.paint(img, Mask(size).rect((x - 3, h * 0.12, x + 3, h * 0.72)), k.rgb("2A1F4A"))
        k.paint(img, Mask(size).rrect((x - 26, h * 0.05, x + 26, h * 0.16), 4), P.pale_yellow)
    k.label(img, (w / 2, h * 0.38), "T20", 110, P.yellow, outline=k.rgb("5B2C83"), outline_width=4)


def art_nets(img, size):
    w, h = size
    net = Mask(size)
    for i in range(0, 15):
        x = 30 + i * 22
        net.line([(x, 20), (x, h * 0.66)], 1.5, round_caps=False)
    for j in range(0, 8):
        y = 20 + j * 20
        net.line([(30, y), (w - 30, y)], 1.5, round_caps=False)
    k.paint(img, net, (255, 255, 255, 90))
    for i, x in enumerate((w / 2 - 22, w / 2, w / 2 + 22)):
        k.paint(img, Mask(size).rrect((x - 5, h * 0.28, x + 5, h * 0.64), 3), k.rgb("F6E7C8"))
    k.paint(img, Mask(size).rect((w / 2 - 30, h * 0.26, w / 2 + 30, h * 0.29)), k.rgb("D9B97E"))
    c = (w * 0.72, h * 0.5)
    k.paint(img, Mask(size).circle(c, 14), k.rgb("D32F2F"))


def art_zorvane(img, size):
    w, h = size
    for x, y, r, col in ((w * 0.28, h * 0.36, 30, P.pale_yellow), (w * 0.7, h * 0.3, 44, P.orange)):
        k.shadow(img, Mask(size).circle((x, y), r), (3, 5), 4, 0.35)
        k.paint(img, Mask(size).circle((x, y), r), k.vgradient(size, k.shade(col, 1.3), col))
        ring = Mask(size).ellipse((x - r * 1.7, y - r * 0.32, x + r * 1.7, y + r * 0.32))
        ring.ellipse((x - r * 1.4, y - r * 0.18, x + r * 1.4, y + r * 0.18), 0)
        k.paint(img, ring, (255, 255, 255, 150))
    for x, y, r in ((w * 0.12, h * 0.12, 5), (w * 0.5, h * 0.1, 4), (w * 0.9, h * 0.58, 4),
                    (w * 0.45, h * 0.5, 3)):
        k.paint(img, Mask(size).polygon(k.star_points((x, y), r * 2, r * 0.8)), P.white)


# ----------------------------------------------------------------------------------------------
# Title animation on the main menu


def title_logo(size):
    """The game's name with a set of stumps at its left, where the bails sit (x 100)."""
    w, h = size
    img = k.new(size)
    # Stumps: screen x 400 is 60 px in from the logo's left edge (logo centred at 640).
    sx = 400 - (640 - w / 2)
    for dx in (-16, 0, 16):
        s = Mask(size).rrect((sx + dx - 5, 38, sx + dx + 5, h - 20), 4)
        k.shadow(img, s, (3, 4), 3, 0.4)
        k.paint(img, s, k.vgradient(size, k.rgb("FFF3D6"), k.rgb("E1C38A")))
    word = "CREASE"
    m = k.text_mask(size, (w / 2 + 52, h / 2 + 4), word, 196, stroke=0)
    outline = k.text_mask(size, (w / 2 + 52, h / 2 + 4), word, 196, stroke=7)
    k.shadow(img, outline, (0, 8), 8, 0.55)
    k.paint(img, outline, P.navy_dark)
    k.paint(img, m, k.vgradient(size, P.pale_yellow, P.orange))
    shine = k.ImageChops.multiply(m, Mask(size).rect((0, 0, w, h * 0.45)).get())
    k.paint(img, shine, (255, 255, 255, 70))
    return img


def bails(i):
    """Bails knocked off the stumps: frame 1 at rest, then flung up either side of the stumps to
    land flat on the ground beside them.  The last frame stays on the menu, so both bails end
    well inside the 300 x 270 cut and clear of the lettering that starts at x 230."""
    def draw(size):
        img = k.new(size)
        t = (i - 1) / 7.0
        rest_y = 74     # on the logo's stumps: this frame is centred 120 px left of the logo
        ground_y = 206  # the foot of the logo's stumps
        # Two bails, each bridging a pair of the three stumps (x 134, 150, 166), each following a
        # curve from its place on the stumps over a high point to the ground.
        paths = (((140, rest_y), (60, -10), (88, ground_y), 360),
                 ((160, rest_y), (240, -10), (204, ground_y), -540))
        for start, high, end, turn in paths:
            x, y = ((1 - t) ** 2 * start[n] + 2 * t * (1 - t) * high[n] + t * t * end[n] for n in (0, 1))
            pts = k.rotate_points([(x - 10, y - 5), (x + 10, y - 5), (x + 10, y + 5), (x - 10, y + 5)],
                                  (x, y), t * turn)
            k.shadow(img, Mask(size).polygon(pts), (2, 3), 2, 0.35)
            k.paint(img, Mask(size).polygon(pts), k.rgb("F2DDB0"))
        if 1 < i < 8:
            for n in range(6):
                a = math.radians(-60 + n * 25)
                rr = 18 + t * 60
                x, y = 150 + rr * math.cos(a), rest_y + rr * math.sin(a)
                k.paint(img, Mask(size).circle((x, y), 3 * (1 - t) + 1), k.with_alpha(P.yellow, int(220 * (1 - t))))
        return img
    return draw


def menu_ball(size):
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2)
    k.shadow(img, Mask(size).circle(c, 27), (2, 4), 3, 0.4)
    k.paint(img, Mask(size).circle(c, 28), k.vgradient(size, k.rgb("E53935"), k.rgb("9E1B1B")))
    k.paint(img, Mask(size).arc((c[0] - 40, c[1] - 32, c[0] + 12, c[1] + 32), 305, 55, 3), (255, 240, 230, 230))
    k.paint(img, Mask(size).circle((c[0] - 9, c[1] - 10), 8), (255, 255, 255, 80))
    return img


def painters():
    p = {"crease_icon.png": crease_icon}
    pairs = {
        ("resume.png", "resume_touch.png"): ("RESUME", GO),
        ("restart.png", "restart_touch.png"): ("RESTART", AGAIN),
        ("settingsbutton.png", "settings_touch.png"): ("SETTINGS", LEAVE),
        ("mainmenu.png", "mainmenu_touch.png"): ("MAIN MENU", LEAVE),
        ("continue.png", "continue_touch.png"): ("CONTINUE", GO),
        ("share.png", "share_touch.png"): ("SHARE", AGAIN),
        ("replay.png", "replay_touch.png"): ("REPLAY", AGAIN),
        ("back_btn.png", "back_touch.png"): ("BACK", LEAVE),
        ("begin.png", "begin_touch.png"): ("BEGIN", GO),
        ("bringiton.png", "bringiton_touch.png"): ("BRING IT ON", GO),
        ("ok.png", "ok_touch.png"): ("OK", GO),
        ("cancel.png", "cancel_touch.png"): ("CANCEL", REFUSE),
        ("5over.png", "5over_touch.png"): ("5 OVERS", LEAVE),
        ("10over.png", "10over_touch.png"): ("10 OVERS", LEAVE),
        ("superover.png", "superover_touch.png"): ("SUPER OVER", P.purple),
        ("select_btn.png", "select_btn_touch.png"): ("SELECT", GO),
        ("bat.png", "bat_touch.png"): ("BAT", GO),
        ("bowl_btn.png", "bowl_btn_touch.png"): ("BOWL", AGAIN),
    }
    # The trophy screen shows continue at 1.5 times with its top 8 below the foot of the
    # "YOU BROUGHT THE GLORY" line: a face 8 px lower keeps the line whole.  Every button of
    # continue's size gets the same face, so rows of them (result screen, pause panel) match.
    same_as_continue = {"resume.png", "restart.png", "settingsbutton.png", "mainmenu.png", "continue.png",
                        "share.png", "replay.png", "ok.png", "cancel.png", "begin.png"}
    for (normal, pressed), (word, color) in pairs.items():
        p[normal], p[pressed] = word_button(word, color, top=10 if normal in same_as_continue else 2)
    rounds = {
        "stats": (P.teal, icon_stats), "leaderboard": (P.purple, icon_leaderboard),
        "settingsbtn": (P.blue, icon_gear), "gift": (P.red, icon_gift),
        "help": (P.orange, icon_help), "sharebtn": (P.green, icon_share),
    }
    for stem, (color, icon) in rounds.items():
        p[stem + ".png"], p[stem + "_touch.png"] = round_pair(color, icon)
    p["pause.png"] = lambda s: round_button(s, P.navy_light, icon_pause)
    p["pausepanal.png"] = pausepanal
    p["team_01_panal_left.png"] = team_panel("A")
    p["team_02_panal_right.png"] = team_panel("B")
    p["world_cup.png"] = picker_panel
    p["worldcup_panel.png"] = fixture_panel
    p["lock.png"] = lock_veil
    p["dot.png"] = dots([544.5 - 640, 582.05 - 640, 620.04 - 640, 657.95 - 640, 696.17 - 640, 735.32 - 640])
    p["newdot.png"] = dots([x - 640 for x in (537, 571, 604, 639, 672, 707, 741)])
    p["simgledot.png"] = single_dot
    p["sickbar.png"] = sickbar
    p["arrow.png"] = arrow
    p["VS.png"] = vs_badge
    p["daybtn.png"] = day_night(True)
    p["nightbtn.png"] = day_night(False)
    p["glow_selected_btn.png"] = glow_selected
    for i in range(12):
        p["coin%d.png" % i] = coin(i)
    p["theads.png"] = big_coin(True)
    p["ttails.png"] = big_coin(False)
    p["heads.png"] = face_card(True)
    p["tails.png"] = face_card(False)
    p["hand_01.png"] = hand
    p["panal.jpg"] = toss_board
    p["Practicetouch.jpg"] = practice_touch
    p["touch_white.png"] = soft_white
    p["tnmbtn.png"] = slot
    p["bracket_name.png"] = slot_name_plate(False)
    p["bracket_name_mine.png"] = slot_name_plate(True)
    p["bracket_mine.png"] = slot_mine
    # Right-half connectors; arms and stubs at the rows of the slots they join.
    p["line_01.png"] = connector((4, 140), 72, 144)
    p["line_02.png"] = connector((4, 276), 144, 350)
    p["trophy.png"] = trophy
    p["cup.png"] = cup
    p["youwin.png"] = banner("YOU WIN!", P.green)
    p["youlose.png"] = banner("YOU LOSE", k.rgb("5C6BC0"))
    p["it's-a-tie.png"] = banner("IT'S A TIE", P.teal)
    p["group_A.png"] = group_tab("GROUP A")
    p["group_B.png"] = group_tab("GROUP B")
    p["divider.png"] = divider
    p["tab.png"] = table_row
    p["tab_mine.png"] = lambda size: table_row(size, mine=True)
    p["btn.png"] = stat_plate
    p["bg_music.png"] = slider_track(False)
    p["music_01.png"] = slider_track(True)
    p["slide.png"] = slider_thumb
    p["on_vibrate.png"] = toggle(True)
    p["off_vibrate.png"] = toggle(False)
    p["transparent.png"] = transparent
    p["mquick_match.png"] = tile("QUICK MATCH", P.orange, k.rgb("D9480F"), art_bat_ball)
    p["worldcup.png"] = tile("WORLD CUP", P.blue, P.navy, art_trophy)
    p["ipl_panel.png"] = tile("T20 LEAGUE", k.rgb("8E44AD"), k.rgb("3B1466"), art_floodlights)
    p["netpractice.png"] = tile("NET PRACTICE", P.grass, P.grass_dark, art_nets)
    p["zorvane.png"] = tile("ZORVANE", P.teal, k.rgb("0B5C57"), art_zorvane, "MORE GAMES - FREE")
    p["velquin_animation/velquin.png"] = title_logo
    for i in range(1, 9):
        p["velquin_animation/bails%d.png" % i] = bails(i)
    p["velquin_animation/animationball.png"] = menu_ball
    return p
