#!/usr/bin/env python3
"""Draws the 64 x 64 icons of the equipment and the relics and writes them as RGBA PNGs under
content/sprites/items/.

    python3 tools/make_item_icons.py              all of them
    python3 tools/make_item_icons.py NAME...      some: a name ("items/sword_tier_one") or a
                                                  pattern ("items/relic_*")
    python3 tools/make_item_icons.py --list       the registered names

One silhouette per kind of item (a blade, a shield, a lantern, ...) is painted in the material
of its tier: plain bark for starting gear, living green and amber for the bought gear; relics
are small soul-lit or gilded charms. It draws with the kit of tools/drawkit.py, so the
guarantees are the same: standard library only, one random generator per icon seeded from its
name, byte-identical output on a rerun.
"""

import sys

import drawkit as kit  # the shared drawing kit
from drawkit import (  # noqa: F401
    Catalogue, run,
    ASH, BARK, DEEP, EMBER, GOLD, LEAF, MOSS, NIGHT, PARCHMENT, SOUL, Canvas, almond, box,
    circle, ellipse, fill, glow, lit, mix, mote, paint, polyline, segment, smooth_union,
    subtract, union, with_alpha)

SIZE = 64
CATALOGUE = Catalogue()

# The material of each tier: the body colour, and the glow that marks its worth (none for
# starting gear, which must look humble beside anything bought).
MATERIALS = {
    "default": (mix(BARK, ASH, 0.35), None, 0.0),
    "tier_one": (mix(LEAF, MOSS, 0.25), LEAF, 0.18),
    "tier_one_b": (mix(BARK, GOLD, 0.45), GOLD, 0.18),
    "tier_three": (GOLD, GOLD, 0.55),
}


def icon(name):
    def deco(fn):
        CATALOGUE.add("items/" + name, SIZE, SIZE, fn)
        return fn
    return deco


def aura(c, shape, tier):
    _, light, strength = MATERIALS[tier]
    if light is not None:
        glow(c, shape, light, 7.0, strength, inside=False)


def sparkle(c, rng, tier, count):
    _, light, _ = MATERIALS[tier]
    if light is None:
        return
    for _ in range(count):
        mote(c, rng.uniform(12, 52), rng.uniform(10, 52), 0.6, light, halo=2.0, strength=0.5)


# ---------------------------------------------------------------------------------------------
# Silhouettes: each returns the main shape and the accent shapes in a second tone.

def sword():
    blade = polyline([(20, 46), (46, 14)], 3.6, 1.6)
    guard = segment(15, 38, 28, 51, 2.6)
    grip = segment(13, 51, 19, 45, 2.2)
    return union(blade, guard), [grip, circle(12, 53, 3.2)]


def wand():
    rod = segment(16, 52, 42, 20, 2.6, 2.0)
    head = circle(45, 17, 7.5)
    return rod, [head]


def shield():
    body = smooth_union(box(16, 10, 48, 34, 6), almond(32, 36, 16, 20), 4.0)
    boss = circle(32, 30, 5.5)
    return body, [boss]


def lantern():
    cage = box(20, 18, 44, 50, 6)
    cap = box(24, 12, 40, 19, 3)
    flame = almond(32, 35, 6, 10)
    return union(cage, cap), [flame]


def helmet():
    dome = smooth_union(ellipse(32, 30, 18, 16), box(14, 30, 50, 44, 4), 3.0)
    visor = box(20, 34, 44, 39, 2)
    return subtract(dome, box(0, 46, 64, 64)), [visor]


def shoulders():
    left = ellipse(20, 32, 13, 10)
    right = ellipse(44, 32, 13, 10)
    return union(left, right), [box(28, 28, 36, 40, 3)]


def chest():
    body = smooth_union(box(16, 14, 48, 52, 7), box(10, 14, 54, 28, 6), 3.0)
    neck = ellipse(32, 13, 7, 5)
    return subtract(body, neck), [box(29, 22, 35, 48, 2)]


def legs():
    left = box(17, 12, 31, 54, 5)
    right = box(33, 12, 47, 54, 5)
    waist = box(17, 10, 47, 20, 4)
    return union(left, right, waist), [box(17, 10, 47, 15, 3)]


def belt():
    strap = box(8, 26, 56, 38, 5)
    buckle = subtract(box(25, 22, 39, 42, 3), box(29, 26, 35, 38, 1.5))
    return strap, [buckle]


def gloves():
    palm = box(20, 24, 42, 50, 7)
    fingers = union(*[segment(22 + 6 * i, 26, 22 + 6 * i, 12, 2.6) for i in range(4)])
    thumb = segment(20, 36, 12, 28, 3.0)
    return union(palm, fingers, thumb), [box(20, 44, 42, 52, 3)]


def bracer():
    body = box(18, 14, 46, 50, 8)
    bands = union(box(18, 20, 46, 24, 1.5), box(18, 40, 46, 44, 1.5))
    return body, [bands]


def boots():
    shaft = box(20, 10, 36, 42, 5)
    foot = box(20, 34, 52, 50, 6)
    return smooth_union(shaft, foot, 4.0), [box(18, 46, 54, 52, 2.5)]


def cloak():
    body = smooth_union(almond(32, 36, 18, 22), box(18, 12, 46, 22, 5), 5.0)
    clasp = circle(32, 17, 4.0)
    return body, [clasp]


def ring():
    band = subtract(circle(30, 36, 14), circle(30, 36, 9))
    gem = almond(34, 20, 7, 8)
    return band, [gem]


KINDS = {"sword": sword, "wand": wand, "shield": shield, "lantern": lantern, "helmet": helmet,
         "shoulders": shoulders, "chest": chest, "legs": legs, "belt": belt, "gloves": gloves,
         "bracer": bracer, "boots": boots, "cloak": cloak, "ring": ring}
GEAR_TIERS = ["default", "tier_one", "tier_one_b"]


def draw_gear(kind, tier):
    def draw(c, rng):
        body, accents = KINDS[kind]()
        base, light, _ = MATERIALS[tier]
        accent = mix(base, PARCHMENT, 0.35) if light is None else mix(light, PARCHMENT, 0.3)
        if kind in ("wand", "lantern") and tier != "default":
            accent = mix(EMBER, GOLD, 0.3) if kind == "wand" else mix(SOUL, PARCHMENT, 0.2)
        aura(c, body, tier)
        paint(c, body, base)
        for shape in accents:
            paint(c, shape, accent, depth=4.0)
            if light is not None and kind in ("wand", "lantern", "ring"):
                glow(c, shape, accent, 5.0, 0.35)
        sparkle(c, rng, tier, 1)
    return draw


for _kind in KINDS:
    for _tier in GEAR_TIERS:
        if _kind == "wand" and _tier in ("default", "tier_one_b"):
            continue
        CATALOGUE.add("items/%s_%s" % (_kind, _tier), SIZE, SIZE, draw_gear(_kind, _tier))


# ---------------------------------------------------------------------------------------------
# Relics: a charm on a cord, its emblem telling which stat it bends.

def emblem(kind):
    if kind == "soul":
        return almond(32, 36, 8, 12)
    if kind == "ingot":
        return box(22, 30, 42, 42, 3)
    if kind == "rune":
        return union(segment(26, 26, 38, 46, 2.2), segment(38, 26, 26, 46, 2.2))
    if kind == "key":
        return union(subtract(circle(32, 28, 7), circle(32, 28, 3.5)), segment(32, 34, 32, 48, 2.2),
                     segment(32, 44, 37, 44, 1.8))
    if kind == "hourglass":
        return union(almond(32, 30, 7, 7), almond(32, 42, 7, 7))
    if kind == "whetstone":
        return box(22, 30, 42, 42, 6).rotated(0.4, 32, 36)
    if kind == "anvil":
        return union(box(22, 28, 44, 34, 2), box(28, 34, 38, 42, 1.5), box(24, 42, 42, 46, 1.5))
    if kind == "knife":
        return union(polyline([(26, 46), (40, 26)], 2.6, 1.0), segment(22, 48, 27, 44, 2.2))
    if kind == "compass":
        return union(almond(32, 36, 3.5, 11), almond(32, 36, 11, 3.5))
    raise KeyError(kind)


RELIC_KINDS = ["soul", "ingot", "rune", "key", "hourglass", "whetstone", "anvil", "knife",
               "compass"]


def draw_relic(kind, tier):
    def draw(c, rng):
        frame_col = mix(SOUL, MOSS, 0.45) if tier == "tier_one" else GOLD
        sign = SOUL if tier == "tier_one" else mix(EMBER, GOLD, 0.4)
        cord = segment(22, 4, 32, 18, 1.2)
        fill(c, union(cord, segment(42, 4, 32, 18, 1.2)), with_alpha(PARCHMENT, 0.6))
        disc = circle(32, 36, 20)
        aura(c, disc, tier)
        paint(c, disc, mix(frame_col, NIGHT, 0.25), depth=8.0, gloss=0.2)
        well = circle(32, 36, 15)
        fill(c, well, lit(well, mix(NIGHT, DEEP, 0.3), depth=5.0))
        mark = emblem(kind)
        glow(c, mark, sign, 6.0, 0.5)
        paint(c, mark, sign, depth=3.0)
        sparkle(c, rng, tier, 2)
    return draw


for _kind in RELIC_KINDS:
    for _tier in ("tier_one", "tier_three"):
        CATALOGUE.add("items/relic_%s_%s" % (_kind, _tier), SIZE, SIZE, draw_relic(_kind, _tier))


if __name__ == "__main__":
    sys.exit(run(CATALOGUE, sys.argv[1:], __doc__))
