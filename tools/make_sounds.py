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
# Effect helpers. Effects are short and heard often, so every one starts and ends on silence.

def ease_ends(buf, fade_in=0.002, fade_out=0.015):
    """Half-cosine ramps at both ends: a clip that starts or stops on a non-zero sample clicks."""
    n = len(buf)
    a = max(1, int(fade_in * RATE))
    b = max(1, int(fade_out * RATE))
    out = list(buf)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


def finish(buf, peak, fade_in=0.002, fade_out=0.015):
    """The last steps of every effect: a DC blocker (a decaying thump or a low-passed roar
    leaves the clip a little off centre, which wastes headroom and thumps when mixed), eased
    ends, and the peak level."""
    r = 1.0 - TAU * 20.0 / RATE
    out = []
    x1 = y1 = 0.0
    for v in buf:
        y1 = v - x1 + r * y1
        x1 = v
        out.append(y1)
    return normalise(ease_ends(out, fade_in, fade_out), peak)


def white(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def svf(samples, cutoff, q, mode):
    """A state-variable filter (trapezoidal, so it stays stable at any cutoff). `cutoff` is a
    function of the sample index, which lets whooshes and roars sweep; `mode` is "low",
    "band" or "high"."""
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = []
    for i, v0 in enumerate(samples):
        fc = min(cutoff(i), RATE * 0.45)
        g = math.tan(math.pi * fc / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out.append(v2)
        elif mode == "band":
            out.append(v1)
        else:
            out.append(v0 - k * v1 - v2)
    return out


def add_at(buf, start, samples, gain=1.0):
    """Adds samples to buf from index start; whatever runs past its end is dropped."""
    for i, v in enumerate(samples[:max(0, len(buf) - start)]):
        buf[start + i] += v * gain


def swing(n, rng, low, high, peak, q, fall=0.45):
    """The air of a swung weapon: noise through a band-pass whose centre climbs from `low` to
    `high` as the weapon speeds up (at `peak`, a fraction of the clip) and falls back as it
    slows, loudest at the fastest point."""
    top = max(1, int(peak * n))

    def centre(i):
        if i < top:
            return low + (high - low) * smoothstep(i / top)
        return high - (high - low) * fall * smoothstep((i - top) / max(1, n - top))

    # Two passes: one band-pass lets too much hiss through above the band for the sweep to
    # be heard.
    air = svf(svf(white(n, rng), centre, q, "band"), centre, q, "band")
    out = []
    for i, v in enumerate(air):
        if i < top:
            env = smoothstep(i / top) ** 1.5
        else:
            env = math.exp(-9.0 * (i - top) / RATE / max(0.05, (n - top) / RATE))
        out.append(v * env)
    return out


def thump(seconds, start_hz, end_hz, decay):
    """A falling sine: the body of a blow landing."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = end_hz + (start_hz - end_hz) * math.exp(-t * 30.0)
        phase += TAU * freq / RATE
        out.append(math.sin(phase) * math.exp(-t * decay) * min(1.0, i / 30.0))
    return out


def modes(seconds, partials, attack=0.001):
    """A struck body as a sum of decaying modes: (frequency, level, decay per second). Modes
    above Nyquist are dropped rather than folded back as noise."""
    n = int(seconds * RATE)
    ramp = max(1, int(attack * RATE))
    live = [(f, a, d) for f, a, d in partials if f < RATE * 0.45]
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(a * math.sin(TAU * f * t) * math.exp(-t * d) for f, a, d in live)
        out.append(v * min(1.0, i / ramp))
    return out


def burst(seconds, rng, cutoff, mode, decay, q=0.7):
    """A short decaying crack of filtered noise."""
    n = int(seconds * RATE)
    raw = svf(white(n, rng), lambda _i: cutoff, q, mode)
    return [v * math.exp(-(i / RATE) * decay) * min(1.0, i / 8.0) for i, v in enumerate(raw)]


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


# Attacks. Each family has three variants; the game draws from all but the last, so the first
# two are the plainest and the third, a little longer and odder, waits as a spare. Attacks are
# heard on every blow, so they sit lower than the interface sounds.
ATTACK_PEAK = 0.42

# Blades: a thin, fast whistle of air with a faint ring of the edge.
# (length s, band low Hz, band high Hz, fastest point, band Q, edge ring Hz)
SLASHES = [
    (0.22, 700.0, 3600.0, 0.38, 1.6, 2950.0),
    (0.25, 620.0, 3200.0, 0.42, 1.4, 3350.0),
    (0.30, 820.0, 4300.0, 0.33, 1.8, 2600.0),
]


def make_slash(rng, length, low, high, peak, q, ring):
    n = int(length * RATE)
    out = swing(n, rng, low, high, peak, q)
    # The edge: two inharmonic partials, struck as the blade is fastest, gone quickly.
    edge = modes(length * (1.0 - peak), [(ring, 1.0, 26.0), (ring * 1.51, 0.5, 38.0)], 0.004)
    add_at(out, int(peak * n * 0.9), edge, 0.09)
    return finish(out, ATTACK_PEAK)


# Clubs: a slow, low swing and a dull wooden knock.
# (length s, hit at s, knock modes Hz, thump start Hz)
BLUNTS = [
    (0.25, 0.085, (380.0, 1020.0, 1650.0), 120.0),
    (0.27, 0.095, (340.0, 910.0, 1480.0), 105.0),
    (0.31, 0.115, (430.0, 1160.0, 1900.0), 135.0),
]


def make_blunt(rng, length, hit, knock, thump_hz):
    n = int(length * RATE)
    at = int(hit * RATE)
    out = swing(at + int(0.03 * RATE), rng, 220.0, 850.0, 0.85, 0.9) + [0.0] * n
    out = [v * 0.55 for v in out[:n]]
    rest = length - hit
    add_at(out, at, thump(rest, thump_hz, 52.0, 22.0), 0.9)
    # Wood rings briefly and unevenly; the upper modes die first.
    add_at(out, at, modes(rest, [(knock[0], 1.0, 38.0), (knock[1], 0.45, 60.0),
                                 (knock[2], 0.25, 85.0)]), 0.6)
    add_at(out, at, burst(rest, rng, 1400.0, "low", 55.0), 0.6)
    return finish(out, ATTACK_PEAK)


# Axes: a heavy swing, then the edge biting wood: a bright crack, a hollow chunk and splinters.
# (length s, hit at s, chunk Hz, thump start Hz, splinters)
CHOPS = [
    (0.27, 0.090, 720.0, 95.0, 3),
    (0.30, 0.100, 640.0, 88.0, 4),
    (0.34, 0.120, 810.0, 100.0, 6),
]


def make_chop(rng, length, hit, chunk, thump_hz, splinters):
    n = int(length * RATE)
    at = int(hit * RATE)
    out = swing(at + int(0.02 * RATE), rng, 380.0, 1900.0, 0.85, 1.1) + [0.0] * n
    out = [v * 0.6 for v in out[:n]]
    rest = length - hit
    add_at(out, at, burst(0.06, rng, 2600.0, "high", 95.0), 0.45)
    add_at(out, at, burst(rest, rng, chunk, "band", 30.0, q=2.2), 1.6)
    add_at(out, at, thump(rest, thump_hz, 45.0, 26.0), 0.7)
    for _ in range(splinters):
        start = at + int(rng.uniform(0.012, 0.09) * RATE)
        add_at(out, start, burst(0.02, rng, rng.uniform(2000.0, 3600.0), "band", 220.0, q=3.0),
               rng.uniform(0.35, 0.7))
    return finish(out, ATTACK_PEAK)


# Fireballs: a catch of flame, a roar that opens up as the ball leaves, and crackle.
# (length s, roar from Hz, roar to Hz, crackles per second)
CASTS = [
    (0.30, 380.0, 2300.0, 30.0),
    (0.32, 330.0, 2000.0, 36.0),
    (0.35, 450.0, 2800.0, 48.0),
]


def make_cast(rng, length, roar_from, roar_to, crackle_rate):
    n = int(length * RATE)

    def opening(i):
        return roar_from + (roar_to - roar_from) * smoothstep(i / n)

    # Two low-pass passes: flame is a dark sound, and one pass leaves it hissing.
    roar = svf(svf(white(n, rng), opening, 0.8, "low"), opening, 0.7, "low")
    out = []
    for i, v in enumerate(roar):
        t = i / RATE
        # Quick to catch, a short hold, then trailing off as the ball flies away.
        env = smoothstep(t / 0.035) * (1.0 if t < 0.1 else math.exp(-(t - 0.1) * 7.0))
        # The flame flickers: a slow, uneven wobble in its strength.
        env *= 0.8 + 0.2 * math.sin(TAU * 23.0 * t + 2.0 * math.sin(TAU * 7.0 * t))
        out.append(v * env)
    add_at(out, 0, thump(0.16, 180.0, 80.0, 24.0), 0.35)
    for _ in range(int(crackle_rate * length)):
        start = int(rng.uniform(0.02, length * 0.8) * RATE)
        fade = math.exp(-start / RATE * 4.0)
        add_at(out, start, burst(0.012, rng, rng.uniform(2200.0, 4200.0), "band", 350.0, q=1.5),
               rng.uniform(0.25, 0.55) * fade)
    return finish(out, ATTACK_PEAK)


def register_family(prefix, make, variants):
    for index, params in enumerate(variants):
        sound("%s_%d" % (prefix, index))(lambda rng, p=params: make(rng, *p))


register_family("weapon_slash", make_slash, SLASHES)
register_family("weapon_blunt", make_blunt, BLUNTS)
register_family("weapon_chop", make_chop, CHOPS)
register_family("weapon_cast", make_cast, CASTS)


def bell(freq, seconds, decay):
    """A clear bell note: the tone, a quickly fading octave and a faint inharmonic shimmer."""
    return modes(seconds, [(freq, 1.0, decay), (freq * 2.0, 0.3, decay * 2.2),
                           (freq * 3.01, 0.1, decay * 3.5)], 0.002)


@sound("equipment_upgrade")
def make_equipment_upgrade(_rng):
    """A quick rising major arpeggio whose top note rings on, a little detuned against
    itself so it shimmers: a level bought."""
    n = int(0.42 * RATE)
    out = [0.0] * n
    notes = ((0.0, 783.99, 0.7), (0.045, 1046.5, 0.75), (0.09, 1318.51, 0.8),
             (0.135, 1567.98, 1.0))
    for offset, freq, level in notes:
        start = int(offset * RATE)
        last = offset == notes[-1][0]
        tone = bell(freq, 0.42 - offset, 7.0 if last else 16.0)
        add_at(out, start, tone, level)
        if last:
            add_at(out, start, bell(freq * 1.004, 0.42 - offset, 8.0), level * 0.5)
    return finish(out, 0.5, fade_out=0.04)


@sound("ingot_pickup")
def make_ingot_pickup(rng):
    """A small metal bar tapped twice, the second bounce softer and a touch higher. Its
    partials follow a free bar's modes (1 : 2.76 : 5.40), which is what makes it sound
    like metal rather than a bell."""
    n = int(0.3 * RATE)
    out = [0.0] * n
    for offset, base, level in ((0.0, 1520.0, 1.0), (0.07, 1585.0, 0.55)):
        start = int(offset * RATE)
        rest = 0.3 - offset
        bar = modes(rest, [(base, 1.0, 15.0), (base * 2.756, 0.55, 24.0),
                           (base * 5.404, 0.25, 40.0)])
        add_at(out, start, bar, level)
        add_at(out, start, burst(0.01, rng, 4000.0, "high", 400.0), level * 0.5)
    return finish(out, 0.5, fade_out=0.03)


@sound("relic_upgrade")
def make_relic_upgrade(rng):
    """A low open chord swelling in under a scatter of high, glinting notes: older magic
    than a new level of gear, so deeper and slower."""
    length = 0.5
    n = int(length * RATE)
    out = [0.0] * n
    for freq, level in ((220.0, 1.0), (329.63, 0.7), (493.88, 0.45)):
        w2 = TAU * freq * 1.003 / RATE
        w1 = TAU * freq / RATE
        for i in range(n):
            t = i / RATE
            env = smoothstep(t / 0.09) * (0.5 + 0.5 * math.cos(math.pi * max(0.0, t - 0.18)
                                                                 / (length - 0.18)))
            out[i] += (math.sin(w1 * i) + 0.5 * math.sin(w2 * i)) * env * level * 0.5
    # Glints of A major pentatonic three octaves above the chord's root, arriving over the swell
    # and fading with it.
    glints = [1760.0, 1975.53, 2217.46, 2637.02, 2959.96, 3520.0]
    for _ in range(11):
        start = int(rng.uniform(0.03, 0.32) * RATE)
        freq = rng.choice(glints)
        tone = modes(length - start / RATE, [(freq, 1.0, 18.0), (freq * 2.0, 0.15, 40.0)], 0.004)
        add_at(out, start, tone, rng.uniform(0.08, 0.16))
    return finish(out, 0.5, fade_in=0.004, fade_out=0.04)


@sound("shop_purchase")
def make_shop_purchase(rng):
    """A handful of small coins settling into a pouch, then a warm chime a fifth apart that
    rings on: a purchase made. The clinks are free-bar partials like the ingot's, smaller
    and higher, so the two read as the same metal."""
    length = 0.55
    n = int(length * RATE)
    out = [0.0] * n
    for k in range(5):
        start = int((0.012 * k + rng.uniform(0.0, 0.01)) * RATE)
        base = rng.uniform(2300.0, 2900.0)
        rest = length - start / RATE
        coin = modes(rest, [(base, 1.0, 38.0), (base * 2.756, 0.45, 60.0)])
        add_at(out, start, coin, 0.55 - 0.07 * k)
        add_at(out, start, burst(0.006, rng, 5000.0, "high", 600.0), 0.25)
    for offset, freq, level in ((0.09, 880.0, 0.7), (0.15, 1318.51, 0.85)):
        start = int(offset * RATE)
        add_at(out, start, bell(freq, length - offset, 6.5), level)
    return finish(out, 0.5, fade_out=0.05)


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
