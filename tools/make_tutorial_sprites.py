#!/usr/bin/env python3
"""Draws the pictures of the tutorial and writes them as RGBA PNGs under
content/sprites/tutorial/.

    python3 tools/make_tutorial_sprites.py              all of them
    python3 tools/make_tutorial_sprites.py NAME...      some: a name ("tutorial/gravestone") or a
                                                        pattern ("tutorial/arrow_*")
    python3 tools/make_tutorial_sprites.py --list       the registered names

The arrows and the tap marker are warm gold with a soft glow, so that they stand out from the
night-blue interface without shouting; the gravestone is mossy stone with a faint soul light
behind it; the portal is a torn oval of deep night rimmed with ember, which the opening frames
tear wider. It draws with the kit of tools/drawkit.py, so the guarantees are the same:
standard library only, one random generator per picture seeded from its name, byte-identical
output on a rerun.
"""

import math
import sys

import drawkit as kit  # the shared drawing kit
from drawkit import (  # noqa: F401
    Catalogue, run,
    ADD, ASH, DEEP, EMBER, GOLD, MOSS, NIGHT, PARCHMENT, SOUL, Canvas, box, circle, ellipse,
    fill, glow, mix, mote, polygon, subtract, union, with_alpha)

CATALOGUE = Catalogue()


def picture(name, width, height):
    def deco(fn):
        CATALOGUE.add("tutorial/" + name, width, height, fn)
        return fn
    return deco


def paint(c, shape, base, depth=6.0, gloss=0.0):
    """The kit's paint with a wider rim, for sprites drawn larger than the icons."""
    kit.paint(c, shape, base, depth=depth, gloss=gloss, rim=1.8)


# ---------------------------------------------------------------------------------------------
# Arrows: one shape, turned four ways. The picture points up; the others are rotations of it.

def arrow_shape(angle):
    head = polygon([(32, 7), (55, 31), (41, 31), (41, 56), (23, 56), (23, 31), (9, 31)])
    return head.grown(2.0).rotated(angle, 32, 32)


def draw_arrow(c, angle):
    shape = arrow_shape(angle)
    glow(c, shape, GOLD, 7.0, 0.45, edge_fade=4.0)
    paint(c, shape, mix(GOLD, EMBER, 0.15), depth=5.0, gloss=0.3)


for _name, _angle in (("up", 0.0), ("right", math.pi / 2), ("down", math.pi),
                      ("left", -math.pi / 2)):
    CATALOGUE.add("tutorial/arrow_" + _name, 64, 64, lambda c, rng, a=_angle: draw_arrow(c, a))


# ---------------------------------------------------------------------------------------------
# The tap marker: a ring that swells and fades around a steady dot, in four frames.

TAP_FRAMES = [(10.0, 0.9), (15.0, 0.7), (20.0, 0.45), (25.0, 0.2)]


def draw_tap(frame, c, rng):
    radius, strength = TAP_FRAMES[frame]
    ring = subtract(circle(32, 32, radius), circle(32, 32, radius - 3.0))
    glow(c, ring, GOLD, 5.0, 0.5 * strength, edge_fade=4.0)
    fill(c, ring, with_alpha(mix(GOLD, PARCHMENT, 0.3), strength), 1.0)
    glow(c, circle(32, 32, 5.0), GOLD, 8.0, 0.6, edge_fade=4.0)
    fill(c, circle(32, 32, 6.0), mix(GOLD, PARCHMENT, 0.45))


for _i in range(len(TAP_FRAMES)):
    CATALOGUE.add("tutorial/tap_%d" % _i, 64, 64, lambda c, rng, i=_i: draw_tap(i, c, rng))


# ---------------------------------------------------------------------------------------------
# The gravestone: an old rounded stone leaning a little, moss on its shoulders, a worn soul
# sign, and the faint light of the soul that waits below.

@picture("gravestone", 96, 112)
def draw_gravestone(c, rng):
    glow(c, ellipse(48, 98, 30, 6), kit.BLACK, 6.0, 0.4, mode=kit.OVER, edge_fade=3.0)
    stone = union(box(20, 34, 76, 100, 6), circle(48, 38, 28)).rotated(-0.06, 48, 100)
    glow(c, stone, SOUL, 12.0, 0.22, inside=False, edge_fade=6.0)
    paint(c, stone, mix(ASH, MOSS, 0.25), depth=12.0, gloss=0.08)
    for _ in range(26):
        x = rng.uniform(24, 72)
        y = rng.uniform(14, 42) + abs(x - 48) * 0.35
        fill(c, circle(x, y, rng.uniform(1.5, 3.5)), with_alpha(mix(MOSS, kit.LEAF, 0.4), 0.7))
    sign = union(circle(48, 56, 7), box(46, 56, 50, 80, 1.5), box(38, 64, 58, 68, 1.5))
    fill(c, sign.rotated(-0.06, 48, 100), with_alpha(mix(NIGHT, DEEP, 0.5), 0.85))
    glow(c, circle(48, 56, 3).rotated(-0.06, 48, 100), SOUL, 8.0, 0.45, edge_fade=4.0)
    fill(c, ellipse(48, 102, 34, 5), mix(MOSS, NIGHT, 0.3))


# ---------------------------------------------------------------------------------------------
# The portal: a tall torn oval of deep night in an ember rim, swirling with faint motes. The
# opening frames tear it from a slit to its full width.

def draw_portal_at(c, rng, openness):
    cx, cy = 64.0, 84.0
    rx, ry = 8.0 + 40.0 * openness, 24.0 + 46.0 * openness
    hole = ellipse(cx, cy, rx, ry)
    glow(c, hole, EMBER, 10.0 + 8.0 * openness, 0.35 + 0.25 * openness, inside=False,
         edge_fade=8.0)
    fill(c, hole.grown(3.0), with_alpha(mix(EMBER, GOLD, 0.3), 0.9))
    fill(c, hole, kit.radial(cx, cy, rx, [(0.0, mix(NIGHT, SOUL, 0.18)), (0.7, DEEP),
                                         (1.0, mix(DEEP, EMBER, 0.3))], sy=ry / rx))
    for k in range(int(4 + 10 * openness)):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.2, 0.8)
        mote(c, cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, 0.8,
             mix(SOUL, EMBER, rng.random() * 0.5), halo=2.5, strength=0.6)


@picture("portal", 128, 160)
def draw_portal(c, rng):
    draw_portal_at(c, rng, 1.0)


OPENING = [0.05, 0.2, 0.4, 0.6, 0.82, 1.0]
for _i, _open in enumerate(OPENING):
    CATALOGUE.add("tutorial/portal_open_%d" % _i,
                  128, 160, lambda c, rng, o=_open: draw_portal_at(c, rng, o))


if __name__ == "__main__":
    sys.exit(run(CATALOGUE, sys.argv[1:], __doc__))
