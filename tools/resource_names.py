"""Every picture, sprite-sheet frame, sound and font the game loads by name.

Kinds:
  file   the game loads it only as a separate picture file;
  frame  the game takes it only from a sprite sheet (the file exists too, for tools and tests);
  both   the game uses it both ways, or the screen that uses it leaves the choice open, so it
         is a file and a frame.
Every picture is written as a file under resources/ at its own path; frames and "both" names
are packed into the sheet named in the table as well.

Sizes are in pixels (1 pixel = 1 design point) and follow from where the screens place
children inside each picture; the comments say which layout fixed them.
"""

from teams import FRANCHISES, NATIONS

SHEETS = ["worldcup0", "worldcup1", "ipl"]

FLAG_SIZE = (128, 86)      # the quick-match side panel B puts its flag centre at x 65
KIT_SIZE = (180, 260)      # stands between the panel's top and its strength bars
BADGE_SIZE = (90, 90)      # points-table rows are 100 apart; bracket slots are 100 wide
CREST_SIZE = (112, 112)    # franchise crest, shown where a national flag would be
BACKGROUND = (1280, 720)
BUTTON = (220, 80)         # words in the game's font; the pressed copy is darker and lower
WIDE_BUTTON = (250, 80)
TOSS_BUTTON = (78, 52)
SIDE_BUTTON = (110, 110)   # main-menu side buttons stand 125 apart
TILE = (360, 240)          # mode tiles 462 apart, the centre one scaled 1.25
OUTCOME = (588, 261)       # the centre picture; the star frames are cut at this size


def _pictures():
    rows = []

    def add(name, kind, size, sheet=None):
        if kind != "file" and sheet is None:
            sheet = "worldcup0"
        rows.append((name, kind, sheet if kind != "file" else None, size))

    # Start-up and main menu; the desktop window's icon.
    add("crease_icon.png", "file", (128, 128))
    add("loading.jpg", "file", BACKGROUND)
    add("gamebg.jpg", "file", BACKGROUND)
    add("transparent.png", "frame", (64, 64))
    for tile in ("mquick_match.png", "netpractice.png", "worldcup.png", "zorvane.png"):
        add(tile, "frame", TILE)
    add("ipl_panel.png", "file", TILE)
    for side in ("stats", "leaderboard", "settingsbtn", "gift", "sharebtn"):
        add(side + ".png", "frame", SIDE_BUTTON)
        add(side + "_touch.png", "frame", SIDE_BUTTON)
    add("help.png", "file", SIDE_BUTTON)
    add("help_touch.png", "file", SIDE_BUTTON)
    # The dialogs place a second copy at (493, 250) inside the first: the panel's centre.
    add("pausepanal.png", "frame", (986, 500))
    for word in ("ok", "cancel"):
        add(word + ".png", "both", BUTTON)
        add(word + "_touch.png", "both", BUTTON)
    add("velquin_animation/velquin.png", "file", (700, 190))
    # Each bails frame is cut as the rectangle (0, 0, 300, 270) of its picture.
    for i in range(1, 9):
        add("velquin_animation/bails%d.png" % i, "file", (300, 270))
    add("velquin_animation/animationball.png", "both", (64, 64))

    # Buttons shared by many screens.
    for stem, touch in (("resume", "resume_touch"), ("restart", "restart_touch"),
                        ("settingsbutton", "settings_touch"), ("mainmenu", "mainmenu_touch"),
                        ("continue", "continue_touch"), ("share", "share_touch"),
                        ("replay", "replay_touch")):
        add(stem + ".png", "frame", BUTTON)
        add(touch + ".png", "frame", BUTTON)
    add("back_btn.png", "frame", (200, 76))
    add("back_touch.png", "frame", (200, 76))
    add("begin.png", "both", BUTTON)
    add("begin_touch.png", "both", BUTTON)
    add("bringiton.png", "both", WIDE_BUTTON)
    add("bringiton_touch.png", "both", WIDE_BUTTON)
    # The quick-match picker's two inner arrows stand 80 apart, facing each other.
    add("arrow.png", "both", (64, 116))
    add("sickbar.png", "frame", (180, 18))

    # Quick match.
    add("quick_match.jpg", "file", BACKGROUND)
    add("team_01_panal_left.png", "frame", (400, 450))
    add("team_02_panal_right.png", "frame", (400, 450))
    add("VS.png", "frame", (190, 150))
    add("matchsetting.jpg", "file", BACKGROUND)
    add("daybtn.png", "frame", (280, 110))
    add("nightbtn.png", "frame", (280, 110))
    for stem in ("5over", "10over", "superover"):
        add(stem + ".png", "both", (300, 100))
        add(stem + "_touch.png", "both", (300, 100))
    add("glow_selected_btn.png", "frame", (340, 140))

    # Coin toss: the select button sits at (200, 46) inside each face card.
    add("toss.jpg", "file", BACKGROUND)
    add("heads.png", "frame", (400, 420))
    add("tails.png", "frame", (400, 420))
    add("select_btn.png", "both", (210, 72))
    add("select_btn_touch.png", "both", (210, 72))
    add("hand_01.png", "frame", (230, 200))
    for i in range(0, 12):
        add("coin%d.png" % i, "frame", (100, 100))
    # Children at (359, 18), (362, 193), (359, 302), (43, 30), (682, 30).
    add("panal.jpg", "both", (724, 386))
    add("theads.png", "frame", (170, 170))
    add("ttails.png", "frame", (170, 170))
    # The bat and bowl buttons stand at (43, 30) and (682, 30) of the board: in its corners.
    add("bat.png", "both", TOSS_BUTTON)
    add("bat_touch.png", "both", TOSS_BUTTON)
    add("bowl_btn.png", "both", TOSS_BUTTON)
    add("bowl_btn_touch.png", "both", TOSS_BUTTON)

    # World Cup and T20 pickers, bracket.
    add("bg.jpg", "file", BACKGROUND)
    add("iplpanel.jpg", "file", BACKGROUND)
    add("world_cup.png", "both", (640, 460))
    # Centred at y 308 on a fixture page: 456 tall, it ends just above the page dots at y 69.
    add("worldcup_panel.png", "both", (640, 456))
    add("lock.png", "frame", (640, 456))
    add("dot.png", "frame", (232, 26))
    add("newdot.png", "file", (246, 26))
    add("simgledot.png", "frame", (26, 26))
    add("tnmbtn.png", "frame", (100, 100))
    add("bracket_name.png", "frame", (124, 34))
    add("bracket_name_mine.png", "frame", (124, 34))  # the player's team
    add("bracket_mine.png", "frame", (116, 116))
    add("trophy.png", "frame", (140, 240))
    add("line_01.png", "frame", (108, 144))
    add("line_02.png", "frame", (108, 350))

    # Points table.
    add("point_screen.jpg", "file", BACKGROUND)
    add("point_screen_01.jpg", "file", (1280, 100))
    add("group_A.png", "frame", (620, 100))
    add("group_B.png", "frame", (620, 100))
    add("divider.png", "frame", (4, 64))
    add("tab.png", "frame", (1240, 86))
    add("tab_mine.png", "frame", (1240, 86))  # the player's row

    # Result screens.
    add("match_over.jpg", "file", BACKGROUND)
    add("confetti.png", "file", BACKGROUND)  # over it, for a win
    for banner in ("youwin.png", "youlose.png", "it's-a-tie.png"):
        add(banner, "frame", (560, 150))
    add("cup.png", "file", (300, 360))

    # Settings, statistics, help.
    add("settings.jpg", "file", BACKGROUND)
    add("bg_music.png", "both", (420, 30))
    add("music_01.png", "both", (420, 30))
    add("slide.png", "both", (56, 56))
    add("on_vibrate.png", "file", (170, 72))
    add("off_vibrate.png", "file", (170, 72))
    add("statistics.jpg", "file", BACKGROUND)
    add("btn.png", "frame", (400, 140))   # clear of the back button at (211, 57)
    add("helpscreen.jpg", "file", BACKGROUND)

    # Net practice: the two halves of the picture are the bowl and bat buttons.
    add("Practice.jpg", "both", BACKGROUND, "worldcup1")
    # The two invisible buttons stand at y 150; 600 tall, they cover the cards drawn up to y 440.
    add("Practicetouch.jpg", "frame", (380, 600), "worldcup1")
    add("touch_white.png", "frame", (48, 48))
    add("net/bg.jpg", "both", BACKGROUND, "worldcup1")

    # Match scene.
    add("morning/bg.jpg", "file", BACKGROUND)
    add("night/bg.jpg", "file", BACKGROUND)
    add("morning/black_bg.png", "file", (320, 720))
    add("morning/score.png", "file", (840, 36))           # the dial's bands run 0 .. 840
    add("morning/slider.png", "both", (26, 72), "worldcup1")
    add("morning/score_board_panel.png", "file", (900, 110))
    add("morning/score_board.png", "file", (640, 300))
    add("morning/gameBall.png", "file", (24, 24))
    for run in (1, 2, 3, 4, 6):
        add("morning/score%d.png" % run, "file", (72, 72))
    for i in range(1, 4):
        add("morning/animation_%02d.png" % i, "file", (200, 200))
    for i in range(1, 7):
        add("morning/Wicket_Animation_0%d.png" % i, "file", (140, 170))
    add("streak.png", "file", (32, 32))
    add("net/white.png", "file", (4, 4))                # tinted for the nets' timing strip
    add("pause.png", "frame", (84, 84))
    add("pause.jpg", "file", BACKGROUND)
    add("break.jpg", "file", BACKGROUND)
    add("innings_ends.jpg", "file", BACKGROUND)
    for stem in ("two", "three", "four", "six", "dotball"):
        add("Animation/%s/%s.png" % (stem, stem), "file", OUTCOME)
    for stem in ("one", "out"):
        add("Animation/%s/%s.png" % (stem, stem), "both", OUTCOME, "worldcup1")
    add("Animation/velquin/dornaq.png", "file", OUTCOME)
    for i in range(1, 4):
        add("Animation/duck_out/frame_%02d.png" % i, "file", (300, 300))
    for i in range(1, 7):
        add("Animation/star_animation/star%02d.png" % i, "file", OUTCOME)

    # Teams.
    for base in (t.base for t in NATIONS):
        add(base + ".png", "frame", FLAG_SIZE, "worldcup1")
        add(base + "_team.png", "frame", KIT_SIZE, "worldcup1")
        add(base + " (2).png", "frame", BADGE_SIZE, "worldcup1")
    # Franchises: the end-of-over panel shows every side's " (2).png" badge, T20 included.
    for base in (t.base for t in FRANCHISES):
        add(base + ".png", "frame", CREST_SIZE, "ipl")
        add(base + "_team.png", "frame", KIT_SIZE, "ipl")
        add(base + " (2).png", "frame", BADGE_SIZE, "ipl")
    return rows


PICTURES = _pictures()

# Made by the batsman's skeleton generator (tools/make_skeleton.py), listed so the check covers them.
SKELETON_PAGES = ["morning/skeleton.png", "morning/skeleton2.png"]

SOUNDS = ["sounds/click.mp3", "sounds/click3.mp3", "sounds/coin toss.mp3", "sounds/dotball.mp3",
          "sounds/quack1.mp3", "sounds/six.mp3", "sounds/applause.mp3", "sounds/runsound.mp3",
          "sounds/ohh.mp3", "sounds/catch.mp3", "sounds/bowled.mp3", "sounds/bat_shot1.mp3",
          "sounds/crowdcheer.mp3", "sounds/Gamebgmusic.mp3"]

FONTS = ["fonts/Teko-Regular.ttf", "fonts/Marker Felt.ttf"]


def picture_table():
    """name -> (kind, sheet or None, (width, height))"""
    table = {}
    for name, kind, sheet, size in PICTURES:
        if name in table:
            raise ValueError("picture listed twice: " + name)
        table[name] = (kind, sheet, size)
    return table
