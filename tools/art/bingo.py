"""The bingo panel's pictures: the box faces (closed, open, cleared overlay, bomb), the roll
highlight, the choose mark, the three effects (open, fail, bomb) and the action buttons' faces
with their dimmed forms."""

import math
import os

import cairo

import draw
import widgets


def _box(size, fill, edge):
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 2, 2, size - 4, size - 4, 10)
    g = cairo.LinearGradient(0, 0, 0, size)
    g.add_color_stop_rgba(0, *draw.lighter(fill, 0.15))
    g.add_color_stop_rgba(1, *draw.darker(fill, 0.15))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*edge)
    ctx.set_line_width(3)
    ctx.stroke()
    return s, ctx


def closed(size):
    """A closed box: slate with a gold question mark's dot-and-hook."""
    s, ctx = _box(size, draw.ui("slate"), draw.ui("gold"))
    c = size / 2.0
    ctx.set_source_rgba(*draw.ui("gold_light"))
    ctx.set_line_width(size * 0.09)
    ctx.arc(c, c - size * 0.1, size * 0.14, math.pi, 2.3 * math.pi)
    ctx.line_to(c, c + size * 0.1)
    ctx.stroke()
    ctx.arc(c, c + size * 0.24, size * 0.05, 0, 2 * math.pi)
    ctx.fill()
    return s


def opened(size):
    """An opened box: a light cream card on which the reward shows."""
    s, _ = _box(size, draw.named("cream"), draw.ui("gold_dark"))
    return s


def cleared(size):
    """The cleared overlay: a dark veil with a green tick."""
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 2, 2, size - 4, size - 4, 10)
    ctx.set_source_rgba(0.05, 0.08, 0.12, 0.55)
    ctx.fill()
    ctx.set_source_rgba(*draw.ui("green_light"))
    ctx.set_line_width(size * 0.1)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(size * 0.28, size * 0.52)
    ctx.line_to(size * 0.44, size * 0.68)
    ctx.line_to(size * 0.74, size * 0.34)
    ctx.stroke()
    return s


def bomb(size):
    """A bomb face: a dark round bomb with a lit fuse on red."""
    s, ctx = _box(size, draw.ui("red_dark"), draw.ui("red_light"))
    c = size / 2.0
    ctx.arc(c, c + size * 0.06, size * 0.25, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.named("charcoal"))
    ctx.fill()
    ctx.arc(c - size * 0.08, c - size * 0.02, size * 0.06, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.4)
    ctx.fill()
    ctx.set_source_rgba(*draw.named("wood"))
    ctx.set_line_width(size * 0.05)
    ctx.move_to(c + size * 0.12, c - size * 0.16)
    ctx.curve_to(c + size * 0.2, c - size * 0.3, c + size * 0.3, c - size * 0.26, c + size * 0.3, c - size * 0.34)
    ctx.stroke()
    widgets.star(ctx, c + size * 0.3, c - size * 0.36, size * 0.09, draw.named("lemon"), points=6)
    return s


def ring(size, colour, width):
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, width / 2 + 1, width / 2 + 1, size - width - 2, size - width - 2, 10)
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(width)
    ctx.stroke()
    return s


def burst(size, colour, points, inner):
    """An effect: an additive-looking glow under a star burst in the effect's colour."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    g = cairo.RadialGradient(c, c, 0, c, c, c)
    g.add_color_stop_rgba(0, *draw.lighter(colour, 0.5)[:3], 0.9)
    g.add_color_stop_rgba(0.5, *colour[:3], 0.5)
    g.add_color_stop_rgba(1, *colour[:3], 0)
    ctx.arc(c, c, c, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    widgets.star(ctx, c, c, size * 0.42, draw.lighter(colour, 0.3), points=points, inner=inner)
    return s


def cross(size, colour):
    """The fail effect: a red glow with a cross."""
    s = burst(size, colour, 4, 0.2)
    ctx = cairo.Context(s)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(size * 0.08)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for a, b in ((0.32, 0.68), (0.68, 0.32)):
        ctx.move_to(size * 0.32, size * a)
        ctx.line_to(size * 0.68, size * b)
    ctx.stroke()
    return s


def dimmed(w, h):
    """A button's dimmed face: grey, flat."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 8)
    ctx.set_source_rgba(*draw.named("ash"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("slate_dark"))
    ctx.set_line_width(1)
    ctx.stroke()
    return s


def build(out, resources):
    folder = os.path.join(resources, "Sprites")
    pictures = {
        "bingo_box_closed": closed(96),
        "bingo_box_open": opened(96),
        "bingo_box_cleared": cleared(96),
        "bingo_box_bomb": bomb(96),
        "bingo_box_roll": ring(96, draw.ui("gold_light"), 6),
        "bingo_box_selectable": ring(96, draw.named("mint"), 4),
        "bingo_effect_open": burst(128, draw.named("lemon"), 8, 0.4),
        "bingo_effect_fail": cross(128, draw.ui("red")),
        "bingo_effect_bomb": burst(128, draw.named("ember"), 12, 0.3),
        "bingo_button_random": widgets.button(200, 72, "primary"),
        "bingo_button_select": widgets.button(200, 72, "secondary"),
        "bingo_button_reset": widgets.button(200, 72, "danger"),
        "bingo_button_dim": dimmed(200, 72),
    }
    for name, picture in sorted(pictures.items()):
        out.png(picture, os.path.join(folder, name + ".png"))
