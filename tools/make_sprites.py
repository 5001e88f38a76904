#!/usr/bin/env python3
"""Draws every sprite of Grovewarden and writes it as an RGBA PNG under content/sprites/.

    python3 tools/make_sprites.py                 all sprites
    python3 tools/make_sprites.py NAME...         some: a name ("intro/spark"), an area
                                                  ("intro") or a pattern ("intro/seed_awaken_*")
    python3 tools/make_sprites.py --list          the registered names

Only the standard library is used. Shapes are signed-distance functions in pixel units
(negative inside); a pixel's coverage is taken from the distance at its centre over one
pixel, which gives analytic anti-aliasing. Colours are composited in premultiplied form.
Output is deterministic: every sprite gets its own random generator seeded from its name,
and the PNG writer stores no time stamps, so a rerun gives byte-identical files.

To add a sprite: write `def draw_x(c, rng)` that paints on the canvas `c`, and register it
with `@sprite("area/name", width, height)` (or call `register` in a loop for frames).
"""

import fnmatch
import math
import os
import random
import struct
import sys
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITE_DIR = os.path.join(ROOT, "content", "sprites")


# ---------------------------------------------------------------------------------------------
# Colours: tuples (r, g, b, a) of floats in 0..1, straight (not premultiplied) alpha.

def hexc(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0,
            alpha)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def with_alpha(c, alpha):
    return (c[0], c[1], c[2], alpha)


def shade(c, k):
    """Darker (k < 1) or brighter (k > 1) without touching alpha."""
    return (min(1.0, c[0] * k), min(1.0, c[1] * k), min(1.0, c[2] * k), c[3])


NIGHT = hexc("0F1A14")       # backgrounds
MOSS = hexc("2E5E3A")        # foliage in shadow, panels, bars
LEAF = hexc("6FAF5A")        # living green
BARK = hexc("5A3E2B")        # wood, seeds
SOUL = hexc("7FE7E0")        # souls, glows, magic
EMBER = hexc("FF7F50")       # highlights, selected tab text, positive numbers
GOLD = hexc("E8C15A")        # ingots, rewards, prompts
PARCHMENT = hexc("EFE6CF")   # text
# Derived tones.
DEEP = hexc("060C09")        # the darkest night, silhouettes
ASH = hexc("4B4A46")         # burnt ground
WHITE = (1.0, 1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0, 1.0)


def outline_of(c):
    """The outline colour for a fill colour: the fill pushed most of the way to deep night."""
    return with_alpha(mix(c, DEEP, 0.62), 1.0)


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def smoothstep(e0, e1, v):
    t = clamp01((v - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


# ---------------------------------------------------------------------------------------------
# PNG writer.

def _png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def _filter_rows(data, width, height):
    """Each scanline with the cheapest of the None, Sub and Up filters (sum-of-bytes heuristic)."""
    stride = width * 4
    out = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = data[y * stride:(y + 1) * stride]
        sub = bytes((row[i] - (row[i - 4] if i >= 4 else 0)) & 255 for i in range(stride))
        up = bytes((row[i] - prev[i]) & 255 for i in range(stride))
        best, kind = row, 0
        cost = sum(v if v < 128 else 256 - v for v in row)
        for cand, k in ((sub, 1), (up, 2)):
            cc = sum(v if v < 128 else 256 - v for v in cand)
            if cc < cost:
                best, kind, cost = cand, k, cc
        out.append(kind)
        out += best
        prev = row
    return bytes(out)


def write_png(path, width, height, rgba):
    raw = _filter_rows(rgba, width, height)
    png = (b"\x89PNG\r\n\x1a\n" +
           _png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           _png_chunk(b"IDAT", zlib.compress(raw, 9)) +
           _png_chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------------------------------------
# Canvas and compositing.

OVER, ADD, MULTIPLY = "over", "add", "multiply"
_BAYER4 = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5]


class Canvas:
    """Premultiplied RGBA floats, one list per channel, origin top-left, y down."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        n = width * height
        self.r, self.g, self.b, self.a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
        self.dither = False   # ordered dithering on output; use it for smooth backgrounds

    def clip_box(self, box, pad=1.0):
        x0, y0, x1, y1 = box
        return (max(0, int(math.floor(x0 - pad))), max(0, int(math.floor(y0 - pad))),
                min(self.w, int(math.ceil(x1 + pad))), min(self.h, int(math.ceil(y1 + pad))))

    def put(self, i, cr, cg, cb, alpha, mode):
        """Composites a straight colour with coverage-scaled alpha into pixel i."""
        R, G, B, A = self.r, self.g, self.b, self.a
        if mode is OVER:
            k = 1.0 - alpha
            R[i] = cr * alpha + R[i] * k
            G[i] = cg * alpha + G[i] * k
            B[i] = cb * alpha + B[i] * k
            A[i] = alpha + A[i] * k
        elif mode is ADD:
            R[i] += cr * alpha
            G[i] += cg * alpha
            B[i] += cb * alpha
            A[i] = min(1.0, A[i] + alpha)
        else:  # MULTIPLY keeps alpha, darkens the colour toward (cr, cg, cb)
            R[i] *= 1.0 - alpha + cr * alpha
            G[i] *= 1.0 - alpha + cg * alpha
            B[i] *= 1.0 - alpha + cb * alpha

    def to_rgba_bytes(self):
        w, h = self.w, self.h
        R, G, B, A = self.r, self.g, self.b, self.a
        out = bytearray(w * h * 4)
        for y in range(h):
            for x in range(w):
                i = y * w + x
                a = A[i]
                if a <= 1e-6:
                    continue
                if a > 1.0:
                    a = 1.0
                off = (_BAYER4[(y & 3) * 4 + (x & 3)] + 0.5) / 16.0 if self.dither else 0.5
                inv = 1.0 / a
                j = i * 4
                out[j] = min(255, int(min(1.0, R[i] * inv) * 255.0 + off))
                out[j + 1] = min(255, int(min(1.0, G[i] * inv) * 255.0 + off))
                out[j + 2] = min(255, int(min(1.0, B[i] * inv) * 255.0 + off))
                out[j + 3] = min(255, int(a * 255.0 + 0.5))
        _bleed_edges(out, w, h)
        return bytes(out)


def _bleed_edges(px, w, h, passes=2):
    """Gives fully transparent pixels next to the sprite the colour of their neighbours,
    so bilinear filtering in the game does not pull dark fringes into soft edges."""
    for _ in range(passes):
        src = bytes(px)
        for y in range(h):
            for x in range(w):
                j = (y * w + x) * 4
                if src[j + 3] or src[j] or src[j + 1] or src[j + 2]:
                    continue
                sr = sg = sb = n = 0
                for ny in (y - 1, y, y + 1):
                    if ny < 0 or ny >= h:
                        continue
                    for nx in (x - 1, x, x + 1):
                        if nx < 0 or nx >= w:
                            continue
                        k = (ny * w + nx) * 4
                        if src[k + 3] or src[k] or src[k + 1] or src[k + 2]:
                            sr += src[k]
                            sg += src[k + 1]
                            sb += src[k + 2]
                            n += 1
                if n:
                    px[j] = sr // n
                    px[j + 1] = sg // n
                    px[j + 2] = sb // n


# ---------------------------------------------------------------------------------------------
# Shapes: a distance function d(x, y) in pixels (negative inside) and a bounding box.

class Shape:
    __slots__ = ("d", "box")

    def __init__(self, d, box):
        self.d = d
        self.box = box

    def grown(self, r):
        """Offset outward by r pixels (inward when r < 0)."""
        d = self.d
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def moved(self, dx, dy):
        d = self.d
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def rotated(self, angle, cx, cy):
        """Rotated by angle radians (clockwise on screen, since y points down) about (cx, cy)."""
        d = self.d
        ca, sa = math.cos(angle), math.sin(angle)

        def rd(x, y):
            px, py = x - cx, y - cy
            return d(cx + px * ca + py * sa, cy - px * sa + py * ca)

        x0, y0, x1, y1 = self.box
        xs, ys = [], []
        for px, py in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
            px, py = px - cx, py - cy
            xs.append(cx + px * ca - py * sa)
            ys.append(cy + px * sa + py * ca)
        return Shape(rd, (min(xs), min(ys), max(xs), max(ys)))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    irx, iry, irx2, iry2 = 1.0 / rx, 1.0 / ry, 1.0 / (rx * rx), 1.0 / (ry * ry)

    def d(x, y):
        px, py = x - cx, y - cy
        k0 = math.hypot(px * irx, py * iry)
        k1 = math.hypot(px * irx2, py * iry2)
        if k1 < 1e-9:
            return -min(rx, ry)
        return k0 * (k0 - 1.0) / k1

    return Shape(d, (cx - rx, cy - ry, cx + rx, cy + ry))


def almond(cx, cy, half_w, half_h):
    """A vertical vesica: pointed at top and bottom, half_w wide, half_h tall (half_h > half_w)."""
    dd = (half_h * half_h / half_w - half_w) * 0.5
    r = half_w + dd
    b = half_h

    def d(x, y):
        px, py = abs(x - cx), abs(y - cy)
        if (py - b) * dd > px * b:
            return math.hypot(px, py - b)
        return math.hypot(px + dd, py) - r

    return Shape(d, (cx - half_w, cy - half_h, cx + half_w, cy + half_h))


def segment(ax, ay, bx, by, ra, rb=None):
    """A capsule from a to b whose radius goes from ra to rb (a tapered stroke)."""
    if rb is None:
        rb = ra
    vx, vy = bx - ax, by - ay
    vv = vx * vx + vy * vy or 1e-9
    dr = rb - ra

    def d(x, y):
        px, py = x - ax, y - ay
        t = (px * vx + py * vy) / vv
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return math.hypot(px - vx * t, py - vy * t) - (ra + dr * t)

    m = max(ra, rb)
    return Shape(d, (min(ax, bx) - m, min(ay, by) - m, max(ax, bx) + m, max(ay, by) + m))


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    hx, hy = (x1 - x0) * 0.5 - radius, (y1 - y0) * 0.5 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return Shape(d, (x0, y0, x1, y1))


def heightfield(height_at, x0, x1, y_bottom):
    """The ground under a curve y = height_at(x): distance measured vertically, good for gentle
    slopes."""
    top = min(height_at(x0 + (x1 - x0) * i / 64.0) for i in range(65))
    return Shape(lambda x, y: height_at(x) - y, (x0, top - 2, x1, y_bottom))


def polyline(points, r0, r1=None):
    """A stroke through the points, its radius going from r0 to r1 along the way."""
    if r1 is None:
        r1 = r0
    lengths = [0.0]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.hypot(bx - ax, by - ay))
    total = lengths[-1] or 1.0
    parts = []
    for i in range(len(points) - 1):
        ra = r0 + (r1 - r0) * lengths[i] / total
        rb = r0 + (r1 - r0) * lengths[i + 1] / total
        parts.append(segment(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1],
                             ra, rb))
    return union(*parts)


def union(*shapes):
    ds = [s.d for s in shapes]
    bx = (min(s.box[0] for s in shapes), min(s.box[1] for s in shapes),
          max(s.box[2] for s in shapes), max(s.box[3] for s in shapes))
    if len(ds) == 2:
        a, b = ds
        return Shape(lambda x, y: min(a(x, y), b(x, y)), bx)
    return Shape(lambda x, y: min(f(x, y) for f in ds), bx)


def smooth_union(a, b, k):
    da, db = a.d, b.d

    def d(x, y):
        va, vb = da(x, y), db(x, y)
        h = clamp01(0.5 + 0.5 * (vb - va) / k)
        return vb + (va - vb) * h - k * h * (1.0 - h)

    return Shape(d, (min(a.box[0], b.box[0]) - k, min(a.box[1], b.box[1]) - k,
                     max(a.box[2], b.box[2]) + k, max(a.box[3], b.box[3]) + k))


def intersect(a, b):
    da, db = a.d, b.d
    bx = (max(a.box[0], b.box[0]), max(a.box[1], b.box[1]),
          min(a.box[2], b.box[2]), min(a.box[3], b.box[3]))
    return Shape(lambda x, y: max(da(x, y), db(x, y)), bx)


def subtract(a, b):
    da, db = a.d, b.d
    return Shape(lambda x, y: max(da(x, y), -db(x, y)), a.box)


def bezier_points(p0, p1, p2, n=12, upto=1.0):
    """Points along a quadratic curve, from its start to the fraction `upto`."""
    pts = []
    for i in range(n + 1):
        t = upto * i / n
        u = 1.0 - t
        pts.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                    u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return pts


# ---------------------------------------------------------------------------------------------
# Paints: a colour, or a function (x, y) -> colour.

def _lut(stops, n=1024):
    stops = sorted(stops, key=lambda s: s[0])
    out = []
    j = 0
    for i in range(n):
        t = i / (n - 1.0)
        while j < len(stops) - 2 and t > stops[j + 1][0]:
            j += 1
        t0, c0 = stops[j]
        t1, c1 = stops[min(j + 1, len(stops) - 1)]
        u = 0.0 if t1 <= t0 else clamp01((t - t0) / (t1 - t0))
        out.append(mix(c0, c1, u))
    return out


def linear(x0, y0, x1, y1, stops):
    lut = _lut(stops)
    n = len(lut) - 1
    dx, dy = x1 - x0, y1 - y0
    inv = 1.0 / (dx * dx + dy * dy)

    def p(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) * inv
        return lut[0 if t <= 0.0 else n if t >= 1.0 else int(t * n + 0.5)]

    return p


def radial(cx, cy, r, stops, sy=1.0):
    """A radial gradient; sy stretches it vertically."""
    lut = _lut(stops)
    n = len(lut) - 1
    inv = 1.0 / r

    def p(x, y):
        t = math.hypot(x - cx, (y - cy) / sy) * inv
        return lut[n if t >= 1.0 else int(t * n + 0.5)]

    return p


LIGHT_DIR = (-0.5, -0.62, 0.6)   # top-left, toward the viewer


def lit(shape, base, depth=9.0, light=None, dark=None, gloss=0.0, tint=None, tint_strength=0.0):
    """Soft, pillow-like shading of a shape lit from the top left: the edge bends away like a
    dome `depth` pixels deep. light/dark are the lit and shadow tones (derived from base when
    omitted); gloss adds a tight highlight; tint colours the rim facing away from the light
    (for bounce light such as a soul glow)."""
    light = light or mix(base, PARCHMENT, 0.38)
    dark = dark or mix(base, DEEP, 0.55)
    lx, ly, lz = LIGHT_DIR
    k = 1.0 / math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx * k, ly * k, lz * k
    x0, y0, x1, y1 = shape.box
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    span = 2.0 / max(1.0, math.hypot(x1 - x0, y1 - y0))
    sd = shape.d
    idepth = 1.0 / depth

    def p(x, y):
        d0 = sd(x, y)
        gx = sd(x + 0.5, y) - sd(x - 0.5, y)
        gy = sd(x, y + 0.5) - sd(x, y - 0.5)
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
        lum = nx * lx + ny * ly + nz * lz
        # an overall slope across the whole shape, so big forms read as round
        lum += ((x - cx) * lx + (y - cy) * ly) * span * 0.25
        if lum >= lz:
            c = mix(base, light, clamp01((lum - lz) / (1.0 - lz) * 1.4))
        else:
            c = mix(dark, base, clamp01((lum + 0.35) / (lz + 0.35)))
        if gloss > 0.0 and lum > 0.9:
            c = mix(c, WHITE, gloss * smoothstep(0.9, 1.0, lum))
        if tint_strength > 0.0:
            back = clamp01(-(nx * lx + ny * ly) * 1.6)
            c = mix(c, tint, tint_strength * back)
        return c

    return p


# ---------------------------------------------------------------------------------------------
# Drawing operations.

def fill(c, shape, paint, opacity=1.0, mode=OVER):
    """Fills a shape with a colour or paint, anti-aliased over one pixel."""
    x0, y0, x1, y1 = c.clip_box(shape.box)
    sd = shape.d
    const = isinstance(paint, tuple)
    put = c.put
    w = c.w
    for y in range(y0, y1):
        py = y + 0.5
        row = y * w
        for x in range(x0, x1):
            px = x + 0.5
            dist = sd(px, py)
            if dist >= 0.5:
                continue
            cov = 0.5 - dist
            if cov > 1.0:
                cov = 1.0
            col = paint if const else paint(px, py)
            alpha = col[3] * cov * opacity
            if alpha > 0.0:
                put(row + x, col[0], col[1], col[2], alpha, mode)


def paint_all(c, paint, mode=OVER, rows=None):
    """Covers the whole canvas (or rows y0..y1) with a paint."""
    y0, y1 = rows if rows else (0, c.h)
    const = isinstance(paint, tuple)
    for y in range(max(0, y0), min(c.h, y1)):
        py = y + 0.5
        for x in range(c.w):
            col = paint if const else paint(x + 0.5, py)
            if col[3] > 0.0:
                c.put(y * c.w + x, col[0], col[1], col[2], col[3], mode)


def glow(c, shape, color, reach, strength=1.0, inside=True, mode=ADD, edge_fade=0.0,
         power=2.4):
    """A soft light around a shape, fading to nothing `reach` pixels away from its edge.
    edge_fade > 0 also fades it out near the canvas border, so sprites never show a cut."""
    x0, y0, x1, y1 = c.clip_box(shape.grown(reach).box)
    sd = shape.d
    w, h = c.w, c.h
    inv = 1.0 / reach
    cr, cg, cb, ca = color
    put = c.put
    for y in range(y0, y1):
        py = y + 0.5
        for x in range(x0, x1):
            px = x + 0.5
            dist = sd(px, py)
            if dist < 0.0:
                if not inside:
                    continue
                f = 1.0
            else:
                t = dist * inv
                if t >= 1.0:
                    continue
                f = (1.0 - t) ** power
            if edge_fade > 0.0:
                e = min(px, py, w - px, h - py) / edge_fade
                if e < 1.0:
                    f *= e * e * (3.0 - 2.0 * e)
            alpha = f * strength * ca
            if alpha > 0.0:
                put(y * w + x, cr, cg, cb, alpha, mode)


def mote(c, x, y, radius, color, halo=0.0, strength=1.0, core=WHITE):
    """A glowing point: a bright core of `radius` pixels inside a halo of `halo` pixels."""
    if halo > 0.0:
        glow(c, circle(x, y, radius * 0.5), color, halo, 0.55 * strength, power=2.2)
    fill(c, circle(x, y, radius), mix(color, core, 0.35), strength, ADD)
    if radius > 0.7:
        fill(c, circle(x, y, radius * 0.45), core, 0.8 * strength, ADD)


# Value noise, deterministic, for textures.

def _hash2(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 1442695041) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.0


def value_noise(x, y, seed=0):
    ix, iy = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - ix, y - iy
    fx = fx * fx * (3.0 - 2.0 * fx)
    fy = fy * fy * (3.0 - 2.0 * fy)
    a = _hash2(ix, iy, seed)
    b = _hash2(ix + 1, iy, seed)
    c = _hash2(ix, iy + 1, seed)
    d = _hash2(ix + 1, iy + 1, seed)
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy


def fbm(x, y, octaves=4, seed=0):
    total, amp, norm = 0.0, 0.5, 0.0
    for o in range(octaves):
        total += amp * value_noise(x, y, seed + o * 17)
        norm += amp
        x, y, amp = x * 2.03, y * 2.03, amp * 0.5
    return total / norm


# ---------------------------------------------------------------------------------------------
# Registry.

SPRITES = {}


def register(name, width, height, draw):
    SPRITES[name] = (width, height, draw)


def sprite(name, width, height):
    def deco(fn):
        register(name, width, height, fn)
        return fn
    return deco


def render(name):
    width, height, draw = SPRITES[name]
    c = Canvas(width, height)
    draw(c, random.Random(zlib.crc32(name.encode("utf-8"))))
    path = os.path.join(SPRITE_DIR, *name.split("/")) + ".png"
    write_png(path, width, height, c.to_rgba_bytes())
    return path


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

def main(argv):
    if argv and argv[0] in ("-h", "--help"):
        print(__doc__.strip())
        return 0
    if argv and argv[0] == "--list":
        for name in sorted(SPRITES):
            w, h, _ = SPRITES[name]
            print("%-34s %dx%d" % (name, w, h))
        return 0
    if argv:
        names = []
        for pattern in argv:
            hits = [n for n in sorted(SPRITES)
                    if n == pattern or fnmatch.fnmatch(n, pattern) or n.startswith(pattern + "/")]
            if not hits:
                print("no sprite matches %r (try --list)" % pattern, file=sys.stderr)
                return 2
            names += [n for n in hits if n not in names]
    else:
        names = sorted(SPRITES)
    start = time.time()
    for name in names:
        t0 = time.time()
        path = render(name)
        print("%-34s %5.2fs  %s" % (name, time.time() - t0, os.path.relpath(path, ROOT)))
    print("%d sprite(s) in %.1fs" % (len(names), time.time() - start))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
