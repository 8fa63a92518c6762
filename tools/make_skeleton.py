#!/usr/bin/python3
"""Draws the batsman and writes his skeleton: resources/morning/skeleton.json, skeleton.atlas,
skeleton.png (shared parts, the nets kit and the national teams) and skeleton2.png (the
franchises). The format is described in resources/README.md ("Skeleton format").

He stands side-on facing right, feet on the ground 400 units below the root bone, about 950
units tall. Poses are written as world-space targets (hips, torso and head angles, where the
feet stand, where the hands hold the bat and where the bat points); two-bone IK turns them into
bone rotations, so the hands stay on the handle and the feet stay planted. The output is the same
on every run.

Usage: tools/make_skeleton.py [RESOURCE_DIR]   (default: the resources/ folder beside tools/)
"""

import json
import math
import os
import sys

from PIL import Image, ImageDraw

from teams import FRANCHISES, NATIONS

PX = 0.6  # atlas pixels per skeleton unit
SS = 4  # supersampling while drawing

PRACTICE = "Practice"

# ---------------------------------------------------------------------------------------------
# Body measurements (skeleton units, y up, root bone at the origin)

GROUND = -400.0
# Everything is drawn and posed at the sizes below, then the whole figure is grown by this much
# about the ground line, so he stands about 950 units (330 points in the match) tall.
GROWTH = 1.05
LIFT = -GROUND * (GROWTH - 1)  # raises the grown figure's soles back onto the ground
ANKLE = 35.0  # ankle height above the sole
THIGH, SHIN = 230.0, 220.0
UPPER, FORE = 160.0, 150.0
TORSO = 300.0  # hip joint to the base of the neck
SHOULDER = 280.0  # shoulder joint along the torso
BOTTOM_HAND = 45.0  # the lower hand sits this far down the handle from the top hand
BAT_TOE = 455.0  # top hand to the toe of the blade

# name, parent, fixed local position (x, y) for bones whose place on the parent never changes
BONES = [
    ("root", None, (0, 0)),
    ("hips", "root", None),
    ("thighBack", "hips", (0, 0)),
    ("shinBack", "thighBack", (THIGH, 0)),
    ("footBack", "shinBack", (SHIN, 0)),
    ("thighFront", "hips", (0, 0)),
    ("shinFront", "thighFront", (THIGH, 0)),
    ("footFront", "shinFront", (SHIN, 0)),
    ("torso", "hips", (0, 0)),
    ("head", "torso", (TORSO, 0)),
    ("upperArmBack", "torso", (SHOULDER, 0)),
    ("forearmBack", "upperArmBack", (UPPER, 0)),
    ("upperArmFront", "torso", (SHOULDER, 0)),
    ("forearmFront", "upperArmFront", (UPPER, 0)),
    ("bat", "forearmFront", (FORE, 0)),
]
LENGTHS = {"thighBack": THIGH, "shinBack": SHIN, "thighFront": THIGH, "shinFront": SHIN,
           "torso": TORSO, "upperArmBack": UPPER, "forearmBack": FORE, "upperArmFront": UPPER,
           "forearmFront": FORE, "bat": BAT_TOE, "footBack": 80.0, "footFront": 80.0,
           "head": 150.0}


def pose(hips=(0, 40), torso=76, head=84, front=(110, GROUND + ANKLE), front_foot=0,
         back=(-90, GROUND + ANKLE), back_foot=0, grip=(85, 55), bat=-98):
    """A whole-body pose in world terms. Angles in degrees, counter-clockwise, 0 = right. The
    defaults are his guard, the bat grounded behind the front foot."""
    return dict(hips=hips, torso=torso, head=head, front=front, front_foot=front_foot,
                back=back, back_foot=back_foot, grip=grip, bat=bat)


def direction(deg):
    r = math.radians(deg)
    return math.cos(r), math.sin(r)


def add(p, deg, length):
    dx, dy = direction(deg)
    return p[0] + dx * length, p[1] + dy * length


def ik(origin, target, l1, l2, bend):
    """World angles of a two-bone chain from origin reaching for target. bend +1 turns the
    joint counter-clockwise of the straight line (knees forward for a leg hanging down)."""
    dx, dy = target[0] - origin[0], target[1] - origin[1]
    d = min(max(math.hypot(dx, dy), abs(l1 - l2) + 1e-3), l1 + l2 - 1e-3)
    base = math.degrees(math.atan2(dy, dx))
    bendAngle = math.degrees(math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))
    upper = base + bend * bendAngle
    joint = add(origin, upper, l1)
    lower = math.degrees(math.atan2(target[1] - joint[1], target[0] - joint[0]))
    reach = math.hypot(target[0] - add(joint, lower, l2)[0], target[1] - add(joint, lower, l2)[1])
    return upper, lower, reach


def solve(p):
    """Bone-local (x, y, rotation) for every bone in the pose; warns when a hand or a foot
    cannot reach its target."""
    world = {"root": 0.0, "hips": 0.0}
    hips = p["hips"]
    for side in ("Back", "Front"):
        ankle = p[side.lower()]
        thigh, shin, miss = ik(hips, ankle, THIGH, SHIN, +1)
        world["thigh" + side], world["shin" + side] = thigh, shin
        world["foot" + side] = p[side.lower() + "_foot"]
        if miss > 2:
            print("warning: %s foot misses by %.1f" % (side.lower(), miss), file=sys.stderr)
    world["torso"] = p["torso"]
    world["head"] = p["head"]
    shoulder = add(hips, p["torso"], SHOULDER)
    lower_hand = add(p["grip"], p["bat"], BOTTOM_HAND)
    for side, target, bend in (("Front", p["grip"], +1), ("Back", lower_hand, -1)):
        upper, fore, miss = ik(shoulder, target, UPPER, FORE, bend)
        world["upperArm" + side], world["forearm" + side] = upper, fore
        if miss > 2:
            print("warning: %s hand misses by %.1f" % (side.lower(), miss), file=sys.stderr)
    world["bat"] = p["bat"]

    local = {}
    for name, parent, fixed in BONES:
        rotation = world[name] - (world[parent] if parent else 0.0)
        x, y = fixed if fixed is not None else hips
        local[name] = (x, y, rotation)
    return local


def nearest(angle, previous):
    """The turn equal to angle (mod 360) closest to previous, so keyed rotations never spin."""
    return angle + 360.0 * round((previous - angle) / 360.0)


# ---------------------------------------------------------------------------------------------
# Animations: key times and poses

# He waits with the bat already lifted behind him, so the stroke is all downswing: the bat meets
# the ball two frames after the touch, when the ball is played out at the bat, and sweeps on
# along the line of the ball before it rises into the follow-through.
READY = pose(hips=(0, 42), torso=78, head=84, grip=(15, 205), bat=118)

STANCE = [  # a looping wait with the bat up: breathing and a small waggle of the bat
    (0.00, READY),
    (0.30, pose(hips=(0, 39), torso=79, head=85, grip=(12, 210), bat=124)),
    (0.60, pose(hips=(0, 40), torso=78.5, head=85, grip=(18, 200), bat=114)),
    (0.90, pose(hips=(0, 39), torso=79, head=85, grip=(12, 208), bat=122)),
    (1.20, READY),
]
STANCE_DURATION = 1.2

STROKE = [  # a front-foot drive from the lifted bat: downswing, through the line, high finish
    (0.00, READY),
    (0.015, pose(hips=(8, 40), torso=75, head=82, front=(125, GROUND + ANKLE + 14), front_foot=8,
                 grip=(10, 150), bat=200)),
    (0.03, pose(hips=(16, 38), torso=71, head=79, front=(140, GROUND + ANKLE),
                grip=(-5, 62), bat=272)),
    # The blade runs forward along the line of the ball, about 1200 points a second, so an
    # early stroke meets the ball in front of the batsman (tools/make_documents.py times the
    # hits by this sweep).
    (0.06, pose(hips=(20, 38), torso=70, head=79, front=(140, GROUND + ANKLE),
                grip=(43, 66), bat=285)),
    (0.09, pose(hips=(25, 38), torso=70, head=79, front=(140, GROUND + ANKLE),
                grip=(105, 75), bat=290)),
    (0.12, pose(hips=(29, 39), torso=70, head=79, front=(140, GROUND + ANKLE),
                grip=(150, 95), bat=296)),
    (0.14, pose(hips=(30, 39), torso=70, head=79, front=(140, GROUND + ANKLE),
                grip=(165, 110), bat=300)),
    (0.18, pose(hips=(32, 40), torso=71, head=80, front=(140, GROUND + ANKLE),
                back=(-85, GROUND + ANKLE + 8), back_foot=-18, grip=(175, 185), bat=355)),
    (0.28, pose(hips=(30, 46), torso=80, head=86, front=(140, GROUND + ANKLE),
                back=(-80, GROUND + ANKLE + 14), back_foot=-28, grip=(110, 430), bat=480)),
    (0.40, pose(hips=(30, 46), torso=80, head=86, front=(140, GROUND + ANKLE),
                back=(-80, GROUND + ANKLE + 14), back_foot=-28, grip=(110, 430), bat=480)),
]
STROKE_DURATION = 0.4


def animation(keys, duration, setup):
    timelines = {}
    previous = {name: 0.0 for name, _, _ in BONES}
    rotate = {name: [] for name, _, _ in BONES}
    translate = []
    for time, p in keys:
        local = solve(p)
        for name, _, _ in BONES:
            offset = nearest(local[name][2] - setup[name][2], previous[name])
            previous[name] = offset
            rotate[name].append({"time": r(time), "angle": r(offset)})
        translate.append({"time": r(time), "x": r((local["hips"][0] - setup["hips"][0]) * GROWTH),
                          "y": r((local["hips"][1] - setup["hips"][1]) * GROWTH)})
    for name, _, _ in BONES:
        if any(k["angle"] != 0 for k in rotate[name]):
            timelines.setdefault(name, {})["rotate"] = rotate[name]
    if any(k["x"] != 0 or k["y"] != 0 for k in translate):
        timelines.setdefault("hips", {})["translate"] = translate
    return {"duration": duration, "bones": timelines}


def r(v):
    v = round(v, 2)
    return 0.0 if v == 0 else v


# ---------------------------------------------------------------------------------------------
# Colours

def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, t):
    """t < 0 darkens towards black, t > 0 lightens towards white."""
    return mix(c, (0, 0, 0), -t) if t < 0 else mix(c, (255, 255, 255), t)


INK = (28, 32, 44)
SKIN = (176, 116, 76)
PAD = (246, 246, 242)
PAD_LINE = (200, 204, 210)
GRILLE = (150, 158, 168)


def outline_of(c):
    return mix(c, INK, 0.7)


class Kit:
    def __init__(self, primary, secondary, helmet=None, trousers=None):
        self.primary = primary
        self.secondary = secondary
        self.helmet = helmet or primary
        self.trousers = trousers or (primary if sum(primary) > 600 else shade(primary, -0.25))


def kit_for(primary, secondary):
    return Kit(rgb(primary), rgb(secondary))


PRACTICE_KIT = Kit((245, 245, 245), (158, 158, 158), helmet=(112, 118, 128),
                   trousers=(224, 224, 224))

# ---------------------------------------------------------------------------------------------
# Drawing. Each part is drawn in one of three frames, all with x = the batsman's front (right)
# and y = up as he stands in his guard:
#   upright: the bone points up the picture (torso, head, helmet);
#   hanging: the bone points down the picture (limbs, gloves, bat);
#   flat:    the bone points right (feet).
# The attachment's rotation and centre in bone space follow from the frame.

FRAMES = {
    "upright": (-90.0, lambda x, y: (y, -x)),
    "hanging": (90.0, lambda x, y: (-y, x)),
    "flat": (0.0, lambda x, y: (x, y)),
}


class Canvas:
    def __init__(self, box):
        self.minx, self.miny, self.maxx, self.maxy = box
        self.w = max(1, int(round((self.maxx - self.minx) * PX)))
        self.h = max(1, int(round((self.maxy - self.miny) * PX)))
        self.image = Image.new("RGBA", (self.w * SS, self.h * SS), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)
        self.kx = self.w * SS / (self.maxx - self.minx)
        self.ky = self.h * SS / (self.maxy - self.miny)

    def p(self, x, y):
        return ((x - self.minx) * self.kx, (self.maxy - y) * self.ky)

    def u(self, v):
        return v * self.kx

    def polygon(self, points, fill, outline=None, width=4.0):
        pts = [self.p(x, y) for x, y in points]
        self.draw.polygon(pts, fill=fill)
        if outline:
            self.draw.line(pts + [pts[0]], fill=outline, width=max(1, int(self.u(width))),
                           joint="curve")

    def circle(self, x, y, radius, fill):
        cx, cy = self.p(x, y)
        rr = self.u(radius)
        self.draw.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=fill)

    def ellipse(self, x, y, rx, ry, fill, outline=None, width=4.0):
        cx, cy = self.p(x, y)
        self.draw.ellipse([cx - self.u(rx), cy - self.u(ry), cx + self.u(rx), cy + self.u(ry)],
                          fill=fill, outline=outline,
                          width=max(1, int(self.u(width))) if outline else 0)

    def line(self, points, fill, width):
        self.draw.line([self.p(x, y) for x, y in points], fill=fill,
                       width=max(1, int(self.u(width))), joint="curve")
        for x, y in (points[0], points[-1]):
            self.circle(x, y, width / 2, fill)

    def capsule(self, a, b, ra, rb, fill, outline=None, width=4.0):
        """A tapered limb from a (radius ra) to b (radius rb), outlined by drawing it twice."""
        if outline:
            self._capsule(a, b, ra + width, rb + width, outline)
        self._capsule(a, b, ra, rb, fill)

    def _capsule(self, a, b, ra, rb, fill):
        ang = math.atan2(b[1] - a[1], b[0] - a[0])
        nx, ny = -math.sin(ang), math.cos(ang)
        self.polygon([(a[0] + nx * ra, a[1] + ny * ra), (b[0] + nx * rb, b[1] + ny * rb),
                      (b[0] - nx * rb, b[1] - ny * rb), (a[0] - nx * ra, a[1] - ny * ra)], fill)
        self.circle(a[0], a[1], ra, fill)
        self.circle(b[0], b[1], rb, fill)

    def finish(self):
        return self.image.resize((self.w, self.h), Image.LANCZOS)


def smooth(points, steps=6):
    """A closed Catmull-Rom curve through the points, for soft body outlines."""
    out = []
    n = len(points)
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t
                                    + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3)
                             for k in range(2)))
    return out


def draw_torso(kit):
    c = Canvas((-90, -42, 94, 336))
    body = smooth([(-64, -30), (0, -32), (64, -30), (68, 40), (76, 150), (80, 225), (66, 286),
                   (34, 316), (-22, 322), (-58, 304), (-70, 250), (-68, 150), (-63, 40)])
    c.polygon(body, kit.primary, outline_of(kit.primary), 5)
    back = smooth([(-58, -22), (-34, -24), (-37, 150), (-40, 250), (-30, 300), (-50, 298),
                   (-62, 250), (-61, 150), (-56, 40)])
    c.polygon(back, shade(kit.primary, -0.12))
    chest = smooth([(42, 60), (58, 62), (64, 150), (66, 220), (52, 264), (44, 220), (42, 150)])
    c.polygon(chest, shade(kit.primary, 0.18))
    c.line([(-6, -24), (-8, 120), (-4, 250), (4, 302)], kit.secondary, 16)
    c.polygon([(16, 302), (58, 294), (64, 284), (40, 262), (28, 278)], kit.secondary,
              outline_of(kit.secondary), 3)
    c.line([(-62, -18), (62, -18)], shade(kit.secondary, -0.1), 10)
    return c


def draw_face():
    c = Canvas((-72, -22, 92, 162))
    c.capsule((4, -12), (6, 44), 22, 24, SKIN, outline_of(SKIN), 4)
    c.ellipse(8, 86, 58, 66, SKIN, outline_of(SKIN), 4)
    c.ellipse(64, 82, 14, 12, SKIN, outline_of(SKIN), 3)
    c.ellipse(62, 84, 11, 10, SKIN)
    c.ellipse(-6, 86, 14, 18, shade(SKIN, -0.15), outline_of(SKIN), 3)
    c.ellipse(42, 100, 6, 7, INK)
    c.line([(40, 56), (56, 58)], shade(SKIN, -0.4), 4)
    return c


def draw_helmet(kit):
    c = Canvas((-88, 8, 114, 182))
    colour, edge = kit.helmet, outline_of(kit.helmet)
    # Ear guard and neck flap behind the dome.
    c.polygon(smooth([(-64, 100), (-70, 60), (-50, 44), (-10, 50), (0, 80)]),
              shade(colour, -0.15), edge, 4)
    dome = [(5 + 72 * math.cos(math.radians(a)), 98 + 70 * math.sin(math.radians(a)))
            for a in range(0, 196, 10)]
    c.polygon(dome + [(-60, 70), (20, 84), (74, 90)], colour, edge, 5)
    c.polygon([(5 + 60 * math.cos(math.radians(a)), 104 + 56 * math.sin(math.radians(a)))
               for a in range(60, 150, 10)] + [(-20, 150), (20, 156)], shade(colour, 0.25))
    c.line([(5 + 66 * math.cos(math.radians(a)), 98 + 64 * math.sin(math.radians(a)))
            for a in range(20, 180, 8)], kit.secondary, 12)
    c.polygon([(48, 116), (108, 102), (106, 90), (52, 96)], shade(colour, -0.2), edge, 4)
    c.ellipse(-18, 82, 15, 15, shade(colour, -0.3), edge, 3)
    c.ellipse(-18, 82, 6, 6, INK)
    # Grille in front of the face.
    c.line([(62, 94), (86, 70), (82, 36), (52, 22)], outline_of(GRILLE), 10)
    c.line([(60, 66), (86, 66)], outline_of(GRILLE), 9)
    c.line([(56, 44), (84, 44)], outline_of(GRILLE), 9)
    c.line([(62, 94), (86, 70), (82, 36), (52, 22)], GRILLE, 6)
    c.line([(60, 66), (86, 66)], GRILLE, 5)
    c.line([(56, 44), (84, 44)], GRILLE, 5)
    return c


def draw_thigh(kit):
    c = Canvas((-60, -THIGH - 44, 62, 58))
    colour = kit.trousers
    c.capsule((0, 8), (6, -THIGH), 52, 40, colour, outline_of(colour), 5)
    c.capsule((-22, 0), (-14, -THIGH + 10), 16, 10, shade(colour, -0.12))
    c.capsule((26, -10), (30, -THIGH + 30), 9, 6, shade(colour, 0.2))
    c.line([(-4, 30), (2, -THIGH + 20)], kit.secondary, 8)
    return c


def draw_pad():
    c = Canvas((-58, -SHIN - 22, 70, 70))
    edge = outline_of(PAD_LINE)
    c.polygon(smooth([(-38, 36), (44, 40), (48, -40), (46, -SHIN + 20), (32, -SHIN - 6),
                      (-30, -SHIN - 6), (-42, -SHIN + 30), (-42, -60)]), PAD, edge, 4)
    for x in (-14, 6, 26):
        c.line([(x, 6), (x, -SHIN + 8)], PAD_LINE, 4)
    # The knee roll across the top, then the straps round the back of the leg.
    c.capsule((-30, 34), (40, 36), 16, 18, PAD, edge, 4)
    c.capsule((-22, 38), (34, 40), 5, 6, shade(PAD, 0.5))
    for y in (-50, -140):
        c.polygon([(-44, y + 8), (-24, y + 8), (-24, y - 8), (-44, y - 8)], (90, 96, 110))
    return c


def draw_shoe():
    c = Canvas((-58, -46, 102, 36))
    edge = outline_of(PAD_LINE)
    c.polygon(smooth([(-42, -30), (30, -31), (86, -28), (88, -12), (56, 4), (14, 20),
                      (-34, 22), (-46, 0)]), (250, 250, 250), edge, 4)
    c.polygon([(-44, -26), (88, -24), (86, -38), (-42, -38)], (110, 116, 126))
    for x in (-30, 10, 50, 74):
        c.polygon([(x - 4, -38), (x + 4, -38), (x, -45)], (70, 74, 82))
    c.line([(10, 10), (40, -4)], PAD_LINE, 4)
    return c


def draw_upper_arm(kit):
    c = Canvas((-46, -UPPER - 40, 46, 44))
    c.capsule((0, 0), (0, -UPPER), 36, 30, kit.primary, outline_of(kit.primary), 5)
    c.capsule((-16, -6), (-14, -UPPER + 6), 12, 8, shade(kit.primary, -0.12))
    c.capsule((16, -10), (14, -UPPER + 20), 6, 4, shade(kit.primary, 0.2))
    c.line([(-2, 28), (-2, -UPPER + 30)], kit.secondary, 8)
    return c


def draw_forearm(kit):
    c = Canvas((-40, -FORE - 34, 40, 38))
    c.capsule((0, 0), (0, -FORE + 6), 30, 25, kit.primary, outline_of(kit.primary), 5)
    c.capsule((12, -8), (10, -FORE + 24), 5, 4, shade(kit.primary, 0.2))
    c.capsule((0, -FORE + 22), (0, -FORE + 8), 26, 24, kit.secondary)
    return c


def draw_glove():
    c = Canvas((-40, -FORE - 46, 42, -FORE + 34))
    edge = outline_of(PAD_LINE)
    c.polygon(smooth([(-30, -FORE + 24), (28, -FORE + 24), (32, -FORE - 20), (18, -FORE - 36),
                      (-22, -FORE - 36), (-32, -FORE - 10)]), PAD, edge, 4)
    for y in (-FORE - 6, -FORE - 20):
        c.line([(2, y), (28, y)], PAD_LINE, 5)
    c.polygon([(-30, -FORE + 24), (28, -FORE + 24), (28, -FORE + 12), (-30, -FORE + 12)],
              (40, 90, 160))
    return c


def draw_bat():
    c = Canvas((-40, -BAT_TOE - 14, 40, 42))
    willow, edge = (232, 201, 138), (150, 110, 60)
    c.polygon(smooth([(-27, -128), (27, -128), (29, -300), (28, -BAT_TOE + 14),
                      (18, -BAT_TOE), (-18, -BAT_TOE), (-28, -BAT_TOE + 14), (-29, -300)], 4),
              willow, edge, 4)
    c.polygon([(-27, -128), (27, -128), (14, -112), (-14, -112)], shade(willow, -0.1), edge, 3)
    c.polygon([(10, -140), (24, -140), (25, -BAT_TOE + 20), (12, -BAT_TOE + 20)],
              shade(willow, -0.08))
    c.polygon([(-24, -150), (24, -150), (24, -196), (-24, -196)], (200, 40, 40))
    c.line([(-12, -204), (-12, -BAT_TOE + 30)], shade(willow, -0.15), 2)
    c.capsule((0, 30), (0, -116), 11, 11, (44, 52, 70), outline_of((44, 52, 70)), 3)
    for y in range(20, -116, -18):
        c.line([(-9, y), (9, y - 8)], (70, 80, 104), 3)
    return c


SKIN_PARTS = [("helmet", draw_helmet), ("torso", draw_torso), ("upperArm", draw_upper_arm),
              ("forearm", draw_forearm), ("thigh", draw_thigh)]
SHARED_PARTS = [("face", draw_face), ("pad", draw_pad), ("shoe", draw_shoe),
                ("glove", draw_glove), ("bat", draw_bat)]

BACK_TINT = "D2D2D2"  # the far limbs a shade darker, for depth

# slot, bone, part, frame, skinned, tinted; in draw order, back to front
SLOTS = [
    ("backUpperArm", "upperArmBack", "upperArm", "hanging", True, True),
    ("backThigh", "thighBack", "thigh", "hanging", True, True),
    ("backPad", "shinBack", "pad", "hanging", False, True),
    ("backShoe", "footBack", "shoe", "flat", False, True),
    ("torso", "torso", "torso", "upright", True, False),
    ("face", "head", "face", "upright", False, False),
    ("helmet", "head", "helmet", "upright", True, False),
    ("frontThigh", "thighFront", "thigh", "hanging", True, False),
    ("frontPad", "shinFront", "pad", "hanging", False, False),
    ("frontShoe", "footFront", "shoe", "flat", False, False),
    ("backForearm", "forearmBack", "forearm", "hanging", True, True),
    ("bat", "bat", "bat", "hanging", False, False),
    ("backGlove", "forearmBack", "glove", "hanging", False, True),
    ("frontUpperArm", "upperArmFront", "upperArm", "hanging", True, False),
    ("frontForearm", "forearmFront", "forearm", "hanging", True, False),
    ("frontGlove", "forearmFront", "glove", "hanging", False, False),
]


# ---------------------------------------------------------------------------------------------
# Packing

class Page:
    def __init__(self, file, width):
        self.file, self.width = file, width
        self.regions = []  # (name, x, y, image)
        self.x = self.y = self.shelf = 0

    def place(self, name, image, gap=2):
        w, h = image.size
        if self.x + w > self.width:
            self.x, self.y, self.shelf = 0, self.y + self.shelf + gap, 0
        self.regions.append((name, self.x, self.y, image))
        self.x += w + gap
        self.shelf = max(self.shelf, h)

    def height(self):
        return (self.y + self.shelf + 31) // 32 * 32

    def save(self, folder):
        sheet = Image.new("RGBA", (self.width, self.height()), (0, 0, 0, 0))
        for _, x, y, image in self.regions:
            sheet.paste(image, (x, y))
        sheet.save(os.path.join(folder, self.file), optimize=True)


def pack(page, items):
    # Tallest first keeps the shelves tight; the name breaks ties so the order never changes.
    for name, image in sorted(items, key=lambda it: (-it[1].size[1], it[0])):
        page.place(name, image)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    folder = os.path.join(root, "morning")
    os.makedirs(folder, exist_ok=True)

    kits = [(PRACTICE, PRACTICE_KIT)] + [(t.name, kit_for(t.primary, t.secondary)) for t in NATIONS]
    franchise_kits = [(t.name, kit_for(t.primary, t.secondary)) for t in FRANCHISES]

    canvases = {}
    first, second = [], []
    for part, draw in SHARED_PARTS:
        canvases[part] = draw()
        first.append((part, canvases[part].finish()))
    for group, items in ((kits, first), (franchise_kits, second)):
        for team, kit in group:
            for part, draw in SKIN_PARTS:
                c = draw(kit)
                canvases.setdefault(part, c)
                items.append(("%s/%s" % (team, part), c.finish()))

    pages = [Page("skeleton.png", 1024), Page("skeleton2.png", 1024)]
    pack(pages[0], first)
    pack(pages[1], second)

    with open(os.path.join(folder, "skeleton.atlas"), "w") as out:
        out.write("# Batsman regions, written by tools/make_skeleton.py\n")
        for page in pages:
            out.write("page %s %d %d\n" % (page.file, page.width, page.height()))
            for name, x, y, image in page.regions:
                out.write("region %d %d %d %d %s\n" % (x, y, image.size[0], image.size[1], name))
    for page in pages:
        page.save(folder)

    setup = solve(READY)
    bones = []
    for name, parent, _ in BONES:
        x, y, rotation = setup[name]
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        if name == "hips":
            y += LIFT / GROWTH
        bone.update({"x": r(x * GROWTH), "y": r(y * GROWTH), "rotation": r(rotation),
                     "length": r(LENGTHS.get(name, 0.0) * GROWTH)})
        bones.append(bone)

    slots, attachments = [], {}
    for slot, bone, part, frame, skinned, tinted in SLOTS:
        c = canvases[part]
        rotation, to_bone = FRAMES[frame]
        cx, cy = to_bone((c.minx + c.maxx) / 2, (c.miny + c.maxy) / 2)
        region = "%s/%s" % (PRACTICE, part) if skinned else part
        attachments[slot] = {"region": region, "x": r(cx * GROWTH), "y": r(cy * GROWTH),
                             "rotation": rotation, "width": r(c.w / PX * GROWTH),
                             "height": r(c.h / PX * GROWTH)}
        entry = {"name": slot, "bone": bone, "attachment": slot}
        if tinted:
            entry["color"] = BACK_TINT
        slots.append(entry)

    skins = {}
    for team, _ in kits + franchise_kits:
        skins[team] = {slot: "%s/%s" % (team, part)
                       for slot, _, part, _, skinned, _ in SLOTS if skinned}

    document = {
        "defaultMix": 0.0,
        "bones": bones,
        "slots": slots,
        "attachments": attachments,
        "skins": skins,
        "animations": {
            "stance1": animation(STANCE, STANCE_DURATION, setup),
            "stroke": animation(STROKE, STROKE_DURATION, setup),
        },
    }
    with open(os.path.join(folder, "skeleton.json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
