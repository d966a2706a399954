"""The group arena match's pictures: the round marks of the result and the battle banner (a
won round's gold star disc, a lost round's grey cross disc, a round not decided yet) and the
ready panel's round number plate, drawn white so that the panel tints it."""

import math

import draw
import pvp_battle


def _disc(size, fill, rim):
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, size * 0.44, 0, 2 * math.pi)
    ctx.set_source_rgba(*fill)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rim)
    ctx.set_line_width(max(2, size * 0.06))
    ctx.stroke()
    return s, ctx, c


def round_won(size):
    s, ctx, c = _disc(size, draw.darker(draw.ui("gold"), 0.2), draw.ui("gold_light"))
    pvp_battle._star(ctx, c, c, size * 0.3, draw.ui("gold_light"))
    return s


def round_lost(size):
    s, ctx, c = _disc(size, draw.darker(draw.ui("slate"), 0.3), draw.ui("slate"))
    d = size * 0.18
    ctx.set_source_rgba(*draw.named("crimson"))
    ctx.set_line_width(size * 0.1)
    ctx.move_to(c - d, c - d)
    ctx.line_to(c + d, c + d)
    ctx.move_to(c + d, c - d)
    ctx.line_to(c - d, c + d)
    ctx.stroke()
    return s


def round_open(size):
    s, _, _ = _disc(size, draw.darker(draw.ui("track"), 0.1), draw.ui("slate"))
    return s


def number_plate(size):
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 2, 2, size - 4, size - 4, size * 0.2)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill_preserve()
    ctx.set_source_rgba(0.1, 0.1, 0.1, 0.6)
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def pvp_arena4_rules():
    return {
        "pvp3_round_win": lambda: round_won(64),
        "pvp3_round_lose": lambda: round_lost(64),
        "pvp3_round_open": lambda: round_open(64),
        "pvp3_number_back": lambda: number_plate(80),
    }
