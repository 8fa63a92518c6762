#!/usr/bin/python3
"""Composes screens from the generated pictures at the positions the game places them, so the
art can be judged as a player sees it (1280 x 720).  Writes PNGs to the folder given (default
/tmp/crease-preview); nothing under resources/ changes.

  tools/compose_preview.py [FOLDER]
"""
import json
import math
import os
import sys

from PIL import Image

import art_kit as k

R = k.RESOURCES
W, H = 1280, 720


def pic(name):
    return Image.open(os.path.join(R, name)).convert("RGBA")


class Screen:
    def __init__(self, background=None):
        self.img = Image.new("RGBA", (W, H), (0, 0, 0, 255))
        if background:
            self.put(background, (640, 360))

    def put(self, name_or_img, pos, scale=1.0, anchor=(0.5, 0.5), mirror=False, parent=None,
            scale_x=None, alpha=1.0):
        """pos in the parent's coordinates (origin bottom-left); parent = (origin x, y, scale)."""
        im = pic(name_or_img) if isinstance(name_or_img, str) else name_or_img
        ox, oy, ps = parent or (0, 0, 1.0)
        sx = (scale_x if scale_x is not None else scale) * ps
        sy = scale * ps
        w, h = max(1, int(im.size[0] * sx)), max(1, int(im.size[1] * sy))
        im = im.resize((w, h), Image.LANCZOS)
        if mirror:
            im = im.transpose(Image.FLIP_LEFT_RIGHT)
        if alpha < 1.0:
            a = im.getchannel("A").point(lambda v: int(v * alpha))
            im.putalpha(a)
        x = ox + pos[0] * ps - anchor[0] * w
        y = oy + pos[1] * ps - anchor[1] * h
        self.img.alpha_composite(im, (int(round(x)), int(round(H - y - h))))
        # The child frame: bottom-left corner in screen points and the total scale.
        return (x, y, sy)

    def text(self, pos, words, size, color=(255, 255, 255, 255), scale=1.0, parent=None,
             face=None):
        ox, oy, ps = parent or (0, 0, 1.0)
        x, y = ox + pos[0] * ps, oy + pos[1] * ps
        k.label(self.img, (x, H - y), words, int(size * scale * ps), color, shadow_opacity=0.3,
                face=face)

    def save(self, folder, name):
        self.img.convert("RGB").save(os.path.join(folder, name))


def batsman(screen, skin, pos, scale):
    """The batsman in his setup pose, drawn from the skeleton files (bones, slots, regions)."""
    folder = os.path.join(R, "morning")
    try:
        doc = json.load(open(os.path.join(folder, "skeleton.json")))
        atlas = open(os.path.join(folder, "skeleton.atlas")).read().splitlines()
    except OSError:
        return
    pages, regions, page = {}, {}, None
    for line in atlas:
        parts = line.split("#")[0].split()
        if not parts:
            continue
        if parts[0] == "page":
            page = parts[1]
            pages[page] = pic("morning/" + page)
        elif parts[0] == "region":
            x, y, w, h = (int(v) for v in parts[1:5])
            regions[" ".join(line.split("#")[0].split()[5:])] = pages[page].crop((x, y, x + w, y + h))
    world = {}
    for bone in doc["bones"]:
        px, py, pr = world.get(bone.get("parent"), (0.0, 0.0, 0.0))
        a = math.radians(pr)
        x, y = bone.get("x", 0.0), bone.get("y", 0.0)
        world[bone["name"]] = (px + x * math.cos(a) - y * math.sin(a),
                               py + x * math.sin(a) + y * math.cos(a), pr + bone.get("rotation", 0.0))
    chosen = doc["skins"].get(skin, {})
    for slot in doc["slots"]:
        name = slot.get("attachment")
        if not name:
            continue
        att = doc["attachments"][name]
        region = regions.get(chosen.get(slot["name"], att["region"]))
        if region is None:
            continue
        bx, by, br = world[slot["bone"]]
        a = math.radians(br)
        cx = bx + att["x"] * math.cos(a) - att["y"] * math.sin(a)
        cy = by + att["x"] * math.sin(a) + att["y"] * math.cos(a)
        im = region.resize((max(1, int(att["width"] * scale)), max(1, int(att["height"] * scale))),
                           Image.LANCZOS)
        tint = slot.get("color")
        if tint:
            t = k.rgb(tint[:6])
            r, g, b, al = im.split()
            r, g, b = (ch.point(lambda v, f=f: v * f // 255) for ch, f in zip((r, g, b), t[:3]))
            im = Image.merge("RGBA", (r, g, b, al))
        im = im.rotate(br + att.get("rotation", 0.0), Image.BICUBIC, expand=True)
        screen.put(im, (pos[0] + cx * scale, pos[1] + cy * scale))


def match(folder, night=False, bowling=True):
    s = Screen("night/bg.jpg" if night else "morning/bg.jpg")
    s.put("morning/score_board.png", (632, 402))
    s.put("morning/animation_03.png", (640, 335))
    s.put("morning/Wicket_Animation_01.png", (W * 0.07, H * 0.22))
    s.put("morning/gameBall.png", (W - 24 - 260, H * 0.25 - 10))
    s.put("morning/black_bg.png", (W - 160, H * 0.5))
    s.put("Animation/velquin/dornaq.png", (640, 425))
    for name, (fx, fy) in (("score6", (0.843, 0.879)), ("score4", (0.91, 0.738)),
                           ("score3", (0.953, 0.562)), ("score2", (0.971, 0.368)),
                           ("score1", (0.943, 0.17))):
        s.put("morning/%s.png" % name, (W * fx, H * fy))
    batsman(s, "India" if bowling else "Sri Lanka", (W * 0.16, H * 0.31), 0.35)
    if bowling:
        s.put("morning/score_board_panel.png", (595, 615))
        s.put("morning/score.png", (596, 640))
        s.put("morning/slider.png", (596 - 420 + 380, 640))
    pause = pic("pause.png")
    s.put(pause, (pause.size[0] / 2, H - pause.size[1] / 2))
    s.text((80, 13), "124/3", 46)
    s.text((275, 13), "4.2 Overs", 46)
    s.text((W * 0.65, 13), "To Win: 23 Runs", 46)
    s.save(folder, "match-%s-%s.png" % ("night" if night else "day", "bowl" if bowling else "bat"))


def nets(folder):
    s = Screen("net/bg.jpg")
    s.put("morning/black_bg.png", (W - 160, H * 0.5))
    s.put("morning/Wicket_Animation_01.png", (W * 0.07, H * 0.22))
    s.put("morning/score.png", (W * 0.5, H * 0.775))
    s.put("morning/slider.png", (W * 0.5, H * 0.775))
    for name, (fx, fy) in (("score6", (0.843, 0.879)), ("score4", (0.91, 0.738)),
                           ("score3", (0.953, 0.562)), ("score2", (0.971, 0.368)),
                           ("score1", (0.943, 0.17))):
        s.put("morning/%s.png" % name, (W * fx, H * fy))
    batsman(s, "Practice", (W * 0.16, H * 0.31), 0.35)
    s.text((80, 13), "12/10", 46)
    s.text((275, 13), "30.0 Overs", 46)
    s.save(folder, "nets.png")


def over_panel(folder):
    s = Screen("break.jpg")
    s.put("pausepanal.png", (640, 321))
    s.put("india (2).png", (380, 502), 2.0)
    s.put("australia (2).png", (887, 502), 2.0)
    s.text((640, 470), "VS", 42, scale=2.0)
    s.text((640, 320), "END OF OVER", 42, scale=2.0)
    s.put("restart.png", (330, 125))
    s.put("continue.png", (950, 125))
    s.text((640, 245), "SCORE : 45/2", 55)
    s.text((640, 187), "OVER : 3.0 Overs", 55)
    s.save(folder, "over-panel.png")


def innings_panel(folder):
    s = Screen("innings_ends.jpg")
    s.put("pausepanal.png", (640, 321))
    s.text((640, 360), "VS", 42, scale=1.5)
    s.put("india.png", (457, 475))
    s.put("india_team.png", (244, 428))
    s.put("srilanka.png", (825, 475))
    s.put("srilanka_team.png", (1033, 428), mirror=True)
    s.text((272, 268), "SCORED : 64", 42)
    s.text((272, 200), "WICKETS : 3", 42)
    s.text((1008, 268), "NEEDS : 65", 42)
    s.text((1008, 200), "OVERS : 5", 42)
    s.put("bringiton.png", (640, 153), 1.5)
    s.save(folder, "innings-panel.png")


def pause_panel(folder):
    s = Screen("pause.jpg")
    s.put("pausepanal.png", (640, 321))
    for name, pos in (("resume.png", (360, 470)), ("restart.png", (920, 470)),
                      ("settingsbutton.png", (360, 165)), ("mainmenu.png", (920, 165))):
        s.put(name, pos, 1.5)
    s.save(folder, "pause-panel.png")


def menu(folder, dialog=False):
    s = Screen("gamebg.jpg")
    strip = (0.64, -2.69, 1.0)
    for name, x, scale in (("mquick_match.png", 185, 0.8), ("ipl_panel.png", 650, 1.25),
                           ("netpractice.png", 1112, 0.8)):
        s.put(name, (x, 160), scale, parent=strip)
    for name, pos in (("stats.png", (68, 633)), ("leaderboard.png", (68, 508)),
                      ("settingsbtn.png", (68, 383)), ("gift.png", (1208, 633)),
                      ("help.png", (1208, 508)), ("sharebtn.png", (1208, 383))):
        s.put(name, pos)
    s.put("velquin_animation/velquin.png", (640, 520))
    s.put("velquin_animation/bails1.png", (400, 520))
    s.put("velquin_animation/animationball.png", (1000, 520), 1.2)
    if dialog:
        d = s.put("pausepanal.png", (640, 360), 1.5)
        s.put("pausepanal.png", (493, 250), 0.6, parent=d)
        s.text((489, 340), "Do You Want To Exit?", 42, scale=1.25, parent=d)
        s.put("ok.png", (276, 153), parent=d)
        s.put("cancel.png", (715, 153), parent=d)
    s.save(folder, "menu%s.png" % ("-exit" if dialog else ""))


def quick_match(folder):
    s = Screen("quick_match.jpg")
    a = s.put("team_01_panal_left.png", (322, 338))
    b = s.put("team_02_panal_right.png", (934, 338))
    s.put("india_team.png", (103, 288), mirror=True, parent=a)
    s.put("india.png", (297, 324), parent=a)
    s.put("sickbar.png", (148, 140), anchor=(0, 0.5), scale_x=0.9, parent=a)
    s.put("sickbar.png", (148, 96), anchor=(0, 0.5), scale_x=0.75, parent=a)
    s.put("southafrica_team.png", (268, 288), parent=b)
    s.put("southafrica.png", (65, 324), parent=b)
    s.put("sickbar.png", (189, 134), anchor=(0, 0.5), scale_x=0.8, parent=b)
    s.put("sickbar.png", (190, 90), anchor=(0, 0.5), scale_x=0.85, parent=b)
    for pos, mirror in (((62, 350), True), ((600, 350), False), ((680, 350), True), ((1216, 350), False)):
        s.put("arrow.png", pos, mirror=mirror)
    s.put("back_btn.png", (286, 67))
    s.put("begin.png", (965, 67))
    s.save(folder, "quick-match.png")


def match_settings(folder):
    s = Screen("matchsetting.jpg")
    s.put("daybtn.png", (951, 488))
    s.put("glow_selected_btn.png", (642, 291))
    s.put("5over.png", (642, 291))
    s.put("10over.png", (1081, 291))
    s.put("superover.png", (202, 291))
    s.put("bringiton.png", (1116, 59))
    s.put("back_btn.png", (165, 59))
    s.save(folder, "match-settings.png")


def toss(folder, result=False):
    s = Screen("toss.jpg")
    if not result:
        h = s.put("heads.png", (322, 318))
        t = s.put("tails.png", (941, 318))
        s.put("select_btn.png", (200, 46), parent=h)
        s.put("select_btn.png", (200, 46), parent=t)
        s.put("back_btn.png", (165, 59))
        s.put("hand_01.png", (622, 98))
        s.put("coin0.png", (645, 197))
    else:
        p = s.put("panal.jpg", (624, 318))
        s.put("theads.png", (362, 193), parent=p)
        s.text((359, 18), "YOU WON THE TOSS", 42, parent=p)
        s.put("bat.png", (43, 30), parent=p)
        s.put("bowl_btn.png", (682, 30), parent=p)
    s.save(folder, "toss%s.png" % ("-result" if result else ""))


def world_cup(folder):
    s = Screen("bg.jpg")
    p = s.put("world_cup.png", (627, 343))
    s.put("england_team.png", (498, 239), 1.2, parent=p)
    s.put("england.png", (125, 271), 1.6, parent=p)
    s.put("sickbar.png", (329, 87), anchor=(0, 0.5), scale_x=0.85, parent=p)
    s.put("sickbar.png", (330, 40), anchor=(0, 0.5), scale_x=0.7, parent=p)
    s.put("arrow.png", (1130, 360))
    s.put("arrow.png", (150, 360), mirror=True)
    s.put("back_btn.png", (166, 59))
    s.put("begin.png", (1115, 59))
    s.save(folder, "world-cup.png")


def fixtures(folder, locked=True):
    s = Screen("bg.jpg")
    s.put("worldcup_panel.png", (640, 308))
    s.text((610, 490), "Match 02", 24, scale=2.0)
    s.put("pakistan_team.png", (824.33, 283.5), 1.5)
    s.put("pakistan.png", (505.24, 392.22), 1.45)
    s.put("sickbar.png", (508.43, 292.15), anchor=(0, 0.5), scale_x=0.8)
    s.put("sickbar.png", (508.43, 245.06), anchor=(0, 0.5), scale_x=0.6)
    if locked:
        s.put("lock.png", (640, 308))
    s.put("bringiton.png", (1116, 59))
    s.put("back_btn.png", (165, 59))
    s.put("dot.png", (640, 69))
    s.put("simgledot.png", (582.05, 69))
    s.put("arrow.png", (150, 350), mirror=True)
    s.put("arrow.png", (1130, 350))
    s.save(folder, "fixtures%s.png" % ("-locked" if locked else ""))


def bracket(folder):
    s = Screen("bg.jpg")
    s.put("trophy.png", (638, 348))
    for pos, mirror in (((206, 480), True), ((206, 208), True), ((1071, 480), False), ((1071, 208), False)):
        s.put("line_01.png", pos, mirror=mirror)
    s.put("line_02.png", (413, 307), mirror=True)
    s.put("line_02.png", (864, 307))
    teams = ["india", "pakistan", "england", "srilanka", "australia", "westindies", "southafrica",
             "newzealand"]
    for i, y in enumerate((551, 412, 272, 152)):
        s.put("tnmbtn.png", (104, y))
        s.put(teams[i] + " (2).png", (104, y))
        s.put("tnmbtn.png", (1174, y))
        s.put(teams[4 + i] + " (2).png", (1174, y))
    for x, y, team in ((311, 480, "india"), (311, 206, "england"), (968, 480, "australia"),
                       (968, 206, "newzealand")):
        s.put("tnmbtn.png", (x, y))
        s.put(team + " (2).png", (x, y))
    s.put("tnmbtn.png", (517, 338))
    s.put("tnmbtn.png", (762, 338))
    s.put("back_btn.png", (140, 40))
    s.put("bringiton.png", (1140, 40))
    s.save(folder, "bracket.png")


def points(folder):
    s = Screen("point_screen.jpg")
    for i, x in enumerate(range(5)):
        s.put("divider.png", (200 * i + 235, 475), 1.0)
    for x, word in ((526, "Tie"), (322, "Match"), (723, "Lost"), (927, "Won"), (1134, "Points")):
        s.text((x, 453), word, 42)
    for i, team in enumerate(["netherlands", "zimbabwe", "ireland", "afghanistan"]):
        y = 100 * i
        s.put("tab.png", (640, y + 160))
        s.put(team + " (2).png", (120, y + 160))
        for x, v in ((322, "3"), (526, "0"), (723, str(3 - i % 3)), (927, str(i % 3)), (1134, str(3 * (i % 3)))):
            s.text((x, y + 150), v, 42)
    s.put("group_A.png", (320, 567))
    s.put("point_screen_01.jpg", (640, 22))
    s.put("continue.png", (640, 33))
    s.save(folder, "points.png")


def result(folder):
    s = Screen("match_over.jpg")
    s.put("youwin.png", (640, 570))
    s.put("newzealand_team.png", (234, 416), mirror=True)
    s.put("newzealand.png", (440, 467))
    s.text((640, 360), "VS", 42, scale=2.0)
    s.put("bangladesh_team.png", (1046, 416))
    s.put("bangladesh.png", (833, 467))
    s.text((640, 236), "New Zealand Won The Match", 42, scale=2.0)
    s.put("share.png", (285, 79))
    s.put("replay.png", (640, 102))
    s.put("continue.png", (994, 79))
    s.save(folder, "result.png")


def winning(folder):
    s = Screen("bg.jpg")
    s.put("Animation/star_animation/star03.png", (163, 575))
    s.put("Animation/star_animation/star05.png", (858, 368))
    s.put("trophy.png", (640, 360))
    s.put("youwin.png", (640, 542))
    s.text((640, 130), "YOU BROUGHT THE GLORY", 42, (0, 0, 0, 255), scale=2.0)
    s.put("continue.png", (640, 55), 1.5)
    s.save(folder, "winning.png")


def settings(folder):
    s = Screen("settings.jpg")
    for y, v in ((420, 0.7), (308, 1.0)):
        s.put("bg_music.png", (781, y))
        track = pic("music_01.png")
        s.put(track.crop((0, 0, int(track.size[0] * v), track.size[1])), (571, y), anchor=(0, 0.5))
        s.put("slide.png", (571 + 420 * v, y))
    s.put("on_vibrate.png", (784, 188))
    s.put("on_vibrate.png", (784, 68))
    s.put("back_btn.png", (131, 39))
    s.save(folder, "settings.png")


def stats(folder):
    s = Screen("statistics.jpg")
    for pos in ((316, 388), (955, 388), (316, 149), (955, 149)):
        s.put("btn.png", pos)
    for pos, v in (((316, 130), "1234"), ((316, 370), "42"), ((955, 370), "97"), ((955, 130), "18")):
        s.text(pos, v, 60)
    s.put("back_btn.png", (211, 57))
    s.save(folder, "statistics.png")


def simple(folder, background, extra, name):
    s = Screen(background)
    for n, pos in extra:
        s.put(n, pos)
    s.save(folder, name)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/tmp/crease-preview"
    os.makedirs(folder, exist_ok=True)
    match(folder)
    match(folder, night=True, bowling=False)
    nets(folder)
    over_panel(folder)
    innings_panel(folder)
    pause_panel(folder)
    menu(folder)
    menu(folder, dialog=True)
    quick_match(folder)
    match_settings(folder)
    toss(folder)
    toss(folder, result=True)
    world_cup(folder)
    fixtures(folder)
    bracket(folder)
    points(folder)
    result(folder)
    winning(folder)
    settings(folder)
    stats(folder)
    simple(folder, "helpscreen.jpg", [("continue.png", (640, 35))], "help.png")
    simple(folder, "Practice.jpg", [("back_btn.png", (130, 40))], "practice.png")
    simple(folder, "loading.jpg", [], "loading.png")
    simple(folder, "iplpanel.jpg", [("world_cup.png", (626, 343))], "t20.png")
    print("previews in", folder)


if __name__ == "__main__":
    main()
