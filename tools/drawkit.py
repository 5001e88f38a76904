"""The drawing kit the sprite scripts share: colours, a PNG writer, a canvas, shapes as distance
functions, paints, drawing operations, noise, and the catalogue of what a script draws.

Only the standard library is used. Shapes are signed-distance functions in pixel units
(negative inside); a pixel's coverage is taken from the distance at its centre over one
pixel, which gives analytic anti-aliasing. Colours are composited in premultiplied form.
Output is deterministic: every picture gets its own random generator seeded from its name,
and the PNG writer stores no time stamps, so a rerun gives byte-identical files.

A script makes a `Catalogue`, registers what it draws in it, and ends with
`sys.exit(drawkit.run(CATALOGUE, sys.argv[1:], __doc__))`.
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



def paint(c, shape, base, depth=6.0, gloss=0.0, rim=1.6):
    """A shape with its darker outline, `rim` pixels wide, and soft top-left light, as every
    icon has."""
    fill(c, shape, outline_of(base))
    inner = shape.grown(-rim)
    fill(c, inner, lit(inner, base, depth=depth, gloss=gloss))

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
# Geometry the characters and icons share.

def polygon(points):
    """A closed polygon (exact distance); grow it a little for rounded corners."""
    pts = [(float(x), float(y)) for x, y in points]
    edges = []
    for i in range(len(pts)):
        ax, ay = pts[i]
        bx, by = pts[i - 1]
        ex, ey = bx - ax, by - ay
        edges.append((ax, ay, by, ex, ey, 1.0 / (ex * ex + ey * ey or 1e-9)))
    fx, fy = pts[0]
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]

    def d(x, y):
        best = (x - fx) * (x - fx) + (y - fy) * (y - fy)
        s = 1.0
        for ax, ay, by, ex, ey, inv in edges:
            wx, wy = x - ax, y - ay
            t = (wx * ex + wy * ey) * inv
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            qx, qy = wx - ex * t, wy - ey * t
            dd = qx * qx + qy * qy
            if dd < best:
                best = dd
            c1 = y >= ay
            c2 = y < by
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
        return s * math.sqrt(best)

    return Shape(d, (min(xs), min(ys), max(xs), max(ys)))


def arc_points(cx, cy, r, a0, a1, n=14):
    """Points on a circle of radius r from angle a0 to a1 (0 = up, clockwise)."""
    return [(cx + math.sin(a0 + (a1 - a0) * i / n) * r, cy - math.cos(a0 + (a1 - a0) * i / n) * r)
            for i in range(n + 1)]


# ---------------------------------------------------------------------------------------------
# The catalogue: what a script draws, by name ("area/name", the file under content/sprites).

class Catalogue:
    def __init__(self):
        self.pictures = {}

    def add(self, name, width, height, draw):
        """`draw(c, rng)` paints the picture on the canvas `c`."""
        self.pictures[name] = (width, height, draw)

    def sprite(self, name, width, height):
        """The decorator form of `add`."""
        def deco(fn):
            self.add(name, width, height, fn)
            return fn
        return deco

    def names(self):
        return sorted(self.pictures)

    def render(self, name):
        width, height, draw = self.pictures[name]
        c = Canvas(width, height)
        draw(c, random.Random(zlib.crc32(name.encode("utf-8"))))
        path = os.path.join(SPRITE_DIR, *name.split("/")) + ".png"
        write_png(path, width, height, c.to_rgba_bytes())
        return path


def run(catalogue, argv, doc):
    """The command line every sprite script shares: no argument draws everything; NAME... draws
    what matches a name, an area ("intro") or a pattern ("intro/seed_*"); --list lists the
    names and sizes; --help prints the script's `doc`."""
    if argv and argv[0] in ("-h", "--help"):
        print(doc.strip())
        return 0
    if argv and argv[0] == "--list":
        for name in catalogue.names():
            w, h, _ = catalogue.pictures[name]
            print("%-34s %dx%d" % (name, w, h))
        return 0
    if argv:
        names = []
        for pattern in argv:
            hits = [n for n in catalogue.names()
                    if n == pattern or fnmatch.fnmatch(n, pattern) or n.startswith(pattern + "/")]
            if not hits:
                print("no picture matches %r (try --list)" % pattern, file=sys.stderr)
                return 2
            names += [n for n in hits if n not in names]
    else:
        names = catalogue.names()
    start = time.time()
    for name in names:
        t0 = time.time()
        path = catalogue.render(name)
        print("%-34s %5.2fs  %s" % (name, time.time() - t0, os.path.relpath(path, ROOT)))
    print("%d picture(s) in %.1fs" % (len(names), time.time() - start))
    return 0
