#!/usr/bin/env python3
"""Synthesises the two sounds of the rituals panel and writes them as WAV files under
content/audio/.

    python3 tools/make_ritual_sounds.py            both
    python3 tools/make_ritual_sounds.py NAME...    some, by name ("ritual_unlock")
    python3 tools/make_ritual_sounds.py --list     the registered names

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
from make_sounds import RATE, TAU, add_at, finish, modes, smoothstep, svf, white  # noqa: E402

SOUNDS = {}


def sound(name):
    def deco(fn):
        SOUNDS[name] = fn
        return fn
    return deco


def wood_chime(freq, seconds, decay):
    """A struck wooden bar: its partials sit near 1 : 3.9 : 9.2, which is what makes it sound
    hollow and soft beside a metal bell."""
    return modes(seconds, [(freq, 1.0, decay), (freq * 3.93, 0.22, decay * 2.6),
                           (freq * 9.16, 0.06, decay * 5.0)], 0.003)


@sound("ritual_upgrade")
def make_ritual_upgrade(_rng):
    """Two soft wooden chimes a fourth apart, the second ringing a little longer: a rite
    deepened, quieter than a level of gear, since it is bought often."""
    length = 0.36
    n = int(length * RATE)
    out = [0.0] * n
    for offset, freq, level, decay in ((0.0, 587.33, 0.8, 14.0), (0.07, 783.99, 1.0, 10.0)):
        add_at(out, int(offset * RATE), wood_chime(freq, length - offset, decay), level)
    return finish(out, 0.45, fade_out=0.04)


@sound("ritual_unlock")
def make_ritual_unlock(rng):
    """A low, soft gong under a breath of air that swells and settles, and a high chime as the
    breath opens: a new rite waking. Gong modes are inharmonic (1 : 1.47 : 2.09 : 2.76), each
    a touch detuned against itself so it beats slowly."""
    length = 0.95
    n = int(length * RATE)
    out = [0.0] * n
    base = 146.83
    gong = modes(length, [(base, 1.0, 3.2), (base * 1.003, 0.6, 3.4), (base * 1.47, 0.45, 4.5),
                          (base * 2.09, 0.3, 6.0), (base * 2.76, 0.18, 8.0)], 0.006)
    add_at(out, 0, gong, 0.9)
    # Air through a band-pass that rises as the breath swells, loudest at a third of the clip.
    centre = lambda i: 500.0 + 1400.0 * smoothstep(i / n)  # noqa: E731
    air = svf(svf(white(n, rng), centre, 1.6, "band"), centre, 1.6, "band")
    for i, v in enumerate(air):
        t = i / RATE
        env = smoothstep(t / 0.3) * math.exp(-max(0.0, t - 0.3) * 4.0)
        out[i] += v * env * 0.35
    for offset, freq, level in ((0.26, 1174.66, 0.35), (0.33, 1567.98, 0.25)):
        start = int(offset * RATE)
        tone = modes(length - offset, [(freq, 1.0, 6.0), (freq * 2.0, 0.2, 14.0)], 0.004)
        add_at(out, start, tone, level)
    # The gong's swell would start with a knock; ease it in over a few milliseconds.
    return finish(out, 0.5, fade_in=0.006, fade_out=0.08)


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
