"""The world map's site pictures ("img_world_<n>"): a small landscape per world, a sky, a far
ridge, a near ground and one landmark, in muted palette tones on a rounded tile."""

import math

import cairo

import draw

# By world number: (sky, far, near, landmark colour, landmark shape).
WORLDS = {
    1: ("sky", "moss", "emerald", "cream", "tree"),
    2: ("steel", "teal", "moss", "mint", "pines"),
    3: ("amber", "chestnut", "brown", "ember", "volcano"),
    4: ("sky", "snow", "azure", "snow", "waves"),
    5: ("lemon", "amber", "wood", "gold", "dunes"),
    6: ("charcoal", "steel", "stone_dark", "lemon", "bolt"),
    7: ("navy", "violet", "teal", "snow", "stars"),
    8: ("ash", "stone", "stone_dark", "crimson", "tower"),
}


def _gradient(ctx, size, top, bottom):
    g = cairo.LinearGradient(0, 0, 0, size)
    g.add_color_stop_rgba(0, *top)
    g.add_color_stop_rgba(1, *bottom)
    ctx.set_source(g)
    ctx.paint()


def _ridge(ctx, size, base, amplitude, phase, colour):
    ctx.move_to(0, size)
    for i in range(0, 33):
        x = size * i / 32.0
        y = base - amplitude * (math.sin(x / size * 6.0 + phase) * 0.6 + math.sin(x / size * 13.0 + phase * 2) * 0.4)
        ctx.line_to(x, y)
    ctx.line_to(size, size)
    ctx.close_path()
    ctx.set_source_rgba(*colour)
    ctx.fill()


def _landmark(ctx, s, shape, colour):
    dark = draw.darkest(colour)
    ctx.set_line_width(s * 0.02)
    if shape == "tree":
        ctx.rectangle(s * 0.47, s * 0.50, s * 0.06, s * 0.22)
        ctx.set_source_rgba(*draw.named("wood"))
        ctx.fill()
        ctx.arc(s * 0.5, s * 0.44, s * 0.15, 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.lighter(draw.named("emerald"), 0.2))
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(draw.named("emerald")))
        ctx.stroke()
    elif shape == "pines":
        for cx, h in ((0.32, 0.30), (0.52, 0.38), (0.70, 0.28)):
            ctx.move_to(s * cx, s * (0.72 - h))
            ctx.line_to(s * (cx + 0.10), s * 0.72)
            ctx.line_to(s * (cx - 0.10), s * 0.72)
            ctx.close_path()
            ctx.set_source_rgba(*draw.darker(colour, 0.35))
            ctx.fill_preserve()
            ctx.set_source_rgba(*dark)
            ctx.stroke()
    elif shape == "volcano":
        ctx.move_to(s * 0.20, s * 0.75)
        ctx.line_to(s * 0.42, s * 0.38)
        ctx.line_to(s * 0.58, s * 0.38)
        ctx.line_to(s * 0.80, s * 0.75)
        ctx.close_path()
        ctx.set_source_rgba(*draw.named("stone_dark"))
        ctx.fill()
        ctx.arc(s * 0.5, s * 0.30, s * 0.10, 0, 2 * math.pi)
        ctx.set_source_rgba(*colour)
        ctx.fill()
    elif shape == "waves":
        for row in range(3):
            y = s * (0.62 + row * 0.09)
            ctx.move_to(s * 0.1, y)
            for i in range(1, 9):
                ctx.line_to(s * (0.1 + i * 0.1), y + (s * 0.03 if i % 2 else 0.0))
            ctx.set_source_rgba(*colour)
            ctx.stroke()
    elif shape == "dunes":
        ctx.arc(s * 0.72, s * 0.28, s * 0.11, 0, 2 * math.pi)
        ctx.set_source_rgba(*colour)
        ctx.fill()
    elif shape == "bolt":
        pts = ((0.56, 0.12), (0.38, 0.46), (0.50, 0.46), (0.42, 0.74), (0.64, 0.38), (0.52, 0.38))
        ctx.move_to(s * pts[0][0], s * pts[0][1])
        for x, y in pts[1:]:
            ctx.line_to(s * x, s * y)
        ctx.close_path()
        ctx.set_source_rgba(*colour)
        ctx.fill_preserve()
        ctx.set_source_rgba(*dark)
        ctx.stroke()
    elif shape == "stars":
        for x, y, r in ((0.25, 0.2, 0.03), (0.5, 0.14, 0.04), (0.72, 0.26, 0.03), (0.38, 0.34, 0.02), (0.82, 0.12, 0.02)):
            ctx.arc(s * x, s * y, s * r, 0, 2 * math.pi)
            ctx.set_source_rgba(*colour)
            ctx.fill()
        ctx.arc(s * 0.2, s * 0.18, s * 0.07, 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.named("cream"))
        ctx.fill()
    elif shape == "tower":
        ctx.rectangle(s * 0.40, s * 0.28, s * 0.20, s * 0.46)
        ctx.set_source_rgba(*draw.named("stone_dark"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(draw.named("stone_dark")))
        ctx.stroke()
        for i in range(3):
            ctx.rectangle(s * (0.40 + i * 0.075), s * 0.22, s * 0.05, s * 0.07)
        ctx.set_source_rgba(*draw.named("stone_dark"))
        ctx.fill()
        ctx.rectangle(s * 0.47, s * 0.40, s * 0.06, s * 0.09)
        ctx.set_source_rgba(*colour)
        ctx.fill()


def world_picture(size, number):
    sky, far, near, mark, shape = WORLDS.get(number, WORLDS[1])
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 0, 0, size, size, size * 0.1)
    ctx.clip()
    _gradient(ctx, size, draw.lighter(draw.named(sky), 0.25), draw.mix(draw.named(sky), draw.ui("panel"), 0.5))
    _ridge(ctx, size, size * 0.58, size * 0.10, number * 0.9, draw.mix(draw.named(far), draw.ui("panel"), 0.35))
    _landmark(ctx, size, shape, draw.named(mark))
    _ridge(ctx, size, size * 0.80, size * 0.05, number * 1.7, draw.mix(draw.named(near), draw.ui("panel"), 0.25))
    ctx.reset_clip()
    draw.rounded_rect(ctx, size * 0.02, size * 0.02, size * 0.96, size * 0.96, size * 0.09)
    ctx.set_line_width(size * 0.03)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.stroke()
    return s
