#!/usr/bin/env python3
"""Synthesises the tutorial's sound and writes it as a WAV file under content/audio/.

    python3 tools/make_tutorial_sounds.py            all (one, for now)
    python3 tools/make_tutorial_sounds.py NAME...    some, by name ("gravestone_knell")
    python3 tools/make_tutorial_sounds.py --list     the registered names

It builds on the voices and effect helpers of tools/make_sounds.py, so the guarantees are the
same: standard library only, mono 22050 Hz 16-bit, one random generator per sound seeded from
its name, byte-identical files on a rerun, eased ends and a modest peak.
"""

import math
import os
import random
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as snd  # noqa: E402  (the shared voices and effect helpers)
from make_sounds import RATE, add_at, finish, modes, smoothstep, svf, white  # noqa: E402

SOUNDS = {}


def sound(name):
    def deco(fn):
        SOUNDS[name] = fn
        return fn
    return deco


@sound("gravestone_knell")
def make_gravestone_knell(rng):
    """A distant, muffled bell under stone, then a rising breath of air with a soft high
    shimmer: the soul beneath the gravestone waking and rising. Low and quiet, since it is the
    first sound a new player hears after the music."""
    length = 1.4
    n = int(length * RATE)
    out = [0.0] * n
    base = 110.0
    knell = modes(length, [(base, 1.0, 2.4), (base * 1.002, 0.5, 2.6), (base * 2.41, 0.35, 4.0),
                           (base * 3.17, 0.18, 6.0)], 0.01)
    add_at(out, 0, svf(knell, lambda i: 900.0, 0.7, "low"), 0.9)
    centre = lambda i: 400.0 + 2200.0 * smoothstep(i / n)  # noqa: E731
    air = svf(white(n, rng), centre, 2.2, "band")
    for i, v in enumerate(air):
        t = i / RATE
        env = smoothstep(max(0.0, t - 0.15) / 0.5) * math.exp(-max(0.0, t - 0.7) * 3.5)
        out[i] += v * env * 0.3
    start = int(0.55 * RATE)
    shimmer = modes(length - 0.55, [(1318.51, 1.0, 5.0), (1975.53, 0.5, 7.0)], 0.03)
    add_at(out, start, shimmer, 0.18)
    return finish(out, 0.45, fade_in=0.01, fade_out=0.12)


def render(name):
    rng = random.Random(zlib.crc32(name.encode("utf-8")))
    return snd.write_wav(name, SOUNDS[name](rng))


def main(argv):
    if "--list" in argv:
        for name in sorted(SOUNDS):
            print(name)
        return 0
    names = argv or sorted(SOUNDS)
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        print("unknown sound: " + ", ".join(unknown), file=sys.stderr)
        return 2
    for name in names:
        print(os.path.relpath(render(name), snd.ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
