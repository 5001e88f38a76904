#!/usr/bin/env python3
"""Draws the 64 x 64 pictures of the rituals panel and writes them as RGBA PNGs under
content/sprites/rituals/.

    python3 tools/make_ritual_icons.py              all of them
    python3 tools/make_ritual_icons.py NAME...      some: a name ("rituals/moonlit_vigil") or a
                                                    pattern ("rituals/*_wake")
    python3 tools/make_ritual_icons.py --list       the registered names

Every ritual is a round altar stone ringed with small runes, its sign glowing in the hollow:
the early, humble rites in soul cyan and living green, the late, costly ones in gold and
ember. The padlock is laid over a locked row's picture. It draws with the kit of
tools/drawkit.py, so the guarantees are the same: standard library only, one random
generator per picture seeded from its name, byte-identical output on a rerun.
"""

import math
import sys

import drawkit as kit  # the shared drawing kit
from drawkit import (  # noqa: F401
    Catalogue, run,
    ADD, ASH, BARK, DEEP, EMBER, GOLD, LEAF, MOSS, NIGHT, PARCHMENT, SOUL, Canvas, almond,
    arc_points, box, circle, ellipse, fill, glow, lit, mix, mote, paint, polygon, polyline,
    segment, subtract, union, with_alpha)

SIZE = 64
CX, CY = 32.0, 33.0
CATALOGUE = Catalogue()


def picture(name):
    def deco(fn):
        CATALOGUE.add("rituals/" + name, SIZE, SIZE, fn)
        return fn
    return deco


def altar(c, rng, rank):
    """The stone, its hollow and its ring of runes; later rites sit on warmer stone."""
    stone = mix(mix(ASH, MOSS, 0.45), BARK, rank * 0.5)
    disc = circle(CX, CY, 27)
    glow(c, disc, SOUL if rank < 0.5 else GOLD, 5.0, 0.18, inside=False)
    paint(c, disc, stone, depth=9.0, gloss=0.12)
    well = circle(CX, CY, 20)
    fill(c, well, lit(well, mix(NIGHT, DEEP, 0.4), depth=6.0))
    runes = 10
    start = rng.uniform(0, math.pi)
    for i in range(runes):
        a = start + 2 * math.pi * i / runes
        x, y = CX + math.sin(a) * 23.5, CY - math.cos(a) * 23.5
        fill(c, circle(x, y, 1.15), with_alpha(mix(SOUL, GOLD, rank), 0.75))


def sign(c, shape, color, strength=0.55):
    glow(c, shape, color, 6.0, strength)
    paint(c, shape, color, depth=3.0)


def motes(c, rng, color, count):
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(4, 16)
        mote(c, CX + math.sin(a) * r, CY - math.cos(a) * r, 0.6, color, halo=2.0, strength=0.5)


# ---------------------------------------------------------------------------------------------
# The twelve rites, in the order of the panel. Each is drawn on its altar; `rank` runs from 0
# (the first) to 1 (the last).

RITES = []


def rite(name):
    def deco(fn):
        rank = len(RITES) / 11.0
        RITES.append(name)

        def draw(c, rng):
            altar(c, rng, rank)
            fn(c, rng)
        CATALOGUE.add("rituals/" + name, SIZE, SIZE, draw)
        return fn
    return deco


@rite("whispered_offering")
def draw_offering(c, rng):
    bowl = subtract(ellipse(32, 41, 12, 7), box(16, 30, 48, 40))
    paint(c, bowl, mix(BARK, PARCHMENT, 0.2))
    flame = almond(32, 31, 4, 8)
    sign(c, flame, mix(SOUL, PARCHMENT, 0.3))
    motes(c, rng, SOUL, 2)


@rite("moonlit_vigil")
def draw_vigil(c, rng):
    moon = subtract(circle(32, 33, 12), circle(37, 29, 10))
    sign(c, moon, mix(SOUL, PARCHMENT, 0.5))
    mote(c, 40, 40, 0.9, SOUL, halo=3.0, strength=0.7)
    motes(c, rng, SOUL, 2)


@rite("circle_of_stones")
def draw_stones(c, rng):
    stones = union(box(17, 30, 25, 45, 3.0), box(28, 22, 36, 45, 3.0), box(39, 30, 47, 45, 3.0))
    paint(c, stones, mix(ASH, PARCHMENT, 0.45), depth=3.0)
    glow(c, box(18, 44, 46, 47, 1.5), SOUL, 5.0, 0.5)
    motes(c, rng, SOUL, 2)


@rite("rootsong")
def draw_rootsong(c, rng):
    trunk = segment(32, 18, 32, 32, 3.0, 2.2)
    roots = union(polyline([(32, 31), (26, 37), (21, 46)], 2.2, 0.8),
                  polyline([(32, 31), (38, 38), (43, 46)], 2.2, 0.8),
                  polyline([(32, 32), (32, 40), (30, 48)], 2.0, 0.8))
    paint(c, union(trunk, roots), mix(BARK, LEAF, 0.15))
    glow(c, roots, LEAF, 5.0, 0.45)
    motes(c, rng, LEAF, 3)


@rite("lantern_procession")
def draw_lanterns(c, rng):
    for x, y, s in ((22, 36, 0.8), (32, 30, 1.0), (42, 36, 0.8)):
        cage = box(x - 5 * s, y - 6 * s, x + 5 * s, y + 7 * s, 2.5 * s)
        paint(c, cage, mix(BARK, GOLD, 0.35), depth=3.0)
        sign(c, almond(x, y + 1, 2.4 * s, 4.2 * s), mix(SOUL, PARCHMENT, 0.2), 0.6)
    motes(c, rng, SOUL, 2)


@rite("mistweaving")
def draw_mist(c, rng):
    upper = polyline(arc_points(30, 30, 9, -1.9, 2.2, 16), 1.0, 2.6)
    lower = polyline(arc_points(34, 37, 8, 1.2, 5.0, 16), 2.6, 1.0)
    sign(c, union(upper, lower), mix(SOUL, PARCHMENT, 0.55), 0.6)
    motes(c, rng, PARCHMENT, 3)


@rite("ember_wake")
def draw_ember(c, rng):
    outer = almond(32, 31, 9, 14)
    sign(c, outer, mix(EMBER, GOLD, 0.25), 0.6)
    fill(c, almond(32, 36, 4, 7), mix(GOLD, PARCHMENT, 0.5))
    motes(c, rng, EMBER, 3)


@rite("owls_council")
def draw_owl(c, rng):
    head = union(ellipse(32, 34, 13, 11), almond(22, 24, 3, 5), almond(42, 24, 3, 5))
    paint(c, head, mix(BARK, ASH, 0.4))
    for x in (26, 38):
        fill(c, circle(x, 33, 5.2), mix(NIGHT, DEEP, 0.3))
        sign(c, circle(x, 33, 3.2), GOLD, 0.6)
        fill(c, circle(x, 33, 1.2), DEEP)
    paint(c, almond(32, 40, 2.2, 3.4), mix(EMBER, GOLD, 0.4), depth=2.0)
    motes(c, rng, GOLD, 1)


@rite("starfall_chant")
def draw_star(c, rng):
    points = []
    for i in range(10):
        a = math.pi * i / 5
        r = 12.5 if i % 2 == 0 else 5.5
        points.append((32 + math.sin(a) * r, 32 - math.cos(a) * r))
    sign(c, polygon(points).grown(0.6), mix(GOLD, PARCHMENT, 0.3), 0.65)
    for x, y in ((20, 22), (45, 44), (43, 20)):
        mote(c, x, y, 0.8, GOLD, halo=3.0, strength=0.7)
    motes(c, rng, GOLD, 1)


@rite("heartwood_rite")
def draw_heartwood(c, rng):
    wood = circle(32, 33, 14)
    paint(c, wood, mix(BARK, GOLD, 0.3), depth=4.0)
    for r in (10.0, 6.5, 3.2):
        ring = subtract(circle(32, 33, r + 0.8), circle(32, 33, r - 0.4))
        fill(c, ring, with_alpha(mix(BARK, DEEP, 0.4), 0.8))
    glow(c, circle(32, 33, 2.0), EMBER, 6.0, 0.7)
    motes(c, rng, GOLD, 2)


@rite("veil_of_ancestors")
def draw_veil(c, rng):
    figure = union(circle(32, 25, 6), almond(32, 38, 10, 13))
    glow(c, figure, mix(SOUL, GOLD, 0.5), 7.0, 0.45)
    fill(c, figure, with_alpha(mix(PARCHMENT, SOUL, 0.3), 0.75))
    for x in (29.5, 34.5):
        fill(c, circle(x, 25, 1.2), mix(NIGHT, DEEP, 0.5))
    motes(c, rng, PARCHMENT, 3)


@rite("grove_awakening")
def draw_awakening(c, rng):
    stem = polyline([(32, 46), (32, 36), (33, 26)], 2.0, 1.4)
    left = union(segment(32, 34, 25, 30, 0.8, 3.8), segment(25, 30, 18, 28, 3.8, 0.6))
    right = union(segment(33, 28, 39, 23, 0.8, 3.8), segment(39, 23, 46, 21, 3.8, 0.6))
    paint(c, stem, mix(LEAF, MOSS, 0.2), depth=2.0)
    glow(c, union(left, right), LEAF, 5.0, 0.35)
    paint(c, union(left, right), mix(LEAF, GOLD, 0.2), depth=3.0)
    glow(c, circle(32, 45, 4), GOLD, 9.0, 0.6)
    motes(c, rng, GOLD, 3)


@picture("locked")
def draw_locked(c, rng):
    shackle = subtract(box(20, 8, 44, 36, 11), box(26, 14, 38, 40, 6))
    paint(c, shackle, mix(ASH, PARCHMENT, 0.35), depth=3.0, gloss=0.2)
    body = box(14, 26, 50, 56, 6)
    paint(c, body, mix(GOLD, BARK, 0.35), depth=6.0, gloss=0.15)
    hole = union(circle(32, 38, 4), box(30.3, 38, 33.7, 48, 1.2))
    fill(c, hole, mix(NIGHT, DEEP, 0.5))


if __name__ == "__main__":
    sys.exit(run(CATALOGUE, sys.argv[1:], __doc__))
