"""The match scene's pieces: the bowling dial painted from its band table, the needle, the
dial panel, the scoreboard, the ball, the run markers, the bowler and wicket animations, the
outcome pictures and the star bursts.

Screen positions quoted below are those of the match scene (1280 x 720, origin bottom-left).
"""
import math
import random

import art_kit as k
import make_documents
from art_kit import Mask, P

# Where the needle stops, as an offset from the bar's left end, decides the ball: the bands of
# the game's rule, each [from, to) in points, with what each gives with the shipped deliveries,
# as tools/make_documents.py lays them out (and checks every delivery gives).
DIAL_BANDS = [(start, end, outcome) for start, end, _, outcome in make_documents.DIAL_BANDS]

OUTCOME_COLOURS = {
    "six": k.rgb("00C853"), "four": k.rgb("76DD1E"), "three": k.rgb("FFB300"),
    "two": k.rgb("FFD600"), "one": k.rgb("FFF59D"), "dot": k.rgb("9EA7B0"),
    "caught": k.rgb("FF6D00"), "bowled": k.rgb("E53935"),
}
BAND_MARKS = {"six": "6", "four": "4", "three": "3", "two": "2", "one": "1", "dot": "\u2022"}
# The legend names only what some band gives.
LEGEND = [(outcome, word) for outcome, word in
          [("six", "SIX"), ("four", "FOUR"), ("three", "THREE"), ("two", "TWO"), ("one", "ONE"),
           ("dot", "DOT"), ("caught", "CATCH"), ("bowled", "OUT")]
          if any(band[2] == outcome for band in DIAL_BANDS)]


def up(h, y):
    return h - y


def dial_bar(size):
    w, h = size
    img = k.new(size)
    bands = k.new(size)
    for start, end, outcome in DIAL_BANDS:
        c = OUTCOME_COLOURS[outcome]
        k.paint(bands, Mask(size).rect((start, 0, end, h)), k.vgradient(size, k.shade(c, 1.18), k.shade(c, 0.9)))
    for start, _, _ in DIAL_BANDS[1:]:
        k.paint(bands, Mask(size).rect((start - 0.5, 0, start + 0.5, h)), (20, 30, 40, 90))
    for start, end, outcome in DIAL_BANDS:
        if end - start >= 28 and outcome in BAND_MARKS:
            ink = P.white if outcome in ("six", "dot") else P.ink
            k.label(bands, ((start + end) / 2, h / 2 + 1), BAND_MARKS[outcome], 30, ink, shadow_opacity=0)
    k.paint(bands, Mask(size).rect((0, 2, w, h / 2 - 2)), (255, 255, 255, 45))
    clip = Mask(size).rrect((0, 0, w, h), 9).get()
    k.paint(img, clip, bands)
    k.paint(img, ring(size, (0, 0, w, h), 9, 2), (15, 25, 40, 200))
    return img


def ring(size, box, r, width):
    outer = Mask(size).rrect(box, r).get()
    inner = Mask(size).rrect((box[0] + width, box[1] + width, box[2] - width, box[3] - width),
                             max(0, r - width)).get()
    return k.ImageChops.subtract(outer, inner)


def needle(size):
    w, h = size
    img = k.new(size)
    cx = w / 2
    shape = Mask(size)
    shape.polygon([(2, 2), (w - 2, 2), (cx, 20)])
    shape.polygon([(2, h - 2), (w - 2, h - 2), (cx, h - 20)])
    shape.rrect((cx - 3, 12, cx + 3, h - 12), 2)
    k.shadow(img, shape, (2, 2), 2, 0.5)
    k.paint(img, shape.get().filter(k.ImageFilter.MaxFilter(3)), P.ink)
    k.paint(img, shape, P.white)
    core = Mask(size)
    core.polygon([(6, 4), (w - 6, 4), (cx, 16)])
    core.polygon([(6, h - 4), (w - 6, h - 4), (cx, h - 16)])
    core.rect((cx - 1, 14, cx + 1, h - 14))
    k.paint(img, core, P.red)
    return img


def dial_panel(size):
    """Behind the dial bar: the bar sits 25 points above the panel's centre, 31 px in."""
    w, h = size
    img = k.new(size)
    box = (4, 2, w - 4, h - 6)
    k.shadow(img, Mask(size).rrect(box, 22), (0, 4), 5, 0.5)
    k.paint(img, Mask(size).rrect(box, 22), P.sky_light)
    k.paint(img, Mask(size).rrect((box[0] + 3, box[1] + 3, box[2] - 3, box[3] - 3), 19),
            k.vgradient(size, k.with_alpha(P.navy_light, 245), k.with_alpha(P.navy_dark, 245)))
    bar_top = h / 2 - 25 - 18
    k.paint(img, Mask(size).rrect((25, bar_top - 5, w - 25, bar_top + 41), 12), (5, 12, 25, 220))
    # Legend: what each colour of the bar gives.
    widths = [30 + k.text_size(word, 26)[0] for _, word in LEGEND]
    gap = (w - 60 - sum(widths)) / (len(LEGEND) - 1)
    x = 30
    y = h - 28
    for (outcome, word), width in zip(LEGEND, widths):
        c = OUTCOME_COLOURS[outcome]
        k.paint(img, Mask(size).rrect((x, y - 9, x + 22, y + 9), 5), c)
        k.label(img, (x + 30 + (width - 30) / 2, y + 1), word, 26, P.white, shadow_opacity=0.2)
        x += width + gap
    return img


def scoreboard(size):
    """The big screen behind the pitch; its lower part stays clear for the bowler."""
    w, h = size
    img = k.new(size)
    for x in (34, w - 34):
        post = Mask(size).rect((x - 7, 160, x + 7, h))
        k.paint(img, post, k.hgradient(size, k.rgb("3C4A5C"), k.rgb("1E2835")))
    body = (6, 4, w - 6, 178)
    k.shadow(img, Mask(size).rrect(body, 16), (0, 6), 6, 0.45)
    k.paint(img, Mask(size).rrect(body, 16), k.vgradient(size, k.rgb("2A3A52"), k.rgb("141E2E")))
    k.paint(img, Mask(size).rrect((14, 10, w - 14, 40), 10), k.vgradient(size, P.navy_light, P.navy))
    for i in range(8):
        x = 40 + i * 26 if i < 4 else w - 40 - (i - 4) * 26
        k.paint(img, Mask(size).circle((x, 25), 4), P.pale_yellow if i % 2 == 0 else (255, 255, 255, 120))
    k.label(img, (w / 2, 26), "CREASE  LIVE", 30, P.white, shadow_opacity=0.2)
    screen = (18, 46, w - 18, 170)
    k.paint(img, Mask(size).rrect(screen, 8), k.vgradient(size, k.rgb("0B2238"), k.rgb("06121F")))
    dotsm = Mask(size)
    for y in range(50, 168, 6):
        for x in range(22, w - 20, 6):
            dotsm.rect((x, y, x + 1.4, y + 1.4))
    clip = Mask(size).rrect(screen, 8).get()
    k.paint(img, k.ImageChops.multiply(dotsm.get(), clip), (90, 160, 255, 40))
    k.paint(img, Mask(size).rect((screen[0], screen[1], screen[2], screen[1] + 40)), (255, 255, 255, 12))
    return img


def ball(size):
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2)
    r = w / 2 - 1
    k.paint(img, Mask(size).circle(c, r), k.vgradient(size, k.rgb("E84A3C"), k.rgb("9C1A14")))
    seam = Mask(size).arc((c[0] - r * 1.6, c[1] - r * 1.2, c[0] + r * 0.5, c[1] + r * 1.2), 300, 60, 1.4)
    k.paint(img, seam, (255, 235, 220, 230))
    k.paint(img, Mask(size).circle((c[0] - 3, c[1] - 4), 3.5), (255, 255, 255, 120))
    return img


def marker(runs, outcome):
    def draw(size):
        w, h = size
        img = k.new(size)
        c = (w / 2, h / 2 - 1)
        r = w / 2 - 5
        col = OUTCOME_COLOURS[outcome]
        k.shadow(img, Mask(size).circle(c, r), (0, 3), 3, 0.5)
        k.paint(img, Mask(size).circle(c, r), P.white)
        k.paint(img, Mask(size).circle(c, r - 4), k.vgradient(size, k.shade(col, 1.25), col))
        ink = P.white if outcome in ("six", "four") else P.ink
        outline = k.shade(col, 0.5) if ink == P.white else None
        k.label(img, (c[0], c[1] + 1), str(runs), 52, ink, outline=outline, outline_width=2,
                shadow_opacity=0.25)
        return img
    return draw


def soft_dark_edge(size):
    """Shade along the right edge so the run markers stand out."""
    w, h = size
    img = k.new(size)
    g = k.hgradient(size, (8, 18, 36, 0), (8, 18, 36, 120))
    img.alpha_composite(g)
    return img


def streak(size):
    w, h = size
    return k.radial(size, (w / 2, h / 2), w / 2, (255, 255, 255, 255), (255, 255, 255, 0))


# ----------------------------------------------------------------------------------------------
# The bowler: a small figure at the far side of the pitch, facing the batsman (left)

BOWLER_POSES = [
    # hip, shoulder, head, front knee, front foot, back knee, back foot,
    # front elbow, front hand, bowling elbow, bowling hand
    dict(hip=(100, 136), sh=(94, 98), head=(90, 80), fk=(82, 156), ff=(70, 194), bk=(112, 158),
         bf=(126, 186), fe=(80, 114), fh=(72, 126), be=(108, 116), bh=(120, 130)),
    dict(hip=(100, 130), sh=(98, 92), head=(96, 74), fk=(88, 146), ff=(82, 170), bk=(110, 156),
         bf=(118, 186), fe=(84, 78), fh=(78, 62), be=(114, 106), bh=(126, 118)),
    dict(hip=(98, 134), sh=(90, 98), head=(86, 80), fk=(84, 164), ff=(78, 194), bk=(112, 156),
         bf=(128, 178), fe=(76, 112), fh=(74, 130), be=(92, 80), bh=(96, 64)),
]


def bowler(frame):
    def draw(size):
        w, h = size
        img = k.new(size)
        pose = BOWLER_POSES[frame]
        white, trim, skin = k.rgb("F5F7FA"), P.navy, k.rgb("C68642")
        k.paint(img, Mask(size).ellipse((62, 190, 138, 200)), (10, 20, 40, 60))

        def limb(a, b, width, col):
            m = Mask(size).line([a, b], width)
            k.paint(img, m.get().filter(k.ImageFilter.MaxFilter(3)), P.ink)
            k.paint(img, m, col)
        # Far limbs first, a shade darker.
        limb(pose["hip"], pose["bk"], 11, k.shade(white, 0.85))
        limb(pose["bk"], pose["bf"], 10, k.shade(white, 0.85))
        limb(pose["bf"], (pose["bf"][0] - 7, pose["bf"][1] + 1), 7, P.ink)
        limb(pose["sh"], pose["be"], 9, k.shade(white, 0.85))
        limb(pose["be"], pose["bh"], 8, k.shade(skin, 0.9))
        k.paint(img, Mask(size).circle(pose["bh"], 4), k.rgb("D32F2F"))
        limb(pose["hip"], pose["sh"], 20, white)
        k.paint(img, Mask(size).line([pose["hip"], pose["sh"]], 4), trim)
        limb(pose["hip"], pose["fk"], 12, white)
        limb(pose["fk"], pose["ff"], 11, white)
        limb(pose["ff"], (pose["ff"][0] - 8, pose["ff"][1] + 1), 8, P.ink)
        limb(pose["sh"], pose["fe"], 9, white)
        limb(pose["fe"], pose["fh"], 8, skin)
        hx_, hy = pose["head"]
        head = Mask(size).circle((hx_, hy), 10)
        k.paint(img, head.get().filter(k.ImageFilter.MaxFilter(3)), P.ink)
        k.paint(img, head, skin)
        cap = Mask(size).pieslice((hx_ - 11, hy - 12, hx_ + 11, hy + 8), 180, 360)
        cap.polygon([(hx_ - 11, hy - 2), (hx_ - 19, hy), (hx_ - 11, hy + 1)])
        k.paint(img, cap, trim)
        return img
    return draw


# ----------------------------------------------------------------------------------------------
# The stumps, broken by the ball from the right over six frames

def wicket(frame):
    def draw(size):
        w, h = size
        img = k.new(size)
        base, top = 160, 50     # the stumps' foot stands at y 83 on screen, where the batsman's soles are
        t = (frame - 1) / 5.0
        k.paint(img, Mask(size).ellipse((40, base - 6, 104, base + 8)), (10, 20, 40, 60))
        lean = [0, 8, 18, 30, 42, 52][frame - 1]
        wood, dark = k.rgb("F6E7C8"), k.rgb("C9A46A")
        for i, x in enumerate((58, 70, 82)):
            a = -lean * (0.6 + 0.3 * i)
            pts = k.rotate_points([(x - 4, top), (x + 4, top), (x + 4, base), (x - 4, base)], (x, base), a)
            m = Mask(size).polygon(pts)
            k.shadow(img, m, (3, 2), 2, 0.35)
            k.paint(img, m.get().filter(k.ImageFilter.MaxFilter(3)), (60, 45, 25, 200))
            k.paint(img, m, k.hgradient(size, wood, dark) if frame == 1 else wood)
        for j, (bx, spin) in enumerate(((64, 1), (76, -1))):
            if frame == 1:
                cx, cy, ang = bx, top - 3, 0
            else:
                cx = bx - t * 40 * (1 + j * 0.7)
                cy = top - 3 - math.sin(t * math.pi) * 38 * (1 + j * 0.4) + t * t * 70
                ang = spin * t * 320
            pts = k.rotate_points([(cx - 8, cy - 2.5), (cx + 8, cy - 2.5), (cx + 8, cy + 2.5), (cx - 8, cy + 2.5)],
                                  (cx, cy), ang)
            k.paint(img, Mask(size).polygon(pts).get().filter(k.ImageFilter.MaxFilter(3)), (60, 45, 25, 200))
            k.paint(img, Mask(size).polygon(pts), k.rgb("FFF3D6"))
        if frame in (2, 3):
            spark = k.star_points((86, 100), 16 + frame * 4, 6, 8)
            k.paint(img, Mask(size).polygon(spark), k.with_alpha(P.yellow, 200 if frame == 2 else 120))
        return img
    return draw


# ----------------------------------------------------------------------------------------------
# The centre picture: outcome words, the idle logo, the stars, the duck


def outcome_word(word, outcome, burst=True):
    def draw(size):
        w, h = size
        img = k.new(size)
        c = (w / 2, h / 2)
        col = OUTCOME_COLOURS[outcome]
        if burst:
            pts = k.star_points(c, 128, 96, 18, -90)
            pts = [(c[0] + (x - c[0]) * 1.9, y) for x, y in pts]
            k.shadow(img, Mask(size).polygon(pts), (0, 6), 8, 0.45)
            k.paint(img, Mask(size).polygon(pts), k.vgradient(size, k.shade(col, 1.3), k.shade(col, 0.85)))
            inner = [(c[0] + (x - c[0]) * 0.8, c[1] + (y - c[1]) * 0.8) for x, y in pts]
            k.paint(img, Mask(size).polygon(inner), (255, 255, 255, 45))
        ink = P.white
        k.label(img, (c[0], c[1] + 4), word, 150, ink, outline=P.navy_dark, outline_width=6,
                shadow_opacity=0.5, max_width=w - 60)
        return img
    return draw


def idle_logo(size):
    """Shown on the scoreboard's screen between balls: kept small so the screen frames it."""
    w, h = size
    img = k.new(size)
    c = (w / 2, h / 2 + 2)
    m = k.text_mask(size, c, "CREASE", 76)
    k.paint(img, k.text_mask(size, c, "CREASE", 76, stroke=3), P.navy_dark)
    k.paint(img, m, k.vgradient(size, P.pale_yellow, P.orange))
    for dx in (-150, 150):
        k.paint(img, Mask(size).polygon(k.star_points((c[0] + dx, c[1]), 12, 5)), P.sky)
    return img


def stars(frame):
    """A burst of stars spreading from the middle; frame 1 small and bright, 6 faded."""
    def draw(size):
        w, h = size
        img = k.new(size)
        rnd = random.Random(42)
        t = (frame - 1) / 5.0
        c = (w / 2, h / 2)
        colours = [P.yellow, P.white, P.orange, P.pale_yellow, P.sky_light]
        for n in range(26):
            a = rnd.uniform(0, 2 * math.pi)
            reach = rnd.uniform(0.45, 1.0)
            rx, ry = (40 + t * 240) * reach, (20 + t * 105) * reach
            x, y = c[0] + rx * math.cos(a), c[1] + ry * math.sin(a)
            size_ = (20 - t * 10) * rnd.uniform(0.7, 1.3)
            alpha = int(255 * (1.0 - max(0.0, t - 0.55) / 0.45 * 0.85))
            col = k.with_alpha(colours[n % len(colours)], alpha)
            k.glow(img, Mask(size).circle((x, y), size_ * 0.6), 4, k.with_alpha(col, alpha // 2))
            k.paint(img, Mask(size).polygon(k.star_points((x, y), size_, size_ * 0.42, 5,
                                                          rnd.uniform(0, 72))), col)
        return img
    return draw


def duck(frame):
    def draw(size):
        w, h = size
        img = k.new(size)
        bob = (0, -6, 0)[frame - 1]
        yellow, orange = k.rgb("FFD54F"), P.orange
        k.paint(img, Mask(size).ellipse((80, 262, 220, 282)), (10, 20, 40, 60))
        for i, (x0, swing) in enumerate(((130, (-10, 10, 0)[frame - 1]), (165, (10, -10, 0)[frame - 1]))):
            k.paint(img, Mask(size).line([(x0, 220), (x0 + swing, 262)], 8), orange)
            k.paint(img, Mask(size).ellipse((x0 + swing - 18, 256, x0 + swing + 14, 270)), orange)
        body = Mask(size).ellipse((70, 130 + bob, 230, 240 + bob))
        body.polygon([(210, 160 + bob), (250, 140 + bob), (232, 200 + bob)])
        k.shadow(img, body, (0, 5), 5, 0.35)
        k.paint(img, body.get().filter(k.ImageFilter.MaxFilter(5)), P.ink)
        k.paint(img, body, k.vgradient(size, yellow, k.rgb("F4B400")))
        head = Mask(size).circle((105, 110 + bob), 44)
        k.paint(img, head.get().filter(k.ImageFilter.MaxFilter(5)), P.ink)
        k.paint(img, head, yellow)
        beak = Mask(size).polygon([(66, 106 + bob), (22, 118 + bob), (66, 130 + bob)])
        k.paint(img, beak.get().filter(k.ImageFilter.MaxFilter(5)), P.ink)
        k.paint(img, beak, orange)
        k.paint(img, Mask(size).circle((94, 98 + bob), 8), P.ink)
        k.paint(img, Mask(size).circle((92, 95 + bob), 3), P.white)
        wing = Mask(size).ellipse((120, 160 + bob, 200, 210 + bob))
        k.paint(img, wing, k.rgb("F4B400"))
        k.label(img, (150, 30), "DUCK!", 64, P.white, outline=P.navy_dark, outline_width=3)
        return img
    return draw


def painters():
    p = {
        "morning/score.png": dial_bar,
        "morning/slider.png": needle,
        "morning/score_board_panel.png": dial_panel,
        "morning/score_board.png": scoreboard,
        "morning/gameBall.png": ball,
        "morning/black_bg.png": soft_dark_edge,
        "streak.png": streak,
        "net/white.png": lambda size: k.new(size, (255, 255, 255, 255)),
        "Animation/velquin/dornaq.png": idle_logo,
    }
    for runs, outcome in ((1, "one"), (2, "two"), (3, "three"), (4, "four"), (6, "six")):
        p["morning/score%d.png" % runs] = marker(runs, outcome)
    for i in range(3):
        p["morning/animation_%02d.png" % (i + 1)] = bowler(i)
    for i in range(1, 7):
        p["morning/Wicket_Animation_0%d.png" % i] = wicket(i)
        p["Animation/star_animation/star%02d.png" % i] = stars(i)
    for stem, word, outcome in (("one", "ONE", "one"), ("two", "TWO", "two"), ("three", "THREE", "three"),
                                ("four", "FOUR!", "four"), ("six", "SIX!", "six"), ("out", "OUT!", "bowled"),
                                ("dotball", "DOT BALL", "dot")):
        p["Animation/%s/%s.png" % (stem, stem)] = outcome_word(word, outcome)
    for i in range(1, 4):
        p["Animation/duck_out/frame_%02d.png" % i] = duck(i)
    return p
