"""The group arena lobby's pictures: the weekly chest, the ranking medal backs (gold, silver,
bronze and the plain back) and the team slot buttons' selected face."""

import math

import draw
import pvp_battle


def chest(size):
    """A treasure chest: an amber body with a darker lid, a gold band and lock."""
    s, ctx = draw.surface(size, size)
    body = draw.named("amber")
    x, w = size * 0.12, size * 0.76
    draw.rounded_rect(ctx, x, size * 0.42, w, size * 0.46, size * 0.06)
    ctx.set_source_rgba(*draw.darker(body, 0.25))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darker(body, 0.6))
    ctx.set_line_width(2)
    ctx.stroke()
    draw.rounded_rect(ctx, x, size * 0.18, w, size * 0.28, size * 0.1)
    ctx.set_source_rgba(*body)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darker(body, 0.6))
    ctx.stroke()
    ctx.rectangle(size * 0.44, size * 0.18, size * 0.12, size * 0.7)
    ctx.set_source_rgba(*draw.ui("gold_light"))
    ctx.fill()
    ctx.arc(size * 0.5, size * 0.5, size * 0.08, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.fill()
    return s


def medal_back(w, h, colour):
    """A ranking back: a plate of the medal's colour with a ribboned disc on its left."""
    s, ctx = pvp_battle._plate(w, h, colour)
    r = h * 0.34
    cx, cy = h * 0.55, h / 2.0
    pvp_battle._polygon(ctx, [(cx - r * 0.7, cy), (cx - r * 0.2, cy + r * 1.35), (cx, cy + r * 0.9),
                              (cx + r * 0.2, cy + r * 1.35), (cx + r * 0.7, cy)], draw.named("crimson"))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.lighter(colour, 0.3))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darker(colour, 0.5))
    ctx.set_line_width(2)
    ctx.stroke()
    pvp_battle._star(ctx, cx, cy, r * 0.6, draw.darker(colour, 0.35))
    return s


def plain_back(w, h):
    """The back of ranks past the third: a slate plate."""
    s, _ = pvp_battle._plate(w, h, draw.ui("slate"))
    return s


def pvp_arena3_rules():
    return {
        "pvp3_chest": lambda: chest(128),
        "pvp3_rank_back_1": lambda: medal_back(240, 64, draw.ui("gold")),
        "pvp3_rank_back_2": lambda: medal_back(240, 64, draw.named("silver")),
        "pvp3_rank_back_3": lambda: medal_back(240, 64, draw.named("bronze")),
        "pvp3_rank_back": lambda: plain_back(240, 64),
    }
