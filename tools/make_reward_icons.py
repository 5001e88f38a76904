#!/usr/bin/env python3
"""Draws the pictures of the game's goals and rewards and writes them as RGBA PNGs under
content/sprites/:

    achievements/ritual, relic, gear, permanent_gear, wave    the rows of the achievements
                                                              window, one per category
    rewards/achievements, speed, reseed, reward_break         the achievements button, the speed
                                                              offer, the reseed window and the
                                                              reward break

    python3 tools/make_reward_icons.py              all of them
    python3 tools/make_reward_icons.py NAME...      some: a name ("rewards/speed") or a pattern
                                                    ("achievements/*")
    python3 tools/make_reward_icons.py --list       the registered names

Goals are medallions: a round plate of their category's colour with its sign in the middle,
so a row reads at a glance. It draws with the kit of tools/drawkit.py, so the guarantees
are the same: standard library only, one random generator per picture seeded from its name,
byte-identical output on a rerun.
"""

import math
import sys

import drawkit as kit  # the shared drawing kit
from drawkit import (  # noqa: F401
    Catalogue, run,
    ADD, BARK, DEEP, EMBER, GOLD, LEAF, MOSS, NIGHT, PARCHMENT, SOUL, WHITE, Canvas, almond, box,
    circle, ellipse, fill, glow, lit, mix, mote, outline_of, polygon, polyline, smooth_union,
    subtract, union, with_alpha)

CATALOGUE = Catalogue()


def picture(name, size=64):
    def deco(fn):
        CATALOGUE.add(name, size, size, fn)
        return fn
    return deco


def paint(c, shape, base, depth=6.0, gloss=0.0, light=None):
    """A shape with its darker outline and soft top-left light, as every sprite has."""
    fill(c, shape.grown(1.8), outline_of(base))
    fill(c, shape, lit(shape, base, depth=depth, gloss=gloss, light=light))


def medallion(c, rim, plate):
    """The round plate every goal sits on, with a soft halo of its rim colour."""
    disc = circle(32, 32, 27)
    glow(c, disc, rim, 5.0, 0.2, inside=False)
    paint(c, disc, rim, depth=8.0, gloss=0.15)
    inner = circle(32, 32, 22.5)
    fill(c, inner, lit(inner, mix(NIGHT, plate, 0.55), depth=7.0))


@picture("achievements/ritual")
def draw_ritual(c, rng):
    medallion(c, mix(SOUL, MOSS, 0.35), MOSS)
    bowl = subtract(ellipse(32, 40, 12, 7), box(16, 30, 48, 38))
    paint(c, bowl, mix(PARCHMENT, MOSS, 0.5), depth=4.0)
    flame = smooth_union(almond(32, 30, 6.5, 11), circle(32, 34, 5.5), 3.0)
    glow(c, flame, SOUL, 7.0, 0.45)
    fill(c, flame, lit(flame, SOUL, depth=4.0, light=mix(SOUL, WHITE, 0.6)))
    fill(c, almond(32, 32, 2.6, 5.5), mix(SOUL, WHITE, 0.8))


@picture("achievements/relic")
def draw_relic(c, rng):
    medallion(c, GOLD, BARK)
    ring = subtract(circle(32, 33, 12), circle(32, 33, 8.5))
    paint(c, ring, GOLD, depth=3.0, gloss=0.3)
    gem = polygon([(32, 15), (40, 23), (32, 32), (24, 23)]).grown(0.8)
    glow(c, gem, SOUL, 6.0, 0.4)
    paint(c, gem, SOUL, depth=4.0, gloss=0.4, light=mix(SOUL, WHITE, 0.7))
    mote(c, 29.5, 20.5, 1.2, WHITE, halo=3.0, strength=0.8)


def blade(c, color, edge):
    """A leaf-shaped blade standing on a short guard and grip."""
    steel = almond(32, 25, 6.0, 15.5)
    paint(c, steel, color, depth=4.0, gloss=0.35, light=mix(color, WHITE, 0.6))
    fill(c, polyline([(32, 12), (32, 37)], 0.7), with_alpha(edge, 0.6))
    guard = box(22, 39, 42, 43, 2.0)
    paint(c, guard, BARK, depth=2.0)
    grip = box(30, 43, 34, 52, 1.5)
    paint(c, grip, mix(BARK, NIGHT, 0.3), depth=2.0)


@picture("achievements/gear")
def draw_gear(c, rng):
    medallion(c, mix(EMBER, BARK, 0.25), BARK)
    blade(c, mix(PARCHMENT, MOSS, 0.3), WHITE)


@picture("achievements/permanent_gear")
def draw_permanent_gear(c, rng):
    medallion(c, GOLD, MOSS)
    glow(c, almond(32, 25, 6.0, 15.5), GOLD, 7.0, 0.35)
    blade(c, GOLD, PARCHMENT)
    for x, y in ((18, 18), (46, 16), (45, 44)):
        mote(c, x, y, 1.3, GOLD, halo=4.0, strength=0.8, core=PARCHMENT)


@picture("achievements/wave")
def draw_wave(c, rng):
    medallion(c, LEAF, MOSS)
    for k, y in enumerate((40, 32, 24)):
        chevron = polyline([(20, y + 6), (32, y - 2), (44, y + 6)], 2.6)
        shade = mix(LEAF, PARCHMENT, 0.25 * k)
        fill(c, chevron.grown(1.4), outline_of(LEAF))
        fill(c, chevron, lit(chevron, shade, depth=2.0))


@picture("rewards/achievements")
def draw_achievements_button(c, rng):
    # A medal on two ribbon tails: the goals of the grove.
    for sx in (-1, 1):
        tail = polygon([(32 + sx * 3, 30), (32 + sx * 13, 30), (32 + sx * 16, 56),
                        (32 + sx * 10, 51), (32 + sx * 6, 56)])
        paint(c, tail, mix(EMBER, BARK, 0.3), depth=3.0)
    disc = circle(32, 25, 16)
    glow(c, disc, GOLD, 6.0, 0.3, inside=False)
    paint(c, disc, GOLD, depth=6.0, gloss=0.3, light=mix(GOLD, PARCHMENT, 0.6))
    leaf = almond(32, 25, 5.0, 9.5).rotated(0.5, 32, 25)
    fill(c, leaf.grown(1.2), outline_of(LEAF))
    fill(c, leaf, lit(leaf, LEAF, depth=3.0))
    fill(c, polyline([(29.5, 30), (34.5, 20)], 0.6), mix(LEAF, MOSS, 0.8))


@picture("rewards/speed")
def draw_speed(c, rng):
    # Two chevrons rushing right: the grove's time running twice as fast.
    for x in (20, 34):
        chevron = polyline([(x, 17), (x + 12, 32), (x, 47)], 4.2)
        glow(c, chevron, SOUL, 5.0, 0.3)
        fill(c, chevron.grown(1.6), outline_of(SOUL))
        fill(c, chevron, lit(chevron, SOUL, depth=3.0, light=mix(SOUL, WHITE, 0.6)))


@picture("rewards/reseed", 96)
def draw_reseed(c, rng):
    # A seed splitting open on a sapling, inside a ring of light: the grove begins again.
    ring = subtract(circle(48, 48, 40), circle(48, 48, 36.5))
    glow(c, ring, GOLD, 6.0, 0.35)
    fill(c, ring, with_alpha(GOLD, 0.8))
    seed = smooth_union(almond(48, 62, 13, 15), ellipse(48, 67, 14, 11), 4.0)
    paint(c, seed, BARK, depth=8.0, gloss=0.15)
    fill(c, polyline([(48, 50), (48, 71)], 0.9), mix(BARK, NIGHT, 0.6))
    stem = polyline([(48, 52), (47, 40), (49, 27)], 1.8, 1.2)
    leaves = union(almond(0, 0, 5, 11).moved(39, 30).rotated(-0.9, 39, 30),
                   almond(0, 0, 5, 11).moved(58, 27).rotated(1.0, 58, 27))
    sapling = union(stem, leaves)
    glow(c, sapling, LEAF, 6.0, 0.3)
    paint(c, sapling, LEAF, depth=3.0, light=mix(LEAF, PARCHMENT, 0.5))
    for _ in range(7):
        a = rng.uniform(0, 2 * math.pi)
        mote(c, 48 + 38 * math.cos(a), 48 + 38 * math.sin(a), 1.2, GOLD, halo=3.5, strength=0.7,
             core=PARCHMENT)


@picture("rewards/reward_break", 96)
def draw_reward_break(c, rng):
    # A crescent moon over a sleeping seed: a calm pause, nothing more.
    moon = subtract(circle(46, 36, 24), circle(57, 29, 20))
    glow(c, moon, SOUL, 9.0, 0.3)
    paint(c, moon, mix(PARCHMENT, SOUL, 0.35), depth=6.0, light=WHITE)
    fill(c, ellipse(48, 86, 16, 3.5), with_alpha(MOSS, 0.7))
    seed = smooth_union(almond(48, 79, 6.5, 7.5), ellipse(48, 82, 7.5, 5.5), 2.5)
    paint(c, seed, BARK, depth=5.0)
    for _ in range(9):
        mote(c, rng.uniform(8, 88), rng.uniform(6, 64), rng.uniform(0.6, 1.2), SOUL,
             halo=2.5, strength=0.6)


if __name__ == "__main__":
    sys.exit(run(CATALOGUE, sys.argv[1:], __doc__))
