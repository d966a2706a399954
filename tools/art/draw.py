"""Drawing primitives of the art generator: colours, part shapes and PNG output.

Every picture is drawn with pycairo from the shapes of inputs/shapes.json and the colours of
inputs/palette.json, so that one change to an input changes every picture that uses it.
Nothing here is random: the same inputs give the same pixels, and cairo writes the same
PNG bytes for the same pixels.
"""

import json
import math
import os

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))


def load_input(name):
    with open(os.path.join(HERE, "inputs", name), encoding="utf-8") as f:
        return json.load(f)


PALETTE = load_input("palette.json")
SHAPES = load_input("shapes.json")

# The outline of figure parts, in pixels of the drawn picture (about 2 px on the
# reference screen once a figure is scaled to its battle size).
OUTLINE_PX = 3.0


def rgba(colour):
    """A colour as (r, g, b, a) floats from "#rrggbb" or "#rrggbbaa"."""
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    a = int(c[6:8], 16) / 255.0 if len(c) == 8 else 1.0
    return (r, g, b, a)


def named(name):
    """A named colour of the palette (figure colours, then UI colours)."""
    if name in PALETTE["colours"]:
        return rgba(PALETTE["colours"][name])
    if name in PALETTE["ui"]:
        return rgba(PALETTE["ui"][name])
    raise KeyError("no colour named " + name)


def ui(name):
    return rgba(PALETTE["ui"][name])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def darker(c, t=0.45):
    return (c[0] * (1 - t), c[1] * (1 - t), c[2] * (1 - t), c[3])


def lighter(c, t=0.35):
    return (c[0] + (1 - c[0]) * t, c[1] + (1 - c[1]) * t, c[2] + (1 - c[2]) * t, c[3])


def darkest(c):
    """The darkest tone of a colour: its outline."""
    return darker(c, 0.62)


# How many device pixels a drawing unit takes: 2 while `supersampled` draws a picture.
_SAMPLES = [1]


def surface(width, height):
    k = _SAMPLES[-1]
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(width * k), int(height * k))
    ctx = cairo.Context(s)
    ctx.scale(k, k)
    ctx.set_antialias(cairo.ANTIALIAS_GOOD)
    return s, ctx


def supersampled(paint, *args, factor=2):
    """The picture `paint(*args)` draws, drawn at `factor` times its size and scaled down to
    it, so that thin rims, rounded corners and star points have smooth edges. `paint` draws
    on one surface of its own from `surface` (pictures it composes from other surfaces are
    drawn at their own size)."""
    _SAMPLES.append(factor)
    try:
        big = paint(*args)
    finally:
        _SAMPLES.pop()
    w, h = big.get_width() // factor, big.get_height() // factor
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(s)
    ctx.scale(1.0 / factor, 1.0 / factor)
    ctx.set_source_surface(big, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint()
    return s


def save_png(s, path):
    """Writes the surface as PNG, only when the bytes differ (so timestamps say what changed)."""
    import io

    buf = io.BytesIO()
    s.write_to_png(buf)
    data = buf.getvalue()
    write_bytes(path, data)
    return len(data)


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def write_json(path, value):
    write_bytes(path, (json.dumps(value, indent=1, sort_keys=False) + "\n").encode("utf-8"))


def _smooth_path(ctx, pts, closed=True):
    # A closed Catmull-Rom curve through the points, as cubic Beziers.
    n = len(pts)
    ctx.move_to(*pts[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        ctx.close_path()


def draw_shape(ctx, shape, tones, matrix, outline_px=OUTLINE_PX):
    """Draws a part shape whose box (-1..1, y up) `matrix` maps onto the surface.

    `tones` maps a tone name to a colour; a tone missing from it is skipped. Paths are built
    through the matrix and filled and stroked in surface pixels, so outlines keep one width
    however the part is stretched.
    """
    for prim in SHAPES[shape]:
        tone = prim.get("tone", "base")
        if tone not in tones:
            continue
        colour = tones[tone]
        ctx.save()
        ctx.set_matrix(matrix)
        ctx.new_path()
        if "ellipse" in prim:
            cx, cy, rx, ry = prim["ellipse"]
            ctx.save()
            ctx.translate(cx, cy)
            ctx.scale(max(rx, 1e-4), max(ry, 1e-4))
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            filled = True
        elif "poly" in prim:
            pts = prim["poly"]
            if prim.get("smooth"):
                _smooth_path(ctx, pts)
            else:
                ctx.move_to(*pts[0])
                for p in pts[1:]:
                    ctx.line_to(*p)
                ctx.close_path()
            filled = True
        else:
            pts = prim["line"]
            ctx.move_to(*pts[0])
            for p in pts[1:]:
                ctx.line_to(*p)
            filled = False
        ctx.restore()  # back to pixels: fill and stroke there
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        if filled:
            ctx.set_source_rgba(*colour)
            if prim.get("outline", True):
                ctx.fill_preserve()
                ctx.set_source_rgba(*darkest(colour))
                ctx.set_line_width(outline_px)
                ctx.stroke()
            else:
                ctx.fill()
        else:
            ctx.set_source_rgba(*colour)
            ctx.set_line_width(outline_px * 1.1)
            ctx.stroke()


def box_matrix(cx, cy, w, h, rotation_deg=0.0, base=None):
    """The matrix mapping a part box (-1..1, y up) of size w x h, centred at (cx, cy) and
    turned counter-clockwise, in a y-up space that `base` maps onto the surface."""
    r = math.radians(rotation_deg)
    c, s = math.cos(r), math.sin(r)
    m = cairo.Matrix(c * w / 2.0, s * w / 2.0, -s * h / 2.0, c * h / 2.0, cx, cy)
    if base is not None:
        m = m.multiply(base)
    return m


def y_up(scale, origin_x, origin_y):
    """The matrix from a y-up space (units of `scale` pixels, origin at the given pixel)."""
    return cairo.Matrix(scale, 0, 0, -scale, origin_x, origin_y)


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def fnv(text):
    """A stable hash of a name (for picking among variants without randomness)."""
    h = 2166136261
    for ch in text.encode("utf-8"):
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h
