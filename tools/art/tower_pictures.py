"""The tower mode's screen pictures (built-in, UIResource): each tower's picture "Tower_0<id>"
for the tower lobby, a floating decoration per tower for the floors screen, the two screens'
backgrounds, the ready panel's floor picture of each tower ("img_tower_<id>_floor"), and the
floor widget's door and cleared mark. Each tower has a colour pair:
dawn in amber and rose, stars in navy and violet, embers in crimson and ember."""

import math
import os

import cairo

import draw

# By tower id: (sky, stone, light, decoration shape).
TOWERS = {
    1: ("amber", "stone", "rose", "sun"),
    2: ("navy", "steel", "violet", "star"),
    3: ("crimson", "stone_dark", "ember", "flame"),
}


def _gradient(ctx, w, h, top, bottom):
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *top)
    g.add_color_stop_rgba(1, *bottom)
    ctx.set_source(g)
    ctx.paint()


def _outlined(ctx, colour, width):
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(colour))
    ctx.set_line_width(width)
    ctx.stroke()


def _tower(ctx, cx, base, w, h, stone, light):
    """A tapering tower of stacked storeys with lit windows and a pointed roof."""
    storeys = 5
    for i in range(storeys):
        t0 = i / storeys
        t1 = (i + 1) / storeys
        y0 = base - h * 0.78 * t0
        y1 = base - h * 0.78 * t1
        half0 = w * (0.5 - 0.12 * t0)
        half1 = w * (0.5 - 0.12 * t1)
        ctx.move_to(cx - half0, y0)
        ctx.line_to(cx + half0, y0)
        ctx.line_to(cx + half1, y1)
        ctx.line_to(cx - half1, y1)
        ctx.close_path()
        shade = draw.darker(stone, 0.12 * (i % 2))
        _outlined(ctx, shade, 2.0)
        # A lit window in the middle of each storey.
        wy = (y0 + y1) / 2
        ctx.rectangle(cx - w * 0.06, wy - h * 0.035, w * 0.12, h * 0.07)
        _outlined(ctx, light, 1.5)
    top = base - h * 0.78
    half = w * 0.38
    ctx.move_to(cx - half * 1.1, top)
    ctx.line_to(cx + half * 1.1, top)
    ctx.line_to(cx, base - h)
    ctx.close_path()
    _outlined(ctx, draw.darker(light, 0.3), 2.0)


def tower_picture(number, w=256, h=300):
    sky, stone, light, _ = TOWERS.get(number, TOWERS[1])
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0, 0, w, h, 12)
    ctx.clip()
    _gradient(ctx, w, h, draw.lighter(draw.named(sky), 0.2), draw.mix(draw.named(sky), draw.ui("panel"), 0.65))
    # A few stars or motes in the sky, placed by the tower's number so each picture differs.
    for i in range(9):
        x = (draw.fnv("tower%d_%d" % (number, i)) % 1000) / 1000.0 * w
        y = (draw.fnv("tower%d_y%d" % (number, i)) % 1000) / 1000.0 * h * 0.45
        ctx.arc(x, y, 2.0 + i % 3, 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.lighter(draw.named(light), 0.5)[:3], 0.7)
        ctx.fill()
    # The hill the tower stands on.
    ctx.move_to(0, h)
    ctx.curve_to(w * 0.2, h * 0.80, w * 0.8, h * 0.80, w, h)
    ctx.close_path()
    ctx.set_source_rgba(*draw.mix(draw.named("moss"), draw.ui("panel"), 0.5))
    ctx.fill()
    _tower(ctx, w / 2, h * 0.86, w * 0.42, h * 0.78, draw.named(stone), draw.named(light))
    ctx.reset_clip()
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 4, 11)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.stroke()
    return s


def decoration(number, size=150):
    """A floating charm: a sun disc, a star or a flame in the tower's light colour."""
    _, _, light, shape = TOWERS.get(number, TOWERS[1])
    colour = draw.named(light)
    s, ctx = draw.surface(size, size)
    c = size / 2
    glow = cairo.RadialGradient(c, c, 0, c, c, c)
    glow.add_color_stop_rgba(0, *draw.lighter(colour, 0.4)[:3], 0.55)
    glow.add_color_stop_rgba(1, *colour[:3], 0.0)
    ctx.set_source(glow)
    ctx.paint()
    if shape == "sun":
        for i in range(12):
            a = i * math.pi / 6
            ctx.move_to(c + math.cos(a) * size * 0.22, c + math.sin(a) * size * 0.22)
            ctx.line_to(c + math.cos(a + 0.13) * size * 0.36, c + math.sin(a + 0.13) * size * 0.36)
            ctx.line_to(c + math.cos(a + 0.26) * size * 0.22, c + math.sin(a + 0.26) * size * 0.22)
            ctx.close_path()
            _outlined(ctx, draw.named("amber"), 2.0)
        ctx.arc(c, c, size * 0.2, 0, 2 * math.pi)
        _outlined(ctx, draw.lighter(colour, 0.2), 2.0)
    elif shape == "star":
        for i in range(10):
            r = size * (0.36 if i % 2 == 0 else 0.15)
            a = -math.pi / 2 + i * math.pi / 5
            (ctx.move_to if i == 0 else ctx.line_to)(c + math.cos(a) * r, c + math.sin(a) * r)
        ctx.close_path()
        _outlined(ctx, draw.lighter(colour, 0.25), 2.0)
    else:
        ctx.move_to(c, size * 0.12)
        ctx.curve_to(size * 0.80, size * 0.42, size * 0.78, size * 0.86, c, size * 0.86)
        ctx.curve_to(size * 0.22, size * 0.86, size * 0.20, size * 0.42, c, size * 0.12)
        _outlined(ctx, colour, 2.0)
        ctx.move_to(c, size * 0.42)
        ctx.curve_to(size * 0.64, size * 0.60, size * 0.62, size * 0.80, c, size * 0.80)
        ctx.curve_to(size * 0.38, size * 0.80, size * 0.36, size * 0.60, c, size * 0.42)
        ctx.set_source_rgba(*draw.named("lemon"))
        ctx.fill()
    return s


def background(w=1280, h=720, towers=True):
    """A dusk sky over muted ridges, with far towers on the horizon for the lobby."""
    s, ctx = draw.surface(w, h)
    _gradient(ctx, w, h, draw.mix(draw.named("navy"), draw.ui("panel"), 0.3), draw.mix(draw.named("plum"), draw.ui("panel"), 0.55))
    for layer, (base, amp, colour) in enumerate(((0.62, 0.06, "violet"), (0.78, 0.04, "steel"), (0.90, 0.03, "stone_dark"))):
        ctx.move_to(0, h)
        for i in range(0, 41):
            x = w * i / 40.0
            y = h * base - h * amp * (math.sin(i * 0.45 + layer) * 0.6 + math.sin(i * 1.3 + layer * 2) * 0.4)
            ctx.line_to(x, y)
        ctx.line_to(w, h)
        ctx.close_path()
        ctx.set_source_rgba(*draw.mix(draw.named(colour), draw.ui("panel"), 0.55))
        ctx.fill()
        if towers and layer == 0:
            for k, x in enumerate((0.14, 0.86)):
                ctx.rectangle(w * x - 14, h * (base - 0.22), 28, h * 0.24)
                ctx.set_source_rgba(*draw.mix(draw.named("violet"), draw.ui("panel"), 0.7))
                ctx.fill()
                ctx.move_to(w * x - 20, h * (base - 0.22))
                ctx.line_to(w * x + 20, h * (base - 0.22))
                ctx.line_to(w * x, h * (base - 0.29))
                ctx.close_path()
                ctx.fill()
    return s


def door(w=64, h=80):
    s, ctx = draw.surface(w, h)
    ctx.move_to(w * 0.12, h * 0.96)
    ctx.line_to(w * 0.12, h * 0.40)
    ctx.arc(w * 0.5, h * 0.40, w * 0.38, math.pi, 2 * math.pi)
    ctx.line_to(w * 0.88, h * 0.96)
    ctx.close_path()
    _outlined(ctx, draw.named("wood"), 2.0)
    ctx.arc(w * 0.68, h * 0.62, w * 0.05, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.fill()
    return s


def cleared_mark(size=64):
    s, ctx = draw.surface(size, size)
    ctx.arc(size / 2, size / 2, size * 0.44, 0, 2 * math.pi)
    _outlined(ctx, draw.ui("gold"), 2.5)
    ctx.move_to(size * 0.27, size * 0.52)
    ctx.line_to(size * 0.44, size * 0.68)
    ctx.line_to(size * 0.74, size * 0.34)
    ctx.set_line_width(size * 0.1)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(*draw.ui("white"))
    ctx.stroke()
    return s


def floor_banner(number, w=600, h=120):
    """The ready panel's picture of a tower's floors: a hall of arches in the tower's colours."""
    sky, stone, light, _ = TOWERS.get(number, TOWERS[1])
    s, ctx = draw.surface(w, h)
    _gradient(ctx, w, h, draw.mix(draw.named(sky), draw.ui("panel"), 0.35), draw.mix(draw.named(stone), draw.ui("panel"), 0.55))
    for i in range(6):
        x = w * (i + 0.5) / 6.0
        ctx.move_to(x - 34, h)
        ctx.line_to(x - 34, h * 0.45)
        ctx.arc(x, h * 0.45, 34, math.pi, 2 * math.pi)
        ctx.line_to(x + 34, h)
        ctx.close_path()
        ctx.set_source_rgba(*draw.mix(draw.named(light), draw.ui("panel"), 0.55))
        ctx.fill()
    ctx.rectangle(0, h * 0.88, w, h * 0.12)
    ctx.set_source_rgba(*draw.mix(draw.named(stone), draw.ui("panel"), 0.3))
    ctx.fill()
    return s


def build(out, resources):
    folder = os.path.join(resources, "UIResource")
    for number in sorted(TOWERS):
        out.png(tower_picture(number), os.path.join(folder, "Tower_0%d.png" % number))
        out.png(decoration(number), os.path.join(folder, "tower_decoration_%d.png" % number))
        out.png(floor_banner(number), os.path.join(folder, "img_tower_%d_floor.png" % number))
    out.png(background(towers=True), os.path.join(folder, "tower_lobby_bg.png"))
    out.png(background(towers=False), os.path.join(folder, "tower_floors_bg.png"))
    out.png(door(), os.path.join(folder, "tower_floor_door.png"))
    out.png(cleared_mark(), os.path.join(folder, "tower_floor_cleared.png"))
