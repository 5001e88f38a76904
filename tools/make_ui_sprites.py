#!/usr/bin/env python3
"""Draws the sprites of the game screen's interface shell (bars, panel frames, tabs, buttons and
the balance icons) and writes them as RGBA PNGs under content/sprites/ui/shell/.

    python3 tools/make_ui_sprites.py              all of them
    python3 tools/make_ui_sprites.py NAME...      some: a name ("ui/shell/icon_souls") or a
                                                  pattern ("ui/shell/tab_*")
    python3 tools/make_ui_sprites.py --list       the registered names

It draws with the shapes, paints, effects and PNG writer of tools/drawkit.py, so it keeps
the same look and the same guarantees: standard library only, one random generator per sprite
seeded from its name, byte-identical output on a rerun. Frames are plain shapes (no 9-slicing);
the wide ones are drawn at half size and scaled up by the game, as the backgrounds are.
"""

import sys

import drawkit as kit  # the shared drawing kit
from drawkit import (  # noqa: F401
    Catalogue, run,
    ADD, BARK, DEEP, GOLD, LEAF, MOSS, NIGHT, PARCHMENT, SOUL, WHITE, Canvas, almond, box,
    circle, ellipse, fill, glow, intersect, linear, lit, mix, mote, outline_of, polyline,
    smooth_union, subtract, union, with_alpha)

CATALOGUE = Catalogue()


def shell_sprite(name, width, height):
    def deco(fn):
        CATALOGUE.add("ui/shell/" + name, width, height, fn)
        return fn
    return deco


# ---------------------------------------------------------------------------------------------
# Frames.

def frame(c, x0, y0, x1, y1, radius, top, bottom, rim=SOUL, rim_strength=0.35, outline=1.2):
    """A rounded panel: a dark outline, a vertical gradient fill, a faint inner rim of light
    along the top edge."""
    shape = box(x0, y0, x1, y1, radius)
    fill(c, shape, outline_of(top))
    inner = box(x0 + outline, y0 + outline, x1 - outline, y1 - outline, max(0.5, radius - outline))
    fill(c, inner, linear(0, y0, 0, y1, [(0.0, top), (1.0, bottom)]))
    rim_band = subtract(inner, inner.moved(0, 1.4))
    fill(c, rim_band, with_alpha(rim, rim_strength), mode=ADD)
    return inner


@shell_sprite("header_bar", 270, 55)
def draw_header_bar(c, rng):
    c.dither = True
    # Square at the top (the screen's edge), rounded where it meets the battlefield.
    frame(c, -8, -8, 270 + 8, 54, 8, mix(NIGHT, DEEP, 0.4), mix(NIGHT, MOSS, 0.35),
          rim_strength=0.0)
    # A thread of soul light along the lower edge, brightest in the middle.
    edge = subtract(box(2, 51.2, 268, 53.2, 1.0), box(0, 0, 270, 51.2))
    fill(c, edge, lambda x, y: with_alpha(SOUL, 0.55 * (1.0 - abs(x - 135.0) / 150.0)), mode=ADD)
    # A divider between the balances row and the counters row.
    fill(c, box(10, 27.4, 260, 27.9, 0.25), with_alpha(MOSS, 0.7))
    for _ in range(6):
        mote(c, rng.uniform(20, 250), rng.uniform(6, 48), 0.35, SOUL, strength=0.15)


@shell_sprite("bottom_bar", 270, 40)
def draw_bottom_bar(c, rng):
    c.dither = True
    frame(c, -8, 0, 270 + 8, 48, 8, mix(NIGHT, MOSS, 0.3), mix(NIGHT, DEEP, 0.5),
          rim_strength=0.4)


@shell_sprite("content_frame", 270, 180)
def draw_content_frame(c, rng):
    c.dither = True
    frame(c, 1, 1, 269, 179, 7, mix(NIGHT, MOSS, 0.42), mix(NIGHT, DEEP, 0.35))
    # The scroll area sits in a darker well below the strip of amount buttons.
    well = box(4.5, 31.5, 265.5, 175.5, 5)
    fill(c, well, with_alpha(DEEP, 0.45))
    fill(c, subtract(well, well.moved(0, 1.0)), with_alpha(DEEP, 0.5))


@shell_sprite("window_frame", 200, 180)
def draw_window_frame(c, rng):
    c.dither = True
    glow(c, box(6, 6, 194, 174, 9), SOUL, 5.0, 0.22, inside=False, edge_fade=3.0)
    frame(c, 5, 5, 195, 175, 9, mix(MOSS, NIGHT, 0.35), mix(NIGHT, DEEP, 0.3), rim=PARCHMENT,
          rim_strength=0.25)
    # A gold trim inside the edge: a window for choices, not a panel of the screen.
    trim = subtract(box(9, 9, 191, 171, 6), box(10, 10, 190, 170, 5))
    fill(c, trim, with_alpha(GOLD, 0.45))


# ---------------------------------------------------------------------------------------------
# Tabs and buttons (drawn at full size: they carry text).

def tab(c, selected):
    w, h = c.w, c.h
    shape = box(2, 3, w - 2, h - 3, 10)
    if selected:
        glow(c, shape, SOUL, 2.5, 0.35, inside=False)
        base = mix(MOSS, LEAF, 0.18)
    else:
        base = mix(MOSS, NIGHT, 0.45)
    fill(c, shape, outline_of(base))
    inner = shape.grown(-1.6)
    fill(c, inner, lit(inner, base, depth=8.0, light=mix(base, PARCHMENT, 0.18),
                       dark=mix(base, DEEP, 0.4)))
    if selected:
        # A soul-lit line under the label marks the open panel.
        fill(c, box(w * 0.28, h - 10.5, w * 0.72, h - 8.5, 1.0), with_alpha(SOUL, 0.85))
        glow(c, box(w * 0.28, h - 10.5, w * 0.72, h - 8.5, 1.0), SOUL, 4.0, 0.35)


@shell_sprite("tab_normal", 134, 56)
def draw_tab_normal(c, rng):
    tab(c, False)


@shell_sprite("tab_selected", 134, 56)
def draw_tab_selected(c, rng):
    tab(c, True)


@shell_sprite("button", 160, 56)
def draw_button(c, rng):
    shape = box(3, 4, 157, 52, 12)
    fill(c, ellipse(80, 51, 72, 4), with_alpha(DEEP, 0.5))
    fill(c, shape, outline_of(BARK))
    inner = shape.grown(-2.0)
    fill(c, inner, lit(inner, BARK, depth=10.0, light=mix(BARK, GOLD, 0.35),
                       dark=mix(BARK, DEEP, 0.45)))
    # Two faint grain lines: wood, not plastic.
    for y, a in ((20.0, 0.22), (34.0, 0.16)):
        fill(c, polyline([(18, y), (60, y - 1.2), (110, y + 0.8), (142, y - 0.4)], 0.5),
             with_alpha(mix(BARK, DEEP, 0.5), a))


@shell_sprite("switch_track", 96, 48)
def draw_switch_track(c, rng):
    # Light grey, so that the game tints it: one colour for on, another for off.
    shape = box(3, 4, 93, 44, 20)
    fill(c, shape, (0.55, 0.55, 0.55, 1.0))
    inner = shape.grown(-2.0)
    # Sunk in: darker along the top, where the rim throws its shadow.
    fill(c, inner, linear(0, 6, 0, 42, [(0.0, (0.72, 0.72, 0.72, 1.0)), (1.0, (0.95, 0.95, 0.95, 1.0))]))


@shell_sprite("switch_knob", 48, 48)
def draw_switch_knob(c, rng):
    fill(c, ellipse(24, 41, 15, 3.5), with_alpha(DEEP, 0.45))
    knob = circle(24, 23, 17)
    fill(c, knob.grown(1.4), outline_of(PARCHMENT))
    fill(c, knob, lit(knob, PARCHMENT, depth=8.0, light=WHITE, dark=mix(PARCHMENT, MOSS, 0.35),
                      gloss=0.25))


@shell_sprite("empty_slot", 64, 64)
def draw_empty_slot(c, rng):
    # A socket waiting for a relic: a sunk rounded well with a faint gem's outline in it.
    well = box(4, 4, 60, 60, 10)
    fill(c, well, outline_of(MOSS))
    inner = well.grown(-2.0)
    fill(c, inner, linear(8, 8, 56, 56, [(0.0, mix(NIGHT, DEEP, 0.6)), (1.0, mix(NIGHT, MOSS, 0.35))]))
    fill(c, subtract(well, well.grown(-1.0)), with_alpha(SOUL, 0.22), mode=ADD)
    gem = union(box(22, 18, 42, 26, 2.0),
                intersect(box(18, 24, 46, 50, 0.0),
                          smooth_union(circle(32, 30, 14), circle(32, 36, 10), 2.0)))
    fill(c, subtract(gem, gem.grown(-1.4)), with_alpha(SOUL, 0.35))


# ---------------------------------------------------------------------------------------------
# Icons, 64 x 64.

@shell_sprite("icon_souls", 64, 64)
def draw_icon_souls(c, rng):
    # A wisp: a round head trailing a curling tail upward, all light.
    head = circle(32, 38, 11.5)
    tail = polyline([(32, 30), (29, 22), (33, 15), (38, 11), (36, 7)], 8.5, 1.2)
    wisp = smooth_union(head, tail, 5.0)
    glow(c, wisp, SOUL, 12.0, 0.6, edge_fade=5.0)
    fill(c, wisp, with_alpha(mix(SOUL, DEEP, 0.25), 0.9))
    fill(c, wisp.grown(-2.0), lit(wisp, SOUL, depth=9.0, light=mix(SOUL, WHITE, 0.6),
                                  dark=mix(SOUL, MOSS, 0.4)))
    mote(c, 28.5, 35.0, 2.6, SOUL, halo=6.0, strength=0.9)


@shell_sprite("icon_seeds", 64, 64)
def draw_icon_seeds(c, rng):
    # A plump seed, tilted, with a first pair of leaves at its tip: a seed, not a leaf.
    body = smooth_union(almond(32, 33, 12.5, 16.5), ellipse(32, 40, 13.5, 12.5), 4.0)
    body = body.rotated(0.3, 32, 38)
    sprout = polyline([(35.5, 22.5), (37.0, 17.0), (36.0, 12.5)], 1.4, 1.0)
    leaf_l = almond(0, 0, 3.2, 6.5).moved(31.0, 10.5).rotated(-1.0, 31.0, 10.5)
    leaf_r = almond(0, 0, 3.0, 6.0).moved(41.0, 10.0).rotated(1.1, 41.0, 10.0)
    top = union(sprout, leaf_l, leaf_r)
    glow(c, union(body, top), LEAF, 7.0, 0.22, edge_fade=4.0)
    fill(c, top.grown(1.6), outline_of(LEAF))
    fill(c, top, lit(top, LEAF, depth=3.0, light=mix(LEAF, PARCHMENT, 0.5)))
    fill(c, body.grown(2.2), outline_of(LEAF))
    fill(c, body, lit(body, mix(LEAF, MOSS, 0.25), depth=10.0, light=mix(LEAF, PARCHMENT, 0.4),
                      dark=mix(LEAF, MOSS, 0.9), gloss=0.2))
    seam = polyline([(35.0, 23.5), (34.6, 33), (33.0, 42), (30.5, 50)], 0.8, 0.4)
    fill(c, seam, mix(LEAF, MOSS, 0.85), 0.7)
    fill(c, ellipse(25.5, 33.0, 2.2, 4.5).rotated(0.4, 25.5, 33.0),
         mix(PARCHMENT, WHITE, 0.4), 0.65)


@shell_sprite("icon_ingots", 64, 64)
def draw_icon_ingots(c, rng):
    # A cast bar seen from the front-top: a bright top face over a darker front.
    top = box(18, 20, 46, 30, 3)
    front = box(12, 28, 52, 44, 3.5)
    whole = union(top, front)
    fill(c, ellipse(32, 47, 22, 3.5), with_alpha(DEEP, 0.45))
    fill(c, whole.grown(2.0), outline_of(GOLD))
    fill(c, front, lit(front, mix(GOLD, BARK, 0.25), depth=6.0, light=mix(GOLD, PARCHMENT, 0.3),
                       dark=mix(GOLD, BARK, 0.7)))
    fill(c, top, lit(top, GOLD, depth=5.0, light=mix(GOLD, PARCHMENT, 0.7),
                     dark=mix(GOLD, BARK, 0.3), gloss=0.35))
    fill(c, box(20, 29.2, 44, 30.2, 0.5), with_alpha(outline_of(GOLD), 0.6))
    mote(c, 40.5, 23.0, 1.3, GOLD, halo=4.0, strength=0.7, core=PARCHMENT)


@shell_sprite("icon_settings", 64, 64)
def draw_icon_settings(c, rng):
    # A cog of eight rounded teeth around a hollow hub.
    teeth = [box(-4.5, -26, 4.5, -14, 2.0).moved(32, 32).rotated(k * 3.14159265 / 4, 32, 32)
             for k in range(8)]
    cog = subtract(union(circle(32, 32, 17.5), *teeth), circle(32, 32, 6.5))
    fill(c, cog.grown(2.0), outline_of(MOSS))
    fill(c, cog, lit(cog, mix(PARCHMENT, MOSS, 0.45), depth=6.0, light=PARCHMENT,
                     dark=mix(MOSS, DEEP, 0.3)))
    glow(c, circle(32, 32, 6.5), SOUL, 5.0, 0.35, inside=False, mode=ADD)



if __name__ == "__main__":
    sys.exit(run(CATALOGUE, sys.argv[1:], __doc__))
