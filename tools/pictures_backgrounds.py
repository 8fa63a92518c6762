"""Full-screen backgrounds (1280 x 720): the three grounds of the match scene (day, night,
nets) drawn as one composition in three lights, and the front-end screens built on a softened
stadium with their titles and captions.

Ground layout, in screen points from the bottom: score strip 0..44 (the score labels sit at
y 13), pitch 48..136 with the batsman's stumps at x 90, outfield to 390, advertising boards
390..418, stands to about 610, sky above.
"""
import functools
import math
import random

from PIL import ImageFilter

import art_kit as k
import pictures_match
import pictures_ui
from art_kit import Mask, P

SIZE = (1280, 720)
W, H = SIZE


def up(y):
    return H - y


LIGHTS = {
    "day": dict(sky=[(0.0, k.rgb("5BC0F0")), (1.0, k.rgb("D6F2FF"))], grass=k.rgb("58B847"),
                grass2=k.rgb("4CA83E"), stands=k.rgb("3E5C80"), roof=k.rgb("22364F"), crowd=1.0,
                pitch=k.rgb("E6CB94"), pitch2=k.rgb("D8B77A")),
    "night": dict(sky=[(0.0, k.rgb("040A1C")), (1.0, k.rgb("1E3566"))], grass=k.rgb("3F9E3A"),
                  grass2=k.rgb("358C32"), stands=k.rgb("1F2F4A"), roof=k.rgb("0E1626"), crowd=0.7,
                  pitch=k.rgb("D9BC84"), pitch2=k.rgb("C7A66C")),
    "dusk": dict(sky=[(0.0, k.rgb("3B2A6B")), (0.55, k.rgb("E8707A")), (1.0, k.rgb("FFC98A"))],
                 grass=k.rgb("4FA845"), grass2=k.rgb("44983C"), stands=k.rgb("3A3E66"),
                 roof=k.rgb("1F2140"), crowd=0.85, pitch=k.rgb("E0C18A"), pitch2=k.rgb("CDAA70")),
}

CROWD = [k.rgb(c) for c in ("FF8F1F", "FFD23F", "E8413A", "2F80ED", "FFFFFF", "36B24A", "7E57C2",
                            "F48FB1", "00BCD4", "FFF1A8")]


def sky(img, light, seed):
    L = LIGHTS[light]
    img.alpha_composite(_sky_layer(L))
    rnd = random.Random(seed)
    if light == "night":
        for _ in range(90):
            x, y, r = rnd.uniform(0, W), rnd.uniform(0, 150), rnd.uniform(0.6, 1.8)
            k.paint(img, Mask(SIZE).circle((x, y), r), (255, 255, 255, rnd.randint(90, 220)))
    else:
        for cx, cy, s in ((200, 60, 1.0), (620, 35, 0.7), (1000, 70, 1.2)):
            cloud = Mask(SIZE)
            for dx, dy, r in ((-50, 10, 30), (-15, -8, 40), (30, 4, 34), (60, 14, 24)):
                cloud.circle((cx + dx * s, cy + dy * s), r * s)
            k.paint(img, cloud.get().filter(ImageFilter.GaussianBlur(2)),
                    (255, 255, 255, 200 if light == "day" else 90))


def _sky_layer(L):
    return k.vgradient(SIZE, None, None, [(t * 0.45, c) for t, c in L["sky"]] + [(1.0, L["sky"][-1][1])])


def stands(img, light, seed):
    L = LIGHTS[light]
    rnd = random.Random(seed)
    top = up(612)
    # The roof line bows a little, as a stadium's does.
    roof = Mask(SIZE).polygon([(0, top + 14)] + [(x, top - 10 * math.sin(math.pi * x / W)) for x in range(0, W + 1, 40)] +
                              [(W, top + 14), (W, up(420)), (0, up(420))])
    k.paint(img, roof, L["stands"])
    k.paint(img, Mask(SIZE).polygon([(0, top + 14)] + [(x, top - 10 * math.sin(math.pi * x / W)) for x in range(0, W + 1, 40)] +
                                    [(W, top + 14), (W, top + 30), (0, top + 30)]), L["roof"])
    # Tiers of spectators: many small heads in the palette's colours.
    dim = L["crowd"]
    for tier, (y0, y1) in enumerate(((top + 40, up(520)), (up(512), up(470)), (up(462), up(424)))):
        k.paint(img, Mask(SIZE).rect((0, y0 - 6, W, y1 + 4)), k.shade(L["stands"], 0.8 + 0.08 * tier))
        crowd = k.new(SIZE)
        y = y0
        while y < y1:
            x = rnd.uniform(-4, 6)
            while x < W:
                col = CROWD[rnd.randrange(len(CROWD))]
                col = k.shade(col, dim * rnd.uniform(0.75, 1.0))
                r = rnd.uniform(2.6, 3.6) + tier * 0.5
                col = k.mix(col, L["stands"], 0.25)
                crowd.paste(col, (int(x), int(y), int(x + r * 2), int(y + r * 2.2)))
                x += r * 2 + rnd.uniform(0.5, 2.5)
            y += 9 + tier * 2
        img.alpha_composite(crowd.filter(ImageFilter.GaussianBlur(0.7)))
        k.paint(img, Mask(SIZE).rect((0, y1 + 2, W, y1 + 6)), k.shade(L["roof"], 1.2))
    for x in range(60, W, 240):
        k.paint(img, Mask(SIZE).rect((x - 3, top + 14, x + 3, up(420))), (0, 0, 0, 40))


def floodlights(img, lit):
    for x in (70, 1210):
        pole = Mask(SIZE).polygon([(x - 6, up(430)), (x + 6, up(430)), (x + 3, up(690)), (x - 3, up(690))])
        k.paint(img, pole, k.rgb("2B3340") if lit else k.rgb("6E7B8B"))
        head = (x - 42, up(712), x + 42, up(672))
        k.paint(img, Mask(SIZE).rrect(head, 6), k.rgb("2B3340"))
        for i in range(4):
            for j in range(2):
                cx, cy = x - 30 + i * 20, up(702) + j * 18
                k.paint(img, Mask(SIZE).circle((cx, cy), 6), P.pale_yellow if lit else k.rgb("C9D3DD"))
        if lit:
            k.glow(img, Mask(SIZE).rrect(head, 6), 26, (255, 240, 190, 255), 0.9)
            beam = Mask(SIZE).polygon([(x - 40, up(680)), (x + 40, up(680)), (640 + (x - 640) * 0.1, up(150)),
                                       (640 + (x - 640) * 0.5, up(120))])
            k.paint(img, beam.get().filter(ImageFilter.GaussianBlur(30)).point(lambda v: v // 7),
                    (255, 245, 210, 255))


def boards(img, light):
    words = ["CREASE", "BIG HITS", "WORLD CUP", "T20 LEAGUE", "CREASE", "SIX!", "FOUR!", "CREASE"]
    colours = [P.orange, P.blue, P.red, P.purple, P.teal, P.green, P.navy_light, P.orange]
    wdt = W / len(words)
    for i, (word, col) in enumerate(zip(words, colours)):
        x0 = i * wdt
        box = (x0 + 2, up(418), x0 + wdt - 2, up(390))
        col = col if light != "night" else k.shade(col, 0.85)
        k.paint(img, Mask(SIZE).rect(box), k.vgradient(SIZE, k.shade(col, 1.15), col))
        k.label(img, (x0 + wdt / 2, up(404)), word, 26, P.white, shadow_opacity=0)
    k.paint(img, Mask(SIZE).rect((0, up(392), W, up(388))), (0, 0, 0, 60))


def outfield(img, light, turf=False):
    L = LIGHTS[light]
    k.paint(img, Mask(SIZE).rect((0, up(390), W, H)), L["grass"])
    # Mowing stripes, wider as they come nearer.
    y, h, i = 390.0, 12.0, 0
    while y > 0:
        if i % 2 == 0:
            k.paint(img, Mask(SIZE).rect((0, up(y), W, up(max(0, y - h)))), L["grass2"])
        y -= h
        h *= 1.13
        i += 1
    if light == "night":
        img.alpha_composite(k.radial(SIZE, (640, up(180)), 760, (255, 250, 220, 60), (0, 0, 0, 90)))


def pitch(img, light, turf=False):
    L = LIGHTS[light]
    near, far = 48, 136
    shape = [(-10, up(far)), (W + 10, up(far)), (W + 10, up(near)), (-10, up(near))]
    top, bottom = (k.rgb("6F9B63"), k.rgb("5E8A55")) if turf else (L["pitch"], L["pitch2"])
    k.paint(img, Mask(SIZE).polygon(shape), k.vgradient(SIZE, top, bottom))
    grain = k.noise(SIZE, 7, 14)
    pitch_mask = Mask(SIZE).polygon(shape).get()
    k.paint(img, k.ImageChops.multiply(pitch_mask, grain.point(lambda v: max(0, v - 128) * 3)), (255, 255, 255, 40))
    k.paint(img, Mask(SIZE).rect((0, up(far) - 2, W, up(far) + 1)), (255, 255, 255, 50))
    white = (255, 255, 255, 230)
    for x in (92, 160, 1120, 1188):
        k.paint(img, Mask(SIZE).line([(x - 7, up(far - 4)), (x + 7, up(near + 4))], 3, round_caps=False), white)
    for y in (near + 14, far - 14):
        k.paint(img, Mask(SIZE).line([(60 + (y - near) * 0.16, up(y)), (160 - (y - near) * 0.16 + 10, up(y))], 2), white)


def score_strip(img):
    k.paint(img, Mask(SIZE).rect((0, up(44), W, H)), k.vgradient(SIZE, (8, 18, 36, 150), (8, 18, 36, 215)))
    k.paint(img, Mask(SIZE).rect((0, up(44), W, up(42))), (255, 255, 255, 60))


def nets_backdrop(img):
    # Trees and a clubhouse instead of stands, and the net's frame around the pitch.
    rnd = random.Random(11)
    k.paint(img, Mask(SIZE).rect((0, up(470), W, up(380))), k.rgb("3B8E3A"))
    for i in range(26):
        x = i * 52 + rnd.uniform(-10, 10)
        r = rnd.uniform(44, 70)
        y = up(470) + rnd.uniform(-20, 10)
        k.paint(img, Mask(SIZE).circle((x, y), r), k.shade(k.rgb("2E7D32"), rnd.uniform(0.8, 1.1)))
    # The clubhouse stays under the bowling dial, which crosses the sky at 560 to 600.
    house = (840, up(490), 1100, up(395))
    k.paint(img, Mask(SIZE).rect(house), k.rgb("F5EBDD"))
    k.paint(img, Mask(SIZE).polygon([(820, up(490)), (970, up(522)), (1120, up(490))]), k.rgb("B5523B"))
    for x in range(870, 1080, 55):
        k.paint(img, Mask(SIZE).rect((x, up(475), x + 28, up(445))), k.rgb("7FB6D9"))
    k.label(img, (970, up(415)), "CREASE CC", 26, k.rgb("B5523B"), shadow_opacity=0)


def net_mesh(img):
    mesh = Mask(SIZE)
    top, bottom = up(520), up(60)
    for x in range(0, W + 1, 18):
        mesh.line([(x, top), (x, bottom)], 1.2, round_caps=False)
    for y in range(int(top), int(bottom), 18):
        mesh.line([(0, y), (W, y)], 1.2, round_caps=False)
    k.paint(img, mesh, (255, 255, 255, 70))
    for x in (20, 420, 860, 1260):
        k.paint(img, Mask(SIZE).rect((x - 4, top - 10, x + 4, bottom)), k.rgb("5B6775"))
    k.paint(img, Mask(SIZE).rect((0, top - 10, W, top - 4)), k.rgb("5B6775"))


@functools.lru_cache(maxsize=None)
def ground(light):
    img = k.new(SIZE, (0, 0, 0, 255))
    if light == "nets":
        sky(img, "day", 3)
        nets_backdrop(img)
        outfield(img, "day")
        net_mesh(img)
        pitch(img, "day", turf=True)
    else:
        sky(img, light, 3)
        floodlights(img, light == "night")
        stands(img, light, 5)
        boards(img, light)
        outfield(img, light)
        pitch(img, light)
    score_strip(img)
    return k.apply_grain(img, 17, 3)


def match_ground(light):
    return lambda size: ground(light).copy()


@functools.lru_cache(maxsize=None)
def soft_stadium(light="day"):
    """A softened ground for the front-end screens, so their panels read clearly on top."""
    img = k.new(SIZE, (0, 0, 0, 255))
    sky(img, light, 9)
    floodlights(img, light == "night")
    stands(img, light, 21)
    boards(img, light)
    outfield(img, light)
    return img.filter(ImageFilter.GaussianBlur(5))


def screen_base(light, top, bottom, strength=170):
    img = soft_stadium(light).copy()
    img.alpha_composite(k.vgradient(SIZE, k.with_alpha(top, strength), k.with_alpha(bottom, strength + 40)))
    return img


def title(img, text, y=662, size=96):
    k.label(img, (W / 2, up(y)), text, size, P.white, outline=P.navy_dark, outline_width=4, shadow_opacity=0.5)
    tw = k.text_size(text, size)[0]
    for dx in (-1, 1):
        x = W / 2 + dx * (tw / 2 + 50)
        k.paint(img, Mask(SIZE).polygon(k.star_points((x, up(y)), 16, 7)), P.yellow)


def caption(img, center, text, size=48, color=P.white):
    if color == P.navy:
        k.label(img, center, text, size, color, shadow_opacity=0)
        return
    k.label(img, center, text, size, color, outline=P.navy_dark, outline_width=2, shadow_opacity=0.4)


def rays(img, center, color, count=18, alpha=28):
    m = Mask(SIZE)
    for i in range(count):
        a0 = math.radians(i * 360 / count)
        a1 = a0 + math.radians(360 / count / 2)
        m.polygon([center, (center[0] + 1600 * math.cos(a0), center[1] + 1600 * math.sin(a0)),
                   (center[0] + 1600 * math.cos(a1), center[1] + 1600 * math.sin(a1))])
    k.paint(img, m, k.with_alpha(color, alpha))


def loading(size):
    img = screen_base("dusk", P.navy_dark, P.navy_dark, 90)
    rays(img, (W / 2, up(390)), P.pale_yellow, 20, 22)
    logo = pictures_ui.title_logo((700, 190)).resize((1050, 285))
    img.alpha_composite(logo, (int(W / 2 - 525), int(up(400) - 142)))
    caption(img, (W / 2, up(210)), "THE CRICKET GAME", 54, P.pale_yellow)
    caption(img, (W / 2, up(70)), "LOADING...", 40)
    return img


def gamebg(size):
    img = soft_stadium("day").copy()
    img.alpha_composite(k.vgradient(SIZE, None, None, [(0.0, (10, 30, 60, 40)), (0.45, (10, 30, 60, 30)),
                                                      (0.62, (10, 30, 60, 120)), (1.0, (6, 18, 40, 220))]))
    return img


def simple_screen(text, light="day"):
    def draw(size):
        img = screen_base(light, P.navy, P.navy_dark)
        title(img, text)
        return img
    return draw


def matchsetting(size):
    img = screen_base("day", P.navy, P.navy_dark)
    title(img, "MATCH SETTINGS")
    caption(img, (600, up(488)), "TIME OF PLAY", 56)
    caption(img, (640, up(385)), "MATCH LENGTH", 56)
    return img


def toss(size):
    img = screen_base("day", P.navy, P.navy_dark, 150)
    img.alpha_composite(k.radial(SIZE, (W / 2, up(260)), 560, (60, 150, 80, 150), (20, 60, 40, 0)))
    title(img, "COIN TOSS")
    return img


def worldcup_bg(size):
    img = k.new(SIZE, (0, 0, 0, 255))
    # Light towards the bottom: the trophy scene and the locked-fixture message write in black.
    k.paint(img, Mask(SIZE).rect((0, 0, W, H)), k.vgradient(SIZE, None, None, [
        (0.0, k.rgb("123E82")), (0.45, k.rgb("2F80D8")), (0.8, k.rgb("8FD0F5")), (1.0, k.rgb("D9F1FF"))]))
    rays(img, (W / 2, up(360)), P.white, 24, 22)
    globe = Mask(SIZE)
    c, r = (W / 2, up(330)), 300
    for i in range(-3, 4):
        globe.arc((c[0] - r * abs(math.cos(i * 0.4)), c[1] - r, c[0] + r * abs(math.cos(i * 0.4)), c[1] + r), 0, 360, 2)
        y = c[1] + r * math.sin(i * 0.4)
        half = r * math.cos(i * 0.4)
        globe.line([(c[0] - half, y), (c[0] + half, y)], 2)
    k.paint(img, globe, (255, 255, 255, 26))
    rnd = random.Random(5)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        k.paint(img, Mask(SIZE).polygon(k.star_points((x, y), rnd.uniform(2, 5), 1.2)), (255, 255, 255, 120))
    # No title: the T20 fixture picker and the bracket stand on this picture too.
    return img


def ipl_bg(size):
    img = soft_stadium("night").copy()
    img.alpha_composite(k.vgradient(SIZE, (70, 20, 110, 170), (20, 6, 40, 220)))
    rays(img, (W / 2, up(820)), k.rgb("F48FB1"), 16, 18)
    for x, col in ((220, k.rgb("F48FB1")), (1060, k.rgb("80DEEA"))):
        beam = Mask(SIZE).polygon([(x - 20, 0), (x + 20, 0), (640, up(100)), (560, up(80))])
        k.paint(img, beam.get().filter(ImageFilter.GaussianBlur(20)).point(lambda v: v // 5), col)
    img.alpha_composite(k.vgradient(SIZE, None, None, [(0.0, (255, 214, 236, 0)), (0.6, (255, 214, 236, 0)),
                                                      (1.0, (255, 214, 236, 215))]))
    title(img, "T20 LEAGUE", 680, 84)
    return img


def match_over(size):
    """Behind every result, won, lost or tied: the confetti is a picture of its own, for a win."""
    img = screen_base("night", P.navy, P.navy_dark, 150)
    rays(img, (W / 2, up(430)), P.pale_yellow, 22, 22)
    return img


def confetti(size):
    img = k.new(size)
    rnd = random.Random(8)
    for _ in range(120):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        col = CROWD[rnd.randrange(len(CROWD))]
        pts = k.rotate_points([(x - 6, y - 3), (x + 6, y - 3), (x + 6, y + 3), (x - 6, y + 3)], (x, y), rnd.uniform(0, 180))
        k.paint(img, Mask(SIZE).polygon(pts), k.with_alpha(col, 200))
    return img


def settings_bg(size):
    img = screen_base("day", P.navy, P.navy_dark)
    title(img, "SETTINGS")
    for y, word in ((420, "MUSIC"), (308, "SOUND"), (188, "VIBRATION"), (68, "TIMING HELP")):
        tw = k.text_size(word, 60)[0]
        caption(img, (540 - tw / 2, up(y)), word, 60)
    return img


def statistics_bg(size):
    img = screen_base("day", P.navy, P.navy_dark)
    title(img, "STATISTICS", 664)
    # Each caption just above its plate (plates at y 388 and 149, their tops 56 above).
    for x, y, word in ((316, 480, "SIXES"), (955, 480, "FOURS"), (316, 241, "TOTAL RUNS"), (955, 241, "WICKETS TAKEN")):
        caption(img, (x, up(y)), word, 52, P.pale_yellow)
    return img


def point_screen(size):
    img = screen_base("day", P.navy, P.navy_dark, 190)
    title(img, "POINTS TABLE", 668, 84)
    for x, word in ((320, "GROUP A"), (957, "GROUP B")):
        box = (x - 304, up(567) - 42, x + 304, up(567) + 38)
        k.paint(img, Mask(SIZE).rrect(box, 26), (255, 255, 255, 70))
        k.paint(img, Mask(SIZE).rrect((box[0] + 4, box[1] + 4, box[2] - 4, box[3] - 4), 22), k.with_alpha(P.navy_light, 230))
        k.label(img, (x, up(569)), word, 60, P.sky_light, shadow_opacity=0.2)
    k.paint(img, Mask(SIZE).rect((0, up(500), W, up(428))), k.vgradient(SIZE, (6, 16, 34, 200), (6, 16, 34, 200)))
    k.paint(img, Mask(SIZE).rect((0, up(430), W, up(428))), (255, 255, 255, 80))
    caption(img, (120, up(455)), "TEAM", 40, P.pale_yellow)
    return img


def footer(size):
    w, h = size
    img = k.new(size, (0, 0, 0, 255))
    k.paint(img, Mask(size).rect((0, 0, w, h)), k.vgradient(size, P.navy, P.navy_dark))
    k.paint(img, Mask(size).rect((0, 0, w, 3)), P.sky_light)
    return img


def help_bg(size):
    img = screen_base("day", P.navy, P.navy_dark, 190)
    title(img, "HOW TO PLAY", 668, 84)
    cards = pictures_ui.light_card(SIZE, (40, up(600), 630, up(90)), 30)
    cards.alpha_composite(pictures_ui.light_card(SIZE, (650, up(600), 1240, up(90)), 30))
    img.alpha_composite(cards)
    for x, word, col in ((335, "BATTING", P.orange), (945, "BOWLING", P.blue)):
        k.paint(img, Mask(SIZE).rrect((x - 280, up(590), x + 280, up(530)), 24), k.vgradient(SIZE, k.shade(col, 1.2), col))
        k.label(img, (x, up(560)), word, 58, P.white, outline=k.shade(col, 0.5), outline_width=2)
    # Batting: the ball comes in from the right; tap as it reaches the bat.
    strip = ground("day").crop((0, up(300), 560, up(40))).resize((540, 250))
    m = Mask(SIZE).rrect((65, up(515), 605, up(265)), 18).get()
    layer = k.new(SIZE)
    layer.alpha_composite(strip, (65, int(up(515))))
    k.paint(img, m, layer)
    wicket = pictures_match.wicket(1)((140, 170))
    img.alpha_composite(wicket.resize((98, 119)), (88, int(up(440))))
    kit = pictures_ui_kit()
    img.alpha_composite(kit, (150, int(up(500))))
    path = [(590, up(380)), (430, up(340)), (300, up(390))]
    k.paint(img, Mask(SIZE).line(path, 4), (255, 255, 255, 200))
    ballimg = pictures_match.ball((24, 24))
    img.alpha_composite(ballimg.resize((30, 30)), (285, int(up(390)) - 15))
    tap(img, (350, up(300)))
    caption(img, (335, up(215)), "TAP WHEN THE BALL", 50, P.navy)
    caption(img, (335, up(160)), "REACHES THE BAT", 50, P.navy)
    # Bowling: stop the needle; where it stops decides the batsman's shot.
    bar = pictures_match.dial_bar((840, 36)).resize((540, 36))
    img.alpha_composite(bar, (675, int(up(440))))
    needle = pictures_match.needle((26, 72))
    nx = 675 + int(364 * 540 / 840)
    img.alpha_composite(needle, (nx - 13, int(up(440)) - 18))
    tap(img, (nx + 40, up(340)))
    caption(img, (945, up(470)), "STOP THE NEEDLE", 44, P.navy)
    caption(img, (945, up(215)), "RED OR ORANGE TAKES A WICKET", 40, P.navy)
    caption(img, (945, up(160)), "GREEN GIVES AWAY BOUNDARIES", 40, P.navy)
    return img


def pictures_ui_kit():
    import pictures_teams
    kit = pictures_teams.kit(0, k.rgb("2F80ED"), k.rgb("FFD23F"))((180, 260))
    return kit.resize((126, 182))


def tap(img, c):
    k.paint(img, Mask(SIZE).circle(c, 34), (255, 255, 255, 120))
    k.paint(img, Mask(SIZE).circle(c, 22), (255, 255, 255, 200))
    finger = Mask(SIZE).rrect((c[0] - 13, c[1] - 6, c[0] + 13, c[1] + 70), 13)
    k.shadow(img, finger, (0, 4), 4, 0.4)
    k.paint(img, finger, P.skin)
    k.paint(img, Mask(SIZE).ellipse((c[0] - 9, c[1] - 2, c[0] + 9, c[1] + 14)), k.shade(P.skin, 1.2))


def dimmed_ground(light, text=None):
    def draw(size):
        img = ground(light).filter(ImageFilter.GaussianBlur(6))
        img.alpha_composite(k.new(SIZE, (6, 16, 34, 150)))
        if text:
            title(img, text, 650, 84)
        return img
    return draw


def practice(size):
    """The practice menu: its two cards are the bowl and bat buttons, whose touch areas are
    380 x 600 centred at (440, 150) and (840, 150), so each card stays inside y 44 .. 440."""
    img = ground("nets").filter(ImageFilter.GaussianBlur(4))
    img.alpha_composite(k.new(SIZE, (6, 16, 34, 110)))
    title(img, "NET PRACTICE", 664, 84)
    for x, word, col, icon in ((440, "BOWL", P.orange, "ball"), (840, "BAT", P.green, "bat")):
        box = (x - 180, up(440), x + 180, up(44))
        card = pictures_ui.light_card(SIZE, box, 34)
        img.alpha_composite(card)
        k.paint(img, Mask(SIZE).rrect((box[0] + 12, up(174), box[2] - 12, up(58)), 26),
                k.vgradient(SIZE, k.shade(col, 1.25), col))
        k.label(img, (x, up(116)), word, 104, P.white, outline=k.shade(col, 0.5), outline_width=3)
        c = (x, up(300))
        if icon == "ball":
            k.shadow(img, Mask(SIZE).circle(c, 80), (0, 8), 8, 0.4)
            big = pictures_match.ball((24, 24)).resize((160, 160))
            img.alpha_composite(big, (int(c[0] - 80), int(c[1] - 80)))
        else:
            blade = [(c[0] - 70, c[1] + 90), (c[0] - 40, c[1] + 110), (c[0] + 60, c[1] - 60), (c[0] + 30, c[1] - 80)]
            k.shadow(img, Mask(SIZE).polygon(blade), (4, 8), 6, 0.4)
            k.paint(img, Mask(SIZE).polygon(blade), k.vgradient(SIZE, k.rgb("F4D9A6"), k.rgb("D7AE6B")))
            k.paint(img, Mask(SIZE).line([(c[0] + 45, c[1] - 70), (c[0] + 80, c[1] - 120)], 18), k.rgb("2B2B2B"))
    return img


def painters():
    return {
        "morning/bg.jpg": match_ground("day"),
        "night/bg.jpg": match_ground("night"),
        "net/bg.jpg": match_ground("nets"),
        "loading.jpg": loading,
        "gamebg.jpg": gamebg,
        "quick_match.jpg": simple_screen("QUICK MATCH"),
        "matchsetting.jpg": matchsetting,
        "toss.jpg": toss,
        "bg.jpg": worldcup_bg,
        "iplpanel.jpg": ipl_bg,
        "match_over.jpg": match_over,
        "confetti.png": confetti,
        "settings.jpg": settings_bg,
        "statistics.jpg": statistics_bg,
        "point_screen.jpg": point_screen,
        "point_screen_01.jpg": footer,
        "helpscreen.jpg": help_bg,
        "pause.jpg": dimmed_ground("day", "PAUSED"),
        "break.jpg": dimmed_ground("day"),
        "innings_ends.jpg": dimmed_ground("dusk", "INNINGS BREAK"),
        "Practice.jpg": practice,
    }
