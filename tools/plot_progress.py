#!/usr/bin/python3
"""Draws the progress chart of a simulated run.

    tools/plot_progress.py DIR

Reads DIR/timeline.csv and DIR/events.csv, as `grovewarden simulate` writes them, and writes
DIR/progress.png (1200x700): souls and income over time on a scale of powers of ten, the stage
on its own axis, a vertical line at each reseed and a tick along the time axis at each purchase.

The same input gives the same PNG bytes: the file carries no software tag or time stamp, and
the hash salt, the size and the resolution are fixed. The file is written beside its final
name and then moved over it, so a reader never sees half a picture.

A missing or malformed input is reported on stderr as FILE:LINE: what is wrong, and the exit
status is 1. The interpreter is the system's because matplotlib comes from the Debian package
python3-matplotlib (tools/install-deps.sh), which a python3 of one's own does not see.
"""

import csv
import decimal
import math
import os
import re
import sys

TIMELINE_COLUMNS = ("minute", "souls", "ingots", "seeds", "stage", "highestStage",
                    "soulsPerSecond", "purchases", "reseeds", "tutorialStep")
COUNT_COLUMNS = ("purchases", "reseeds", "tutorialStep")
EVENT_COLUMNS = ("second", "event", "detail")
EVENT_KINDS = ("purchase", "unlock", "reseed", "achievement", "tutorialStep", "equip", "ingot",
               "rewardBreak", "shopRefresh", "session", "offline", "first")
WIDTH_PX, HEIGHT_PX, DPI = 1200, 700, 100
# Past this many minutes the time axis reads in hours.
HOURS_FROM_MINUTES = 180
# A run longer than three days is drawn in days.
DAYS_FROM_MINUTES = 3 * 1440
# The stage axis turns logarithmic once the highest stage reaches this.
LOG_STAGES_FROM = 1000

DECIMAL = re.compile(r"[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?")
COUNT = re.compile(r"\d+")


class InputError(Exception):
    """A problem with an input file, already worded as FILE:LINE: what."""


def log10_of(text):
    """The base-10 logarithm of a decimal text; NaN, drawn as a gap, for zero or less.

    Amounts in a run can pass the range of a double (1e308), so the text is read as a Decimal,
    whose exponent has no such bound, and only its logarithm becomes a float.
    """
    amount = decimal.Decimal(text)
    return float(amount.log10()) if amount > 0 else math.nan


def read_rows(path, columns):
    """Yields (line number, {column: text}) for each data row of a CSV file with those columns.

    Extra columns are allowed and ignored, so the writer may add some without breaking the chart.
    """
    try:
        handle = open(path, newline="", encoding="utf-8")
    except OSError as error:
        raise InputError(f"{path}: cannot be read: {error.strerror}") from None
    with handle:
        reader = csv.reader(handle)
        try:
            header = next(reader, None)
            if header is None:
                raise InputError(f"{path}:1: the file is empty; expected the header "
                                 f"{','.join(columns)}")
            missing = [c for c in columns if c not in header]
            if missing:
                raise InputError(f"{path}:1: the header lacks {', '.join(missing)}")
            for fields in reader:
                if not fields:
                    continue
                if len(fields) != len(header):
                    raise InputError(f"{path}:{reader.line_num}: {len(fields)} fields, "
                                     f"the header has {len(header)}")
                yield reader.line_num, dict(zip(header, fields))
        except csv.Error as error:
            raise InputError(f"{path}:{reader.line_num}: {error}") from None
        except UnicodeDecodeError:
            raise InputError(f"{path}:{reader.line_num + 1}: not UTF-8 text") from None


def field(path, line, row, column, pattern, what):
    text = row[column].strip()
    if not pattern.fullmatch(text):
        raise InputError(f"{path}:{line}: {column} is '{row[column]}', not {what}")
    return text


def read_timeline(path):
    """The timeline as a dict of lists: minute and stages as floats, amounts as log10 (NaN for 0)."""
    series = {"minute": [], "stage": [], "highestStage": [], "souls": [], "soulsPerSecond": []}
    previous_minute = None
    for line, row in read_rows(path, TIMELINE_COLUMNS):
        for column in COUNT_COLUMNS:
            field(path, line, row, column, COUNT, "a whole number of 0 or more")
        values = {c: field(path, line, row, c, DECIMAL, "a number")
                  for c in TIMELINE_COLUMNS if c not in COUNT_COLUMNS}
        minute = float(values["minute"])
        if previous_minute is not None and minute <= previous_minute:
            raise InputError(f"{path}:{line}: minute {values['minute']} does not follow "
                             f"minute {previous_minute:g}")
        previous_minute = minute
        series["minute"].append(minute)
        for column in ("stage", "highestStage"):
            series[column].append(float(values[column]))
        for column in ("souls", "soulsPerSecond"):
            series[column].append(log10_of(values[column]))
    if not series["minute"]:
        raise InputError(f"{path}:2: no rows after the header, nothing to draw")
    return series


def read_events(path):
    """The seconds of each reseed and of each purchase, in file order."""
    seconds = {"reseed": [], "purchase": []}
    for line, row in read_rows(path, EVENT_COLUMNS):
        text = field(path, line, row, "second", DECIMAL, "a number")
        if row["event"] not in EVENT_KINDS:
            raise InputError(f"{path}:{line}: unknown event '{row['event']}'; expected one of "
                             f"{', '.join(EVENT_KINDS)}")
        if row["event"] in seconds:
            seconds[row["event"]].append(float(text))
    return seconds


def powers_of_ten(value, _position):
    return f"$10^{{{value:g}}}$"


def draw(timeline, events, title, out_path):
    # Imported here so that a bad input is reported even where matplotlib is missing.
    import matplotlib
    matplotlib.use("Agg")
    matplotlib.rcParams["svg.hashsalt"] = "grovewarden"
    from matplotlib.backends.backend_agg import FigureCanvasAgg
    from matplotlib.figure import Figure
    from matplotlib.ticker import FuncFormatter, MaxNLocator

    in_days = timeline["minute"][-1] > DAYS_FROM_MINUTES
    in_hours = not in_days and timeline["minute"][-1] > HOURS_FROM_MINUTES
    scale = 1.0 / 1440.0 if in_days else 1.0 / 60.0 if in_hours else 1.0
    x = [minute * scale for minute in timeline["minute"]]
    reseeds = [second / 60.0 * scale for second in events["reseed"]]
    purchases = [second / 60.0 * scale for second in events["purchase"]]

    figure = Figure(figsize=(WIDTH_PX / DPI, HEIGHT_PX / DPI), dpi=DPI)
    FigureCanvasAgg(figure)
    amounts = figure.add_subplot()
    stages = amounts.twinx()

    lines = amounts.plot(x, timeline["souls"], color="tab:purple", label="souls")
    lines += amounts.plot(x, timeline["soulsPerSecond"], color="tab:green",
                          label="income (souls per second)")
    lines += stages.plot(x, timeline["stage"], color="tab:orange", label="stage")
    lines += stages.plot(x, timeline["highestStage"], color="tab:orange", linestyle=":",
                         label="highest stage")

    for index, at in enumerate(reseeds):
        line = amounts.axvline(at, color="tab:red", linewidth=1, alpha=0.7)
        if index == 0:
            line.set_label("reseed")
            lines.append(line)
    if purchases:
        # Placed in axes height so that the ticks sit on the time axis whatever the scale.
        lines += amounts.plot(purchases, [0.015] * len(purchases), linestyle="none", marker="|",
                              markersize=6, markeredgewidth=0.8, color="tab:blue", alpha=0.5,
                              transform=amounts.get_xaxis_transform(), label="purchase")

    amounts.set_title(title)
    amounts.set_xlabel("game time (days)" if in_days else
                       "game time (hours)" if in_hours else "game time (minutes)")
    amounts.set_ylabel("souls, souls per second")
    # Amounts are drawn as their logarithms and labelled as powers of ten: a log scale that
    # keeps working past the largest double.
    amounts.yaxis.set_major_locator(MaxNLocator(integer=True))
    amounts.yaxis.set_major_formatter(FuncFormatter(powers_of_ten))
    amounts.set_xlim(0.0, max(x[-1], 1e-9))
    amounts.grid(True, alpha=0.3)
    stages.set_ylabel("stage")
    if max(timeline["highestStage"]) >= LOG_STAGES_FROM:
        # Past the first thousand stages a day's growth is a few per cent: a log scale shows
        # it as plainly as the first hour's climb.
        stages.set_yscale("log")
        stages.set_ylim(bottom=1)
    else:
        stages.set_ylim(bottom=0)
        stages.yaxis.set_major_locator(MaxNLocator(integer=True))
    amounts.legend(lines, [line.get_label() for line in lines], loc="best", fontsize=9)
    figure.tight_layout()

    temporary = out_path + ".tmp"
    figure.savefig(temporary, format="png", dpi=DPI, metadata={"Software": None})
    os.replace(temporary, out_path)


def title_of(timeline, events):
    # The folder's name stays out: one seed draws the same picture anywhere.
    minutes = timeline["minute"][-1]
    span = f"{minutes / 60.0:.1f} h" if minutes > HOURS_FROM_MINUTES else f"{minutes:g} min"
    reseeds, purchases = len(events["reseed"]), len(events["purchase"])
    return (f"Simulated run: {span}, highest stage {max(timeline['highestStage']):g}, "
            f"{reseeds} reseed{'' if reseeds == 1 else 's'}, "
            f"{purchases} purchase{'' if purchases == 1 else 's'}")


def main(argv):
    if len(argv) != 2 or argv[1].startswith("-"):
        print("usage: plot_progress.py DIR  (reads DIR/timeline.csv and DIR/events.csv, "
              "writes DIR/progress.png)", file=sys.stderr)
        return 1
    directory = argv[1]
    try:
        timeline = read_timeline(os.path.join(directory, "timeline.csv"))
        events = read_events(os.path.join(directory, "events.csv"))
    except InputError as error:
        print(f"plot_progress: {error}", file=sys.stderr)
        return 1
    try:
        draw(timeline, events, title_of(timeline, events),
             os.path.join(directory, "progress.png"))
    except ImportError:
        print("plot_progress: matplotlib is missing; tools/install-deps.sh installs it "
              "(Debian package python3-matplotlib, for /usr/bin/python3)", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"plot_progress: {error.filename}: cannot be written: {error.strerror}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
