#!/usr/bin/python3
"""Plays real quick matches with the built-in player (crease --headless --autoplay quick) over
many seeds at each skill and prints what the player's batting and bowling innings gave, and how
often the player won by the strength the match was played at, as the Markdown tables of
resources/README.md.

Usage: tools/quick_match_figures.py CREASE [SEEDS] [SKILL ...]
       (default 200 seeds, skills 0.1 0.2 0.3 0.5 0.7 0.9 1.0)
"""
import concurrent.futures
import os
import plistlib
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RESULTS = {"bowled": "bowled", "caught": "caught", "dot ball": 0, "1 run": 1, "2 runs": 2, "3 runs": 3,
           "four": 4, "six": 6}
BALL = re.compile(r"^(1st|2nd) innings \d+\.\d: (.+?)( \(you\))? batting, (.+) -> \d+/\d+ \((\w+) ball\)$")
KINDS = ["Easy", "Medium", "Difficult"]
RESULT = re.compile(r"^result: (.+?) won;|^result: a tie")


def teams():
    with open(os.path.join(HERE, "..", "resources", "Team.plist"), "rb") as f:
        return plistlib.load(f)


def play(crease, seed, skill):
    with tempfile.TemporaryDirectory(prefix="crease-figures-") as folder:
        out = subprocess.run([crease, "--headless", "--autoplay", "quick", "--seed", str(seed),
                              "--skill", str(skill), "--data-dir", folder],
                             capture_output=True, text=True, timeout=600).stdout
    balls = {"1st": [], "2nd": []}
    by_kind = {kind: [] for kind in KINDS}  # the player's strokes
    opponent, you_first, winner = None, None, None
    for line in out.splitlines():
        if m := BALL.match(line):
            which, side, you, result, kind = m.groups()
            if you:
                by_kind[kind].append(RESULTS[result])
            if which == "1st":
                you_first = bool(you)
            if not you:
                opponent = side
            balls[which].append(RESULTS[result])
        elif m := RESULT.match(line):
            winner = m.group(1) if m.group(1) else "tie"
    you, them = ("1st", "2nd") if you_first else ("2nd", "1st")
    return {"you": balls[you], "them": balls[them], "you_first": you_first, "opponent": opponent,
            "by_kind": by_kind,
            "won": winner is not None and winner != "tie" and winner != opponent}


def tally(matches, side):
    """Runs, wickets and all-outs of the full innings (the side batting first: a chase stops once
    won); the shares of every ball the side faced."""
    balls = [b for m in matches for b in m[side]]
    n = max(1, len(balls))
    share = lambda *kinds: 100.0 * sum(balls.count(k) for k in kinds) / n
    innings_list = [m[side] for m in matches if m["you_first"] == (side == "you")]
    out = lambda innings: innings.count("caught") + innings.count("bowled")
    runs = [sum(b for b in innings if isinstance(b, int)) for innings in innings_list]
    wickets = [out(innings) for innings in innings_list]
    all_out = [len(innings) for innings in innings_list if out(innings) == 10]
    return {
        "caught": share("caught"), "bowled": share("bowled"),
        "runs": statistics.mean(runs), "wickets": statistics.mean(wickets),
        "fours": statistics.mean(i.count(4) for i in innings_list),
        "sixes": statistics.mean(i.count(6) for i in innings_list),
        "innings": len(innings_list),
        "dots": share(0), "ones": share(1), "twos": share(2), "threes": share(3),
        "boundaries": share(4, 6), "all_out": 100.0 * len(all_out) / max(1, len(innings_list)),
        "to_all_out": statistics.median(all_out) if all_out else None,
    }


def rating_band(level):
    return "50 or less" if level <= 50 else ("51-69" if level <= 69 else "70 or more")


def main():
    crease = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    skills = [float(s) for s in sys.argv[3:]] or [0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 1.0]
    strengths = teams()
    rows = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() // 2 or 1) as pool:
        for skill in skills:
            matches = list(pool.map(lambda seed: play(crease, seed, skill), range(1, seeds + 1)))
            bat = tally(matches, "you")
            bowl = tally(matches, "them")
            wins = {}
            for m in matches:
                team = strengths[m["opponent"]]
                level = team["BowlingPower"] if m["you_first"] else team["BattingPower"]
                wins.setdefault(rating_band(level), []).append(m["won"])
                wins.setdefault("all", []).append(m["won"])
            per_ball = []
            for kind in KINDS:
                strokes = [b for m in matches for b in m["by_kind"][kind]]
                per_ball.append(sum(b for b in strokes if isinstance(b, int)) / max(1, len(strokes)))
            rows.append((skill, bat, bowl, wins, per_ball))

    print(f"{seeds} quick matches per skill (seeds 1-{seeds}). Runs, wickets, 4s, 6s and all out are per "
          "full innings (the side batting first; a chase stops once won), the shares of balls over "
          "both innings.\n")
    print("| skill | half | runs | wickets | 4s | 6s | dots | singles | twos | threes | 4s and 6s | caught | bowled | all out | balls to all out |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for skill, bat, bowl, _, _ in rows:
        for half, t in (("batting", bat), ("bowling", bowl)):
            to_all_out = "-" if t["to_all_out"] is None else f"{t['to_all_out']:.0f}"
            print(f"| {skill:.1f} | {half} | {t['runs']:.1f} | {t['wickets']:.1f} | {t['fours']:.1f} | "
                  f"{t['sixes']:.1f} | {t['dots']:.1f}% | {t['ones']:.1f}% | {t['twos']:.1f}% | "
                  f"{t['threes']:.1f}% | {t['boundaries']:.1f}% | {t['caught']:.1f}% | {t['bowled']:.1f}% | "
                  f"{t['all_out']:.0f}% | {to_all_out} |")
    print("\n| skill | won vs 50 or less | 51-69 | 70 or more | all | batting runs a ball, Easy / Medium / Difficult |")
    print("|---|---|---|---|---|---|")
    for skill, _, _, wins, per_ball in rows:
        cell = lambda k: (f"{100.0 * sum(wins[k]) / len(wins[k]):.0f}% ({len(wins[k])})" if k in wins else "-")
        print(f"| {skill:.1f} | {cell('50 or less')} | {cell('51-69')} | {cell('70 or more')} | {cell('all')} | "
              + " / ".join(f"{r:.2f}" for r in per_ball) + " |")


if __name__ == "__main__":
    main()
