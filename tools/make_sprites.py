#!/usr/bin/env python3
"""Draws every sprite of Grovewarden and writes it as an RGBA PNG under content/sprites/.

    python3 tools/make_sprites.py                 all sprites
    python3 tools/make_sprites.py NAME...         some: a name ("intro/spark"), an area
                                                  ("intro") or a pattern ("intro/seed_awaken_*")
    python3 tools/make_sprites.py --list          the registered names

It draws with the kit in tools/drawkit.py (standard library only, byte-identical output on
a rerun). To add a sprite: write `def draw_x(c, rng)` that paints on the canvas `c`, and
register it with `@sprite("area/name", width, height)` (or call `register` in a loop for
frames).
"""

import math
import random
import sys

from drawkit import *  # noqa: F401,F403  (the shared drawing kit)
from drawkit import Catalogue, run

CATALOGUE = Catalogue()
register = CATALOGUE.add
sprite = CATALOGUE.sprite

# ---------------------------------------------------------------------------------------------
# Shared scenery.

def night_sky(c, stops, stars=0, rng=None, calm_top=0.0, star_bottom=0.6, bright=1.0):
    """A vertical gradient with a scatter of small stars; fewer and dimmer in the calm top band."""
    c.dither = True
    paint_all(c, linear(0, 0, 0, c.h, stops))
    placed = 0
    while placed < stars:
        x = rng.uniform(4, c.w - 4)
        y = rng.uniform(2, c.h * star_bottom)
        calm = y < c.h * calm_top
        if calm and rng.random() < 0.6:
            continue
        placed += 1
        size = rng.random() ** 2.2
        strength = (0.25 + 0.55 * size) * bright * (0.55 if calm else 1.0)
        tone = mix(PARCHMENT, SOUL, rng.random() * 0.6)
        if size > 0.75 and not calm:
            mote(c, x, y, 0.9, tone, halo=5.0, strength=strength)
        else:
            fill(c, circle(x, y, 0.45 + 0.5 * size), tone, strength, ADD)


def vignette(c, strength=0.5, inner=0.45, cx=None, cy=None):
    cx = c.w * 0.5 if cx is None else cx
    cy = c.h * 0.5 if cy is None else cy
    r = math.hypot(c.w * 0.5, c.h * 0.5)
    paint_all(c, radial(cx, cy, r, [(0.0, with_alpha(BLACK, 0.0)), (inner, with_alpha(BLACK, 0.0)),
                                    (1.0, with_alpha(BLACK, strength))]))


def hills(c, base_y, amp, waves, color, seed):
    """A ridge of low hills built from a few sine waves."""
    def h(x):
        v = 0.0
        for freq, phase, weight in waves:
            v += weight * math.sin(x * freq + phase + seed)
        return base_y - amp * v
    fill(c, heightfield(h, 0, c.w, c.h), color)
    return h


# ---------------------------------------------------------------------------------------------
# Title.

def _branch(rng, x, y, angle, length, width, depth, out, tips):
    """One bough: a gently bent, tapered stroke; it forks `depth` more times. Appends the strokes
    to `out` and the places where leaves gather to `tips`."""
    bend = rng.uniform(-0.25, 0.25)
    mx = x + math.cos(angle + bend) * length * 0.5
    my = y + math.sin(angle + bend) * length * 0.5
    ex = x + math.cos(angle) * length
    ey = y + math.sin(angle) * length
    end_w = width * 0.62
    out.append(polyline(bezier_points((x, y), (mx, my), (ex, ey), 6), width, end_w))
    tips.append((mx, my, 0.7))
    if depth == 0:
        tips.append((ex, ey, 1.0))
        return
    for side in (-1, 1):
        a = angle + side * rng.uniform(0.32, 0.6)
        a += (-math.pi / 2 - a) * 0.12          # boughs lean back toward the sky
        _branch(rng, ex, ey, a, length * rng.uniform(0.58, 0.72), end_w * 0.9, depth - 1,
                out, tips)


def _leafy_clump(rng, x, y, r):
    """A clump of leaves: a round mass with a scalloped edge of small bumps."""
    parts = [circle(x, y, r)]
    n = 9
    for k in range(n):
        a = 2 * math.pi * (k + rng.uniform(-0.3, 0.3)) / n
        br = r * rng.uniform(0.26, 0.36)
        parts.append(circle(x + math.cos(a) * (r - br * 0.35), y + math.sin(a) * (r - br * 0.35)
                            * 0.92, br))
    return union(*parts)


def draw_old_tree(c, rng, cx, ground_y, scale, silhouette, rim, motes=0):
    """A large old tree as a layered silhouette: a thick bent trunk on spreading roots, boughs
    reaching out wide, and a broad crown of leaf clumps whose upper edges catch a soul-cyan light.
    Returns the middle of the crown."""
    s = scale
    strokes, tips = [], []
    top = (cx + 2 * s, ground_y - 104 * s)
    strokes.append(polyline([(cx, ground_y + 6), (cx - 5 * s, ground_y - 34 * s),
                             (cx + 4 * s, ground_y - 72 * s), top], 15 * s, 9 * s))
    for side in (-1, 1):          # roots gripping the knoll
        for dx, dy, r in ((30, 5, 5.0), (48, 9, 3.2), (18, 7, 6.0)):
            strokes.append(polyline(bezier_points(
                (cx + side * 3 * s, ground_y - 22 * s), (cx + side * dx * 0.45 * s, ground_y),
                (cx + side * dx * s, ground_y + dy * s), 6), 8 * s, r * 0.45 * s))
    # the main boughs, fanned out so the crown is broad and even
    boughs = [(-2.75, 46, 7.5, 0.55), (-2.3, 42, 7.0, 0.8), (-1.78, 36, 6.5, 0.9),
              (-1.3, 38, 6.5, 0.9), (-0.82, 42, 7.0, 0.8), (-0.38, 46, 7.5, 0.55)]
    for angle, length, width, rise in boughs:
        start = (top[0], top[1] + (1.0 - rise) * 22 * s)
        _branch(rng, start[0], start[1], angle, length * s, width * s, 2, strokes, tips)
    for st in strokes:
        fill(c, st, silhouette)
    trunk = strokes[0].d

    def trunk_rim(x, y):     # the light behind the tree catches the trunk's left side
        edge = clamp01(1.0 + trunk(x, y) / (2.5 * s))
        return with_alpha(rim, 0.4 * edge * edge * clamp01((cx - x) / (4.0 * s)) *
                          clamp01((ground_y - 8 * s - y) / (10.0 * s)))
    fill(c, strokes[0], trunk_rim)
    # leaf clumps, from the back (high, small) to the front (low, big)
    clumps = []
    for tx, ty, weight in tips:
        if rng.random() < weight:
            clumps.append((tx + rng.uniform(-6, 6) * s, ty + rng.uniform(-6, 4) * s,
                           rng.uniform(12, 19) * s * (0.7 + 0.3 * weight)))
    xs = [t[0] for t in tips]
    ys = [t[1] for t in tips]
    ccx, ccy = sum(xs) / len(xs), min(ys) + (max(ys) - min(ys)) * 0.45
    for _ in range(7):      # the crown's heart, held above the boughs
        clumps.append((ccx + rng.uniform(-60, 60) * s, ccy + rng.uniform(-26, 4) * s,
                       rng.uniform(20, 27) * s))
    clumps.sort(key=lambda k: k[1] - k[2] * 0.3)
    for i, (x, y, r) in enumerate(clumps):
        clump = _leafy_clump(rng, x, y, r)
        depth = clump.d
        tone = mix(silhouette, rim, 0.03 + 0.05 * rng.random())

        def paint(x_, y_, depth=depth, tone=tone, cx_=x, cy_=y, r_=r):
            d = depth(x_, y_)
            edge = clamp01(1.0 + d / (3.2 * s))          # 1 at the edge, 0 three pixels in
            edge *= edge
            up = clamp01(((cx_ - x_) * 0.35 + (cy_ - y_)) / r_ * 1.3)
            body = clamp01(((cx_ - x_) * 0.3 + (cy_ - y_)) / r_ * 0.6 + 0.5)
            col = mix(mix(tone, DEEP, 0.45), mix(silhouette, MOSS, 0.4), 0.1 + 0.3 * body)
            return mix(col, rim, edge * up * 0.5)
        fill(c, clump, paint)
    # the crown holds a faint light of its own
    glow(c, ellipse(ccx, ccy + 4 * s, 40 * s, 22 * s), SOUL, 60 * s, 0.09, power=1.6)
    for _ in range(motes):  # souls resting in the crown
        x = ccx + rng.gauss(0, 40) * s
        y = ccy + rng.gauss(0, 18) * s
        size = rng.random()
        mote(c, x, y, 0.7 + 1.0 * size, SOUL, halo=5 + 7 * size, strength=0.55 + 0.45 * size)
    return ccx, ccy


@sprite("title/title_background", 270, 480)
def draw_title_background(c, rng):
    W, H = c.w, c.h
    sky_top = mix(DEEP, NIGHT, 0.3)
    horizon = mix(NIGHT, SOUL, 0.13)
    night_sky(c, [(0.0, sky_top), (0.38, NIGHT), (0.62, mix(NIGHT, SOUL, 0.07)),
                  (0.74, horizon), (1.0, NIGHT)],
              stars=46, rng=rng, calm_top=0.25, star_bottom=0.62)
    # a large, soft light behind the crown, so the silhouette stands out
    paint_all(c, radial(W * 0.5, H * 0.5, 150, [(0.0, with_alpha(SOUL, 0.16)),
                                                (0.5, with_alpha(SOUL, 0.05)),
                                                (1.0, with_alpha(SOUL, 0.0))], sy=0.9), ADD)
    # three ranges of hills, hazier with distance
    far = mix(NIGHT, SOUL, 0.10)
    h_far = hills(c, H * 0.69, 9, [(0.021, 0.4, 1.0), (0.047, 1.9, 0.45), (0.11, 0.3, 0.12)],
                  mix(far, MOSS, 0.18), 1.0)
    for _ in range(34):  # distant trees along the far ridge
        x = rng.uniform(0, W)
        r = rng.uniform(2.0, 4.5)
        fill(c, ellipse(x, h_far(x) - r * 0.8, r, r * 1.25), mix(far, MOSS, 0.18))
    hills(c, H * 0.765, 11, [(0.017, 2.6, 1.0), (0.039, 0.2, 0.5), (0.09, 1.1, 0.15)],
          mix(NIGHT, MOSS, 0.22), 2.0)
    near = mix(DEEP, MOSS, 0.08)
    fill(c, heightfield(lambda x: H * 0.845, 0, W, H), near)
    fill(c, ellipse(W * 0.5, H * 0.85, 120, 18), near)
    # the old tree
    rim = mix(SOUL, MOSS, 0.45)
    draw_old_tree(c, rng, W * 0.5, H * 0.835, 1.0, mix(DEEP, MOSS, 0.10), rim, motes=30)
    # souls drifting up toward the crown from the dark
    for _ in range(9):
        x = rng.uniform(20, W - 20)
        y = rng.uniform(H * 0.62, H * 0.8)
        mote(c, x, y, 0.7, SOUL, halo=4.5, strength=rng.uniform(0.35, 0.7))
    # grass along the near ground
    ground = mix(DEEP, MOSS, 0.05)
    for _ in range(90):
        x = rng.uniform(-4, W + 4)
        base = H * 0.842 + abs(x - W * 0.5) * 0.01 + rng.uniform(-1, 2)
        tall = rng.uniform(4, 10)
        lean = rng.uniform(-3, 3)
        fill(c, segment(x, base + 2, x + lean, base - tall, 1.4, 0.25), ground)
    # the foot of the screen stays dark for the prompt
    paint_all(c, linear(0, H * 0.82, 0, H, [(0.0, with_alpha(DEEP, 0.0)),
                                            (0.25, with_alpha(DEEP, 0.65)),
                                            (1.0, with_alpha(DEEP, 0.92))]),
              rows=(int(H * 0.82), H))
    vignette(c, 0.45, 0.5)


# ---------------------------------------------------------------------------------------------
# Intro.

@sprite("intro/intro_background", 270, 480)
def draw_intro_background(c, rng):
    W, H = c.w, c.h
    ground_y = H * 0.8
    glow_col = mix(NIGHT, EMBER, 0.22)
    night_sky(c, [(0.0, mix(DEEP, NIGHT, 0.1)), (0.5, mix(DEEP, NIGHT, 0.6)),
                  (0.72, mix(NIGHT, EMBER, 0.04)), (0.8, glow_col), (1.0, NIGHT)],
              stars=14, rng=rng, calm_top=1.0, star_bottom=0.5, bright=0.7)
    # the horizon glow: embers of the long burning, just past the edge of the world
    paint_all(c, radial(W * 0.5, ground_y, W * 0.85, [(0.0, with_alpha(EMBER, 0.16)),
                                                     (0.45, with_alpha(EMBER, 0.05)),
                                                     (1.0, with_alpha(EMBER, 0.0))], sy=0.35),
              ADD, rows=(int(H * 0.6), int(ground_y) + 2))
    # distant dead hills, and the stumps of a burnt forest on them
    far_col = mix(DEEP, glow_col, 0.4)
    ridge = hills(c, ground_y - 4, 5, [(0.03, 0.7, 1.0), (0.071, 2.2, 0.5)], far_col, 3.0)
    for x, tall, lean in ((34, 17, -0.08), (58, 9, 0.1), (196, 22, 0.06), (231, 12, -0.12)):
        y = ridge(x) + 1.5
        tx, ty = x + lean * tall, y - tall
        parts = [segment(x, y, tx, ty, 1.7, 0.7)]
        for side, at, ln in ((-1, 0.55, 0.45), (1, 0.75, 0.35)):
            bx, by = x + (tx - x) * at, y + (ty - y) * at
            parts.append(segment(bx, by, bx + side * tall * ln * 0.6, by - tall * ln, 0.8, 0.35))
        fill(c, union(*parts), far_col)
    # ash ground: soft mounds and drifts, lit a little by the glow at its edge

    def edge(x):
        return (ground_y + 1.6 * math.sin(x * 0.037 + 1.0) + 1.0 * math.sin(x * 0.11 + 0.4)
                + 2.0 * (fbm(x * 0.03, 0.5, 2, seed=21) - 0.5))

    ash_top, ash_low = shade(mix(ASH, EMBER, 0.06), 0.92), mix(ASH, DEEP, 0.82)

    def ash(x, y):
        # the ground seen in perspective: its texture shrinks toward the horizon
        t = clamp01((y - edge(x)) / (H - ground_y))
        z = 60.0 / (y - ground_y + 8.0)
        u, v = (x - W * 0.5) / (y - ground_y + 8.0) * 2.2, z
        mound = fbm(u * 1.4, v * 5.0, 3, seed=11)
        grain = value_noise(x * 0.7, y * 0.9, seed=7)
        shade_ = t ** 0.65 + (0.5 - mound) * 0.6 + (grain - 0.5) * 0.1
        return mix(ash_top, ash_low, clamp01(shade_))

    ground = heightfield(edge, 0, W, H)
    fill(c, ground, ash)
    fill(c, ground, lambda x, y: with_alpha(mix(EMBER, PARCHMENT, 0.5),
                                            0.12 * clamp01(1.0 - (y - edge(x)) / 2.5)), 1.0, ADD)
    # charred bits lying in the ash, larger nearer the viewer
    for _ in range(16):
        y = ground_y + 6 + (H - ground_y - 10) * rng.random() ** 0.8
        x = rng.uniform(4, W - 4)
        near = (y - ground_y) / (H - ground_y)
        r = 0.7 + 2.4 * near * rng.uniform(0.5, 1.0)
        lump = ellipse(x, y, r * 1.6, r * 0.75)
        fill(c, lump.moved(0.8, 0.6), with_alpha(DEEP, 0.3))
        fill(c, lump, mix(DEEP, ASH, 0.35), 0.85)
        fill(c, subtract(lump, lump.moved(0.5, 0.9)), mix(ASH, PARCHMENT, 0.15), 0.45)
    # a few embers still glowing in the ash
    for _ in range(10):
        x = rng.uniform(6, W - 6)
        y = rng.uniform(ground_y + 8, H - 10)
        mote(c, x, y, 0.6, EMBER, halo=3.0, strength=rng.uniform(0.25, 0.5), core=GOLD)
    vignette(c, 0.5, 0.45)


# The seed, shared by the idle, awakening and sprouting frames: same place, same size.
SEED_CX, SEED_CY = 48.0, 58.0


def seed_shape():
    body = almond(SEED_CX, SEED_CY - 1, 14.5, 22.0)
    belly = ellipse(SEED_CX, SEED_CY + 5, 14.0, 16.5)
    return smooth_union(body, belly, 5.0)


def seam_x(y):
    """The line the seed splits along: a gentle zigzag down its middle."""
    return SEED_CX + 1.7 * math.sin(y * 0.42) + 0.7 * math.sin(y * 1.1 + 0.7)


SEAM_TOP, SEAM_BOTTOM = SEED_CY - 23.0, SEED_CY + 19.0


def seed_shadow(c, spread=1.0):
    glow(c, ellipse(SEED_CX, SEED_CY + 22.5, 13.0 * spread, 2.5), BLACK, 7.0, 0.45, mode=OVER,
         edge_fade=4.0)


def seed_body(c, shape, glow_tint=0.0):
    """An outlined, lit seed (or a piece of one)."""
    fill(c, shape.grown(2.4), outline_of(BARK))
    fill(c, shape, lit(shape, BARK, depth=10.0, light=mix(BARK, GOLD, 0.35),
                       dark=mix(BARK, DEEP, 0.5), tint=SOUL, tint_strength=glow_tint))


def seed_details(c, shape):
    """Ridges along the skin and the highlight."""
    # two faint ridges following the outline on the shadow side, like the skin of a kernel
    sd = shape.d
    for depth_in, alpha in ((5.0, 0.35), (9.5, 0.22)):
        ridge = Shape(lambda x, y, k=depth_in: abs(sd(x, y) + k) - 0.45, shape.box)
        fill(c, ridge, lambda x, y, a=alpha: with_alpha(
            mix(BARK, DEEP, 0.5), a * clamp01((x - SEED_CX) * 0.12 + (y - SEED_CY) * 0.06 + 0.4)))
    seed_highlight(c)


def seed_highlight(c, tilt=0.0, pivot=(SEED_CX, SEED_CY), shift=0.0):
    """A soft sheen at the upper left and a small bright spot; tilt/pivot/shift carry it along
    with the left half of the shell when it opens."""
    ca, sa = math.cos(tilt), math.sin(tilt)

    def place(x, y):
        px, py = x - pivot[0], y - pivot[1]
        return pivot[0] + px * ca - py * sa + shift, pivot[1] + px * sa + py * ca

    x, y = place(SEED_CX - 6.5, SEED_CY - 7.0)
    glow(c, ellipse(x, y, 2.4, 6.0).rotated(0.35 + tilt, x, y), PARCHMENT, 5.0, 0.32, mode=OVER)
    x, y = place(SEED_CX - 7.0, SEED_CY - 10.0)
    fill(c, ellipse(x, y, 1.6, 2.6).rotated(0.35 + tilt, x, y), mix(PARCHMENT, WHITE, 0.5), 0.8)


def seam_points(upto=1.0):
    n = 28
    pts = []
    for i in range(n + 1):
        y = SEAM_TOP + (SEAM_BOTTOM - SEAM_TOP) * upto * i / n
        pts.append((seam_x(y), y))
    return pts


# Side cracks: (start fraction along the seam, side, length, slope: + runs downward)
SIDE_CRACKS = [(0.28, -1, 8.0, 0.55), (0.44, 1, 9.0, -0.35), (0.6, -1, 7.0, -0.4),
               (0.74, 1, 6.5, 0.6)]


def crack_lines(c, shape, amount, brightness):
    """Cracks of light on the seed: `amount` 0..1 of their length, drawn inside the shell."""
    if amount <= 0.0:
        return
    inside = shape.grown(-1.0)
    main = polyline(seam_points(min(1.0, amount * 1.25)), 1.0, 0.5)
    glow(c, intersect(main, inside), SOUL, 4.0, 0.6 * brightness)
    fill(c, intersect(main, inside), mix(SOUL, WHITE, 0.55), brightness, ADD)
    for start, side, length, slope in SIDE_CRACKS:
        grow = clamp01((amount - start) / (1.0 - start) * 1.4)
        if grow <= 0.0:
            continue
        y = SEAM_TOP + (SEAM_BOTTOM - SEAM_TOP) * start
        x = seam_x(y)
        ln = length * grow
        pts = [(x, y), (x + side * ln * 0.45, y + ln * slope * 0.25),
               (x + side * ln * 0.75, y + ln * slope * 0.9), (x + side * ln, y + ln * slope)]
        br = intersect(polyline(pts, 0.7, 0.3), inside)
        glow(c, br, SOUL, 3.0, 0.4 * brightness)
        fill(c, br, mix(SOUL, WHITE, 0.4), brightness * 0.85, ADD)


@sprite("intro/seed_idle", 96, 96)
def draw_seed_idle(c, rng):
    shape = seed_shape()
    seed_shadow(c)
    seed_body(c, shape)
    seed_details(c, shape)


AWAKEN_GLOW = [0.22, 0.40, 0.32, 0.58, 0.50, 0.90]   # grows, with a pulse
AWAKEN_REACH = [12.0, 16.0, 15.0, 20.0, 19.0, 26.0]
AWAKEN_CRACK = [0.0, 0.18, 0.32, 0.52, 0.72, 1.0]


def draw_seed_awaken(frame, c, rng):
    shape = seed_shape()
    g = AWAKEN_GLOW[frame]
    seed_shadow(c)
    glow(c, shape, SOUL, AWAKEN_REACH[frame], g * 0.75, edge_fade=10.0)
    glow(c, shape, mix(SOUL, WHITE, 0.3), 6.0, g * 0.5)
    seed_body(c, shape, glow_tint=0.35 * g)
    seed_details(c, shape)
    crack_lines(c, shape, AWAKEN_CRACK[frame], 0.35 + 0.65 * g / 0.9)
    # a few sparks lift off as it wakes
    for _ in range(frame):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(22, 32)
        mote(c, SEED_CX + math.cos(a) * r, SEED_CY + math.sin(a) * r * 0.9, 0.8, SOUL,
             halo=3.5, strength=0.4 + 0.1 * frame)


for _i in range(6):
    register("intro/seed_awaken_%d" % _i, 96, 96,
             lambda c, rng, i=_i: draw_seed_awaken(i, c, rng))


# Sprouting: how far the shell has opened (radians per half), how much of the sprout is out,
# how open the two leaves are, and the strength of the glow.
SPROUT_OPEN = [0.0, 0.08, 0.16, 0.23, 0.29, 0.33, 0.35, 0.36]
SPROUT_GROWTH = [0.0, 0.10, 0.24, 0.40, 0.56, 0.72, 0.87, 1.0]
SPROUT_LEAVES = [0.0, 0.0, 0.0, 0.1, 0.3, 0.55, 0.8, 1.0]
SPROUT_GLOW = [0.85, 0.78, 0.7, 0.6, 0.5, 0.42, 0.36, 0.32]
SPROUT_HALO = [0.0, 0.0, 0.0, 0.0, 0.1, 0.2, 0.3, 0.45]     # glow around the sprout
SPROUT_BASE = (SEED_CX, SEED_CY + 4.0)
SPROUT_TOP = (SEED_CX + 2.0, 14.0)


def shell_halves(angle):
    """The two halves of the seed, split along the seam and tipped apart by angle."""
    shape = seed_shape()
    sd = shape.d
    pivot_y = SEAM_BOTTOM + 1.0
    left = Shape(lambda x, y: max(sd(x, y), x - seam_x(y)), shape.box)
    right = Shape(lambda x, y: max(sd(x, y), seam_x(y) - x), shape.box)
    apart = 5.0 * angle
    return (left.rotated(-angle, SEED_CX - 2.0, pivot_y).moved(-apart, 0.0),
            right.rotated(angle, SEED_CX + 2.0, pivot_y).moved(apart, 0.0))


def leaf_shape(base_x, base_y, length, width, angle, bend=0.08):
    """A leaf with its stalk end at (base_x, base_y), pointing along angle (0 = up, clockwise)."""
    half = length * 0.5
    blade = almond(0.0, 0.0, width * 0.5, half)
    bd = blade.d

    def d(x, y):
        # into leaf space: rotate about the base, then bend the blade a little
        px, py = x - base_x, y - base_y
        ca, sa = math.cos(angle), math.sin(angle)
        lx = px * ca + py * sa
        ly = -px * sa + py * ca
        ly += half
        lx += bend * (ly + half) * (ly + half) / length - bend * length * 0.25
        return bd(lx, ly)

    r = length + width
    return Shape(d, (base_x - r, base_y - r, base_x + r, base_y + r))


def draw_sprout(c, growth, leaves, glow_strength):
    """The stem and its two leaves, `growth` 0..1 of the way out."""
    if growth <= 0.0:
        return
    p0 = SPROUT_BASE
    p2 = SPROUT_TOP
    p1 = (SEED_CX - 4.0, (p0[1] + p2[1]) * 0.5)
    pts = bezier_points(p0, p1, p2, 14, growth)
    # the stem tip: where the visible sprout ends this frame
    tip = pts[-1]
    stem = polyline(pts, 2.6, 1.6 + 0.4 * (1 - growth))
    stem_col = mix(LEAF, MOSS, 0.15)
    leaf_parts = []
    if leaves > 0.0:
        size = 4.0 + 14.0 * leaves
        spread = 0.25 + 0.9 * leaves
        for side in (-1, 1):
            leaf_parts.append(leaf_shape(tip[0], tip[1] + 1.0, size, size * 0.48,
                                         side * spread, bend=0.06 * side))
    whole = union(stem, *leaf_parts) if leaf_parts else stem
    if glow_strength > 0.0:
        glow(c, whole, SOUL, 9.0, glow_strength * 0.45, edge_fade=6.0)
    fill(c, whole.grown(1.8), outline_of(LEAF))
    fill(c, stem, lit(stem, stem_col, depth=2.0))
    if not leaf_parts:
        # an unopened bud at the tip
        bud = circle(tip[0], tip[1], 2.6)
        fill(c, bud.grown(1.6), outline_of(LEAF))
        fill(c, bud, lit(bud, LEAF, depth=2.5))
    for side, lf in zip((-1, 1), leaf_parts):
        fill(c, lf, lit(lf, LEAF, depth=4.0, light=mix(LEAF, PARCHMENT, 0.45)))
        # the midrib
        size = 4.0 + 14.0 * leaves
        spread = 0.25 + 0.9 * leaves
        ex = tip[0] + math.sin(side * spread) * size * 0.8
        ey = tip[1] + 1.0 - math.cos(side * spread) * size * 0.8
        rib = segment(tip[0], tip[1] + 1.0, ex, ey, 0.55, 0.2)
        fill(c, intersect(rib, lf.grown(-1.0)), mix(LEAF, MOSS, 0.6), 0.7)


def draw_seed_sprout(frame, c, rng):
    angle = SPROUT_OPEN[frame]
    g = SPROUT_GLOW[frame]
    whole = seed_shape()
    left, right = shell_halves(angle)
    seed_shadow(c, 1.0 + angle * 0.8)
    glow(c, whole, SOUL, 18.0 + 6.0 * g, g * 0.55, edge_fade=10.0)
    if angle > 0.0:
        # the opened seed is full of light, behind the sprout
        core = ellipse(SEED_CX, SEED_CY + 2.0, 5.0 + 26.0 * angle, 18.0)
        glow(c, core, mix(SOUL, WHITE, 0.3), 10.0, 0.35 + 0.5 * g, edge_fade=6.0)
        fill(c, core, radial(SEED_CX, SEED_CY - 4.0, 22.0,
                             [(0.0, mix(SOUL, WHITE, 0.85)), (0.6, mix(SOUL, WHITE, 0.3)),
                              (1.0, SOUL)]))
    draw_sprout(c, SPROUT_GROWTH[frame], SPROUT_LEAVES[frame], SPROUT_HALO[frame])
    for half, side in ((left, -1), (right, 1)):
        seed_body(c, half, glow_tint=0.3 * g + 0.2)
        # the broken edge shows the pale inside of the shell, lit from within
        shift = side * 5.0 * angle
        pivot_x, pivot_y = SEED_CX + side * 2.0, SEAM_BOTTOM + 1.0
        ca, sa = math.cos(side * angle), math.sin(side * angle)

        def lip(x, y, ca=ca, sa=sa, px0=pivot_x, py0=pivot_y, shift=shift):
            # undo the half's shift and tilt, then measure how close the point is to the seam
            px, py = x - shift - px0, y - py0
            ux = px0 + px * ca + py * sa
            uy = py0 - px * sa + py * ca
            near = clamp01(1.0 - abs(ux - seam_x(uy)) / 2.2)
            return with_alpha(mix(PARCHMENT, SOUL, 0.45), near * 0.9)
        fill(c, half, lip)
    seed_highlight(c, -angle, (SEED_CX - 2.0, SEAM_BOTTOM + 1.0), -5.0 * angle)
    if frame == 0:
        crack_lines(c, whole, 1.0, 1.0)
    for _ in range(2 + frame // 2):       # motes rising from the opening
        x = SEED_CX + rng.uniform(-12, 12)
        y = SEED_CY - 16 - rng.uniform(0, 30)
        mote(c, x, y, 0.7, SOUL, halo=3.0, strength=0.35 + 0.3 * g)


for _i in range(8):
    register("intro/seed_sprout_%d" % _i, 96, 96,
             lambda c, rng, i=_i: draw_seed_sprout(i, c, rng))


@sprite("intro/spark", 16, 16)
def draw_spark(c, rng):
    # white, so the game can tint it; a bright centre and a falloff that ends inside the sprite
    for y in range(16):
        for x in range(16):
            r = math.hypot(x + 0.5 - 8.0, y + 0.5 - 8.0)
            a = 0.55 * math.exp(-(r / 3.4) ** 2) + 0.45 * math.exp(-(r / 1.5) ** 2)
            a *= 1.0 - smoothstep(5.5, 8.0, r)
            if a > 0.0:
                c.put(y * 16 + x, 1.0, 1.0, 1.0, min(1.0, a * 1.1), OVER)


# ---------------------------------------------------------------------------------------------
# Interface.

@sprite("ui/loading_background", 270, 480)
def draw_loading_background(c, rng):
    W, H = c.w, c.h
    c.dither = True
    paint_all(c, radial(W * 0.5, H * 0.42, H * 0.75,
                        [(0.0, mix(NIGHT, MOSS, 0.16)), (0.45, NIGHT),
                         (1.0, mix(DEEP, NIGHT, 0.2))], sy=1.1))
    # a faint soul light where the emblem sits
    paint_all(c, radial(W * 0.5, H * 0.406, 90, [(0.0, with_alpha(SOUL, 0.07)),
                                                 (1.0, with_alpha(SOUL, 0.0))]), ADD,
              rows=(int(H * 0.406) - 92, int(H * 0.406) + 92))
    vignette(c, 0.55, 0.35)


@sprite("ui/loading_emblem", 96, 96)
def draw_loading_emblem(c, rng):
    cx, cy = 48.0, 48.0
    ring = subtract(circle(cx, cy, 40.5), circle(cx, cy, 39.0))
    glow(c, ring, SOUL, 5.0, 0.25, edge_fade=3.0)
    fill(c, ring, with_alpha(SOUL, 0.55))
    angle = 0.62
    base_x, base_y = cx - 12.0, cy + 17.0
    leaf = leaf_shape(base_x, base_y, 50.0, 25.0, angle, bend=0.1)
    stalk = polyline([(base_x, base_y), (base_x - 3.5, base_y + 5.0), (base_x - 5.5, base_y + 11)],
                     2.2, 1.4)
    whole = union(leaf, stalk)
    glow(c, whole, SOUL, 14.0, 0.55, edge_fade=6.0)
    fill(c, whole.grown(2.6), outline_of(LEAF))
    fill(c, stalk, lit(stalk, mix(LEAF, MOSS, 0.3), depth=2.0))
    fill(c, leaf, lit(leaf, LEAF, depth=12.0, light=mix(LEAF, PARCHMENT, 0.5),
                      dark=mix(LEAF, MOSS, 0.85), gloss=0.25))
    # veins: a midrib and three pairs of side veins, slightly darker than the blade
    inner = leaf.grown(-2.5)
    ca, sa = math.sin(angle), -math.cos(angle)     # along the leaf, from stalk to tip
    nx, ny = -sa, ca                               # across it

    def along(t, off=0.0):
        bow = 0.1 * 50.0 * (t - 0.5) * (t - 0.5) - 0.1 * 50.0 * 0.25
        return (base_x + ca * 50.0 * t - nx * (bow + off),
                base_y + sa * 50.0 * t - ny * (bow + off))

    vein_col = mix(LEAF, MOSS, 0.7)
    rib = polyline([along(i / 10.0) for i in range(11)], 1.1, 0.35)
    fill(c, intersect(rib, inner), vein_col, 0.85)
    for t in (0.3, 0.5, 0.68):
        for side in (-1, 1):
            sx, sy = along(t)
            ex, ey = along(t + 0.16, side * 8.0 * (1.1 - t))
            vein = segment(sx, sy, ex, ey, 0.7, 0.25)
            fill(c, intersect(vein, inner), vein_col, 0.7)
    # a touch of soul light on the leaf's far edge
    fill(c, leaf, lambda x, y: with_alpha(SOUL, 0.35 * clamp01(1.0 + leaf.d(x, y) / 2.0) *
                                          clamp01((x - cx + y - cy) / 30.0 + 0.3)), 1.0, ADD)


# ---------------------------------------------------------------------------------------------
# Battle: the helpers the characters share.

def half_plane(nx, ny, px, py, box):
    """Everything on the side of the line through (px, py) that the normal (nx, ny) points
    away from (the normal points outward)."""
    k = 1.0 / math.hypot(nx, ny)
    nx, ny = nx * k, ny * k
    return Shape(lambda x, y: (x - px) * nx + (y - py) * ny, box)


def two_bone(ax, ay, bx, by, l1, l2, bend):
    """The middle joint of a limb from (ax, ay) to (bx, by) with bones l1 and l2; bend picks the
    side it folds to (+1: to the right of the line a->b, -1: to the left)."""
    dx, dy = bx - ax, by - ay
    dist = math.hypot(dx, dy) or 1e-6
    reach = l1 + l2 - 0.01
    if dist > reach:
        bx, by = ax + dx / dist * reach, ay + dy / dist * reach
        dist = reach
    a = (l1 * l1 - l2 * l2 + dist * dist) / (2.0 * dist)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    ux, uy = dx / dist, dy / dist
    mx, my = ax + ux * a, ay + uy * a
    return (mx - uy * h * bend, my + ux * h * bend)


_LN = math.sqrt(sum(v * v for v in LIGHT_DIR))
_LX, _LY, _LZ = (v / _LN for v in LIGHT_DIR)


class Tone:
    """A fill colour with its lit and shadow tones, for `part`."""
    __slots__ = ("base", "light", "dark")

    def __init__(self, base, light=None, dark=None):
        self.base = base
        self.light = light or mix(base, PARCHMENT, 0.38)
        self.dark = dark or mix(base, DEEP, 0.55)

    def at(self, lum):
        if lum >= _LZ:
            return mix(self.base, self.light, clamp01((lum - _LZ) / (1.0 - _LZ) * 1.4))
        return mix(self.dark, self.base, clamp01((lum + 0.35) / (_LZ + 0.35)))


def part(c, shape, color, depth=6.0, outline=2.6, light=None, dark=None, gloss=0.0,
         detail=None, opacity=1.0, line=None, mode=OVER):
    """An outlined, softly lit piece of a character in one pass: the outline (the fill pushed
    toward night) and the fill shaded as `lit` does. detail(x, y, d) may return (colour,
    amount) to blend another colour in, shaded the same way (trims, spots), or (colour, amount,
    True) for one that glows and is not shaded (cracks of fire)."""
    tone = Tone(color, light, dark)
    line = line or outline_of(color)
    x0, y0, x1, y1 = c.clip_box(shape.grown(max(outline, 0.0)).box)
    bx0, by0, bx1, by1 = shape.box
    cx, cy = (bx0 + bx1) * 0.5, (by0 + by1) * 0.5
    span = 2.0 / max(1.0, math.hypot(bx1 - bx0, by1 - by0))
    sd = shape.d
    idepth = 1.0 / depth
    edge = outline + 0.5
    put = c.put
    w = c.w
    tones = {}
    for y in range(y0, y1):
        py = y + 0.5
        row = y * w
        for x in range(x0, x1):
            px = x + 0.5
            d0 = sd(px, py)
            if d0 >= edge:
                continue
            i = row + x
            if outline > 0.0 and d0 > -0.5:
                cov = edge - d0
                put(i, line[0], line[1], line[2], line[3] * (1.0 if cov > 1.0 else cov) * opacity,
                    mode)
            if d0 >= 0.5:
                continue
            gx = sd(px + 1.0, py) - d0
            gy = sd(px, py + 1.0) - d0
            g = math.hypot(gx, gy)
            if g > 1e-9:
                gx /= g
                gy /= g
            t = -d0 * idepth
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            s = 1.0 - t
            s = s * s * (0.6 + 0.4 * s)
            s = min(0.97, s * 1.05)
            nx, ny, nz = gx * s, gy * s, math.sqrt(1.0 - s * s)
            lum = nx * _LX + ny * _LY + nz * _LZ
            lum += ((px - cx) * _LX + (py - cy) * _LY) * span * 0.25
            col = tone.at(lum)
            if gloss > 0.0 and lum > 0.9:
                col = mix(col, WHITE, gloss * smoothstep(0.9, 1.0, lum))
            if detail is not None:
                extra = detail(px, py, d0)
                if extra is not None and extra[1] > 0.0:
                    dc = extra[0]
                    if len(extra) > 2:      # emissive: glows, not shaded
                        col = mix(col, dc, extra[1])
                    else:
                        dt = tones.get(dc)
                        if dt is None:
                            dt = tones[dc] = Tone(dc)
                        col = mix(col, dt.at(lum), extra[1])
            cov = 0.5 - d0
            a = col[3] * (1.0 if cov > 1.0 else cov) * opacity
            if a > 0.0:
                put(i, col[0], col[1], col[2], a, mode)


def ground_shadow(c, cx, half_w, y=117.0, strength=0.42):
    glow(c, ellipse(cx, y, half_w, max(2.0, half_w * 0.14)), BLACK, 7.0, strength, mode=OVER,
         edge_fade=4.0)


def eye(c, x, y, color, r=1.6, halo=5.0, strength=0.9):
    """A glowing eye: a dark socket with a lit point."""
    fill(c, circle(x, y, r + 1.0), with_alpha(DEEP, 0.85))
    mote(c, x, y, r, color, halo=halo, strength=strength)


def swoosh(c, cx, cy, r, a0, a1, width, color, strength=1.0):
    """The glowing trail of a swing: a crescent along an arc, thin at its start."""
    pts = arc_points(cx, cy, r, a0, a1, 12)
    trail = polyline(pts, 0.6, width)
    glow(c, trail, color, 9.0, 0.5 * strength, edge_fade=3.0)
    fill(c, trail, with_alpha(color, 0.55 * strength), 1.0, ADD)
    core = polyline(pts[4:], 0.4, width * 0.45)
    fill(c, core, with_alpha(mix(color, WHITE, 0.6), 0.7 * strength), 1.0, ADD)


def orb(c, x, y, r, strength=1.0, color=SOUL):
    """A ball of magic light: a white-hot core in a soft halo."""
    glow(c, circle(x, y, r * 0.6), color, r * 2.6, 0.55 * strength, edge_fade=3.0)
    fill(c, circle(x, y, r), radial(x - r * 0.2, y - r * 0.2, r * 1.05,
                                    [(0.0, WHITE), (0.45, mix(color, WHITE, 0.6)),
                                     (1.0, with_alpha(color, 0.6))]), strength, ADD)


# ---------------------------------------------------------------------------------------------
# Battle: the warden, facing right. One pose function per clip gives the joints; draw_hero
# turns a pose into layers, back to front.

HERO_CLOAK = BARK
HERO_SLEEVE = mix(BARK, PARCHMENT, 0.07)
HERO_TRIM = LEAF
HERO_LEGS = mix(BARK, DEEP, 0.5)
HERO_BOOT = mix(BARK, DEEP, 0.25)
HERO_GLOVE = mix(BARK, GOLD, 0.22)
STAFF_WOOD = mix(BARK, GOLD, 0.28)
STAFF_BLADE = mix(PARCHMENT, SOUL, 0.32)


def hero_pose(**kw):
    pose = dict(dx=0.0, dy=0.0, lean=0.0, breath=0.0, sway=0.0,
                ffoot=(69.0, 115.0), bfoot=(53.0, 115.0),
                fhand=(80.0, 78.0), staff=0.18, bhand=None, arc=None, orb=None, flash=0.0,
                glint=0.0)
    pose.update(kw)
    return pose


def draw_hero(c, pose):
    dx, dy, b, sw = pose["dx"], pose["dy"], pose["breath"], pose["sway"]
    lean = pose["lean"]
    hip = (60.0 + dx, 86.0 + dy)

    def body(x, y):
        """A point of the upper body, leaned about the hip and lifted by breath."""
        px, py = x - 60.0, y - 86.0
        ca, sa = math.cos(lean), math.sin(lean)
        return (hip[0] + px * ca - py * sa, hip[1] + px * sa + py * ca - b * (86.0 - y) / 36.0)

    ground_shadow(c, 62.0 + dx * 0.5, 22.0)
    # the far arm, only seen when it reaches out in front (casting)
    if pose["bhand"] is not None:
        sh = body(60.0, 58.0)
        hx, hy = pose["bhand"]
        el = two_bone(sh[0], sh[1], hx, hy, 14.0, 14.0, 1)
        arm = polyline([sh, el, (hx, hy)], 4.4, 3.6)
        part(c, arm, mix(HERO_SLEEVE, DEEP, 0.18), depth=3.0, outline=2.4)
        part(c, circle(hx, hy, 3.8), HERO_GLOVE, depth=3.0, outline=2.2)
    # legs: only the shins and boots show below the cloak
    for foot, tone in ((pose["bfoot"], mix(HERO_LEGS, DEEP, 0.25)), (pose["ffoot"], HERO_LEGS)):
        hx = hip[0] + (foot[0] - 61.0) * 0.25 + (3.0 if foot is pose["ffoot"] else -3.0)
        knee = two_bone(hx, hip[1], foot[0], foot[1] - 3.0, 15.5, 15.5, -1)
        leg = polyline([(hx, hip[1]), knee, (foot[0], foot[1] - 3.0)], 5.2, 4.0)
        part(c, leg, tone, depth=3.5, outline=2.4)
        boot = union(ellipse(foot[0] + 3.0, foot[1] - 1.5, 7.0, 3.8),
                     circle(foot[0], foot[1] - 4.0, 4.2))
        part(c, boot, mix(HERO_BOOT, DEEP, 0.2) if foot is pose["bfoot"] else HERO_BOOT,
             depth=3.0, outline=2.4)
    # the cloak: a bell from the shoulders to below the knees, its hem trailing with the sway
    pts = [body(57.0, 50.0), body(70.0, 50.0), body(78.0, 60.0), body(82.0, 82.0),
           (hip[0] + 25.0 + sw * 1.5, hip[1] + 12.5), (hip[0] + 4.0 + sw * 2.0, hip[1] + 15.5),
           (hip[0] - 19.0 + sw * 3.5, hip[1] + 13.5), body(41.0, 80.0), body(45.0, 60.0)]
    cloak = polygon(pts).grown(2.5)
    hem_y = hip[1] + 8.0
    front_x = body(75.0, 70.0)[0]

    def trim(x, y, d):
        if d > -4.2 and (y > hem_y or (x > front_x and y > hip[1] - 22.0)):
            return (HERO_TRIM, 1.0)
        # folds: faint darker bands running down the cloak
        k = 0.5 + 0.5 * math.sin((x - hip[0]) * 0.45 + (y - hip[1]) * 0.08 + sw)
        return (mix(HERO_CLOAK, DEEP, 0.4), 0.25 * k * smoothstep(hip[1] - 20, hip[1] + 12, y))

    part(c, cloak, HERO_CLOAK, depth=12.0, outline=2.7, detail=trim)
    # the staff and the near arm holding it
    fx, fy = pose["fhand"]
    ang = pose["staff"]
    ux, uy = math.sin(ang), -math.cos(ang)
    butt = (fx - ux * 17.0, fy - uy * 17.0)
    top = (fx + ux * 22.0, fy + uy * 22.0)
    shaft = segment(butt[0], butt[1], top[0], top[1], 2.2, 1.8)
    blade = leaf_shape(top[0] - ux * 1.0, top[1] - uy * 1.0, 20.0, 9.5, ang, bend=0.0)
    arc = pose["arc"]
    if arc is not None:
        a0, a1, st = arc
        sh = body(72.0, 58.0)
        swoosh(c, sh[0], sh[1], 37.0, a0, a1, 5.0, SOUL, st)
    part(c, shaft, STAFF_WOOD, depth=2.0, outline=2.0)
    part(c, blade, STAFF_BLADE, depth=4.0, outline=2.2, gloss=0.5,
         light=mix(STAFF_BLADE, WHITE, 0.6), dark=mix(STAFF_BLADE, MOSS, 0.5))
    if arc is not None or pose["glint"] > 0.0:
        glow(c, blade, SOUL, 6.0, 0.35 + 0.3 * (arc[2] if arc else pose["glint"]))
    part(c, circle(top[0], top[1], 2.8), HERO_TRIM, depth=2.0, outline=1.8)
    # the hood: a round head with its tip falling back, the face in shadow
    hc = body(65.0, 42.0)
    hood = smooth_union(circle(hc[0], hc[1], 13.0),
                        polyline([body(60.0, 37.0), body(50.0, 43.0), body(46.0, 52.0)],
                                 6.5, 1.8), 4.0)
    part(c, hood, HERO_CLOAK, depth=9.0, outline=2.7)
    face = ellipse(hc[0] + 6.8, hc[1] + 3.0, 6.3, 8.5).rotated(lean, hc[0] + 6.8, hc[1] + 3.0)
    ring = intersect(subtract(face.grown(2.6), face), hood.grown(-0.8))
    fill(c, face, radial(hc[0] + 8.5, hc[1] + 4.0, 9.0,
                         [(0.0, mix(DEEP, BARK, 0.12)), (1.0, DEEP)]))
    part(c, ring, HERO_TRIM, depth=2.0, outline=0.0)
    ex, ey = hc[0] + 9.5, hc[1] + 2.5
    mote(c, ex, ey, 1.3, SOUL, halo=4.5, strength=0.9)
    mote(c, ex - 4.5, ey + 0.4, 0.9, SOUL, halo=3.0, strength=0.5)
    # the near arm
    sh = body(72.0, 58.0)
    el = two_bone(sh[0], sh[1], fx, fy, 13.5, 13.5, 1 if fy > sh[1] - 4 else -1)
    arm = polyline([sh, el, (fx, fy)], 4.8, 3.8)
    part(c, arm, HERO_SLEEVE, depth=3.5, outline=2.4)
    cuff = circle(fx - (fx - el[0]) * 0.25, fy - (fy - el[1]) * 0.25, 3.6)
    part(c, cuff, HERO_TRIM, depth=2.0, outline=1.8)
    part(c, circle(fx, fy, 3.6), HERO_GLOVE, depth=2.5, outline=2.0)
    if pose["orb"] is not None:
        ox, oy, r, st = pose["orb"]
        orb(c, ox, oy, r, st)
    if pose["flash"] > 0.0:
        ox, oy, r, st = pose["orb"] or (fx, fy, 6.0, 1.0)
        for k in range(6):
            a = k * math.pi / 3 + 0.3
            ray = segment(ox + math.cos(a) * r * 0.8, oy + math.sin(a) * r * 0.8,
                          ox + math.cos(a) * r * 2.2, oy + math.sin(a) * r * 2.2, 1.0, 0.2)
            fill(c, ray, with_alpha(mix(SOUL, WHITE, 0.5), 0.7 * pose["flash"]), 1.0, ADD)


def hero_idle(i):
    t = 2 * math.pi * i / 4.0
    b = 0.5 - 0.5 * math.cos(t)
    return hero_pose(breath=b * 1.8, dy=b * 0.4, sway=math.sin(t) * 0.6,
                     fhand=(80.0, 78.0 - b * 1.0), staff=0.18 + 0.02 * math.sin(t))


def hero_walk(i):
    p = 2 * math.pi * i / 6.0
    lift_f = max(0.0, math.cos(p)) * 7.0
    lift_b = max(0.0, -math.cos(p)) * 7.0
    bob = -1.6 * abs(math.cos(p))
    return hero_pose(dx=0.0, dy=bob + 1.0, lean=0.06, sway=-math.sin(p) * 2.2 - 1.0,
                     ffoot=(62.0 + 15.0 * math.sin(p), 115.0 - lift_f),
                     bfoot=(58.0 - 15.0 * math.sin(p), 115.0 - lift_b),
                     fhand=(80.0 - 3.0 * math.sin(p), 78.0 + bob), staff=0.32 - 0.06 * math.sin(p))


HERO_ATTACK = [
    dict(fhand=(72.0, 66.0), staff=-0.45, lean=-0.05, dx=-1.0, sway=0.5),
    dict(fhand=(63.0, 50.0), staff=-1.1, lean=-0.1, dx=-2.0, breath=1.0, sway=1.0),
    dict(fhand=(73.0, 50.0), staff=0.12, lean=0.02, dx=1.0, sway=0.0, glint=0.6,
         ffoot=(73.0, 115.0)),
    dict(fhand=(85.0, 60.0), staff=1.3, lean=0.12, dx=4.0, dy=1.0, sway=-1.5,
         ffoot=(78.0, 115.0), arc=(-0.9, 1.4, 1.0)),
    dict(fhand=(83.0, 72.0), staff=2.1, lean=0.14, dx=4.0, dy=2.0, sway=-2.0,
         ffoot=(78.0, 115.0), arc=(0.1, 2.15, 0.55)),
    dict(fhand=(81.0, 74.0), staff=0.7, lean=0.05, dx=1.5, dy=0.5, sway=-0.8,
         ffoot=(72.0, 115.0)),
]

HERO_RANGED = [
    dict(bhand=(80.0, 62.0), fhand=(74.0, 80.0), staff=-0.35, lean=0.0, sway=0.3),
    dict(bhand=(92.0, 54.0), fhand=(72.0, 81.0), staff=-0.45, lean=0.04, sway=0.0,
         orb=(99.0, 53.0, 4.0, 0.75)),
    dict(bhand=(94.0, 53.0), fhand=(72.0, 81.0), staff=-0.45, lean=0.05, sway=-0.3,
         orb=(102.0, 52.0, 6.5, 0.9)),
    dict(bhand=(98.0, 54.0), fhand=(72.0, 80.0), staff=-0.45, lean=0.09, dx=2.0, sway=-1.2,
         ffoot=(74.0, 115.0), orb=(105.0, 53.0, 8.0, 1.0), flash=1.0),
    dict(bhand=(90.0, 58.0), fhand=(74.0, 80.0), staff=-0.3, lean=0.04, dx=1.0, sway=-0.6,
         ffoot=(72.0, 115.0)),
]

HERO_CLIPS = {
    "idle": (4, hero_idle),
    "walk": (6, hero_walk),
    "attack": (6, lambda i: hero_pose(**HERO_ATTACK[i])),
    "ranged_attack": (5, lambda i: hero_pose(**HERO_RANGED[i])),
}

for _clip, (_count, _pose_of) in HERO_CLIPS.items():
    for _i in range(_count):
        register("battle/hero/%s_%d" % (_clip, _i), 128, 128,
                 lambda c, rng, p=_pose_of, i=_i: draw_hero(c, p(i)))


# ---------------------------------------------------------------------------------------------
# Battle: the creatures of the night, facing left (they come from the right). Seven body plans
# share the drawing; each kind brings its palette and features. Every kind has idle (4), walk (4)
# and attack (4) frames; the attack lands on frame 2.

class Kind:
    def __init__(self, kind_id, plan, body, glow_col, second=None, features=(), variant=None,
                 magic=False):
        self.id = kind_id
        self.plan = plan
        self.body = body
        self.glow = glow_col
        self.second = second or mix(body, DEEP, 0.35)
        self.features = set(features)
        self.variant = variant
        self.magic = magic

    def has(self, name):
        return name in self.features


# wind-up and strike for the four attack frames
ATTACK_CURVE = [(1.0, 0.0), (0.35, 0.6), (0.0, 1.0), (0.3, 0.25)]


class Motion:
    """Where a clip is at one frame: breath and sway (idle), a gait phase (walk), wind-up and
    strike (attack)."""

    def __init__(self, clip, i):
        self.clip, self.i = clip, i
        self.b = self.s = self.p = self.wind = self.strike = 0.0
        self.walking = clip == "walk"
        if clip == "idle":
            t = 2 * math.pi * i / 4.0
            self.b = 0.5 - 0.5 * math.cos(t)
            self.s = math.sin(t)
        elif clip == "walk":
            self.p = 2 * math.pi * i / 4.0 + 0.4
        else:
            self.wind, self.strike = ATTACK_CURVE[i]


def tube(points, radii):
    """A stroke through the points with a radius per point."""
    parts = [segment(a[0], a[1], b[0], b[1], ra, rb)
             for a, b, ra, rb in zip(points, points[1:], radii, radii[1:])]
    return union(*parts)


def ember_cracks(seed, color, scale=0.16, width=0.05, amount=0.9):
    """A detail: thin lines of light where a noise field crosses its middle."""
    def detail(x, y, d):
        n = fbm(x * scale, y * scale, 2, seed=seed)
        v = abs(n - 0.5)
        if v < width and d < -1.5:
            return (color, amount * (1.0 - v / width), True)
        return None
    return detail


def spots(points, color, emissive=False, amount=0.9):
    """A detail: round spots at (x, y, r)."""
    def detail(x, y, d):
        for sx, sy, r in points:
            q = math.hypot(x - sx, y - sy)
            if q < r + 0.5:
                a = amount * clamp01(r + 0.5 - q)
                return (color, a, True) if emissive else (color, a)
        return None
    return detail


def combine(*details):
    def detail(x, y, d):
        for f in details:
            if f is None:
                continue
            r = f(x, y, d)
            if r is not None:
                return r
        return None
    return detail


def slash(c, points, color, width=3.5, strength=1.0):
    """The bright streak of a claw or blade."""
    trail = polyline(points, 0.5, width)
    glow(c, trail, color, 7.0, 0.45 * strength, edge_fade=3.0)
    fill(c, trail, with_alpha(mix(color, WHITE, 0.5), 0.75 * strength), 1.0, ADD)


def burst(c, x, y, r, color, strength=1.0, rays=7, seed=0):
    """A small star of light (impacts, spells going off)."""
    glow(c, circle(x, y, r * 0.4), color, r * 1.6, 0.5 * strength, edge_fade=3.0)
    for k in range(rays):
        a = (k + 0.37 * ((k * 7 + seed) % 3)) * 2 * math.pi / rays
        ln = r * (0.8 + 0.35 * ((k * 5 + seed) % 3))
        ray = segment(x + math.cos(a) * r * 0.3, y + math.sin(a) * r * 0.3,
                      x + math.cos(a) * ln, y + math.sin(a) * ln, 1.1, 0.2)
        fill(c, ray, with_alpha(mix(color, WHITE, 0.45), 0.8 * strength), 1.0, ADD)
    fill(c, circle(x, y, r * 0.28), with_alpha(mix(color, WHITE, 0.7), strength), 1.0, ADD)


def cast_flare(c, k, x, y, m, size=7.0):
    """A spell gathering (wind-up) and going off (strike) at (x, y)."""
    if m.clip != "attack":
        return
    if m.wind > 0.2:
        orb(c, x, y, size * 0.45 * m.wind + 1.0, 0.6 * m.wind, k.glow)
    if m.strike > 0.2:
        orb(c, x, y, size * (0.5 + 0.5 * m.strike), m.strike, k.glow)
        if m.strike > 0.9:
            burst(c, x, y, size * 2.0, k.glow, 0.8)


# --- blob: small round things that hop (or float) ---------------------------------------------

def draw_blob(c, k, m):
    floating = k.has("float")
    body, glow_col = k.body, k.glow
    if floating:
        bob = {"idle": -3.0 * m.b, "walk": 3.0 * math.sin(m.p), "attack": -4.0 * m.wind}[m.clip]
        cx = 66.0 + 7.0 * m.wind - 14.0 * m.strike + (1.5 * math.sin(m.p) if m.walking else 0.0)
        cy = 64.0 + bob
        r = 22.0 + 1.2 * m.b
        tail_sway = 4.0 * (math.sin(m.p + 1.0) if m.walking else m.s * 0.6) + 6.0 * m.strike
        tail = polyline([(cx + 3.0, cy + 10.0), (cx + 13.0 + tail_sway * 0.5, cy + 28.0),
                         (cx + 24.0 + tail_sway, cy + 41.0)], 15.0, 2.0)
        shape = smooth_union(circle(cx, cy, r), tail, 6.0)
        rx = ry = r
        ground_shadow(c, cx + 6.0, 13.0, strength=0.22)
    else:
        if m.clip == "idle":
            q, lift = 0.05 * (m.b - 0.5), 0.0
        elif m.clip == "walk":
            q, lift = [(0.14, 0.0), (-0.12, 9.0), (-0.04, 13.0), (0.06, 3.0)][m.i]
        else:
            q, lift = 0.16 * m.wind - 0.14 * m.strike, 7.0 * m.strike
        rx, ry = 27.0 * (1.0 + q), 22.0 * (1.0 - q)
        cx = 66.0 + 5.0 * m.wind - 13.0 * m.strike - (3.0 * m.i if m.walking else 0.0) + \
            (4.5 if m.walking else 0.0)
        cy = 116.0 - ry - lift
        ground_shadow(c, cx, rx * (1.0 - lift / 30.0), strength=0.42 - lift * 0.012)
        shape = ellipse(cx, cy, rx, ry)
        if k.has("tuft"):
            tip = leaf_shape(cx + 8.0, cy - ry + 10.0, 26.0 + 4.0 * m.b, 15.0,
                             0.6 + 0.6 * q + 0.12 * m.s, bend=0.1)
            shape = smooth_union(shape, tip, 5.0)
        if k.has("cap"):
            rx, ry = rx * 0.72, ry * 0.95
            shape = ellipse(cx, cy + 2.0, rx, ry)
    if k.has("ring"):
        ring_full = subtract(ellipse(cx, cy + 2.0, 31.0, 9.0), ellipse(cx, cy + 2.0, 25.0, 5.5))
        ring_full = ring_full.rotated(-0.28 + 0.05 * m.s, cx, cy + 2.0)
        back = intersect(ring_full, half_plane(0.0, 1.0, 0.0, cy + 2.0, ring_full.box))
        glow(c, back, glow_col, 6.0, 0.35)
        part(c, back, k.second, depth=2.5, outline=1.8)
    if k.has("tendrils"):
        for j in range(4):
            x0 = cx - 10.0 + j * 7.0
            ph = m.p + j * 1.3 + m.i * 0.4
            pts = [(x0, cy + 10.0)]
            for n in range(1, 5):
                pts.append((x0 + 3.5 * math.sin(ph + n * 0.9) + n * 2.0 + 5.0 * m.strike,
                            cy + 10.0 + n * 8.0))
            tendril = polyline(pts, 3.2, 0.8)
            part(c, tendril, mix(body, DEEP, 0.25), depth=2.0, outline=1.6, opacity=0.85)
    if floating:
        glow(c, shape, glow_col, 14.0, 0.22 + 0.1 * m.b, edge_fade=6.0)
    detail = None
    if k.has("embers"):
        detail = ember_cracks(7, mix(EMBER, GOLD, 0.35), scale=0.13, width=0.06)
        glow(c, shape, EMBER, 8.0, 0.18)
    light = mix(body, glow_col, 0.35) if floating or k.has("ring") else None
    part(c, shape, body, depth=13.0, outline=2.8, detail=detail, light=light,
         opacity=0.88 if floating else 1.0, gloss=0.2 if k.has("gloss") else 0.0)
    if floating:
        core = circle(cx - 2.0, cy + 2.0, r * 0.42)
        glow(c, core, glow_col, 10.0, 0.45 + 0.25 * m.strike)
    if k.has("cap"):
        cap_y = cy - ry + 6.0
        cap_d = ellipse(cx + 2.0 + 1.2 * m.s, cap_y, 29.0 + 1.5 * m.b, 15.0)
        cap = intersect(cap_d, half_plane(0.0, 1.0, 0.0, cap_y + 4.0, cap_d.box)).grown(1.5)
        dots = [(cx - 14.0, cap_y - 4.0, 3.4), (cx + 2.0, cap_y - 9.0, 4.0),
                (cx + 15.0, cap_y - 3.0, 3.0), (cx - 4.0, cap_y + 0.5, 2.4),
                (cx + 24.0, cap_y + 1.0, 2.0)]
        part(c, cap, k.second, depth=8.0, outline=2.6,
             detail=spots(dots, mix(PARCHMENT, k.second, 0.25)))
        gill = ellipse(cx + 2.0, cap_y + 4.5, 26.0, 2.4)
        fill(c, gill, mix(k.second, DEEP, 0.5), 0.8)
    if k.has("ring"):
        front = intersect(ring_full, half_plane(0.0, -1.0, 0.0, cy + 2.0, ring_full.box))
        glow(c, front, glow_col, 8.0, 0.45)
        part(c, front, k.second, depth=2.5, outline=1.8, gloss=0.6,
             light=mix(k.second, WHITE, 0.5))
    # the face: two eyes looking left, a mouth that opens for the bite
    ey = cy - (ry * 0.05 if not floating else 3.0) + (4.0 if k.has("cap") else 0.0)
    e1 = (cx - rx * 0.55, ey)
    e2 = (cx - rx * 0.14, ey - 1.0)
    open_ = m.strike if m.clip == "attack" else 0.0
    if open_ > 0.3 and not k.magic:
        mouth = ellipse(cx - rx * 0.4, ey + 9.0, 5.0 * open_ + 1.0, 3.8 * open_ + 0.5)
        fill(c, mouth.grown(1.0), outline_of(body))
        fill(c, mouth, mix(DEEP, glow_col, 0.35))
    big = 0.8 if k.has("cap") else 0.0
    eye(c, e1[0], e1[1], glow_col, r=2.0 + big, halo=6.0)
    eye(c, e2[0], e2[1], glow_col, r=1.7 + big, halo=5.0, strength=0.75)
    if k.has("embers"):
        rng = random.Random(m.i * 31 + len(m.clip))
        for _ in range(3):
            mote(c, cx + rng.uniform(-10, 16), cy - ry - rng.uniform(4, 18), 0.8, EMBER,
                 halo=3.0, strength=0.6, core=GOLD)
    if k.magic:
        cast_flare(c, k, cx - rx - 11.0, cy - 2.0, m, 7.0)
    elif m.clip == "attack" and m.strike > 0.9:
        burst(c, cx - rx - 5.0, ey + 6.0, 11.0, mix(glow_col, PARCHMENT, 0.4), 0.8, seed=3)


# --- quadruped: hounds and striders ------------------------------------------------------------

def draw_quad(c, k, m):
    body = k.body
    far = mix(body, DEEP, 0.3)
    long_ = k.has("long_legs")
    leg = 31.0 if long_ else 22.0
    bob = 0.0
    if m.walking:
        bob = -2.2 * abs(math.sin(m.p))
    elif m.clip == "idle":
        bob = 0.8 * m.b
    tx = 72.0 + 6.0 * m.wind - 15.0 * m.strike
    ty = 116.0 - leg - 9.0 + bob + 5.0 * m.wind - 3.0 * m.strike
    lean = -0.06 * m.wind + 0.1 * m.strike
    ground_shadow(c, tx - 6.0, 34.0)

    def paw_at(hip_x, phase, front):
        if m.walking:
            a = m.p + phase
            return (hip_x + 8.0 * math.sin(a), 116.0 - 5.0 * max(0.0, math.cos(a)))
        if m.clip == "attack":
            reach = -10.0 * m.strike if front else 4.0 * m.strike
            return (hip_x + reach + 3.0 * m.wind, 116.0 - (4.0 * m.strike if front else 0.0))
        return (hip_x, 116.0)

    hips = [(tx - 18.0, ty + 3.0, True, 0.0), (tx + 17.0, ty + 1.0, False, math.pi)]

    def draw_leg(hx, hy, front, phase, tone, dxo):
        px, py = paw_at(hx + dxo, phase, front)
        bend = 1 if front else -1
        l1 = (leg + 9.0) * (0.52 if front else 0.55)
        knee = two_bone(hx + dxo, hy, px, py - 2.5, l1, l1, bend * -1)
        shape = polyline([(hx + dxo, hy), knee, (px, py - 2.5)], 5.5 if front else 6.5, 3.0)
        part(c, shape, tone, depth=3.0, outline=2.3)
        part(c, ellipse(px - 2.0, py - 2.5, 5.0, 3.0), tone, depth=2.0, outline=2.0)

    # far legs, then the tail
    for hx, hy, front, ph in hips:
        draw_leg(hx, hy, front, ph + math.pi, far, 5.0)
    wag = 3.0 * math.sin(m.p * 2.0) if m.walking else 2.0 * m.s
    tail = polyline([(tx + 22.0, ty - 3.0), (tx + 32.0, ty - 9.0 + wag),
                     (tx + 40.0, ty - 18.0 + wag * 1.5)], 4.5, 1.8)
    if k.has("mane"):
        glow(c, tail, k.glow, 7.0, 0.5)
    part(c, tail, body, depth=3.0, outline=2.3,
         detail=(lambda x, y, d: (k.glow, clamp01((x - tx - 32.0) / 6.0), True))
         if k.has("mane") else None)
    # the torso and the near legs
    torso = smooth_union(ellipse(tx, ty, 24.0, 10.5), circle(tx - 15.0, ty - 1.0, 12.0), 6.0)
    torso = torso.rotated(lean, tx, ty)
    det = None
    if k.has("stars"):
        rng = random.Random(11)
        pts = [(tx + rng.uniform(-24, 22), ty + rng.uniform(-9, 6), rng.uniform(0.6, 1.2))
               for _ in range(9)]
        det = spots(pts, k.glow, emissive=True)
    if k.has("spines") or k.has("mane"):
        # flames or thorns along the back, behind the torso's outline
        for j in range(5):
            bx = tx - 22.0 + j * 9.0
            by = ty - 9.5 - (2.0 if j < 2 else 0.0)
            size = 11.0 - abs(j - 1.5) * 1.4
            ang = 0.45 + 0.08 * j + (0.1 * math.sin(m.p + j) if m.walking else 0.05 * m.s)
            if k.has("mane"):
                flame = leaf_shape(bx, by + 3.0, size * 1.25, size * 0.6, ang, bend=0.1)
                glow(c, flame, k.glow, 6.0, 0.45)
                part(c, flame, mix(k.glow, body, 0.25), depth=3.0, outline=1.6,
                     light=mix(k.glow, GOLD, 0.5), line=outline_of(body))
            else:
                thorn = polygon([(bx - 3.0, by + 4.0), (bx + 3.5, by + 4.0),
                                 (bx + 4.0 + size * 0.5, by - size * 0.7)])
                part(c, thorn, k.second, depth=2.0, outline=1.8)
    part(c, torso, body, depth=10.0, outline=2.7, detail=det)
    for hx, hy, front, ph in hips:
        draw_leg(hx, hy, front, ph, body, 0.0)
    # neck and head
    hxh = tx - 32.0 - 6.0 * m.strike
    hyh = ty - 11.0 + 6.0 * m.wind + 2.0 * m.strike + (1.2 * math.sin(m.p * 2) if m.walking else 0)
    neck = segment(tx - 18.0, ty - 3.0, hxh + 3.0, hyh + 2.0, 7.5, 6.5)
    part(c, neck, body, depth=5.0, outline=2.5)
    ear = almond(hxh + 5.0, hyh - 10.0, 3.6, 7.5).rotated(0.55 - 0.1 * m.strike, hxh + 5.0,
                                                          hyh - 4.0)
    part(c, ear, mix(body, DEEP, 0.15), depth=3.0, outline=2.2)
    if k.has("horns"):
        horn = polyline(bezier_points((hxh + 4.0, hyh - 6.0), (hxh + 12.0, hyh - 18.0),
                                      (hxh + 22.0, hyh - 16.0), 6), 3.0, 0.7)
        part(c, horn, k.second, depth=2.0, outline=2.0, gloss=0.3)
    open_ = 0.55 * m.strike + 0.15 * (1.0 - m.wind) * (m.clip == "attack")
    jaw = ellipse(hxh - 8.0, hyh + 6.0, 8.0, 3.0).rotated(-open_ * 0.9, hxh - 1.0, hyh + 5.0)
    part(c, jaw, mix(body, DEEP, 0.1), depth=2.0, outline=2.2)
    if open_ > 0.2:
        mouth = ellipse(hxh - 7.0, hyh + 4.5, 7.0, 2.5 + 3.0 * open_)
        fill(c, intersect(mouth, jaw.grown(6.0)), mix(DEEP, k.glow, 0.25), 0.9)
    head = smooth_union(circle(hxh, hyh, 9.5), ellipse(hxh - 9.0, hyh + 2.5, 8.5, 5.0), 4.0)
    part(c, head, body, depth=6.0, outline=2.6, detail=det)
    fill(c, circle(hxh - 16.5, hyh + 1.0, 1.6), mix(DEEP, body, 0.3))      # the nose
    eye(c, hxh - 3.5, hyh - 2.5, k.glow, r=1.8, halo=6.0)
    if m.clip == "attack" and m.strike > 0.9:
        slash(c, [(hxh - 24.0, hyh - 10.0), (hxh - 20.0, hyh + 2.0), (hxh - 25.0, hyh + 14.0)],
              mix(k.glow, PARCHMENT, 0.4), 3.0)
    if k.has("mane") and m.clip != "attack":
        rng = random.Random(m.i + 5)
        for _ in range(2):
            mote(c, tx + rng.uniform(-20, 20), ty - 22.0 - rng.uniform(0, 10), 0.8, k.glow,
                 halo=3.0, strength=0.6, core=GOLD)


# --- crawler: low shelled things on many legs --------------------------------------------------

def draw_crawler(c, k, m):
    body = k.body
    lift = 0.0
    if m.walking:
        lift = 1.2 * abs(math.sin(m.p * 2.0))
    cx = 74.0 + 5.0 * m.wind - 12.0 * m.strike
    base = 100.0 - lift - 1.0 * m.b
    rear = 12.0 * m.wind - 4.0 * m.strike     # the front rears up before the snap
    tilt = -0.2 * m.wind + 0.08 * m.strike
    ground_shadow(c, cx - 4.0, 38.0)
    far = mix(body, DEEP, 0.35)
    leg_col = mix(k.second, DEEP, 0.1)

    def legs(tone, off, phase0, r0):
        for j, fx in enumerate((-34.0, -8.0, 20.0)):
            hip_x, hip_y = cx + fx * 0.45 + off, base - 3.0
            ph = m.p + phase0 + (math.pi if j % 2 else 0.0)
            foot_x = cx + fx + off + (5.0 * math.sin(ph) if m.walking else 0.0) - \
                (6.0 * m.strike if j == 0 else 0.0)
            foot_y = 116.0 - (4.0 * max(0.0, math.cos(ph)) if m.walking else 0.0)
            if j == 0:
                foot_y -= rear * 0.5
            knee = (hip_x + (foot_x - hip_x) * 0.8, base + 1.0 - (rear * 0.4 if j == 0 else 0))
            part(c, polyline([(hip_x, hip_y), knee, (foot_x, foot_y)], r0, 1.4), tone,
                 depth=2.0, outline=2.0)

    legs(mix(leg_col, DEEP, 0.3), 5.0, math.pi, 2.6)
    legs(leg_col, 0.0, 0.0, 3.2)
    # the head, under the front of the shell
    hx = cx - 31.0 - 7.0 * m.strike
    hy = base - 3.0 - rear
    open_ = m.strike if m.clip == "attack" else 0.15 * m.b
    for side in (-1, 1):       # mandibles
        a = side * (0.25 + 0.55 * open_)
        mand = polyline(bezier_points((hx - 6.0, hy + 2.0 + side * 2.0),
                                      (hx - 16.0, hy + side * 6.0 + math.sin(a) * 6.0),
                                      (hx - 19.0, hy + 2.0 + side * (1.0 + 7.0 * open_)), 6),
                        2.6, 0.8)
        part(c, mand, k.second if side < 0 else mix(k.second, DEEP, 0.3), depth=2.0,
             outline=1.8)
    for j, ang in ((0, -0.5), (1, -0.9)):      # antennae
        sway = 0.15 * (math.sin(m.p + j) if m.walking else m.s)
        ax = hx - 3.0 + j * 4.0
        ant = polyline(bezier_points((ax, hy - 6.0), (ax - 8.0, hy - 16.0 + j * 3),
                                     (ax - 16.0 + 10.0 * sway + ang * 4.0, hy - 22.0 + j * 4), 6),
                       1.3, 0.6)
        part(c, ant, mix(body, DEEP, 0.2 + 0.2 * j), depth=1.0, outline=1.4)
    head = ellipse(hx, hy, 11.0, 8.5)
    part(c, head, mix(body, DEEP, 0.15), depth=5.0, outline=2.5)
    # the shell: a dome with a flat belly
    dome_d = ellipse(cx, base, 31.0, 23.0 + 1.0 * m.b)
    dome = intersect(dome_d, half_plane(0.0, 1.0, 0.0, base, dome_d.box)).grown(2.0)
    dome = dome.rotated(tilt, cx + 30.0, base)
    if k.has("crystals") or k.has("spikes"):
        shards = [(-14.0, -0.5, 15.0), (0.0, 0.1, 19.0), (13.0, 0.55, 13.0)]
        for sx, ang, ln in shards:
            bx, by = cx + sx, base - 19.0 + abs(sx) * 0.12
            if k.has("crystals"):
                shard = polygon([(bx - 4.5, by + 5.0), (bx + 4.5, by + 5.0),
                                 (bx + 3.0 + math.sin(ang) * ln, by - math.cos(ang) * ln),
                                 (bx + math.sin(ang) * ln * 0.9 - 2.0, by - math.cos(ang) * ln)])
                shard = shard.rotated(tilt, cx + 30.0, base)
                glow(c, shard, k.glow, 7.0, 0.3)
                part(c, shard, k.second, depth=3.0, outline=2.0, gloss=0.7,
                     light=mix(k.second, WHITE, 0.55))
            else:
                spike = polygon([(bx - 4.0, by + 5.0), (bx + 4.0, by + 5.0),
                                 (bx + math.sin(ang + 0.4) * ln * 1.05,
                                  by - math.cos(ang + 0.4) * ln * 1.05)])
                spike = spike.rotated(tilt, cx + 30.0, base)
                part(c, spike, k.second, depth=2.0, outline=2.0)
    det = []
    if k.has("segments"):
        det.append(lambda x, y, d: (mix(body, DEEP, 0.45), 0.7 * smoothstep(
            0.75, 0.95, abs(math.sin((x - cx) * 0.22 + 0.3))) * clamp01(-d / 2.0)))
    if k.has("husk"):
        det.append(ember_cracks(3, mix(body, DEEP, 0.55), scale=0.2, width=0.04, amount=0.6))
    if k.has("glowspots"):
        pts = [(cx - 14.0, base - 10.0, 2.6), (cx - 1.0, base - 16.0, 3.2),
               (cx + 12.0, base - 11.0, 2.6), (cx + 22.0, base - 5.0, 1.8),
               (cx - 22.0, base - 4.0, 1.8), (cx + 4.0, base - 5.0, 2.0)]
        for sx, sy, r in pts:
            glow(c, circle(sx, sy, r), k.glow, 5.0, 0.25)
        det.append(spots(pts, k.glow, emissive=True))
    part(c, dome, body, depth=12.0, outline=2.8, detail=combine(*det) if det else None,
         gloss=0.25)
    belly = ellipse(cx, base + 1.0, 29.0, 4.0).rotated(tilt, cx + 30.0, base)
    fill(c, belly, mix(k.second, DEEP, 0.3))
    eye(c, hx - 5.0, hy - 2.0, k.glow, r=1.7, halo=5.0)
    eye(c, hx - 1.0, hy - 3.5, k.glow, r=1.3, halo=4.0, strength=0.7)
    if m.clip == "attack" and m.strike > 0.9:
        burst(c, hx - 21.0, hy + 3.0, 11.0, mix(k.glow, PARCHMENT, 0.4), 0.8, seed=5)


# --- biped: the gaunt, the armoured and the robed ----------------------------------------------

def draw_biped(c, k, m):
    v = k.variant
    body, second = k.body, k.second
    bob = -1.5 * abs(math.sin(m.p)) if m.walking else 0.8 * m.b
    shift = 5.0 * m.wind - 11.0 * m.strike
    hip = (66.0 + shift, (70.0 if v == "gaunt" else 80.0) + bob)
    lean = (0.28 if v == "gaunt" else 0.04) - 0.1 * m.wind + 0.12 * m.strike
    chest_len = 31.0 if v == "gaunt" else 22.0
    chest = (hip[0] - math.sin(lean) * chest_len, hip[1] - math.cos(lean) * chest_len - m.b * 0.8)
    head = (chest[0] - math.sin(lean) * 12.0 - 2.0, chest[1] - math.cos(lean) * 12.0 - 2.0)
    ground_shadow(c, hip[0] - 2.0, 24.0)
    far = mix(body, DEEP, 0.32)

    # feet
    def foot(side):
        if m.walking:
            a = m.p + (0.0 if side > 0 else math.pi)
            return (hip[0] - 2.0 + 11.0 * math.sin(a), 116.0 - 5.0 * max(0.0, math.cos(a)))
        if m.clip == "attack":
            return (hip[0] + (-8.0 * m.strike - 2.0 if side > 0 else 8.0 + 3.0 * m.wind), 116.0)
        return (hip[0] + (-6.0 if side > 0 else 7.0), 116.0)

    # hands: the near one strikes; the far one hangs back
    if v == "robed":
        near_rest = (chest[0] - 12.0, chest[1] + 14.0)
    elif v == "knight":
        near_rest = (chest[0] - 12.0, chest[1] + 18.0)
    else:
        near_rest = (chest[0] - 17.0, chest[1] + 29.0)
    if m.clip == "attack":
        up = (chest[0] + 6.0, chest[1] - 22.0)
        down = (chest[0] - 26.0, chest[1] + (14.0 if v != "robed" else -6.0))
        w, s_ = m.wind, m.strike
        hand = (near_rest[0] * (1 - w - s_) + up[0] * w + down[0] * s_,
                near_rest[1] * (1 - w - s_) + up[1] * w + down[1] * s_)
    else:
        sw = (3.0 * math.sin(m.p + math.pi) if m.walking else 0.0)
        hand = (near_rest[0] + sw + 1.2 * m.s, near_rest[1] - m.b * 1.0)
    far_hand = (chest[0] + 10.0 - (3.0 * math.sin(m.p) if m.walking else 0.0),
                chest[1] + (22.0 if v == "gaunt" else 18.0))
    sh_near = (chest[0] - 4.0, chest[1] + 3.0)
    sh_far = (chest[0] + 6.0, chest[1] + 1.0)

    def limb(a, b, l, r0, r1, tone, bend, outline=2.4):
        j = two_bone(a[0], a[1], b[0], b[1], l, l, bend)
        part(c, polyline([a, j, b], r0, r1), tone, depth=3.0, outline=outline)
        return j

    # weapon geometry for the near hand: angle 0 = up, clockwise
    if m.clip == "attack":
        wang = -0.6 * m.wind - 2.3 * m.strike - 0.3 * (1.0 - m.wind - m.strike)
    else:
        wang = -0.25 if v != "robed" else -0.05
    if v == "robed":
        wang = -0.15 - 0.35 * m.wind - 0.25 * m.strike

    # layers, back to front: far arm (gaunt, knight), far leg, corona, torso, legs, head, arm
    if k.has("corona"):
        ring = subtract(circle(head[0] + 3.0, head[1] - 2.0, 20.0),
                        circle(head[0] + 3.0, head[1] - 2.0, 16.0))
        st = 0.6 + 0.4 * m.b + 0.6 * m.strike
        glow(c, ring, k.glow, 12.0, 0.45 * st, edge_fade=4.0)
        fill(c, ring, with_alpha(mix(k.glow, WHITE, 0.3), 0.75))
        for j in range(12):
            a = j * math.pi / 6 + 0.1 * m.i
            ray = segment(head[0] + 3.0 + math.cos(a) * 20.0, head[1] - 2.0 + math.sin(a) * 20.0,
                          head[0] + 3.0 + math.cos(a) * (27.0 + 3 * (j % 2)),
                          head[1] - 2.0 + math.sin(a) * (27.0 + 3 * (j % 2)), 1.4, 0.2)
            fill(c, ray, with_alpha(k.glow, 0.5 * st), 1.0, ADD)
    if v != "robed":
        limb(sh_far, far_hand, 15.0 if v == "gaunt" else 12.0, 4.6 if v == "gaunt" else 5.5,
             3.0 if v == "gaunt" else 4.5, far, 1)
        if v == "knight" and not k.has("corona"):
            shield = ellipse(far_hand[0] + 2.0, far_hand[1] - 2.0, 9.0, 13.0)
            part(c, shield, second, depth=5.0, outline=2.5,
                 detail=lambda x, y, d: (k.glow, 0.6, True) if d > -2.2 and d < -1.0 else None)
        f = foot(-1)
        limb((hip[0] + 3.0, hip[1]), (f[0], f[1] - 3.0), 23.0 if v == "gaunt" else 16.0,
             6.0 if v == "gaunt" else 6.5, 3.2 if v == "gaunt" else 5.0, far, -1)
        part(c, ellipse(f[0] - 3.0, f[1] - 2.5, 6.5, 3.2), far, depth=2.0, outline=2.0)
    if v == "robed":
        swing = (2.5 * math.sin(m.p) if m.walking else 1.0 * m.s) + 4.0 * m.wind - 4 * m.strike
        robe = polygon([(chest[0] - 7.0, chest[1] - 4.0), (chest[0] + 9.0, chest[1] - 4.0),
                        (hip[0] + 16.0 + swing, 114.0), (hip[0] + 2.0 + swing * 0.5, 116.0),
                        (hip[0] - 19.0 + swing * 0.3, 114.0)]).grown(2.5)
        hem = 108.0

        def robe_detail(x, y, d):
            if y > hem and d > -4.5:
                return (second, 1.0)
            band = 0.5 + 0.5 * math.sin((x - hip[0]) * 0.5 + swing)
            return (mix(body, DEEP, 0.45), 0.3 * band * smoothstep(chest[1] + 10, 110, y))
        part(c, robe, body, depth=12.0, outline=2.7, detail=robe_detail)
    else:
        if v == "gaunt":
            torso = polyline([hip, ((hip[0] + chest[0]) * 0.5 + 3.0, (hip[1] + chest[1]) * 0.5),
                              chest], 9.0, 12.0)
        else:
            torso = smooth_union(box(chest[0] - 12.0, chest[1] - 6.0, chest[0] + 14.0,
                                     hip[1] + 4.0, 9.0),
                                 circle(chest[0] + 1.0, chest[1] + 2.0, 13.0), 5.0)
        if k.has("thorns"):
            for j in range(4):
                t = 0.2 + j * 0.22
                bx = hip[0] + (chest[0] - hip[0]) * t + 6.0
                by = hip[1] + (chest[1] - hip[1]) * t
                thorn = polygon([(bx - 2.0, by - 3.0), (bx - 1.0, by + 4.0),
                                 (bx + 10.0 - j, by + 1.0 - 5.0)])
                part(c, thorn, second, depth=2.0, outline=1.8)
        det = None
        if v == "knight":
            tr = k.glow if k.has("corona") else mix(body, PARCHMENT, 0.25)
            det = lambda x, y, d: (tr, 0.9) if abs(y - (hip[1] - 2.0)) < 2.2 else None
        part(c, torso, body, depth=9.0, outline=2.7, detail=det,
             gloss=0.35 if v == "knight" else 0.0)
        f = foot(1)
        limb((hip[0] - 3.0, hip[1] + 1.0), (f[0], f[1] - 3.0), 23.0 if v == "gaunt" else 16.0,
             6.5 if v == "gaunt" else 7.0, 3.5 if v == "gaunt" else 5.5, body, -1)
        part(c, ellipse(f[0] - 3.0, f[1] - 2.5, 6.5, 3.4), mix(body, DEEP, 0.1), depth=2.0,
             outline=2.0)
        if v == "knight":
            pauldron = ellipse(sh_near[0] + 2.0, sh_near[1] - 1.0, 10.0, 7.5)
            part(c, pauldron, body, depth=4.0, outline=2.5, gloss=0.4,
                 light=mix(body, PARCHMENT, 0.55))
    # the head
    if v == "gaunt":
        hd = smooth_union(ellipse(head[0], head[1], 9.5, 10.5),
                          ellipse(head[0] - 7.0, head[1] + 5.0, 7.0, 4.5), 3.0)
        for j in range(4):            # a crown of thorns
            a = -0.9 + j * 0.5
            tip = (head[0] + math.sin(a) * 17.0 + 3.0, head[1] - math.cos(a) * 15.0)
            spike = polygon([(head[0] + math.sin(a) * 5 - 2.0, head[1] - math.cos(a) * 5 - 1),
                             (head[0] + math.sin(a) * 5 + 2.5, head[1] - math.cos(a) * 5 + 1),
                             tip])
            part(c, spike, second, depth=2.0, outline=1.8)
        part(c, hd, body, depth=5.0, outline=2.5)
        eye(c, head[0] - 4.0, head[1] - 1.0, k.glow, r=1.8, halo=6.0)
        eye(c, head[0] + 1.0, head[1] - 2.0, k.glow, r=1.3, halo=4.0, strength=0.7)
    elif v == "knight":
        helm = smooth_union(circle(head[0], head[1], 11.0),
                            box(head[0] - 10.0, head[1] - 2.0, head[0] + 9.0, head[1] + 11.0,
                                4.0), 3.0)
        if k.has("crest"):
            crest = polyline(bezier_points((head[0] + 2.0, head[1] - 10.0),
                                           (head[0] + 14.0, head[1] - 20.0),
                                           (head[0] + 24.0, head[1] - 10.0 + 2 * m.s), 6),
                             3.5, 1.2)
            part(c, crest, k.glow if k.has("corona") else mix(EMBER, DEEP, 0.35), depth=2.0,
                 outline=2.0)
        part(c, helm, body, depth=7.0, outline=2.7, gloss=0.5,
             light=mix(body, PARCHMENT, 0.55))
        visor = box(head[0] - 10.0, head[1] - 0.5, head[0] + 2.0, head[1] + 3.5, 1.8)
        fill(c, visor, DEEP)
        glow(c, visor.grown(-1.0), k.glow, 6.0, 0.55)
        mote(c, head[0] - 6.0, head[1] + 1.5, 1.3, k.glow, halo=5.0, strength=0.9)
        mote(c, head[0] - 1.5, head[1] + 1.5, 1.0, k.glow, halo=3.0, strength=0.6)
    else:
        hood = smooth_union(circle(head[0], head[1], 12.0),
                            polyline([(head[0] + 4.0, head[1] - 6.0),
                                      (head[0] + 13.0, head[1] - 1.0),
                                      (head[0] + 16.0, head[1] + 7.0)], 6.0, 1.5), 4.0)
        part(c, hood, body, depth=9.0, outline=2.7)
        face = ellipse(head[0] - 6.0, head[1] + 3.0, 5.8, 8.0)
        fill(c, face, DEEP)
        if k.has("mask"):
            mask = ellipse(head[0] - 7.0, head[1] + 2.5, 4.2, 6.2)
            part(c, mask, second, depth=3.0, outline=1.5)
            fill(c, circle(head[0] - 8.5, head[1] + 1.5, 1.4), DEEP)
            mote(c, head[0] - 8.5, head[1] + 1.5, 0.9, k.glow, halo=4.0, strength=0.9)
        else:
            mote(c, head[0] - 8.5, head[1] + 2.0, 1.3, k.glow, halo=5.0, strength=0.9)
            mote(c, head[0] - 4.5, head[1] + 2.5, 1.0, k.glow, halo=3.5, strength=0.6)
    # the weapon and the near arm
    ux, uy = math.sin(wang), -math.cos(wang)
    if v == "gaunt":
        if m.clip == "attack" and m.strike > 0.9:
            slash(c, [(hand[0] + 16.0, hand[1] - 30.0), (hand[0] - 6.0, hand[1] - 10.0),
                      (hand[0] - 14.0, hand[1] + 12.0)], mix(k.glow, PARCHMENT, 0.5), 3.5)
        limb(sh_near, hand, 17.0, 5.2, 3.4, body, 1)
        for j in range(3):            # long claws
            a = wang - 1.2 + j * 0.35 if m.clip == "attack" else 3.3 + j * 0.3
            cl = segment(hand[0], hand[1], hand[0] + math.sin(a) * 10.0,
                         hand[1] - math.cos(a) * 10.0, 1.6, 0.3)
            part(c, cl, mix(second, PARCHMENT, 0.3), depth=1.0, outline=1.4)
    elif v == "knight":
        blade_len = 40.0 if k.has("corona") else 30.0
        if m.clip == "attack" and m.strike > 0.5:
            col = k.glow if k.has("corona") else mix(PARCHMENT, k.glow, 0.3)
            swoosh(c, sh_near[0], sh_near[1], blade_len + 8.0, -0.2, -2.4 * m.strike, 5.0, col,
                   m.strike * (1.3 if k.has("corona") else 1.0))
        butt = (hand[0] - ux * 6.0, hand[1] - uy * 6.0)
        tip = (hand[0] + ux * blade_len, hand[1] + uy * blade_len)
        if k.has("corona"):       # a glaive: a long haft, a curved head
            haft = segment(hand[0] - ux * 18.0, hand[1] - uy * 18.0, tip[0], tip[1], 1.8, 1.6)
            part(c, haft, mix(second, DEEP, 0.3), depth=2.0, outline=1.8)
            bl = leaf_shape(tip[0] - ux * 2.0, tip[1] - uy * 2.0, 20.0, 8.0, wang, bend=-0.15)
            part(c, bl, GOLD, depth=3.0, outline=2.0, gloss=0.7, light=mix(GOLD, WHITE, 0.5))
            glow(c, bl, k.glow, 6.0, 0.35 + 0.4 * m.strike)
        else:
            blade = segment(hand[0] + ux * 6.0, hand[1] + uy * 6.0, tip[0], tip[1], 2.8, 1.2)
            part(c, blade, mix(PARCHMENT, body, 0.45), depth=2.0, outline=1.8, gloss=0.6,
                 light=WHITE)
            guard = segment(hand[0] + ux * 5.0 - uy * 5.0, hand[1] + uy * 5.0 + ux * 5.0,
                            hand[0] + ux * 5.0 + uy * 5.0, hand[1] + uy * 5.0 - ux * 5.0, 1.8)
            part(c, guard, second, depth=1.0, outline=1.5)
            part(c, segment(butt[0], butt[1], hand[0], hand[1], 1.8), second, depth=1.0,
                 outline=1.5)
        limb(sh_near, hand, 11.0, 5.5, 4.5, body, 1)
        part(c, circle(hand[0], hand[1], 4.2), second, depth=2.0, outline=2.0)
    else:
        top = (hand[0] + ux * 30.0, hand[1] + uy * 30.0)
        staff = segment(hand[0] - ux * 26.0, hand[1] - uy * 26.0, top[0], top[1], 2.0, 1.6)
        part(c, staff, mix(second, BARK, 0.5), depth=2.0, outline=1.8)
        if k.has("lantern"):
            lan = ellipse(top[0], top[1] + 1.0, 5.0, 6.0)
            glow(c, lan, k.glow, 12.0, 0.45 + 0.4 * m.strike + 0.2 * m.b)
            part(c, lan, k.glow, depth=3.0, outline=2.2, line=outline_of(second),
                 light=mix(k.glow, WHITE, 0.5))
            part(c, subtract(circle(top[0], top[1] - 5.0, 3.0), circle(top[0], top[1] - 5.0, 1.5)),
                 second, depth=1.0, outline=1.2)
        else:
            glow(c, circle(top[0], top[1], 3.0), k.glow, 10.0, 0.5 + 0.3 * m.b)
            part(c, circle(top[0], top[1], 4.5), mix(k.glow, WHITE, 0.2), depth=3.0,
                 outline=2.0, line=outline_of(second))
        limb(sh_near, hand, 11.0, 4.8, 3.8, mix(body, PARCHMENT, 0.06), 1)
        part(c, circle(hand[0], hand[1], 3.5), second, depth=2.0, outline=1.8)
        if m.clip == "attack":
            cast_flare(c, k, top[0] - 4.0, top[1] - 2.0, m, 8.0 if k.has("lantern") else 7.0)


# --- flyer: bats and moths ---------------------------------------------------------------------

def draw_flyer(c, k, m):
    v = k.variant
    body = k.body
    if m.clip == "idle":
        flap = [0.55, 0.1, -0.45, 0.05][m.i]
        bob = [-2.0, 0.0, 2.0, 0.5][m.i]
    elif m.clip == "walk":
        flap = [0.8, 0.0, -0.75, -0.1][m.i]
        bob = [-3.0, -0.5, 3.0, 1.0][m.i]
    else:
        flap = [0.9, 0.3, -0.6, -0.2][m.i]
        bob = -7.0 * m.wind + 9.0 * m.strike
    cx = 66.0 + 7.0 * m.wind - 16.0 * m.strike
    cy = 56.0 + bob
    ground_shadow(c, cx, 16.0, strength=0.18)

    def wing(side, tone, opacity, scale):
        """One wing spread to `side` (+1 right, -1 left), raised by the flap."""
        if v == "bat":
            pts = [(0, 0), (10, -13), (24, -22), (40, -20), (46, -10), (36, -4), (30, 4),
                   (20, 0), (12, 9), (4, 6)]
        else:
            pts = [(0, -2), (8, -20), (26, -30), (40, -26), (42, -14), (30, -2), (18, 2)]
            low = [(0, 2), (22, 4), (32, 14), (24, 24), (10, 20), (2, 10)]
        fold = 1.0 - 0.35 * abs(flap) if v == "bat" else 1.0
        ang = flap * 0.9

        def place(px, py):
            px *= side * scale * fold
            py *= scale * (0.65 + 0.35 * math.cos(flap))
            ca, sa = math.cos(ang * side), math.sin(ang * side)
            return (cx + side * 6.0 + px * ca + py * sa * side, cy - 6.0 - px * sa * side + py * ca)

        shape = polygon([place(x, y) for x, y in pts]).grown(1.5)
        if v == "bat":
            fingers = [place(x, y) for x, y in ((24, -22), (36, -4), (20, 0))]
            det = None
            if k.has("stars"):
                rng = random.Random(23 + side)
                det = spots([place(rng.uniform(8, 38), rng.uniform(-16, 2)) +
                             (rng.uniform(0.6, 1.2),) for _ in range(8)], k.glow, emissive=True)
            part(c, shape, tone, depth=5.0, outline=2.3, opacity=opacity, detail=det)
            root = place(4, -2)
            for fx, fy in fingers:
                fill(c, segment(root[0], root[1], fx, fy, 1.0, 0.4), mix(tone, DEEP, 0.4), 0.7)
        else:
            hind = polygon([place(x, y) for x, y in low]).grown(2.0)
            eye_spot = place(24, -16)
            eye2 = place(16, 12)
            det = spots([(eye_spot[0], eye_spot[1], 5.5 * scale), (eye2[0], eye2[1], 3.5 * scale)],
                        k.second)
            part(c, hind, tone, depth=5.0, outline=2.0, opacity=opacity, detail=det)
            part(c, shape, tone, depth=6.0, outline=2.0, opacity=opacity, detail=det)
            if k.glow:
                glow(c, circle(eye_spot[0], eye_spot[1], 2.0 * scale), k.glow, 6.0, 0.35)

    wing_col = k.second if v == "bat" else mix(body, PARCHMENT, 0.3)
    wing(1, mix(wing_col, DEEP, 0.25), 0.95 if v == "bat" else 0.85, 0.92)
    # the body
    if v == "bat":
        trunk = ellipse(cx + 2.0, cy + 2.0, 11.0, 14.0)
        feet = [segment(cx + 1.0, cy + 14.0, cx - 1.0 - 4.0 * m.strike, cy + 22.0 + 3 * m.strike,
                        1.8, 1.0), segment(cx + 6.0, cy + 14.0, cx + 6.0, cy + 21.0, 1.8, 1.0)]
        for f in feet:
            part(c, f, mix(body, DEEP, 0.2), depth=1.0, outline=1.6)
        det = None
        if k.has("stars"):
            rng = random.Random(17)
            det = spots([(cx + rng.uniform(-8, 10), cy + rng.uniform(-10, 12),
                          rng.uniform(0.6, 1.1)) for _ in range(7)], k.glow, emissive=True)
        part(c, trunk, body, depth=9.0, outline=2.6, detail=det)
        hx, hy = cx - 4.0, cy - 13.0
        for side, a in ((1, 0.35), (-1, -0.25)):
            ear = almond(hx + side * 5.0, hy - 9.0, 3.8, 8.0).rotated(a, hx + side * 5.0, hy - 3.0)
            part(c, ear, mix(body, DEEP, 0.1 if side < 0 else 0.25), depth=3.0, outline=2.2)
        head = smooth_union(circle(hx, hy, 9.0), ellipse(hx - 6.0, hy + 3.0, 5.0, 4.0), 3.0)
        part(c, head, body, depth=6.0, outline=2.5, detail=det)
        eye(c, hx - 6.0, hy - 1.0, k.glow, r=1.8, halo=6.0)
        eye(c, hx - 0.5, hy - 1.5, k.glow, r=1.5, halo=5.0, strength=0.75)
        open_ = m.strike if m.clip == "attack" else 0.0
        for fx in (-8.0, -4.5):
            fang = polygon([(hx + fx - 1.2, hy + 5.5), (hx + fx + 1.2, hy + 5.5),
                            (hx + fx, hy + 9.0 + 2.0 * open_)])
            fill(c, fang, mix(PARCHMENT, body, 0.2))
    else:
        trunk = smooth_union(ellipse(cx + 6.0, cy + 6.0, 7.0, 15.0).rotated(-0.35, cx + 6, cy + 6),
                             circle(cx - 1.0, cy - 8.0, 8.5), 4.0)
        fur = lambda x, y, d: (mix(body, DEEP, 0.35), 0.5) if math.sin(y * 0.9) > 0.6 and d < -1.5 \
            else None
        part(c, trunk, body, depth=7.0, outline=2.4, detail=fur)
        hx, hy = cx - 5.0, cy - 12.0
        for j in range(2):      # feathery antennae
            base = (hx + j * 3.0, hy - 6.0)
            tip = (hx - 12.0 + j * 6.0, hy - 24.0 + j * 2.0)
            fill(c, polyline(bezier_points(base, (base[0] - 2.0, hy - 18.0), tip, 5), 1.0, 0.6),
                 outline_of(body))
            for n in range(4):
                t = 0.35 + n * 0.17
                px, py = base[0] + (tip[0] - base[0]) * t, base[1] + (tip[1] - base[1]) * t
                fill(c, segment(px, py, px - 4.0, py + 1.5, 0.5, 0.2), outline_of(body), 0.8)
        head = circle(hx, hy, 7.0)
        part(c, head, body, depth=5.0, outline=2.3)
        eye(c, hx - 3.5, hy, k.glow, r=2.0, halo=6.0)
    wing(-1, wing_col, 0.97 if v == "bat" else 0.88, 1.0)
    if m.clip == "attack":
        if k.magic:
            cast_flare(c, k, cx - 24.0, cy - 2.0, m, 7.0)
        elif m.strike > 0.9:
            slash(c, [(cx - 30.0, cy - 12.0), (cx - 20.0, cy + 8.0), (cx - 26.0, cy + 26.0)],
                  mix(k.glow, PARCHMENT, 0.4), 3.0)
    if v == "moth":
        rng = random.Random(m.i * 3 + len(m.clip))
        for _ in range(4):        # dust off the wings
            mote(c, cx + rng.uniform(-30, 34), cy + rng.uniform(10, 40), 0.6, k.glow, halo=2.5,
                 strength=0.5)


# --- golem: heavy things of stone and glass ----------------------------------------------------

def draw_golem(c, k, m):
    body = k.body
    bob = 2.5 * abs(math.sin(m.p)) if m.walking else 0.6 * m.b
    cx = 72.0 + 4.0 * m.wind - 8.0 * m.strike
    top = 44.0 + bob - 3.0 * m.wind + 4.0 * m.strike
    hip_y = 92.0 + bob * 0.6
    ground_shadow(c, cx - 4.0, 36.0, strength=0.5)
    far = mix(body, DEEP, 0.32)
    cracks = ember_cracks(9, k.glow, scale=0.12, width=0.035) if k.has("cracks") else None
    rock = lambda x, y, d: (mix(body, DEEP, 0.4), 0.5 * clamp01(-d / 2.0)) \
        if abs(value_noise(x * 0.09, y * 0.09, 5) - 0.5) < 0.03 else None
    det = cracks or rock

    def foot_x(side):
        if m.walking:
            return cx - 2.0 + side * 10.0 + 7.0 * math.sin(m.p + (0 if side < 0 else math.pi))
        return cx - 2.0 + side * 11.0 - (6.0 * m.strike if side < 0 else 0.0)

    def lift(side):
        if m.walking:
            return 5.0 * max(0.0, math.cos(m.p + (0 if side < 0 else math.pi)))
        return 0.0

    # the far arm and the far leg
    sh_far = (cx + 18.0, top + 12.0)
    fist_far = (cx + 25.0 - (4.0 * math.sin(m.p) if m.walking else 0.0), top + 48.0 - 2 * m.wind)
    part(c, tube([sh_far, ((sh_far[0] + fist_far[0]) * 0.5 + 4, (sh_far[1] + fist_far[1]) * 0.5),
                  fist_far], [9.0, 7.5, 8.0]), far, depth=5.0, outline=2.6)
    part(c, circle(fist_far[0], fist_far[1], 10.0), far, depth=5.0, outline=2.6)
    fx = foot_x(1)
    part(c, tube([(cx + 9.0, hip_y), (fx, 116.0 - 9.0 - lift(1))], [10.0, 9.0]), far, depth=5.0,
         outline=2.6)
    part(c, box(fx - 12.0, 107.0 - lift(1), fx + 9.0, 117.0 - lift(1), 4.0), far, depth=3.0,
         outline=2.4)
    # crystals growing from the back
    if k.has("crystals"):
        for sx, sy, ang, ln in ((12.0, 2.0, 0.45, 24.0), (2.0, -1.0, 0.05, 28.0),
                                (22.0, 14.0, 0.9, 18.0)):
            bx, by = cx + sx, top + sy
            shard = polygon([(bx - 5.5, by + 6.0), (bx + 5.5, by + 6.0),
                             (bx + 3.0 + math.sin(ang) * ln, by - math.cos(ang) * ln),
                             (bx - 1.0 + math.sin(ang) * ln * 0.9, by - math.cos(ang) * ln * 1.05)])
            glow(c, shard, k.glow, 9.0, 0.28 + 0.1 * m.b)
            part(c, shard, k.second, depth=3.0, outline=2.2, gloss=0.7,
                 light=mix(k.second, WHITE, 0.6))
    # the torso: broad shoulders over a narrower waist; then the near leg
    torso = polygon([(cx - 24.0, top + 6.0), (cx + 22.0, top + 2.0), (cx + 20.0, hip_y - 2.0),
                     (cx - 14.0, hip_y + 1.0)]).grown(9.0)
    part(c, torso, body, depth=16.0, outline=2.9, detail=det)
    fx = foot_x(-1)
    part(c, tube([(cx - 8.0, hip_y), (fx, 116.0 - 9.0 - lift(-1))], [11.0, 10.0]), body,
         depth=5.0, outline=2.7, detail=det)
    part(c, box(fx - 13.0, 106.0 - lift(-1), fx + 9.0, 117.0 - lift(-1), 4.5), body, depth=3.0,
         outline=2.5)
    # the head, sunk between the shoulders, looking ahead
    hx, hy = cx - 20.0 - 3.0 * m.strike, top - 1.0 + 3.0 * m.strike
    head = box(hx - 10.0, hy - 9.0, hx + 10.0, hy + 9.0, 5.5)
    part(c, head, mix(body, PARCHMENT, 0.06), depth=6.0, outline=2.6)
    brow = box(hx - 11.0, hy - 2.0, hx + 3.0, hy + 2.5, 1.5)
    fill(c, brow, DEEP)
    glow(c, brow, k.glow, 6.0, 0.5)
    mote(c, hx - 7.0, hy, 1.5, k.glow, halo=5.0)
    mote(c, hx - 1.5, hy, 1.2, k.glow, halo=4.0, strength=0.7)
    # the near arm: hanging by the leg; in the attack raised high, then slammed down ahead
    sh = (cx - 18.0, top + 18.0)
    if m.clip == "attack":
        rest = (cx - 26.0, top + 50.0)
        up = (cx - 8.0, top - 22.0)
        down = (cx - 46.0, 104.0)
        w, s_ = m.wind, m.strike
        fist = (rest[0] * (1 - w - s_) + up[0] * w + down[0] * s_,
                rest[1] * (1 - w - s_) + up[1] * w + down[1] * s_)
    else:
        fist = (cx - 27.0 + (4.0 * math.sin(m.p) if m.walking else 1.2 * m.s), top + 50.0 - m.b)
    elbow = two_bone(sh[0], sh[1], fist[0], fist[1], 20.0, 20.0, 1)
    part(c, tube([sh, elbow, fist], [10.0, 8.5, 10.0]), body, depth=5.0, outline=2.7, detail=det)
    part(c, ellipse(sh[0] + 1.0, sh[1] - 1.0, 14.0, 12.0), body, depth=8.0, outline=2.8,
         detail=det, gloss=0.15)
    part(c, circle(fist[0], fist[1], 12.0), mix(body, PARCHMENT, 0.06), depth=6.0, outline=2.8,
         detail=det)
    if k.has("crystals"):
        shard = polygon([(sh[0] + 2.0, sh[1] - 8.0), (sh[0] + 11.0, sh[1] - 6.0),
                         (sh[0] + 14.0, sh[1] - 26.0)])
        glow(c, shard, k.glow, 7.0, 0.3)
        part(c, shard, k.second, depth=3.0, outline=2.0, gloss=0.7,
             light=mix(k.second, WHITE, 0.6))
    if m.clip == "attack" and m.strike > 0.9:
        burst(c, fist[0] - 4.0, 110.0, 16.0, mix(k.glow, PARCHMENT, 0.4), 0.9, rays=9, seed=2)


# --- serpent: long floating eels and wyrms -----------------------------------------------------

def draw_serpent(c, k, m):
    body = k.body
    n = 9
    if m.clip == "idle":
        phase, amp = m.i * math.pi / 2.0, 5.0 + 1.0 * m.b
    elif m.clip == "walk":
        phase, amp = m.i * math.pi / 2.0 + 0.7, 7.0
    else:
        phase, amp = 1.3, 6.0 + 5.0 * m.wind
    hx = 28.0 + 14.0 * m.wind - 12.0 * m.strike
    hy = 50.0 - 8.0 * m.wind + 6.0 * m.strike + (2.0 * math.sin(phase) if m.clip != "attack" else 0)
    length = 72.0 - 14.0 * m.wind
    pts, radii = [], []
    for i in range(n + 1):
        t = i / float(n)
        x = hx + 8.0 + t * length
        y = (hy + 8.0 + 19.0 * math.sin(t * math.pi * 0.9) * (1.0 - 0.25 * m.wind) - 2.0 * t +
             amp * math.sin(phase + t * 6.0) * t)
        pts.append((x, y))
        radii.append(max(1.6, 9.5 * math.sin(min(1.0, 0.45 + t * 1.6) * math.pi * 0.5) *
                         (1.0 - t) ** 0.55))
    ground_shadow(c, hx + 40.0, 26.0, strength=0.16)
    spine = tube(pts, radii)
    tx, ty = pts[-1]
    ax, ay = pts[-2]
    ang = math.atan2(ty - ay, tx - ax)
    tail_fin = leaf_shape(tx - 2.0, ty, 16.0, 9.0, ang + math.pi * 0.5, bend=0.05)
    part(c, tail_fin, k.second, depth=3.0, outline=2.0, opacity=0.95)
    if k.has("fin"):
        fin_pts = [(x, y - r * 0.6) for (x, y), r in zip(pts[1:-2], radii[1:-2])]
        fin = polyline([(x + 2.0, y - 7.0) for x, y in fin_pts], 6.0, 1.5)
        glow(c, fin, k.glow, 6.0, 0.3)
        part(c, fin, k.second, depth=2.0, outline=1.8, opacity=0.9)

    def spine_y(x):
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            if ax <= x <= bx:
                return ay + (by - ay) * (x - ax) / (bx - ax)
        return pts[0][1] if x < pts[0][0] else pts[-1][1]

    belly = mix(body, PARCHMENT, 0.25) if not k.has("dark_belly") else mix(body, DEEP, 0.3)
    dots = []
    for (x, y), r in zip(pts[1:-1:1], radii[1:-1]):
        dots.append((x, y - r * 0.35, max(1.0, r * 0.22)))
    spot_det = spots(dots, k.glow, emissive=True)

    def detail(x, y, d):
        r = spot_det(x, y, d)
        if r is not None:
            return r
        if y > spine_y(x) + 2.5:
            return (belly, 0.55)
        return None

    for (x, y, r) in dots:
        glow(c, circle(x, y, r), k.glow, 5.0, 0.25)
    part(c, spine, body, depth=8.0, outline=2.6, detail=detail)
    # the head
    open_ = m.strike if m.clip == "attack" else 0.08 * m.b
    if k.has("horns"):
        for j in range(2):
            horn = polyline(bezier_points((hx + 4.0 + j * 5, hy - 6.0),
                                          (hx + 12.0 + j * 5, hy - 20.0),
                                          (hx + 26.0 + j * 3, hy - 18.0 + j * 3), 6), 3.4, 0.7)
            part(c, horn, k.second if j else mix(k.second, DEEP, 0.2), depth=2.0, outline=1.8,
                 gloss=0.3)
    jaw = ellipse(hx - 3.0, hy + 6.0, 13.0, 4.0).rotated(-0.6 * open_, hx + 6.0, hy + 4.0)
    part(c, jaw, mix(body, DEEP, 0.15), depth=2.0, outline=2.2)
    if open_ > 0.3:
        fill(c, ellipse(hx - 2.0, hy + 3.5, 9.0, 2.0 + 3.0 * open_), mix(DEEP, k.glow, 0.3), 0.9)
    head = smooth_union(ellipse(hx + 3.0, hy, 13.0, 9.0), ellipse(hx - 7.0, hy + 1.5, 8.0, 5.5), 3)
    head = head.rotated(-0.2 * open_, hx + 6.0, hy + 4.0)
    part(c, head, body, depth=5.0, outline=2.6)
    eye(c, hx - 1.0, hy - 2.5, k.glow, r=2.0, halo=6.0)
    if k.magic:
        cast_flare(c, k, hx - 16.0, hy + 3.0, m, 7.0)
    elif m.clip == "attack" and m.strike > 0.9:
        burst(c, hx - 16.0, hy + 3.0, 11.0, mix(k.glow, PARCHMENT, 0.4), 0.8)


PLANS = {"blob": draw_blob, "quad": draw_quad, "crawler": draw_crawler, "biped": draw_biped,
         "flyer": draw_flyer, "golem": draw_golem, "serpent": draw_serpent}

# The night gets stranger as the stages climb: ash and embers first, then dry fields, thorns,
# gloom, a fallen keep, glass, drowned dark, starless black, a bleeding moon and the eclipse.
ENEMY_KINDS = [
    # The Ashen Verge
    Kind("ashling", "blob", mix(ASH, PARCHMENT, 0.08), EMBER, features=("embers", "tuft")),
    Kind("cinderhound", "quad", mix(DEEP, ASH, 0.6), EMBER, features=("mane",)),
    # The Withered Meadow
    Kind("huskcrawler", "crawler", hexc("8C7850"), hexc("F0E27A"), second=hexc("5E4A30"),
         features=("segments", "husk")),
    Kind("mirewisp", "blob", hexc("56704A"), hexc("CFEA6A"), features=("float",), magic=True),
    # The Thornwood
    Kind("thornstalker", "biped", hexc("3E4C2C"), hexc("F0604C"), second=hexc("6E5A3A"),
         features=("thorns",), variant="gaunt"),
    Kind("bramblehound", "quad", hexc("4C5C30"), hexc("E2455A"), second=hexc("7A6440"),
         features=("spines",)),
    Kind("sporecap", "blob", hexc("CDBB9C"), hexc("F5D36A"), second=hexc("8E3A48"),
         features=("cap",), magic=True),
    # The Gloaming Hollows
    Kind("gloombat", "flyer", hexc("4C3F60"), hexc("DCB8FF"), second=hexc("3A2E4C"),
         variant="bat"),
    Kind("duskmite", "crawler", hexc("5C4070"), hexc("C894FF"), second=hexc("3C2A4A"),
         features=("glowspots",)),
    # The Fallen Keep
    Kind("hollowsentry", "biped", hexc("5E6872"), hexc("F2D27C"), second=hexc("4A3A2E"),
         features=("crest",), variant="knight"),
    Kind("rotshaman", "biped", hexc("505C3A"), hexc("AEF266"), second=hexc("D2C8A8"),
         features=("lantern", "mask"), variant="robed", magic=True),
    # The Glass Barrens
    Kind("shardgolem", "golem", hexc("7A7EA6"), hexc("F4E4FF"), second=hexc("CDBCF4"),
         features=("crystals",)),
    Kind("glassmoth", "flyer", hexc("BBA9CC"), hexc("FFD8F4"), second=hexc("8A5CAE"),
         variant="moth", magic=True),
    Kind("shardmite", "crawler", hexc("5E6A8C"), hexc("E0E8FF"), second=hexc("B8C6F2"),
         features=("crystals",)),
    # The Drowned Dark
    Kind("voideel", "serpent", hexc("2C305C"), hexc("A486FF"), second=hexc("4A3E8A"),
         features=("fin",), magic=True),
    Kind("brinewraith", "blob", hexc("2F5A58"), hexc("A6F2CC"), features=("float", "tendrils"),
         magic=True),
    # The Starless Reach
    Kind("duskstrider", "quad", hexc("2C2440"), hexc("F2EAFF"), second=hexc("6A5A90"),
         features=("long_legs", "stars", "horns")),
    Kind("umbralgolem", "golem", hexc("26222E"), hexc("B676FF"), second=hexc("4A3A66"),
         features=("cracks",)),
    Kind("starveil", "flyer", hexc("201C34"), hexc("F0E6A6"), second=hexc("2E2848"),
         features=("stars",), variant="bat", magic=True),
    # The Bleeding Moon
    Kind("moonhusk", "crawler", hexc("7C3038"), hexc("FFB4A2"), second=hexc("E0CDB8"),
         features=("spikes", "segments")),
    Kind("crimsonwyrm", "serpent", hexc("8C2C34"), hexc("FFD274"), second=hexc("E4D2B4"),
         features=("horns",), magic=True),
    # The Eclipse Throne
    Kind("eclipsewarden", "biped", hexc("2A2630"), GOLD, second=hexc("5A4A3A"),
         features=("corona", "crest"), variant="knight"),
    Kind("voidling", "blob", hexc("16141E"), hexc("FFE6A0"), second=GOLD,
         features=("float", "ring", "gloss"), magic=True),
    Kind("coronahound", "quad", hexc("1E1C26"), hexc("F6CF62"), second=GOLD,
         features=("mane", "horns")),
]

ENEMY_FRAMES = (("idle", 4), ("walk", 4), ("attack", 4))

for _kind in ENEMY_KINDS:
    for _clip, _count in ENEMY_FRAMES:
        for _i in range(_count):
            register("battle/enemies/%s/%s_%d" % (_kind.id, _clip, _i), 128, 128,
                     lambda c, rng, k=_kind, clip=_clip, i=_i: PLANS[k.plan](c, k,
                                                                             Motion(clip, i)))


# ---------------------------------------------------------------------------------------------
# Battle: pickups, the fireball, the hit burst and the battlefield.

@sprite("battle/soul", 48, 48)
def draw_soul(c, rng):
    cx, cy = 19.0, 19.0
    # the tail: a soft curl trailing down and to the right
    tail_pts = bezier_points((cx + 1.0, cy + 2.0), (cx + 6.0, cy + 18.0), (cx + 21.0, cy + 21.0),
                             10)
    tail = polyline(tail_pts, 7.0, 0.6)
    glow(c, tail, SOUL, 6.0, 0.35, edge_fade=5.0)
    fill(c, tail, lambda x, y: with_alpha(SOUL, 0.5 * clamp01(1.0 - math.hypot(x - cx, y - cy)
                                                              / 30.0)), 1.0, ADD)
    glow(c, circle(cx, cy, 5.0), SOUL, 12.0, 0.6, edge_fade=5.0)
    fill(c, circle(cx, cy, 7.5), radial(cx - 1.5, cy - 1.5, 8.0,
                                        [(0.0, WHITE), (0.35, mix(SOUL, WHITE, 0.75)),
                                         (1.0, with_alpha(SOUL, 0.75))]), 1.0, ADD)
    fill(c, circle(cx - 1.0, cy - 1.0, 3.0), WHITE, 0.8, ADD)


@sprite("battle/ingot", 48, 48)
def draw_ingot(c, rng):
    front = polygon([(7.0, 35.0), (36.0, 35.0), (32.0, 25.0), (11.0, 25.0)])
    top = polygon([(11.0, 25.0), (32.0, 25.0), (37.0, 18.0), (17.0, 18.0)])
    side = polygon([(32.0, 25.0), (37.0, 18.0), (41.0, 28.0), (36.0, 35.0)])
    whole = union(front, top, side)
    glow(c, ellipse(24.0, 37.0, 18.0, 3.0), BLACK, 5.0, 0.45, mode=OVER, edge_fade=3.0)
    glow(c, whole, GOLD, 6.0, 0.18, edge_fade=4.0)
    fill(c, whole.grown(2.2), outline_of(GOLD))
    fill(c, front, linear(0, 25, 0, 35, [(0.0, mix(GOLD, PARCHMENT, 0.15)),
                                        (1.0, mix(GOLD, BARK, 0.25))]))
    fill(c, side, linear(32, 0, 41, 0, [(0.0, mix(GOLD, BARK, 0.35)),
                                       (1.0, mix(GOLD, BARK, 0.6))]))
    fill(c, top, linear(14, 18, 34, 25, [(0.0, mix(GOLD, PARCHMENT, 0.6)),
                                        (1.0, mix(GOLD, PARCHMENT, 0.25))]))
    # edges catching the light, and a bright streak across the top
    fill(c, segment(11.5, 25.0, 32.0, 25.0, 0.6), mix(GOLD, WHITE, 0.6), 0.9)
    fill(c, segment(17.5, 18.5, 11.5, 24.5, 0.5), mix(GOLD, WHITE, 0.5), 0.7)
    fill(c, intersect(segment(19.0, 23.5, 25.0, 19.0, 1.3), top.grown(-0.8)), WHITE, 0.75)
    fill(c, intersect(segment(10.0, 33.0, 14.0, 27.0, 0.9), front.grown(-0.8)), WHITE, 0.35)
    mote(c, 31.0, 19.5, 1.0, mix(GOLD, WHITE, 0.5), halo=4.0, strength=0.9)


@sprite("battle/fireball", 48, 48)
def draw_fireball(c, rng):
    cx, cy = 29.0, 24.0
    tail = polyline([(cx, cy), (cx - 12.0, cy + 0.5), (cx - 22.0, cy - 0.5)], 7.5, 1.0)
    glow(c, tail, SOUL, 6.0, 0.35, edge_fade=5.0)
    fill(c, tail, lambda x, y: with_alpha(SOUL, 0.6 * clamp01((x - 5.0) / (cx - 5.0))), 1.0, ADD)
    glow(c, circle(cx, cy, 6.0), SOUL, 11.0, 0.55, edge_fade=5.0)
    fill(c, circle(cx, cy, 9.0), radial(cx + 1.5, cy - 1.5, 9.5,
                                        [(0.0, WHITE), (0.4, mix(SOUL, WHITE, 0.7)),
                                         (1.0, with_alpha(SOUL, 0.7))]), 1.0, ADD)
    for k in range(5):       # sparks shed behind it
        mote(c, cx - 8.0 - k * 4.0 - rng.uniform(0, 2), cy + rng.uniform(-6, 6), 0.6, SOUL,
             halo=2.0, strength=0.6 - k * 0.08)


HIT_FRAMES = [(0.35, 1.0, 0.0), (0.7, 0.85, 0.35), (1.0, 0.5, 0.75), (1.2, 0.2, 1.0)]


def draw_hit(frame, c, rng):
    size, strength, ring = HIT_FRAMES[frame]
    cx, cy = 32.0, 32.0
    warm = mix(PARCHMENT, GOLD, 0.35)
    if ring > 0.0:
        r = 10.0 + 16.0 * ring
        band = subtract(circle(cx, cy, r), circle(cx, cy, r - 2.0 - 2.0 * (1.0 - ring)))
        glow(c, band, mix(PARCHMENT, EMBER, 0.35), 4.0, 0.4 * (1.2 - ring), edge_fade=4.0)
        fill(c, band, with_alpha(warm, 0.6 * (1.15 - ring)), 1.0, ADD)
    glow(c, circle(cx, cy, 4.0 * size), WHITE, 12.0 * size, 0.6 * strength, edge_fade=4.0)
    for k in range(8):
        a = k * math.pi / 4.0 + 0.2 + (0.2 if k % 2 else 0.0)
        inner = 5.0 + 10.0 * ring
        outer = inner + (9.0 + 7.0 * (k % 2 == 0)) * size
        ray = segment(cx + math.cos(a) * inner, cy + math.sin(a) * inner,
                      cx + math.cos(a) * outer, cy + math.sin(a) * outer,
                      2.2 * strength + 0.4, 0.3)
        fill(c, ray, with_alpha(mix(warm, WHITE, 0.5), 0.95 * strength), 1.0, ADD)
    fill(c, circle(cx, cy, 6.0 * size * strength + 0.5), WHITE, strength, ADD)
    if frame >= 2:
        for k in range(6):
            a = k * math.pi / 3.0 + 0.5
            d = 18.0 + 6.0 * frame
            mote(c, cx + math.cos(a) * d, cy + math.sin(a) * d, 0.8, warm, halo=2.5,
                 strength=0.8 - 0.25 * (frame - 2))


for _i in range(4):
    register("battle/hit_%d" % _i, 64, 64, lambda c, rng, i=_i: draw_hit(i, c, rng))


# The flash of a tapped drifting collectable: a wash of soul light over the battle band that
# swells a little and fades out over six frames. Drawn small and soft; the game stretches it.
FLASH_FRAMES = [(0.55, 0.85), (0.7, 0.7), (0.82, 0.5), (0.92, 0.32), (1.0, 0.16), (1.05, 0.05)]


def draw_flash(frame, c, rng):
    size, strength = FLASH_FRAMES[frame]
    W, H = c.w, c.h
    cx, cy = W / 2.0, H / 2.0
    light = mix(SOUL, WHITE, 0.45)
    core = ellipse(cx, cy, W * 0.16 * size, H * 0.16 * size)
    glow(c, core, light, W * 0.42 * size, strength, edge_fade=W * 0.12, power=1.6)
    glow(c, core, WHITE, W * 0.18 * size, 0.6 * strength, edge_fade=W * 0.12, power=2.0)
    paths = random.Random("battle/flash")   # the same motes in every frame, flying outwards
    for k in range(10):
        a = paths.uniform(0.0, 2.0 * math.pi)
        d = (0.1 + 0.2 * paths.random()) * size * size
        mote(c, cx + math.cos(a) * d * W, cy + math.sin(a) * d * H, 0.9, SOUL, halo=3.0,
             strength=strength)


for _i in range(len(FLASH_FRAMES)):
    register("battle/flash_%d" % _i, 120, 92, lambda c, rng, i=_i: draw_flash(i, c, rng))


@sprite("battle/battlefield_background", 270, 210)
def draw_battlefield_background(c, rng):
    W, H = c.w, c.h
    horizon = H * 0.64
    night_sky(c, [(0.0, mix(DEEP, NIGHT, 0.35)), (0.45, NIGHT), (0.62, mix(NIGHT, SOUL, 0.09)),
                  (0.68, mix(NIGHT, MOSS, 0.3)), (1.0, mix(DEEP, MOSS, 0.25))],
              stars=30, rng=rng, calm_top=0.0, star_bottom=0.5, bright=0.8)
    # a soft haze of soul light low over the far hills
    paint_all(c, radial(W * 0.45, horizon, W * 0.75, [(0.0, with_alpha(SOUL, 0.07)),
                                                     (1.0, with_alpha(SOUL, 0.0))], sy=0.3),
              ADD, rows=(int(H * 0.4), int(horizon) + 4))
    far = mix(NIGHT, SOUL, 0.1)
    far_col = mix(far, MOSS, 0.2)
    h_far = hills(c, horizon - 6.0, 6.0, [(0.025, 0.3, 1.0), (0.061, 1.7, 0.4)], far_col, 4.0)
    for _ in range(26):            # distant trees along the far ridge: round crowns and spires
        x = rng.uniform(-4, W + 4)
        base = h_far(x) + 1.0
        if rng.random() < 0.45:
            tall = rng.uniform(8, 15)
            fill(c, polygon([(x - tall * 0.28, base), (x + tall * 0.28, base), (x, base - tall)])
                 .grown(0.6), far_col)
        else:
            r = rng.uniform(3.0, 6.0)
            fill(c, segment(x, base, x, base - r, 0.8), far_col)
            fill(c, ellipse(x, base - r * 1.5, r, r * 1.15), far_col)
    # a nearer ridge with a few larger, darker trees
    mid_col = mix(NIGHT, MOSS, 0.28)
    h_mid = hills(c, horizon + 2.0, 4.0, [(0.018, 2.2, 1.0), (0.047, 0.6, 0.35)], mid_col, 6.0)
    for x, r in ((22.0, 9.0), (64.0, 6.0), (205.0, 10.0), (248.0, 7.0)):
        base = h_mid(x) + 1.0
        fill(c, polyline([(x - 0.5, base + 2), (x + 0.5, base - r), (x + 1.0, base - r * 1.8)],
                         r * 0.24, r * 0.12), mid_col)
        crown = union(_leafy_clump(rng, x + 0.5, base - r * 2.3, r),
                      _leafy_clump(rng, x - r * 0.75, base - r * 1.6, r * 0.62),
                      _leafy_clump(rng, x + r * 0.8, base - r * 1.7, r * 0.58))
        fill(c, crown, mid_col)
        fill(c, crown, lambda x_, y_, cx=x, cy=base - r * 2.3, rr=r: with_alpha(
            mix(SOUL, MOSS, 0.5), 0.18 * clamp01((cy - y_) / rr)), 1.0, ADD)
    # the mossy ground the fight happens on

    def ground_edge(x):
        return horizon + 6.0 + 1.2 * math.sin(x * 0.05 + 0.6) + 0.8 * math.sin(x * 0.13 + 2.0)

    moss_top, moss_low = mix(MOSS, NIGHT, 0.35), mix(MOSS, DEEP, 0.78)

    def moss(x, y):
        t = clamp01((y - ground_edge(x)) / (H - horizon))
        n = fbm(x * 0.045, y * 0.09, 3, seed=31)
        g = value_noise(x * 0.5, y * 0.7, seed=8)
        return mix(moss_top, moss_low, clamp01(t ** 0.8 + (0.5 - n) * 0.35 + (g - 0.5) * 0.06))

    ground = heightfield(ground_edge, 0, W, H)
    fill(c, ground, moss)
    fill(c, ground, lambda x, y: with_alpha(mix(SOUL, LEAF, 0.5),
                                            0.14 * clamp01(1.0 - (y - ground_edge(x)) / 3.0)),
         1.0, ADD)
    # grass tufts along the edge and a few scattered lower down
    for _ in range(70):
        x = rng.uniform(-2, W + 2)
        base = ground_edge(x) + rng.uniform(0.5, 2.5)
        tall = rng.uniform(2.5, 6.0)
        fill(c, segment(x, base, x + rng.uniform(-1.5, 1.5), base - tall, 0.8, 0.2),
             mix(MOSS, NIGHT, 0.45))
    for _ in range(22):
        y = ground_edge(0) + 14 + (H - ground_edge(0) - 20) * rng.random()
        x = rng.uniform(4, W - 4)
        near = (y - horizon) / (H - horizon)
        for k in range(3):
            fill(c, segment(x + k * 1.6, y, x + k * 1.6 + rng.uniform(-2, 2),
                            y - (3.0 + 4.0 * near) * rng.uniform(0.6, 1.0), 0.9, 0.2),
                 mix(MOSS, DEEP, 0.55))
    # a few resting souls low over the grass
    for _ in range(6):
        x = rng.uniform(15, W - 15)
        y = rng.uniform(horizon + 14, H - 14)
        mote(c, x, y, 0.6, SOUL, halo=3.5, strength=rng.uniform(0.25, 0.45))
    vignette(c, 0.4, 0.55)


# ---------------------------------------------------------------------------------------------
# The grove's tree, in ten ages from a sapling to an ancient giant: the title's tree drawn in the
# battle's outlined style, so it reads against the battlefield.

TREE_AGES = 10


def draw_grown_tree(age, c, rng):
    g = age / (TREE_AGES - 1.0)
    cx, ground_y = c.w * 0.5, c.h - 8.0
    s = 0.16 + 0.4 * g                      # the whole tree's scale
    trunk_w = (5.0 + 13.0 * g ** 1.2) * s / 0.56
    height = 104 * s
    strokes, tips = [], []
    bend = rng.uniform(-4, 4) * s
    top = (cx + 2 * s + bend * 0.3, ground_y - height)
    strokes.append(polyline([(cx, ground_y + 2), (cx - 5 * s + bend, ground_y - height * 0.33),
                             (cx + 4 * s - bend, ground_y - height * 0.69), top],
                            trunk_w, trunk_w * 0.6))
    if age >= 3:                            # roots spread as the tree ages
        reach = 0.5 + 0.5 * g
        for side in (-1, 1):
            for dx, dy, r in ((30, 5, 5.0), (48, 9, 3.2), (18, 7, 6.0))[:1 + age // 3]:
                strokes.append(polyline(bezier_points(
                    (cx + side * 3 * s, ground_y - 22 * s),
                    (cx + side * dx * 0.45 * s * reach, ground_y),
                    (cx + side * dx * s * reach, ground_y + dy * s * 0.5), 6),
                    trunk_w * 0.5, r * 0.45 * s))
    depth = 0 if age <= 1 else 1 if age <= 4 else 2
    boughs = [(-2.75, 46, 7.5, 0.55), (-2.3, 42, 7.0, 0.8), (-1.78, 36, 6.5, 0.9),
              (-1.3, 38, 6.5, 0.9), (-0.82, 42, 7.0, 0.8), (-0.38, 46, 7.5, 0.55)]
    if age <= 1:
        boughs = boughs[1::3]
    elif age <= 4:
        boughs = boughs[::2] + boughs[3:4]
    for angle, length, width, rise in boughs:
        start = (top[0], top[1] + (1.0 - rise) * 22 * s)
        _branch(rng, start[0], start[1], angle, length * s, width * s * (0.6 + 0.4 * g),
                depth, strokes, tips)
    bark = Tone(BARK).base
    part(c, union(*strokes), bark, depth=4.0 + 6.0 * g, outline=1.4 + 1.2 * g,
         line=mix(DEEP, BARK, 0.15),
         detail=lambda x, y, d: (mix(BARK, DEEP, 0.5),
                                 0.35 * fbm(x * 0.18, y * 0.05, 2, seed=age)))
    # leaf clumps, back (high, small) to front (low, big), lit at their upper rims by the souls
    clumps = []
    for tx, ty, weight in tips:
        if rng.random() < weight:
            clumps.append((tx + rng.uniform(-6, 6) * s, ty + rng.uniform(-6, 4) * s,
                           rng.uniform(12, 19) * s * (0.7 + 0.3 * weight)))
    xs = [t[0] for t in tips]
    ys = [t[1] for t in tips]
    ccx, ccy = sum(xs) / len(xs), min(ys) + (max(ys) - min(ys)) * 0.45
    for _ in range(2 + age // 2):           # the crown's heart
        clumps.append((ccx + rng.uniform(-50, 50) * s, ccy + rng.uniform(-22, 4) * s,
                       rng.uniform(18, 25) * s))
    clumps.sort(key=lambda k: k[1] - k[2] * 0.3)
    rim = mix(SOUL, WHITE, 0.15)
    young = mix(LEAF, PARCHMENT, 0.12)
    for x, y, r in clumps:
        tone = mix(mix(young, MOSS, 0.25 + 0.55 * g), LEAF, rng.uniform(0.0, 0.2))

        def light(x_, y_, d, cx_=x, cy_=y, r_=r):
            edge = clamp01(1.0 + d / (2.6 + 1.2 * g))
            up = clamp01(((cx_ - x_) * 0.35 + (cy_ - y_)) / r_ * 1.3)
            return (rim, 0.75 * edge * edge * up, True)
        part(c, _leafy_clump(rng, x, y, r), tone, depth=3.0 + 7.0 * s, outline=1.2 + 1.0 * g,
             detail=light)
    if age >= 2:                            # the crown holds a faint light of its own
        glow(c, ellipse(ccx, ccy + 4 * s, 40 * s, 22 * s), SOUL, 60 * s, 0.04 + 0.06 * g,
             power=1.6)
    for _ in range(age * age // 2):         # souls resting in the crown, more as it ages
        x = ccx + rng.gauss(0, 40) * s
        y = ccy + rng.gauss(0, 18) * s
        size = rng.random()
        mote(c, x, y, 0.6 + 0.9 * size, SOUL, halo=3 + 5 * size, strength=0.55 + 0.45 * size)


for _i in range(TREE_AGES):
    register("tree/tree_%d" % _i, 160, 160, lambda c, rng, age=_i: draw_grown_tree(age, c, rng))



if __name__ == "__main__":
    sys.exit(run(CATALOGUE, sys.argv[1:], __doc__))
