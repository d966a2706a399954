"""The arena battle road's pictures: the loading curtain (back, frames, versus, round banner
and numbers, first- and second-strike markers), the ready panel's first-strike portrait
plate, the result's event mark, the grade popup's up and down plates, and the battle's team
health bars (side plates, track and fills) with the clock's plate."""

import math

import cairo

import draw


def _plate(w, h, colour, radius=10):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, radius)
    ctx.set_source_rgba(*draw.darker(colour, 0.3))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(2)
    ctx.stroke()
    return s, ctx


def _polygon(ctx, points, colour):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.set_source_rgba(*colour)
    ctx.fill()


def _star(ctx, cx, cy, r, colour):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    _polygon(ctx, pts, colour)


def back(w, h):
    """The curtain's back: the player's blue half and the opponent's red half, cut slantwise."""
    s, ctx = draw.surface(w, h)
    _polygon(ctx, [(0, 0), (w * 0.56, 0), (w * 0.44, h), (0, h)], draw.darker(draw.named("sky"), 0.55))
    _polygon(ctx, [(w * 0.56, 0), (w, 0), (w, h), (w * 0.44, h)], draw.darker(draw.named("crimson"), 0.55))
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(6)
    ctx.move_to(w * 0.56, 0)
    ctx.line_to(w * 0.44, h)
    ctx.stroke()
    return s


def frame(w, h):
    """A heroine frame: a dark plate with a gold rim."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 4, 10)
    ctx.set_source_rgba(*draw.ui("track"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(4)
    ctx.stroke()
    return s


def versus(w, h):
    """Two crossed blades, blue and red, on a dark disc."""
    s, ctx = draw.surface(w, h)
    c = (w / 2.0, h / 2.0)
    r = min(w, h) / 2.0 - 3
    ctx.arc(c[0], c[1], r, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("track"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(4)
    ctx.stroke()
    for sign, colour in ((1, draw.named("sky")), (-1, draw.named("crimson"))):
        a = math.radians(45 * sign)
        dx, dy = math.sin(a) * r * 0.8, -math.cos(a) * r * 0.8
        nx, ny = math.cos(a) * r * 0.09, math.sin(a) * r * 0.09
        tip = (c[0] + dx, c[1] + dy)
        base = (c[0] - dx * 0.7, c[1] - dy * 0.7)
        _polygon(ctx, [(base[0] - nx, base[1] - ny), (tip[0] - nx * 0.2, tip[1] - ny * 0.2),
                       (tip[0] + nx * 0.2, tip[1] + ny * 0.2), (base[0] + nx, base[1] + ny)], colour)
        guard = (c[0] - dx * 0.45, c[1] - dy * 0.45)
        _polygon(ctx, [(guard[0] - nx * 3, guard[1] - ny * 3), (guard[0] + nx * 3, guard[1] + ny * 3),
                       (guard[0] + nx * 3 - dx * 0.06, guard[1] + ny * 3 - dy * 0.06),
                       (guard[0] - nx * 3 - dx * 0.06, guard[1] - ny * 3 - dy * 0.06)], draw.ui("gold"))
    return s


def round_banner(w, h):
    """The round banner: a gold-trimmed plate with a star at each end."""
    s, ctx = _plate(w, h, draw.named("violet"))
    for x in (h * 0.5, w - h * 0.5):
        _star(ctx, x, h / 2.0, h * 0.3, draw.ui("gold"))
    return s


def round_number(w, h, n):
    """Round n: n gold stars on a plate."""
    s, ctx = _plate(w, h, draw.named("violet"))
    step = w / (n + 1.0)
    for k in range(n):
        _star(ctx, step * (k + 1), h / 2.0, min(step * 0.45, h * 0.32), draw.ui("gold_light"))
    return s


def strike(w, h, first):
    """The first-strike marker (red, a rising blade) or the second-strike one (blue, a shield)."""
    colour = draw.named("crimson") if first else draw.named("sky")
    s, ctx = _plate(w, h, colour, radius=h / 2.0 - 2)
    cx, cy, r = w / 2.0, h / 2.0, h * 0.34
    if first:
        _polygon(ctx, [(cx, cy - r), (cx + r * 0.3, cy + r * 0.5), (cx, cy + r), (cx - r * 0.3, cy + r * 0.5)],
                 draw.ui("white"))
    else:
        _polygon(ctx, [(cx - r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.8), (cx + r * 0.7, cy + r * 0.1),
                       (cx, cy + r), (cx - r * 0.7, cy + r * 0.1)], draw.ui("white"))
    return s


def grade_change(w, h, up):
    """The grade popup's plate: a green rising arrow or a red falling one."""
    colour = draw.ui("green") if up else draw.ui("red")
    s, ctx = _plate(w, h, colour)
    cx, cy, r = w / 2.0, h / 2.0, h * 0.36
    d = -1 if up else 1
    _polygon(ctx, [(cx, cy + d * r), (cx + r, cy), (cx + r * 0.4, cy), (cx + r * 0.4, cy - d * r),
                   (cx - r * 0.4, cy - d * r), (cx - r * 0.4, cy), (cx - r, cy)], draw.ui("white"))
    return s


def event_mark(w, h):
    """The arena event's mark: an amber tab with a star."""
    s, ctx = _plate(w, h, draw.named("amber"), radius=h / 2.0 - 2)
    _star(ctx, h / 2.0 + 4, h / 2.0, h * 0.3, draw.ui("white"))
    _star(ctx, w / 2.0, h / 2.0, h * 0.22, draw.ui("gold_light"))
    _star(ctx, w - h / 2.0 - 4, h / 2.0, h * 0.3, draw.ui("white"))
    return s


def first_portrait(size):
    """The first-strike block's portrait plate: a crown on a dark disc."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 2, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("track"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(3)
    ctx.stroke()
    pts = [(0.2, 0.7), (0.8, 0.7), (0.8, 0.35), (0.65, 0.5), (0.5, 0.25), (0.35, 0.5), (0.2, 0.35)]
    _polygon(ctx, [(size * x, size * y) for x, y in pts], draw.ui("gold"))
    return s


def hp_plate(w, h, colour, ally):
    """A team bar's plate: dark, with a band of the side's colour fading in from its outer
    end, and the gold rim."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 8)
    ctx.set_source_rgba(*draw.ui("panel")[:3], 0.88)
    ctx.fill_preserve()
    g = cairo.LinearGradient(0, 0, w, 0)
    outer, inner = (0.0, 1.0) if ally else (1.0, 0.0)
    g.add_color_stop_rgba(outer, *draw.darker(colour, 0.2)[:3], 0.85)
    g.add_color_stop_rgba(0.5, *draw.darker(colour, 0.5)[:3], 0.35)
    g.add_color_stop_rgba(inner, *draw.darker(colour, 0.5)[:3], 0.0)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def hp_gauge(w, h, colour):
    """A bar's fill, lighter at the top; none: the dark track with a thin inner edge."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0, 0, w, h, h / 2.0)
    if colour is None:
        ctx.set_source_rgba(*draw.ui("track"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.ui("panel_edge"))
        ctx.set_line_width(1)
        ctx.stroke()
        return s
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *draw.lighter(colour, 0.45))
    g.add_color_stop_rgba(0.5, *colour)
    g.add_color_stop_rgba(1, *draw.darker(colour, 0.25))
    ctx.set_source(g)
    ctx.fill()
    return s


def clock_plate(w, h):
    """The battle clock's plate: a dark pill with a gold rim."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, h / 2.0 - 1)
    ctx.set_source_rgba(*draw.ui("track")[:3], 0.9)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(1.5)
    ctx.stroke()
    return s


def pvp_battle_rules():
    rules = {
        "pvp_loading_back": lambda: back(640, 360),
        "pvp_loading_frame": lambda: frame(128, 160),
        "pvp_vs": lambda: versus(180, 140),
        "pvp_round": lambda: round_banner(200, 60),
        "pvp_offence": lambda: strike(160, 56, True),
        "pvp_deffence": lambda: strike(160, 56, False),
        "pvp_grade_up": lambda: grade_change(300, 50, True),
        "pvp_grade_down": lambda: grade_change(300, 50, False),
        "pvp_event_mark": lambda: event_mark(120, 44),
        "pvp_first_portrait": lambda: first_portrait(104),
    }
    for n in range(1, 4):
        rules["pvp_round_%d" % n] = (lambda n=n: round_number(100, 110, n))
    rules["pvp_hp_frame_ally"] = lambda: hp_plate(340, 48, draw.named("azure"), True)
    rules["pvp_hp_frame_enemy"] = lambda: hp_plate(340, 48, draw.named("crimson"), False)
    rules["pvp_hp_track"] = lambda: hp_gauge(280, 16, None)
    rules["pvp_hp_fill_ally"] = lambda: hp_gauge(280, 16, draw.named("sky"))
    rules["pvp_hp_fill_enemy"] = lambda: hp_gauge(280, 16, draw.named("crimson"))
    rules["pvp_clock_plate"] = lambda: clock_plate(96, 24)
    return rules
