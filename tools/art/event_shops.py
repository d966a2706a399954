"""The event shop panels' pictures: the panel back, the exchange row and goods card, the
season banners and side pictures (trade post, pumpkins, summer, Asirian, 100 days, moon
festival, roulette, race), the roulette's reel cells and highlight, the race track, runners and
rank arrows."""

import math
import os

import cairo

import draw
import widgets


def _gradient_band(w, h, top, bottom, radius=12):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, radius)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *top)
    g.add_color_stop_rgba(1, *bottom)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(2)
    ctx.stroke()
    return s, ctx


def _circle(ctx, x, y, r, colour):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour)
    ctx.fill()


def _outlined_circle(ctx, x, y, r, colour):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(colour))
    ctx.set_line_width(2)
    ctx.stroke()


def pumpkin(ctx, x, y, r):
    """A round pumpkin: ribbed orange with a green stem."""
    orange = draw.named("amber")
    for dx in (-0.45, 0.45, 0.0):
        ctx.save()
        ctx.translate(x + dx * r, y)
        ctx.scale(0.62 if dx else 0.7, 0.88)
        _outlined_circle(ctx, 0, 0, r, draw.mix(orange, draw.named("ember"), 0.25 if dx else 0.0))
        ctx.restore()
    ctx.rectangle(x - r * 0.08, y - r * 1.1, r * 0.16, r * 0.35)
    ctx.set_source_rgba(*draw.named("moss"))
    ctx.fill()


def watermelon(ctx, x, y, r):
    """A watermelon slice: red flesh, seeds, a green rind."""
    ctx.move_to(x - r, y - r * 0.2)
    ctx.arc_negative(x, y - r * 0.2, r, math.pi, 0)
    ctx.close_path()
    ctx.set_source_rgba(*draw.named("emerald"))
    ctx.fill()
    ctx.move_to(x - r * 0.85, y - r * 0.2)
    ctx.arc_negative(x, y - r * 0.2, r * 0.85, math.pi, 0)
    ctx.close_path()
    ctx.set_source_rgba(*draw.named("scarlet"))
    ctx.fill()
    for i in range(5):
        a = math.pi * (0.2 + 0.15 * i)
        _circle(ctx, x + math.cos(a) * r * 0.5, y - r * 0.2 + math.sin(a) * r * 0.5, r * 0.06, draw.named("charcoal"))


def moon(ctx, x, y, r):
    """A crescent moon."""
    ctx.push_group()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.named("lemon"))
    ctx.fill()
    # The bite is cut from the moon alone, so the ground under it stays.
    ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    ctx.arc(x + r * 0.45, y - r * 0.2, r * 0.85, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    ctx.pop_group_to_source()
    ctx.paint()


def ticket(ctx, x, y, r, colour):
    """A ticket with a notched side."""
    draw.rounded_rect(ctx, x - r, y - r * 0.55, r * 2, r * 1.1, r * 0.2)
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(colour))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.set_dash([4, 4])
    ctx.move_to(x + r * 0.45, y - r * 0.5)
    ctx.line_to(x + r * 0.45, y + r * 0.5)
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.stroke()
    ctx.set_dash([])


def wheel(ctx, x, y, r):
    """A roulette wheel of eight coloured wedges."""
    colours = ["crimson", "cream", "azure", "cream", "emerald", "cream", "violet", "cream"]
    for i, name in enumerate(colours):
        a0 = i * math.pi / 4
        ctx.move_to(x, y)
        ctx.arc(x, y, r, a0, a0 + math.pi / 4)
        ctx.close_path()
        ctx.set_source_rgba(*draw.named(name))
        ctx.fill()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(3)
    ctx.stroke()
    _circle(ctx, x, y, r * 0.15, draw.ui("gold_light"))


def flag(ctx, x, y, r):
    """A chequered finish flag on its pole."""
    ctx.rectangle(x - r * 0.6, y - r, r * 0.08, r * 2)
    ctx.set_source_rgba(*draw.named("wood"))
    ctx.fill()
    cell = r * 0.3
    for i in range(4):
        for j in range(3):
            ctx.rectangle(x - r * 0.52 + i * cell, y - r + j * cell, cell, cell)
            ctx.set_source_rgba(*(draw.named("snow") if (i + j) % 2 == 0 else draw.named("charcoal")))
            ctx.fill()


def leaf(ctx, x, y, r):
    """The Asirian leaf crest: a green leaf with its vein."""
    ctx.move_to(x, y - r)
    ctx.curve_to(x + r, y - r * 0.4, x + r * 0.6, y + r * 0.7, x, y + r)
    ctx.curve_to(x - r * 0.6, y + r * 0.7, x - r, y - r * 0.4, x, y - r)
    ctx.set_source_rgba(*draw.named("drake_green"))
    ctx.fill()
    ctx.move_to(x, y - r * 0.8)
    ctx.line_to(x, y + r * 0.9)
    ctx.set_source_rgba(*draw.named("mint"))
    ctx.set_line_width(2)
    ctx.stroke()


def scales(ctx, x, y, r):
    """The trading post's mark: a pair of scales."""
    gold = draw.ui("gold_light")
    ctx.set_source_rgba(*gold)
    ctx.set_line_width(3)
    ctx.move_to(x, y - r)
    ctx.line_to(x, y + r * 0.8)
    ctx.move_to(x - r, y - r * 0.6)
    ctx.line_to(x + r, y - r * 0.6)
    ctx.stroke()
    for side in (-1, 1):
        ctx.move_to(x + side * r, y - r * 0.6)
        ctx.line_to(x + side * r * 0.7, y)
        ctx.line_to(x + side * r * 1.3, y)
        ctx.close_path()
        ctx.stroke()
    ctx.rectangle(x - r * 0.4, y + r * 0.8, r * 0.8, r * 0.15)
    ctx.fill()


EMBLEMS = {
    "trade": (scales, ("navy", "slate_dark")),
    "halloween": (pumpkin, ("plum", "wraith_deep")),
    "pumpkin": (pumpkin, ("ember", "plum")),
    "summer": (watermelon, ("sky", "teal")),
    "asirian": (leaf, ("emerald", "navy")),
    "days100": (lambda c, x, y, r: ticket(c, x, y, r, draw.named("rose")), ("lilac", "plum")),
    "seasonal": (moon, ("navy", "wraith_deep")),
    "roulette": (wheel, ("crimson", "plum")),
    "race": (flag, ("moss", "teal")),
}


def _tone(name):
    try:
        return draw.ui(name)
    except KeyError:
        return draw.named(name)


def banner(kind, w=924, h=96):
    """A season's banner: a two-tone band with its emblem repeated at the right."""
    emblem, (top, bottom) = EMBLEMS[kind]
    s, ctx = _gradient_band(w, h, draw.mix(_tone(top), draw.ui("panel"), 0.35), draw.mix(_tone(bottom), draw.ui("panel"), 0.55))
    for i, (dx, r) in enumerate(((w - 380, 30), (w - 460, 22), (w - 525, 16))):
        ctx.save()
        ctx.push_group()
        emblem(ctx, dx, h / 2 + (4 if i % 2 else -2), r)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(1.0 - 0.25 * i)
        ctx.restore()
    return s


def side(kind, w=360, h=470):
    """A season's side picture: a soft glow over a dark field and the emblem large."""
    emblem, (top, bottom) = EMBLEMS[kind]
    s, ctx = _gradient_band(w, h, draw.mix(_tone(top), draw.ui("panel"), 0.5), draw.mix(_tone(bottom), draw.ui("panel"), 0.7), 16)
    g = cairo.RadialGradient(w / 2, h * 0.45, 10, w / 2, h * 0.45, w * 0.6)
    g.add_color_stop_rgba(0, *draw.ui("gold_light")[:3], 0.35)
    g.add_color_stop_rgba(1, *draw.ui("gold_light")[:3], 0.0)
    ctx.set_source(g)
    ctx.paint()
    emblem(ctx, w / 2, h * 0.45, min(w, h) * 0.28)
    for i in range(7):
        a = draw.fnv(kind + str(i)) % 360 * math.pi / 180
        d = 0.3 + (draw.fnv(kind + "d" + str(i)) % 40) / 100.0
        widgets.star(ctx, w / 2 + math.cos(a) * w * d, h * 0.45 + math.sin(a) * h * d * 0.8, 6, draw.ui("gold_light"), 4, 0.35)
    return s


def soldout(w, h):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 8)
    ctx.set_source_rgba(*draw.ui("red_dark"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("red_light"))
    ctx.set_line_width(1)
    ctx.stroke()
    return s


def arrow(size, colour=None, direction="right"):
    """A chevron arrow: right (goods to price), up, down."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.save()
    ctx.translate(c, c)
    ctx.rotate({"right": 0, "up": -math.pi / 2, "down": math.pi / 2}[direction])
    ctx.move_to(-size * 0.25, -size * 0.35)
    ctx.line_to(size * 0.25, 0)
    ctx.line_to(-size * 0.25, size * 0.35)
    ctx.set_line_width(size * 0.14)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(*(colour or draw.ui("white")))
    ctx.stroke()
    ctx.restore()
    return s


def base_mark(size):
    """The rank arrow's level mark: a flat bar."""
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, size * 0.2, size * 0.42, size * 0.6, size * 0.16, size * 0.08)
    ctx.set_source_rgba(*draw.ui("slate_light"))
    ctx.fill()
    return s


def reel_cell(size, stop):
    """A reel cell: a cream card, the stop cell trimmed in gold."""
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 2, 2, size - 4, size - 4, 10)
    ctx.set_source_rgba(*draw.mix(draw.named("cream"), draw.ui("panel"), 0.55))
    ctx.fill_preserve()
    ctx.set_source_rgba(*(draw.ui("gold_light") if stop else draw.ui("slate_light")))
    ctx.set_line_width(4 if stop else 2)
    ctx.stroke()
    return s


def highlight(size):
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 3, 3, size - 6, size - 6, 10)
    ctx.set_source_rgba(*draw.ui("gold_light")[:3], 0.25)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold_light"))
    ctx.set_line_width(5)
    ctx.stroke()
    return s


def stop_pointer(w, h):
    """The pointer over the stop cell: a gold triangle pointing down."""
    s, ctx = draw.surface(w, h)
    ctx.move_to(2, 2)
    ctx.line_to(w - 2, 2)
    ctx.line_to(w / 2, h - 2)
    ctx.close_path()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold_dark"))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def track(w, h):
    """The race track: three lanes of packed earth with white lines and the finish line."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 12)
    ctx.set_source_rgba(*draw.mix(draw.named("moss"), draw.ui("panel"), 0.4))
    ctx.fill()
    lane = (h - 30) / 3.0
    for i in range(3):
        y = 15 + i * lane
        ctx.rectangle(20, y + 6, w - 40, lane - 12)
        ctx.set_source_rgba(*draw.mix(draw.named("chestnut"), draw.ui("panel"), 0.35))
        ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.set_line_width(2)
    for i in range(4):
        y = 15 + i * lane
        ctx.move_to(20, y)
        ctx.line_to(w - 20, y)
    ctx.stroke()
    finish = w - 90
    for j in range(int((h - 30) / 10)):
        for i in range(2):
            ctx.rectangle(finish + i * 10, 15 + j * 10, 10, 10)
            ctx.set_source_rgba(*(draw.named("snow") if (i + j) % 2 == 0 else draw.named("charcoal")))
            ctx.fill()
    return s


def runner(colour, w=110, h=90):
    """A runner: a round-bodied deer with antlers in its colour, facing right."""
    s, ctx = draw.surface(w, h)
    body = draw.named(colour)
    for lx in (30, 44, 66, 80):
        ctx.rectangle(lx, 58, 7, 26)
        ctx.set_source_rgba(*draw.darker(body, 0.3))
        ctx.fill()
    ctx.save()
    ctx.translate(55, 52)
    ctx.scale(1.4, 0.85)
    _outlined_circle(ctx, 0, 0, 24, body)
    ctx.restore()
    _outlined_circle(ctx, 88, 32, 15, body)
    _circle(ctx, 100, 34, 5, draw.named("crimson"))
    _circle(ctx, 90, 28, 2.5, draw.named("charcoal"))
    ctx.set_source_rgba(*draw.named("wood"))
    ctx.set_line_width(3)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for dx in (-4, 4):
        ctx.move_to(86 + dx, 18)
        ctx.line_to(82 + dx * 2, 6)
        ctx.move_to(84 + dx * 1.5, 12)
        ctx.line_to(78 + dx * 2, 10)
    ctx.stroke()
    return s


def build(out, resources):
    folder = os.path.join(resources, "Sprites")
    pictures = {
        "event_shop_back": widgets.panel(256, 176, 12),
        "event_shop_row": widgets.panel(250, 46, 8, fill="panel_inner", inner="panel", trim="slate"),
        "event_shop_card": widgets.panel(96, 88, 8, fill="panel_inner", inner="panel", trim="gold_dark"),
        "event_shop_soldout": soldout(112, 52),
        "event_shop_arrow": arrow(48),
        "roulette_reel_back": widgets.panel(450, 65, 12, fill="track", inner="slate_dark", trim="gold"),
        "roulette_slot": reel_cell(100, False),
        "roulette_slot_stop": reel_cell(100, True),
        "roulette_highlight": highlight(100),
        "roulette_stop": stop_pointer(40, 30),
        "race_track": track(900, 330),
        "race_runner_1": runner("chestnut"),
        "race_runner_2": runner("cream"),
        "race_runner_3": runner("ash"),
        "race_arrow_up": arrow(60, draw.ui("green_light"), "up"),
        "race_arrow_down": arrow(60, draw.ui("red_light"), "down"),
        "race_arrow_base": base_mark(60),
    }
    for kind in EMBLEMS:
        pictures["event_shop_banner_" + kind] = banner(kind)
    for kind in ("trade", "halloween", "summer", "asirian"):
        pictures["event_shop_side_" + kind] = side(kind)
    pictures["event_shop_side_seasonal"] = side("seasonal", 600, 320)
    for name, picture in sorted(pictures.items()):
        out.png(picture, os.path.join(folder, name + ".png"))
