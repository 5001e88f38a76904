#!/usr/bin/env python3
"""Measures the pacing goals from the files `grovewarden simulate` writes.

    tools/pacing.py ROOT [--seeds 1 2 3]

ROOT holds one folder per run, named PROFILE-sSEED (tools/pacing.sh makes
them): engaged (engaged, reward breaks, balanced, the month), casual,
noads (engaged without reward breaks, a week), rituals and gear (engaged,
one day, the other two strategies). Each goal is measured for every seed
found and printed as one row of a table: the figure of each seed, and
whether seed 1 meets it. Standard library only.
"""

import argparse
import csv
import json
import os
import re
import sys

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def load_json(*parts):
    with open(os.path.join(CONTENT, *parts), encoding="utf-8") as f:
        return json.load(f)


RITUALS = [r["ritualName"] for r in load_json("rituals", "rituals.json")["rituals"]]
RELICS = [r["UID"] for r in load_json("items", "relics.json")["relics"]]
TIERS = sorted(
    {e["tier"] for e in load_json("items", "equipment.json")["equipment"]} - {"DEFAULT"})
TIER_VALUE = {"TIER_ONE": "1", "TIER_TWO": "2", "TIER_THREE": "3", "TIER_FOUR": "4",
              "TIER_FIVE": "5"}
GOALS = load_json("achievements", "achievements.json")["achievements"]
TREE_PICTURES = 10
SINGLE_LEVEL = re.compile(r"^(%s) level \d+$" % "|".join(re.escape(r) for r in RITUALS))


class Run:
    """One simulated run: its minute rows, its events and its summary."""

    def __init__(self, folder):
        self.folder = folder
        with open(os.path.join(folder, "timeline.csv"), encoding="utf-8") as f:
            self.rows = list(csv.DictReader(f))
        with open(os.path.join(folder, "events.csv"), encoding="utf-8") as f:
            self.events = [(float(e["second"]), e["event"], e["detail"])
                           for e in csv.DictReader(f)]
        with open(os.path.join(folder, "summary.json"), encoding="utf-8") as f:
            self.summary = json.load(f)
        # The sessions: spans of the clock with the game open.
        self.sessions = []
        start = None
        for second, event, detail in self.events:
            if event == "session" and detail == "start":
                start = second
            elif event == "session" and detail == "end" and start is not None:
                self.sessions.append((start, second))
                start = None
        if start is not None:
            self.sessions.append((start, self.summary["simulatedSeconds"]))
        if not self.sessions:
            self.sessions = [(0.0, self.summary["simulatedSeconds"])]

    def play(self, second):
        """Seconds of play up to `second` of the clock."""
        total = 0.0
        for start, end in self.sessions:
            if second <= start:
                break
            total += min(second, end) - start
        return total

    def highest_at(self, minute):
        """The best stage ever at the end of `minute` of the clock (or the last row)."""
        index = min(int(minute), len(self.rows)) - 1
        return int(self.rows[index]["highestStage"]) if index >= 0 else 0


def find(root, profile, seed):
    folder = os.path.join(root, "%s-s%d" % (profile, seed))
    return Run(folder) if os.path.exists(os.path.join(folder, "summary.json")) else None


def gaps(times, start, end):
    """The longest gap between `start`, the times within, and `end`."""
    points = [start] + [t for t in times if start <= t <= end] + [end]
    return max(b - a for a, b in zip(points, points[1:]))


# Each measure returns (text, met) for one seed's runs, or None without them.

def tutorial_reseed(runs):
    run = runs.get("engaged")
    if run is None:
        return None
    first = run.summary.get("firstReseedSecond")
    if first is None:
        return "no reseed", False
    flat = longest = 0
    previous = None
    for row in run.rows:
        if int(row["minute"]) * 60 >= first:
            break
        stage = int(row["highestStage"])
        flat = flat + 1 if stage == previous else 0
        longest = max(longest, flat)
        previous = stage
    minutes = first / 60
    return ("%.1f min, flat %d min" % (minutes, longest), 8 <= minutes <= 15 and longest <= 2)


def significant_purchases(runs):
    run = runs.get("engaged")
    if run is None:
        return None
    over = run.summary.get("tutorialOverSecond")
    if over is None:
        return "tutorial not over", False
    times = [run.play(s) for s, event, detail in run.events
             if event in ("purchase", "unlock") and not SINGLE_LEVEL.match(detail)]
    longest = gaps(times, run.play(over), 7200)
    singles = sum(1 for _, event, detail in run.events
                  if event == "purchase" and SINGLE_LEVEL.match(detail))
    bought = sum(1 for _, event, _ in run.events if event in ("purchase", "unlock"))
    return ("longest %.1f min (%d%% single levels)" % (longest / 60, 100 * singles / max(1, bought)),
            longest <= 300)


def reseeds_pay(runs):
    run = runs.get("engaged")
    if run is None:
        return None
    reseeds = [s for s, event, _ in run.events if event == "reseed"]
    bounds = [0.0] + reseeds + [run.summary["simulatedSeconds"]]
    best, took = [], []
    for start, end in zip(bounds, bounds[1:]):
        stages = [(int(r["minute"]) * 60, int(r["stage"])) for r in run.rows
                  if start <= int(r["minute"]) * 60 < end]
        best.append(max((s for _, s in stages), default=0))
        took.append((stages, run.play(start), run.play(end)))
    paid = 0
    checked = min(10, len(bounds) - 2)
    misses = []
    for k in range(1, checked + 1):
        before, now = best[k - 1], best[k]
        stages, start, _ = took[k]
        length = took[k - 1][2] - took[k - 1][1]
        reach = next((run.play(m) - start for m, s in stages if s >= before), None)
        finished = k < len(best) - 1
        if now >= 1.1 * before or (reach is not None and reach <= 0.8 * length):
            paid += 1
        elif finished:
            misses.append(k)
    text = "%d of %d pay" % (paid, checked)
    if misses:
        text += " (not: %s)" % ",".join(map(str, misses))
    return text, checked >= 10 and paid >= 10


def daily_growth(run, least):
    # The clock starts as the player first opens the game: a month's last
    # day ends as its last session does, a little short of a full day.
    days = round(len(run.rows) / 1440)
    grew = 0
    worst = None
    for day in range(2, days + 1):
        before, after = run.highest_at((day - 1) * 1440), run.highest_at(day * 1440)
        growth = after / before - 1 if before else 1
        worst = growth if worst is None else min(worst, growth)
        if growth >= least and after > before:
            grew += 1
    return days, grew, worst


def engaged_month(runs):
    run = runs.get("engaged")
    if run is None:
        return None
    days, grew, worst = daily_growth(run, 0.02)
    at14 = run.highest_at(14 * 1440)
    final = run.highest_at(len(run.rows))
    met = days >= 30 and grew == days - 1 and at14 > 5000
    return ("%d/%d days +2%% (worst %+.1f%%), day 14: %d, end: %d"
            % (grew, max(0, days - 1), 100 * (worst or 0), at14, final), met)


def casual_month(runs):
    run = runs.get("casual")
    if run is None:
        return None
    days, grew, worst = daily_growth(run, 0.0)
    return ("%d/%d days rise, end: %d" % (grew, max(0, days - 1), run.highest_at(len(run.rows))),
            days >= 30 and grew == days - 1)


def something_new(runs):
    run = runs.get("engaged")
    if run is None:
        return None
    times = [run.play(s) for s, event, _ in run.events if event == "first"]
    horizon = run.play(3 * 86400)
    longest = gaps(times, 0.0, horizon)
    return "longest %.0f min without" % (longest / 60), longest <= 1800


def all_met(runs):
    run = runs.get("engaged")
    if run is None:
        return None
    met = {}
    for second, event, detail in run.events:
        if event == "first" and second <= 30 * 86400:
            kind, _, what = detail.partition(" ")
            met.setdefault(kind, set()).add(what)
    rituals = len(met.get("ritual", set()) & set(RITUALS))
    relics = len(met.get("relic", set()) & set(RELICS))
    tiers = len(met.get("tier", set()) & {TIER_VALUE[t] for t in TIERS})
    trees = len(met.get("tree", set()))
    ids = {g["ID"] for g in GOALS}
    done = sum(1 for g in GOALS if g["ID"] in met.get("achievement", set()))
    share = done / len(GOALS)
    text = ("rituals %d/%d, relics %d/%d, tiers %d/%d, trees %d/%d, goals %d%%"
            % (rituals, len(RITUALS), relics, len(RELICS), tiers, len(TIERS), trees,
               TREE_PICTURES, 100 * share))
    del ids
    return text, (rituals == len(RITUALS) and relics == len(RELICS) and tiers == len(TIERS)
                  and trees == TREE_PICTURES and share >= 0.9)


def choices(runs):
    balanced, rituals, gear = runs.get("engaged"), runs.get("rituals"), runs.get("gear")
    if None in (balanced, rituals, gear):
        return None
    b, r, g = (x.highest_at(1440) for x in (balanced, rituals, gear))
    apart = abs(r - g) / max(1, min(r, g))
    return ("balanced %d, rituals %d, gear %d (apart %.0f%%)" % (b, r, g, 100 * apart),
            apart >= 0.15 and b > r and b > g)


def breaks_optional(runs):
    ads, noads = runs.get("engaged"), runs.get("noads")
    if None in (ads, noads):
        return None
    minute = min(7 * 1440, len(noads.rows), len(ads.rows))
    a, n = ads.highest_at(minute), noads.highest_at(minute)
    return "%d without, %d with (%.0f%%)" % (n, a, 100 * n / max(1, a)), n >= 0.7 * a


def speed(runs):
    run = runs.get("engaged")
    if run is None:
        return None
    days = run.summary["simulatedSeconds"] / 86400
    wall = run.summary["wallSeconds"]
    month = wall * 30 / max(days, 1e-9)
    return "%.0f s for %.1f days (%.0f s a month)" % (wall, days, month), month <= 300


MEASURES = [
    ("tutorial's reseed 8-15 min, stage never flat > 2 min before", tutorial_reseed),
    ("a significant purchase every 5 min, first 2 h", significant_purchases),
    ("each of the first ten reseeds pays", reseeds_pay),
    ("engaged: +2 % a day for 30 days, 5000 by day 14", engaged_month),
    ("casual: rises every day for 30 days", casual_month),
    ("something new every 30 min of play, first 3 days", something_new),
    ("everything met within 30 days, 90 % of goals", all_met),
    ("choices matter at 24 h", choices),
    ("a week without breaks >= 70 % of one with", breaks_optional),
    ("30 days in under 5 min of wall time", speed),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    args = parser.parse_args()
    profiles = ["engaged", "casual", "noads", "rituals", "gear"]
    per_seed = {s: {p: find(args.root, p, s) for p in profiles} for s in args.seeds}
    per_seed = {s: {p: r for p, r in runs.items() if r is not None}
                for s, runs in per_seed.items()}
    print("| goal | " + " | ".join("seed %d" % s for s in args.seeds) + " | seed 1 |")
    print("|---" * (len(args.seeds) + 2) + "|")
    for name, measure in MEASURES:
        cells, first = [], "-"
        for seed in args.seeds:
            result = measure(per_seed[seed])
            if result is None:
                cells.append("-")
                continue
            text, met = result
            cells.append(text)
            if seed == 1:
                first = "met" if met else "MISSED"
        print("| %s | %s | %s |" % (name, " | ".join(cells), first))
    return 0


if __name__ == "__main__":
    sys.exit(main())
