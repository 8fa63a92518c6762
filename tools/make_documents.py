#!/usr/bin/python3
"""Writes the game's six shipped data documents into resources/:

  TeamNames.plist  the fourteen national teams ("Names") and their picture base names ("Flags")
  Team.plist       one entry per national team and T20 franchise: strengths, statistics
  TeamName.plist   the eight T20 franchises (array root)
  Schedule.plist   the World Cup pools, 42 league fixtures and the knockout lists
  MatchList.plist  one result entry per World Cup fixture, 42 league + 7 knockout
  Bowling.plist    the deliveries: ball paths and timing windows per difficulty

The output is deterministic: running it twice gives the same bytes. Every rule the game relies
on (pools, fixture numbering, window layout, what each band of the bowling dial gives) is
checked here with assert before anything is written.

Usage: tools/make_documents.py [OUTPUT_DIR]   (default: resources/ beside tools/)
"""

import datetime
import math
import os
import plistlib
import sys

from teams import FRANCHISES, NATIONS

# ---------------------------------------------------------------------------------------------
# Teams (the table itself is tools/teams.py, which the picture and skeleton generators read too)

# The points table groups the teams by these indices into "Names"; the schedule's pools must
# hold exactly the same teams.
POOL_A_INDICES = [4, 7, 8, 9, 10, 11, 12]
POOL_B_INDICES = [0, 2, 1, 6, 13, 3, 5]


def planner_band(level):
    """The delivery planner's three mixes: up to 50, 51 to 69, 70 and above."""
    if level <= 50:
        return 0
    if level <= 69:
        return 1
    return 2


def team_entry(team):
    return {
        "Name": team.name,
        "Flag": team.base,
        "Dress": team.base,
        "BattingPower": team.batting,
        "BowlingPower": team.bowling,
        "WinningPercentage": team.winning,
        "NextMatch": 0,
        "World Cup": {"Matches": 0, "Won": 0, "Lost": 0, "Tie": 0, "Points": 0},
    }


def make_team_names():
    return {
        "Names": [t.name for t in NATIONS],
        "Flags": [t.base for t in NATIONS],
    }


def make_team_document():
    return {t.name: team_entry(t) for t in NATIONS + FRANCHISES}


def check_teams():
    assert len(NATIONS) == 14 and NATIONS[0].name == "India"
    assert sorted(POOL_A_INDICES + POOL_B_INDICES) == list(range(14))
    assert len(FRANCHISES) == 8
    names = [t.name for t in NATIONS + FRANCHISES]
    assert len(set(names)) == len(names)
    for group in (NATIONS, FRANCHISES):
        for power in ("batting", "bowling"):  # every planner mix is met by some team
            assert {planner_band(getattr(t, power)) for t in group} == {0, 1, 2}
        for t in group:
            assert all(0 <= v <= 100 for v in (t.batting, t.bowling, t.winning))
            assert t.base == t.name.lower().replace(" ", "")


# ---------------------------------------------------------------------------------------------
# World Cup schedule and result list

GROUNDS = [
    "Wankhede Stadium, Mumbai",
    "R. Premadasa Stadium, Colombo",
    "Eden Gardens, Kolkata",
    "Pallekele Stadium, Kandy",
    "M. Chinnaswamy Stadium, Bengaluru",
    "Sher-e-Bangla Stadium, Dhaka",
    "MA Chidambaram Stadium, Chennai",
    "Zahur Ahmed Chowdhury Stadium, Chattogram",
    "Arun Jaitley Stadium, Delhi",
    "Rajiv Gandhi Stadium, Hyderabad",
]
FIRST_DAY = datetime.date(2027, 2, 19)
DAY_START = 10.5    # a day match, before noon
NIGHT_START = 14.0  # a day-night match under lights
KNOCKOUT_GROUNDS = [
    ("QF1", "Wankhede Stadium, Mumbai", 37),
    ("QF2", "R. Premadasa Stadium, Colombo", 37),
    ("QF3", "Eden Gardens, Kolkata", 38),
    ("QF4", "M. Chinnaswamy Stadium, Bengaluru", 38),
    ("SF1", "Eden Gardens, Kolkata", 41),
    ("SF2", "Wankhede Stadium, Mumbai", 42),
    ("Final", "Narendra Modi Stadium, Ahmedabad", 45),
]


def round_robin(teams):
    """Seven rounds of three matches (one team rests each round), every pair once: the circle
    method, with the resting slot fixed so that the first-listed team opens the pool."""
    slots = [None] + list(teams)
    rounds = []
    for r in range(len(slots) - 1):
        pairs = []
        for i in range(len(slots) // 2):
            a, b = slots[i], slots[-1 - i]
            if a is not None and b is not None:
                # Swap sides every other round so no team is always listed first.
                pairs.append((a, b) if (r + i) % 2 == 0 else (b, a))
        rounds.append(pairs)
        slots = [slots[0]] + [slots[-1]] + slots[1:-1]
    return rounds


def date_text(day):
    d = FIRST_DAY + datetime.timedelta(days=day)
    return "%s %d %s %d" % (d.strftime("%a"), d.day, d.strftime("%b"), d.year)


def make_fixtures():
    """The 42 league fixtures as (number, pool, team A, team B, day, time, ground). Each round
    takes five days and plays the three matches of pool A and of pool B alternately; the middle
    day holds a day match and a day-night match."""
    names = [t.name for t in NATIONS]
    pools = {
        "A": round_robin([names[i] for i in POOL_A_INDICES]),
        "B": round_robin([names[i] for i in POOL_B_INDICES]),
    }
    day_of_slot = [0, 1, 2, 2, 3, 4]
    time_of_slot = [NIGHT_START, DAY_START, DAY_START, NIGHT_START, NIGHT_START, DAY_START]
    fixtures = []
    for r in range(7):
        for j in range(3):
            for p, pool in enumerate(("A", "B")):
                slot = 2 * j + p
                a, b = pools[pool][r][j]
                number = len(fixtures) + 1
                ground = GROUNDS[(number * 3 + r) % len(GROUNDS)]
                fixtures.append((number, pool, a, b, 5 * r + day_of_slot[slot],
                                 time_of_slot[(slot + r) % 6], ground))
    return fixtures


def fixture_entry(opponent, day, time, ground, number):
    return {"Name": opponent, "Date": date_text(day), "Venue": ground, "Time": float(time),
            "Match": number}


def make_schedule(fixtures):
    names = [t.name for t in NATIONS]
    pool_of = {names[i]: "A" for i in POOL_A_INDICES}
    pool_of.update({names[i]: "B" for i in POOL_B_INDICES})
    pools = {"A": {}, "B": {}}
    for name, pool in pool_of.items():
        pools[pool][name] = {"Match": [], "QuarterFinal": 0, "SemiFinal": 0, "Final": 0}
    for number, pool, a, b, day, time, ground in fixtures:
        pools[pool][a]["Match"].append(fixture_entry(b, day, time, ground, number))
        pools[pool][b]["Match"].append(fixture_entry(a, day, time, ground, number))

    def special(key, ground):
        return {"TeamA": "", "TeamB": "", "Time": float(NIGHT_START), "Venue": ground,
                "Match": key}

    knockout = {k: special(k, g) for k, g, _ in KNOCKOUT_GROUNDS}
    return {
        "Teams": {"Pool": pools},
        "QuarterFinal": [knockout[k] for k in ("QF1", "QF2", "QF3", "QF4")],
        "SemiFinal": [knockout[k] for k in ("SF1", "SF2")],
        "Final": [knockout["Final"]],
    }


def result_entry(a, b):
    return {"TeamA": a, "TeamB": b, "Played": False, "Winner": "", "Status": False, "Tie": False}


def make_match_list(fixtures):
    matches = {str(number): result_entry(a, b) for number, _, a, b, _, _, _ in fixtures}
    for key, _, _ in KNOCKOUT_GROUNDS:
        matches[key] = result_entry("", "")
    return {"Matches": matches}


def check_schedule(fixtures, schedule, match_list):
    names = [t.name for t in NATIONS]
    pools = schedule["Teams"]["Pool"]
    assert set(pools["A"]) == {names[i] for i in POOL_A_INDICES}
    assert set(pools["B"]) == {names[i] for i in POOL_B_INDICES}
    assert [f[0] for f in fixtures] == list(range(1, 43))
    assert sum(1 for f in fixtures if f[1] == "A") == 21
    days = {}
    for pool in ("A", "B"):
        for team, entry in pools[pool].items():
            numbers = [m["Match"] for m in entry["Match"]]
            opponents = [m["Name"] for m in entry["Match"]]
            assert numbers == sorted(numbers) and len(numbers) == 6
            assert sorted(opponents) == sorted(set(pools[pool]) - {team})
            days[team] = [f[4] for f in fixtures if team in (f[2], f[3])]
    for team, played in days.items():
        assert all(b - a >= 2 for a, b in zip(played, played[1:])), team
    assert fixtures[-1][4] <= 35
    assert {f[5] < 12.0 for f in fixtures} == {True, False}
    lists = {"QuarterFinal": ["QF1", "QF2", "QF3", "QF4"], "SemiFinal": ["SF1", "SF2"],
             "Final": ["Final"]}
    for stage, keys in lists.items():
        assert [e["Match"] for e in schedule[stage]] == keys
    matches = match_list["Matches"]
    assert len(matches) == 49
    for number, _, a, b, _, _, _ in fixtures:
        assert (matches[str(number)]["TeamA"], matches[str(number)]["TeamB"]) == (a, b)


# ---------------------------------------------------------------------------------------------
# Deliveries

SCREEN_W, SCREEN_H = 1280.0, 720.0
BALL_WIDTH = 24.0                                   # the ball sprite's width in points
BALL_START = (SCREEN_W - BALL_WIDTH, SCREEN_H * 0.25)
STUMPS = (90.0, 158.0)
BAT_X = 205.0                                       # where the bat meets the ball
FRAME = 1.0 / 60.0
# Where the batsman's blade crosses the line of the ball, (seconds after the touch, x): his
# stroke comes down from the lifted bat two frames after the touch and runs forward along the
# line until it rises into the follow-through (tools/make_skeleton.py keys it so).
BLADE_DOWN = (2 * FRAME, 212.0)
BLADE_UP = (0.133, 337.0)
# The ball is struck on screen two to three frames after its hit falls due: the stroke is judged
# on the frame after the touch, and the wait before the play-out ends on a whole frame.
STRIKE_LAG = 2.5 * FRAME

# Per difficulty: when the ball reaches the bat (seconds after its release) and where each of
# its deliveries pitches (x, y in points). A full ball pitches near the batsman, a short one far
# up the pitch; all of a difficulty arrive together, so a person learns one rhythm for each, and
# the ball keeps PACE_OFF of its speed off the pitch. The travel time is also the needle's
# sweep on the bowling dial: the quicker the ball, the quicker the needle, so the harder
# deliveries a strong batting side gets are harder to bowl well too. The paces are tuned with
# the balance model (build/tools/balance_model, see resources/README.md).
DIFFICULTIES = [
    ("Easy", 0.83, [(330, 118), (430, 112), (560, 106)]),
    ("Medium", 0.74, [(320, 116), (440, 110), (580, 104)]),
    ("Difficult", 0.69, [(310, 114), (450, 108), (600, 102)]),
]
PACE_OFF = 0.66

# A stroke is judged at the touch's own moment, so the windows are laid out in seconds, early to
# late, with how long each lasts for the Easy, Medium and Difficult deliveries; neighbours share
# their bounds, so every moment from the release to the ball's arrival at the stumps falls in a
# window. The six opens SIX_BEFORE_BAT (Easy, Medium, Difficult) before the ball reaches the
# bat. A stroke before the catch is bowled, one after the dot ball is too late to count. The
# lengths are tuned with the balance model: the earlier and harder the stroke, the bigger the
# hit and the nearer the catch; late strokes are safe and gain little; a two is wider than a
# three, so a mistimed push runs two more often than three.
SIX_BEFORE_BAT = (0.205, 0.105, 0.085)
LAYOUT = [
    [("catch", 0.016), ("six", 0.068), ("four", 0.044), ("three", 0.006), ("two", 0.030),
     ("preRun", 0.017), ("noRun", 0.100)],
    [("catch", 0.016), ("six", 0.020), ("four", 0.036), ("three", 0.004), ("two", 0.014),
     ("preRun", 0.014), ("noRun", 0.080)],
    [("catch", 0.016), ("six", 0.015), ("four", 0.033), ("three", 0.003), ("two", 0.008),
     ("preRun", 0.012), ("noRun", 0.065)],
]
ONE_AFTER = 0.017                                      # runs after the last playable moment

# On the bowling dial a band gives what its shot time (the middle of one window) is judged as.
# Three windows reach back beneath the earlier, stronger windows, out of a batsman's reach, so
# that their middles fall in those: a band of the four gives a six, one of the three a four and
# one of the two a three. The dial then has one cheap band, the dot ball beside its left end
# (and the single beside its right end), among costly ones: a steady bowler keeps to it, an
# unsteady one is punished, and the wicket stripes are a gamble (tools/pictures_match.py paints
# the dial with these outcomes).
REACHES_UNDER = {"four": "six", "three": "four", "two": "three"}


def ms(t):
    return round(t, 4)


def delivery(pitch_x, pitch_y, arrives, level):
    pitch = (float(pitch_x), float(pitch_y))
    to_bat = math.dist(pitch, STUMPS) * (pitch[0] - BAT_X) / (pitch[0] - STUMPS[0])
    v1 = (math.dist(BALL_START, pitch) + to_bat / PACE_OFF) / arrives
    v2 = v1 * PACE_OFF
    half = math.dist(BALL_START, pitch) / v1
    full = half + math.dist(pitch, STUMPS) / v2

    def passing(x):  # when the ball passes x on its way to the pitch and on to the stumps
        if x >= pitch[0]:
            return half * (BALL_START[0] - x) / (BALL_START[0] - pitch[0])
        return half + (full - half) * (pitch[0] - x) / (pitch[0] - STUMPS[0])

    def ball_x(t):
        if t <= half:
            return BALL_START[0] + (pitch[0] - BALL_START[0]) * t / half
        return pitch[0] + (STUMPS[0] - pitch[0]) * min(1.0, (t - half) / (full - half))

    def blade_meets(stroke):
        """When a stroke played at `stroke` meets the ball: where the sweeping blade reaches it,
        at once if the ball is already past the blade, or as the ball comes to the end of the
        sweep if the stroke is too early to reach it."""
        steps = 200
        for i in range(steps + 1):
            tau = BLADE_DOWN[0] + (BLADE_UP[0] - BLADE_DOWN[0]) * i / steps
            blade = BLADE_DOWN[1] + (BLADE_UP[1] - BLADE_DOWN[1]) * i / steps
            if ball_x(stroke + tau) <= blade:
                return stroke + tau
        return passing(BLADE_UP[1])

    at_bat = passing(BAT_X)

    e = {
        "Position": [
            {"x": pitch[0] / SCREEN_W, "y": pitch[1] / SCREEN_H},
            {"x": STUMPS[0] / SCREEN_W, "y": STUMPS[1] / SCREEN_H},
        ],
        "halfBallTime": ms(half),
        "ballTimeFull": ms(full),
    }
    bounds = {}
    t = at_bat - SIX_BEFORE_BAT[level] - sum(d for name, d in LAYOUT[level][:1])
    for name, length in LAYOUT[level] + [("one", ONE_AFTER)]:
        bounds[name] = [t, t + length]
        t += length
    shown = {name: (lo + hi) / 2 for name, (lo, hi) in bounds.items()}
    for name, under in REACHES_UNDER.items():
        bounds[name][0] = 2 * shown[under] - bounds[name][1]
    for name, (lo, hi) in bounds.items():
        e[name + "Time1"], e[name + "Time2"] = ms(lo), ms(hi)
    # A hit is played out where the stroke played in the middle of its window meets the ball:
    # an early stroke meets it in front of the batsman, a late one as soon as the blade is
    # down. A stroke played after that moment plays out at once, the ball short of the stumps.
    for name in ("catch", "noRun", "preRun", "six", "four", "three", "two", "one"):
        middle = shown[name]
        meets = min(blade_meets(middle), passing(BLADE_DOWN[1]))
        e[name + "HitTime"] = ms(meets - STRIKE_LAG)
    return e


def make_bowling():
    return {"Ball Types": {name: [delivery(x, y, arrives, level) for x, y in pitches]
                           for level, (name, arrives, pitches) in enumerate(DIFFICULTIES)}}


# The bowling dial: needle offset bands [from, to) in points and the shot time each one gives,
# with the outcome it is meant to give.
def mid(a, b):
    return lambda e: (e[a] + e[b]) / 2


DIAL_BANDS = [
    (0, 35, mid("sixTime1", "sixTime2"), "six"),
    (35, 39, mid("catchTime1", "catchTime2"), "caught"),
    (39, 86, mid("noRunTime1", "noRunTime2"), "dot"),
    (86, 91, lambda e: e["catchTime1"] / 2, "bowled"),
    (91, 156, mid("twoTime1", "twoTime2"), "three"),
    (156, 162, mid("catchTime1", "catchTime2"), "caught"),
    (162, 245, mid("threeTime1", "threeTime2"), "four"),
    (245, 253, mid("oneTime2", "ballTimeFull"), "bowled"),
    (253, 341, mid("fourTime1", "fourTime2"), "six"),
    (341, 372, lambda e: 0.0, "bowled"),
    (372, 467, mid("sixTime1", "sixTime2"), "six"),
    (467, 498, mid("catchTime1", "catchTime2"), "caught"),
    (498, 586, mid("fourTime1", "fourTime2"), "six"),
    (586, 596, lambda e: 0.0, "bowled"),
    (596, 676, mid("threeTime1", "threeTime2"), "four"),
    (676, 685, lambda e: e["catchTime1"] / 2, "bowled"),
    (685, 747, mid("twoTime1", "twoTime2"), "three"),
    (747, 753, mid("catchTime1", "catchTime2"), "caught"),
    (753, 801, mid("preRunTime1", "preRunTime2"), "one"),
    (801, 806, lambda e: e["catchTime1"] / 2, "bowled"),
    (806, 840, mid("fourTime1", "fourTime2"), "six"),
]

# How a shot time is judged: the first row that holds decides.
SHOT_ORDER = [("noRun", "dot"), ("preRun", "one"), ("six", "six"), ("four", "four"),
              ("three", "three"), ("two", "two"), ("one", "one")]


def judge(e, t):
    if t <= e["catchTime1"]:
        return "bowled"
    if e["catchTime1"] < t <= e["catchTime2"]:
        return "caught"
    for name, outcome in SHOT_ORDER:
        if e[name + "Time1"] < t <= e[name + "Time2"]:
            return outcome
    if e["oneTime1"] < t < e["ballTimeFull"]:
        return "bowled"
    return None  # no window holds: a stroke here would be missed


WINDOW_NAMES = ["catch", "noRun", "preRun", "six", "four", "three", "two", "one"]
SCORING = ["six", "four", "three", "two", "preRun"]
SCAN_STEP = 0.0001


def reach(e):
    """How long each outcome can be reached by a stroke (the touch counts up to "oneTime1"),
    scanned every 0.1 ms; every moment up to the ball's arrival must fall in a window."""
    seconds = {}
    for i in range(1, int(e["ballTimeFull"] / SCAN_STEP)):
        outcome = judge(e, i * SCAN_STEP)
        assert outcome is not None, "no window holds %.4f s" % (i * SCAN_STEP)
        if i * SCAN_STEP <= e["oneTime1"]:
            seconds[outcome] = seconds.get(outcome, 0.0) + SCAN_STEP
    return seconds


def check_delivery(e):
    full = e["ballTimeFull"]
    assert all(e[n + "Time1"] < e[n + "Time2"] for n in WINDOW_NAMES)
    assert e["catchTime1"] > 0 and e["oneTime1"] < e["oneTime2"] < full
    # A late stroke must still be played out before the ball is at the stumps (one frame at least).
    assert full - e["oneTime2"] >= FRAME
    for n in WINDOW_NAMES:
        # The ball has pitched when it leaves the bat, and is struck before it is at the stumps.
        assert e["halfBallTime"] < e[n + "HitTime"] + STRIKE_LAG and e[n + "HitTime"] < full
    for lo, hi, shot_time, outcome in DIAL_BANDS:
        assert judge(e, shot_time(e)) == outcome, (lo, outcome)
    (p0, p1) = e["Position"]
    assert math.isclose(p1["x"] * SCREEN_W, STUMPS[0]) and math.isclose(p1["y"] * SCREEN_H, STUMPS[1])
    assert STUMPS[0] < p0["x"] * SCREEN_W < BALL_START[0]
    assert p0["y"] * SCREEN_H < min(STUMPS[1], BALL_START[1])  # the ball pitches, then rises


def check_bowling(bowling):
    types = bowling["Ball Types"]
    assert list(types) == ["Easy", "Medium", "Difficult"]
    for entries in types.values():
        assert len(entries) >= 3
        for e in entries:
            check_delivery(e)
    # Harder deliveries are quicker and leave a batsman narrower scoring windows.
    order = [types[k] for k in ("Easy", "Medium", "Difficult")]
    reached = [[reach(e) for e in entries] for entries in order]
    outcome_of = {"six": "six", "four": "four", "three": "three", "two": "two", "preRun": "one"}
    for i, (easier, harder) in enumerate(zip(order, order[1:])):
        assert max(e["ballTimeFull"] for e in harder) < min(e["ballTimeFull"] for e in easier)
        for n in SCORING:
            widest_harder = max(r.get(outcome_of[n], 0) for r in reached[i + 1])
            assert widest_harder < min(r.get(outcome_of[n], 0) for r in reached[i]), n


# ---------------------------------------------------------------------------------------------

def write(directory, name, root):
    data = plistlib.dumps(root, fmt=plistlib.FMT_XML, sort_keys=True)
    path = os.path.join(directory, name)
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources")
    os.makedirs(out, exist_ok=True)

    check_teams()
    fixtures = make_fixtures()
    schedule = make_schedule(fixtures)
    match_list = make_match_list(fixtures)
    check_schedule(fixtures, schedule, match_list)
    bowling = make_bowling()
    check_bowling(bowling)

    write(out, "TeamNames.plist", make_team_names())
    write(out, "Team.plist", make_team_document())
    write(out, "TeamName.plist", [f.name for f in FRANCHISES])
    write(out, "Schedule.plist", schedule)
    write(out, "MatchList.plist", match_list)
    write(out, "Bowling.plist", bowling)


if __name__ == "__main__":
    main()
