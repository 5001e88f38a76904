#!/usr/bin/env python3
"""Synthesises every sound of Grovewarden and writes it as a WAV file under content/audio/.

    python3 tools/make_sounds.py            all sounds
    python3 tools/make_sounds.py NAME...    some, by name ("ui_click")
    python3 tools/make_sounds.py --list     the registered names

Only the standard library is used. All sounds are mono, 22050 Hz, 16-bit. Output is
deterministic: every sound gets its own random generator seeded from its name, and the WAV
writer stores no time stamps, so a rerun gives byte-identical files.

The music is built on a circular buffer: notes that ring past the end of the loop continue at
its start, and the echo is run around the loop until it settles, so the file loops without a
seam.
"""

import math
import os
import random
import struct
import sys
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AUDIO_DIR = os.path.join(ROOT, "content", "audio")
RATE = 22050
TAU = 2.0 * math.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def smoothstep(t):
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return t * t * (3.0 - 2.0 * t)


def mix_into(buf, start, samples, gain=1.0):
    """Adds samples to buf from index start, wrapping around its end (the loop)."""
    n = len(buf)
    for i, v in enumerate(samples):
        buf[(start + i) % n] += v * gain


def normalise(buf, peak):
    top = max(abs(v) for v in buf) or 1.0
    k = peak / top
    return [v * k for v in buf]


def write_wav(name, samples):
    path = os.path.join(AUDIO_DIR, name + ".wav")
    os.makedirs(AUDIO_DIR, exist_ok=True)
    frames = bytearray()
    for v in samples:
        v = -1.0 if v < -1.0 else 1.0 if v > 1.0 else v
        frames += struct.pack("<h", int(round(v * 32767.0)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return path


# ---------------------------------------------------------------------------------------------
# Voices.

def pad_voice(freq, attack, hold, release, level):
    """A soft pad note: two slightly detuned sines and a faint octave, swelling in over
    `attack`, holding, and dying away over `release`."""
    out = []
    n = int((attack + hold + release) * RATE)
    w1 = TAU * freq / RATE
    w2 = TAU * freq * 1.0035 / RATE
    w3 = TAU * freq * 2.0 / RATE
    for i in range(n):
        t = i / RATE
        if t < attack:
            env = smoothstep(t / attack)
        elif t < attack + hold:
            env = 1.0
        else:
            env = 0.5 + 0.5 * math.cos(math.pi * min(1.0, (t - attack - hold) / release))
        v = math.sin(w1 * i) + 0.6 * math.sin(w2 * i) + 0.12 * math.sin(w3 * i)
        out.append(v * env * level)
    return out


def pluck(freq, seconds, rng, level, brightness=0.5, decay=0.996):
    """A plucked string (Karplus-Strong): a burst of softened noise in a delay line whose
    averaging filter darkens and fades it. Low brightness gives a rounder, harp-like tone."""
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    # Soften the burst: fewer high partials at the start of the note.
    for _ in range(int(2 + (1.0 - brightness) * 6)):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    mean = sum(line) / period
    line = [v - mean for v in line]
    n = int(seconds * RATE)
    fade = int(0.4 * RATE)
    out = []
    prev = 0.0
    for i in range(n):
        j = i % period
        cur = line[j]
        line[j] = decay * 0.5 * (cur + prev)
        prev = cur
        env = 1.0 if i < n - fade else 0.5 + 0.5 * math.cos(math.pi * (i - (n - fade)) / fade)
        # A few milliseconds of attack take the click off the pluck.
        if i < 60:
            env *= i / 60.0
        out.append(cur * env * level)
    return out


def circular_echo(buf, delay_s, feedback, passes=3):
    """y = x + feedback * y delayed, as the steady state of a loop that repeats forever."""
    n = len(buf)
    d = int(delay_s * RATE)
    dry = list(buf)
    y = list(buf)
    for _ in range(passes):
        for i in range(n):
            y[i] = dry[i] + feedback * y[(i - d) % n]
    return y


def one_pole_lowpass_circular(buf, k):
    """A gentle one-pole low-pass run twice around the loop, so its state at the seam matches."""
    n = len(buf)
    out = [0.0] * n
    s = 0.0
    for _ in range(2):
        for i in range(n):
            s += k * (buf[i] - s)
            out[i] = s
    return out


# ---------------------------------------------------------------------------------------------
# Sounds.

SOUNDS = {}


def sound(name):
    def deco(fn):
        SOUNDS[name] = fn
        return fn
    return deco


# Four chords of six seconds: A minor, F major 7, C major 7, G 6 - a slow, open cycle.
CHORDS = [
    [45, 52, 57, 60, 64],
    [41, 48, 57, 60, 64],
    [48, 55, 59, 64, 67],
    [43, 50, 55, 59, 64],
]
CHORD_SECONDS = 6.0
STEP_SECONDS = 1.5
# One note a step, None a rest; A minor pentatonic with a B over the G chord.
MELODY = [
    76, None, 72, 74,
    72, None, 69, 72,
    76, 79, None, 76,
    74, None, 71, None,
]


@sound("music_night")
def make_music_night(rng):
    total = int(len(CHORDS) * CHORD_SECONDS * RATE)
    pads = [0.0] * total
    for index, chord in enumerate(CHORDS):
        start = int(index * CHORD_SECONDS * RATE)
        for k, note in enumerate(chord):
            # The bass a little softer than the middle, the top softest: a calm, dark voicing.
            level = (0.55, 0.5, 0.42, 0.36, 0.28)[k]
            voice = pad_voice(midi_hz(note), attack=2.6, hold=CHORD_SECONDS - 2.6,
                              release=3.2, level=level)
            mix_into(pads, start, voice)
    pads = one_pole_lowpass_circular(pads, 0.18)
    # A slow breath in the pads, two cycles a loop, so the join does not show.
    pads = [v * (0.85 + 0.15 * math.sin(TAU * 2 * i / total)) for i, v in enumerate(pads)]

    plucks = [0.0] * total
    for step, note in enumerate(MELODY):
        if note is None:
            continue
        start = int(step * STEP_SECONDS * RATE)
        # A touch of looseness in time and strength, as a hand would play it.
        start += int(rng.uniform(0.0, 0.03) * RATE)
        level = rng.uniform(0.8, 1.0)
        mix_into(plucks, start, pluck(midi_hz(note), 3.6, rng, level, brightness=0.35))
    plucks = circular_echo(plucks, 0.75, 0.38)

    music = [p * 0.55 + q * 0.5 for p, q in zip(pads, plucks)]
    return normalise(music, 0.6)


@sound("ui_click")
def make_ui_click(rng):
    """A short soft wooden tap: a falling tone over a breath of noise."""
    n = int(0.06 * RATE)
    out = []
    noise = 0.0
    for i in range(n):
        t = i / RATE
        freq = 1400.0 - 600.0 * min(1.0, t / 0.02)
        env = math.exp(-t * 95.0)
        if i < 20:
            env *= i / 20.0
        noise += 0.35 * (rng.uniform(-1.0, 1.0) - noise)
        tone = math.sin(TAU * freq * t)
        out.append((tone * 0.8 + noise * 0.35) * env)
    return normalise(out, 0.5)


@sound("ui_toggle")
def make_ui_toggle(_rng):
    """Two soft bell notes a fifth apart, rising: a switch flipped."""
    n = int(0.22 * RATE)
    out = [0.0] * n
    for offset, freq in ((0.0, 659.25), (0.07, 987.77)):
        start = int(offset * RATE)
        for i in range(n - start):
            t = i / RATE
            env = math.exp(-t * 22.0) * (min(1.0, i / 40.0))
            v = math.sin(TAU * freq * t) + 0.25 * math.sin(TAU * freq * 2.01 * t) * math.exp(-t * 40)
            out[start + i] += v * env
    return normalise(out, 0.5)


def render(name):
    rng = random.Random(zlib.crc32(name.encode("utf-8")))
    return write_wav(name, SOUNDS[name](rng))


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
        path = render(name)
        print(os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
