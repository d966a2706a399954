"""Icons, marks and widgets in the one UI style of ART.md: deep blue-grey panels with a
lighter inner edge and a thin warm-gold trim, three button tones with a light top edge and
8 px corners, gauges with a dark track and a bright fill."""

import math
import os
import shutil

import cairo

import draw
import pvp_battle
import pvp_arena3
import pvp_arena4
import pvp_records

GRADES = [draw.rgba(c) for c in draw.PALETTE["grades"]]


def _fill(ctx, colour):
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(colour))
    ctx.set_line_width(2.5)
    ctx.stroke()


def gem(ctx, cx, cy, r, colour):
    pts = [(cx, cy - r), (cx + r * 0.9, cy - r * 0.25), (cx + r * 0.55, cy + r), (cx - r * 0.55, cy + r), (cx - r * 0.9, cy - r * 0.25)]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    _fill(ctx, colour)
    ctx.move_to(cx - r * 0.5, cy - r * 0.3)
    ctx.line_to(cx, cy - r * 0.75)
    ctx.line_to(cx + r * 0.2, cy - r * 0.3)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()


def coin(ctx, cx, cy, r, colour):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    _fill(ctx, colour)
    ctx.arc(cx, cy, r * 0.78, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.darker(colour, 0.18))
    ctx.set_line_width(r * 0.08)
    ctx.stroke()
    ctx.arc(cx - r * 0.3, cy - r * 0.35, r * 0.18, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()


def shard(ctx, cx, cy, r, colour):
    pts = [(cx, cy - r), (cx + r * 0.85, cy - r * 0.2), (cx + r * 0.5, cy + r * 0.9), (cx - r * 0.6, cy + r * 0.8), (cx - r * 0.9, cy - r * 0.3)]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    _fill(ctx, colour)


def star(ctx, cx, cy, r, colour, points=5, inner=0.45):
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        (ctx.move_to if i == 0 else ctx.line_to)(cx + math.cos(a) * rr, cy + math.sin(a) * rr)
    ctx.close_path()
    _fill(ctx, colour)


def _icon_base(size, colour):
    s, ctx = draw.surface(size, size)
    return s, ctx


def _grade_of(name):
    for i, g in enumerate(["_n", "_r", "_sr", "_ssr", "_ur"]):
        if name.endswith(g):
            return i
    digits = name.rsplit("_", 1)[-1]
    if digits.isdigit():
        return min(4, int(digits) - 1)
    return draw.fnv(name) % 5


def item_icon(size, name):
    """An item, currency or content icon: a shape by what the name says it is, coloured by
    its grade or kind."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    grade = GRADES[_grade_of(name)]
    hue = draw.named(["crimson", "amber", "emerald", "azure", "violet", "teal", "rose"][draw.fnv(name) % 7])
    if "ticket" in name or "pass" in name:
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(-0.35)
        draw.rounded_rect(ctx, -size * 0.4, -size * 0.24, size * 0.8, size * 0.48, 8)
        _fill(ctx, hue)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.set_dash([5, 5])
        ctx.set_line_width(2)
        ctx.move_to(size * 0.15, -size * 0.2)
        ctx.line_to(size * 0.15, size * 0.2)
        ctx.stroke()
        ctx.set_dash([])
        star(ctx, -size * 0.1, 0, size * 0.12, draw.ui("gold_light"))
        ctx.restore()
    elif "scroll" in name:
        draw.rounded_rect(ctx, size * 0.2, size * 0.22, size * 0.6, size * 0.56, 6)
        _fill(ctx, draw.named("cream"))
        for y in (0.22, 0.78):
            draw.rounded_rect(ctx, size * 0.14, size * y - size * 0.06, size * 0.72, size * 0.12, 6)
            _fill(ctx, grade)
        for i in range(3):
            ctx.move_to(size * 0.3, size * (0.38 + i * 0.1))
            ctx.line_to(size * 0.7, size * (0.38 + i * 0.1))
        ctx.set_source_rgba(*draw.named("brown"))
        ctx.set_line_width(2.5)
        ctx.stroke()
    elif "bingo" in name:
        # The bingo coin: a teal coin with the board's three by three marks, apart from gold.
        coin(ctx, c, c, size * 0.38, draw.named("teal"))
        cell = size * 0.1
        for row in range(3):
            for col in range(3):
                draw.rounded_rect(ctx, c + (col - 1.5) * cell * 1.25 + cell * 0.125,
                                  c + (row - 1.5) * cell * 1.25 + cell * 0.125, cell, cell, 2)
                ctx.set_source_rgba(*(draw.ui("gold_light") if (row + col) % 2 == 0 else draw.ui("white")))
                ctx.fill()
    elif "skill" in name and name.endswith("_kit"):
        # The skill kits: a tome each, coloured and marked by what it does.
        colour, mark = {"research": ("azure", "plus"), "awaken": ("violet", "star"),
                        "max": ("crimson", "crown")}.get(name.split("_")[-2], ("teal", "plus"))
        draw.rounded_rect(ctx, size * 0.24, size * 0.16, size * 0.56, size * 0.68, 6)
        _fill(ctx, draw.named("cream"))
        draw.rounded_rect(ctx, size * 0.2, size * 0.14, size * 0.52, size * 0.68, 6)
        _fill(ctx, draw.named(colour))
        ctx.rectangle(size * 0.26, size * 0.14, size * 0.05, size * 0.68)
        ctx.set_source_rgba(*draw.darker(draw.named(colour), 0.3))
        ctx.fill()
        mx, my = size * 0.49, size * 0.48
        if mark == "plus":
            for w, h in ((0.26, 0.08), (0.08, 0.26)):
                ctx.rectangle(mx - size * w / 2, my - size * h / 2, size * w, size * h)
            _fill(ctx, draw.ui("gold_light"))
        elif mark == "star":
            star(ctx, mx, my, size * 0.15, draw.ui("gold_light"))
        else:
            ctx.move_to(mx - size * 0.14, my + size * 0.08)
            for dx, dy in ((-0.14, -0.1), (-0.06, -0.01), (0.0, -0.13), (0.06, -0.01), (0.14, -0.1), (0.14, 0.08)):
                ctx.line_to(mx + size * dx, my + size * dy)
            ctx.close_path()
            _fill(ctx, draw.ui("gold_light"))
    elif "token" in name or "coin" in name or name.endswith("gold"):
        coin(ctx, c, c, size * 0.38, draw.ui("gold") if "token" not in name else grade)
        star(ctx, c, c, size * 0.16, draw.ui("gold_light"))
    elif "diamond" in name:
        gem(ctx, c, c, size * 0.38, draw.named("sky") if "cash" not in name else draw.named("rose"))
    elif "heart" in name:
        ctx.move_to(c, size * 0.8)
        ctx.curve_to(size * 0.05, size * 0.45, size * 0.25, size * 0.12, c, size * 0.32)
        ctx.curve_to(size * 0.75, size * 0.12, size * 0.95, size * 0.45, c, size * 0.8)
        ctx.close_path()
        _fill(ctx, draw.named("crimson"))
    elif "potion" in name or "exp_regent" in name or "tears" in name or "booster" in name:
        ctx.move_to(c - size * 0.08, size * 0.16)
        ctx.line_to(c + size * 0.08, size * 0.16)
        ctx.line_to(c + size * 0.08, size * 0.36)
        ctx.curve_to(c + size * 0.36, size * 0.44, c + size * 0.36, size * 0.86, c, size * 0.86)
        ctx.curve_to(c - size * 0.36, size * 0.86, c - size * 0.36, size * 0.44, c - size * 0.08, size * 0.36)
        ctx.close_path()
        _fill(ctx, draw.named("sky") if "tears" in name else hue)
        ctx.arc(c - size * 0.1, size * 0.58, size * 0.06, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.fill()
    elif name.startswith("icon_guildraid_medal_"):
        # A ranking medal: gold, silver and bronze discs on a ribbon, the place as pips.
        place = int(name.rsplit("_", 1)[1]) if name.rsplit("_", 1)[1].isdigit() else 1
        metal = draw.rgba(["#d6a84a", "#b8c0cc", "#b07a48"][(place - 1) % 3])
        for dx, hue_name in ((-0.12, "crimson"), (0.12, "azure")):
            ctx.move_to(c + size * dx - size * 0.08, size * 0.06)
            ctx.line_to(c + size * dx + size * 0.08, size * 0.06)
            ctx.line_to(c + size * dx * 0.4 + size * 0.05, size * 0.5)
            ctx.line_to(c + size * dx * 0.4 - size * 0.05, size * 0.5)
            ctx.close_path()
            _fill(ctx, draw.named(hue_name))
        coin(ctx, c, size * 0.6, size * 0.3, metal)
        star(ctx, c, size * 0.6, size * 0.14, draw.ui("white"), 4 + place)
    elif name.startswith("icon_raid_buff_"):
        # A guild raid buff: a shield in the buff's colour with an arrow up.
        index = int(name.rsplit("_", 1)[1]) if name.rsplit("_", 1)[1].isdigit() else 1
        body = draw.named(["crimson", "amber", "azure"][(index - 1) % 3])
        ctx.move_to(c, size * 0.1)
        ctx.line_to(size * 0.84, size * 0.22)
        ctx.curve_to(size * 0.84, size * 0.6, size * 0.7, size * 0.8, c, size * 0.92)
        ctx.curve_to(size * 0.3, size * 0.8, size * 0.16, size * 0.6, size * 0.16, size * 0.22)
        ctx.close_path()
        _fill(ctx, body)
        ctx.move_to(c, size * 0.26)
        ctx.line_to(c + size * 0.2, size * 0.5)
        ctx.line_to(c + size * 0.08, size * 0.5)
        ctx.line_to(c + size * 0.08, size * 0.72)
        ctx.line_to(c - size * 0.08, size * 0.72)
        ctx.line_to(c - size * 0.08, size * 0.5)
        ctx.line_to(c - size * 0.2, size * 0.5)
        ctx.close_path()
        _fill(ctx, draw.ui("gold_light"))
    elif name.startswith("icon_guildraid_tab_"):
        # The reward tabs: one figure for the personal rewards, three for the guild's.
        heads = [(c, 0.36)] if name.endswith("personal") else [(size * 0.28, 0.42), (size * 0.72, 0.42), (c, 0.34)]
        for x, y in heads:
            ctx.arc(x, size * (y + 0.34), size * 0.2, math.pi, 2 * math.pi)
            _fill(ctx, draw.ui("slate") if len(heads) > 1 and x != c else draw.ui("gold"))
            ctx.arc(x, size * y, size * 0.11, 0, 2 * math.pi)
            _fill(ctx, draw.ui("gold_light"))
    elif name.startswith("icon_maze_box_open_") or ("box" in name and name.endswith("_open")):
        # An opened grade box: the body with its lid lifted and tilted back, a glow inside.
        draw.rounded_rect(ctx, size * 0.16, size * 0.42, size * 0.68, size * 0.4, 6)
        _fill(ctx, grade)
        ctx.arc(c, size * 0.44, size * 0.2, math.pi, 2 * math.pi)
        _fill(ctx, draw.ui("gold_light"))
        ctx.save()
        ctx.translate(size * 0.2, size * 0.3)
        ctx.rotate(-0.45)
        draw.rounded_rect(ctx, 0, -size * 0.08, size * 0.7, size * 0.14, 6)
        _fill(ctx, draw.lighter(grade, 0.25))
        ctx.restore()
        ctx.rectangle(c - size * 0.06, size * 0.42, size * 0.12, size * 0.4)
        _fill(ctx, draw.ui("gold"))
    elif name.startswith("icon_maze_grade_"):
        # A season grade: a badge in the grade's colour with one more star point per grade.
        coin(ctx, c, c, size * 0.4, grade)
        star(ctx, c, c, size * 0.22, draw.ui("gold_light"), 4 + int(name.rsplit("_", 1)[1]) % 4)
    elif "kit" in name or "box" in name or "production" in name:
        draw.rounded_rect(ctx, size * 0.16, size * 0.3, size * 0.68, size * 0.5, 6)
        _fill(ctx, hue)
        draw.rounded_rect(ctx, size * 0.12, size * 0.22, size * 0.76, size * 0.16, 6)
        _fill(ctx, draw.lighter(hue, 0.25))
        ctx.rectangle(c - size * 0.06, size * 0.22, size * 0.12, size * 0.58)
        _fill(ctx, draw.ui("gold"))
    elif "key" in name:
        ctx.arc(size * 0.34, size * 0.4, size * 0.16, 0, 2 * math.pi)
        _fill(ctx, draw.ui("gold"))
        ctx.rectangle(size * 0.46, size * 0.36, size * 0.4, size * 0.09)
        _fill(ctx, draw.ui("gold"))
        ctx.rectangle(size * 0.72, size * 0.44, size * 0.07, size * 0.14)
        _fill(ctx, draw.ui("gold"))
    elif "watermelon" in name:
        ctx.arc(c, size * 0.4, size * 0.36, 0, math.pi)
        ctx.close_path()
        _fill(ctx, draw.named("emerald"))
        ctx.arc(c, size * 0.4, size * 0.3, 0, math.pi)
        ctx.close_path()
        _fill(ctx, draw.named("rose"))
    elif name.startswith("icon_formation_"):
        spots = {"line": [(0.2, 0.5), (0.4, 0.5), (0.6, 0.5), (0.8, 0.5)], "wall": [(0.35, 0.3), (0.35, 0.7), (0.65, 0.3), (0.65, 0.7)],
                 "wedge": [(0.8, 0.5), (0.55, 0.3), (0.55, 0.7), (0.3, 0.5)], "hunt": [(0.75, 0.35), (0.75, 0.65), (0.3, 0.25), (0.3, 0.75)],
                 "charge": [(0.2, 0.25), (0.4, 0.42), (0.6, 0.58), (0.8, 0.75)]}
        draw.rounded_rect(ctx, 6, 6, size - 12, size - 12, 14)
        _fill(ctx, draw.ui("panel_inner"))
        for x, y in spots.get(name.rsplit("_", 1)[1], spots["line"]):
            ctx.arc(size * x, size * y, size * 0.09, 0, 2 * math.pi)
            _fill(ctx, draw.ui("gold"))
    elif name.startswith("icon_enchant_"):
        # An enchantment: a gold-rimmed rune disc in the colour of what it raises, with a
        # four-point spark.
        index = int(name.rsplit("_", 1)[1]) if name.rsplit("_", 1)[1].isdigit() else 1
        body = draw.named(["crimson", "azure", "violet", "emerald", "amber", "rose", "teal", "sky"][(index - 1) % 8])
        ctx.arc(c, c, size * 0.42, 0, 2 * math.pi)
        _fill(ctx, draw.ui("gold"))
        ctx.arc(c, c, size * 0.36, 0, 2 * math.pi)
        _fill(ctx, body)
        ctx.arc(c, c, size * 0.26, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.set_line_width(2)
        ctx.stroke()
        star(ctx, c, c, size * 0.22, draw.ui("gold_light"), 4, 0.3)
    elif name.startswith("icon_pvp_"):
        coin(ctx, c, c, size * 0.4, hue)
        star(ctx, c, c, size * 0.2, draw.ui("white"), 4 + draw.fnv(name) % 3)
    else:
        # Stones, pieces, materials and anything else kept: a gem of its grade.
        gem(ctx, c, c + size * 0.02, size * 0.36, grade if "material" in name or "stone" in name else hue)
    return s


# The result screens' game event icons: what the event is about, and whether it makes a
# cost lower (down) or a gain larger (up).
EVENT_ICONS = {
    "heart_reduce": ("icon_heart", "crimson", False),
    "heart_reduce_tower": ("icon_heart", "violet", False),
    "stage_gold": ("icon_gold", "amber", True),
    "stage_item": ("icon_box", "emerald", True),
    "discount_gacha": ("icon_gacha_ticket", "rose", False),
    "normal_exp": ("icon_exp_regent", "azure", True),
    "affiliation_research": ("icon_research_scroll", "teal", True),
}


def event_icon(size, kind):
    """A running game event: a trimmed round badge in the event's colour around the icon of
    what it concerns, with an arrow up (more gained) or down (less spent)."""
    symbol, colour, up = EVENT_ICONS[kind]
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, size * 0.46, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.fill()
    ctx.arc(c, c, size * 0.41, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.mix(draw.named(colour), draw.ui("panel"), 0.45))
    ctx.fill()
    inner = item_icon(size, symbol)
    ctx.save()
    ctx.translate(size * 0.16, size * 0.14)
    ctx.scale(0.62, 0.62)
    ctx.set_source_surface(inner, 0, 0)
    ctx.paint()
    ctx.restore()
    # The arrow in the lower right, on a small disc of its own.
    ax, ay, r = size * 0.74, size * 0.74, size * 0.2
    ctx.arc(ax, ay, r, 0, 2 * math.pi)
    _fill(ctx, draw.ui("green") if up else draw.ui("red"))
    d = -1 if up else 1
    ctx.move_to(ax, ay + d * r * 0.62)
    ctx.line_to(ax + r * 0.55, ay - d * r * 0.05)
    ctx.line_to(ax + r * 0.2, ay - d * r * 0.05)
    ctx.line_to(ax + r * 0.2, ay - d * r * 0.6)
    ctx.line_to(ax - r * 0.2, ay - d * r * 0.6)
    ctx.line_to(ax - r * 0.2, ay - d * r * 0.05)
    ctx.line_to(ax - r * 0.55, ay - d * r * 0.05)
    ctx.close_path()
    ctx.set_source_rgba(*draw.ui("white"))
    ctx.fill()
    return s


def equipment_icon(size, weapon, colours):
    base, trim = colours
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 6, 6, size - 12, size - 12, 14)
    _fill(ctx, draw.mix(base, draw.ui("panel"), 0.5))
    shape = "weapon_" + weapon if "weapon_" + weapon in draw.SHAPES else None
    tones = {"metal": draw.named("silver"), "metal_light": draw.named("snow"), "wood": draw.named("wood"), "trim": trim,
             "base": base, "glow": draw.lighter(trim, 0.3), "white": (1, 1, 1, 1), "cream_page": draw.named("cream")}
    if shape:
        draw.draw_shape(ctx, shape, tones, draw.box_matrix(0, 0, size * 0.5, size * 0.8, -35, draw.y_up(1, size / 2, size / 2)), 2.5)
    else:
        draw.draw_shape(ctx, "torso", dict(tones, shade=draw.darker(base, 0.2), light=draw.lighter(base, 0.4), skin=base),
                        draw.box_matrix(0, 0, size * 0.6, size * 0.6, 0, draw.y_up(1, size / 2, size / 2)), 2.5)
    return s


# The card attributions' glyphs: a sword for attacks, a shield for buffs, a falling arrow for
# debuffs, a cross for recovery, a star for awakenings.
ATTRIBUTION_TYPES = {"attack": "attack", "buffs": "defence", "debuffs": "enemy", "recovery": "support", "awaken": "special"}


def glyph(ctx, attribution, cx, cy, r, colour):
    """The attribution's glyph centred on (cx, cy), `r` its half height."""
    ctx.new_path()
    if attribution == "attack":
        ctx.move_to(cx + r * 0.72, cy - r * 0.9)
        ctx.line_to(cx + r * 0.9, cy - r * 0.72)
        ctx.line_to(cx - r * 0.2, cy + r * 0.38)
        ctx.line_to(cx - r * 0.38, cy + r * 0.2)
        ctx.close_path()
        _fill(ctx, colour)
        ctx.move_to(cx - r * 0.62, cy + r * 0.06)
        ctx.line_to(cx - r * 0.06, cy + r * 0.62)
        ctx.line_to(cx - r * 0.18, cy + r * 0.74)
        ctx.line_to(cx - r * 0.74, cy + r * 0.18)
        ctx.close_path()
        _fill(ctx, colour)
        ctx.move_to(cx - r * 0.36, cy + r * 0.44)
        ctx.line_to(cx - r * 0.44, cy + r * 0.36)
        ctx.line_to(cx - r * 0.9, cy + r * 0.82)
        ctx.line_to(cx - r * 0.82, cy + r * 0.9)
        ctx.close_path()
        _fill(ctx, colour)
    elif attribution == "buffs":
        ctx.move_to(cx, cy - r * 0.9)
        ctx.curve_to(cx + r * 0.5, cy - r * 0.62, cx + r * 0.78, cy - r * 0.66, cx + r * 0.78, cy - r * 0.66)
        ctx.curve_to(cx + r * 0.8, cy + r * 0.1, cx + r * 0.5, cy + r * 0.6, cx, cy + r * 0.92)
        ctx.curve_to(cx - r * 0.5, cy + r * 0.6, cx - r * 0.8, cy + r * 0.1, cx - r * 0.78, cy - r * 0.66)
        ctx.curve_to(cx - r * 0.78, cy - r * 0.66, cx - r * 0.5, cy - r * 0.62, cx, cy - r * 0.9)
        ctx.close_path()
        _fill(ctx, colour)
        ctx.move_to(cx, cy - r * 0.45)
        ctx.line_to(cx + r * 0.32, cy + r * 0.05)
        ctx.line_to(cx - r * 0.32, cy + r * 0.05)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
    elif attribution == "debuffs":
        ctx.move_to(cx - r * 0.3, cy - r * 0.9)
        ctx.line_to(cx + r * 0.3, cy - r * 0.9)
        ctx.line_to(cx + r * 0.3, cy + r * 0.05)
        ctx.line_to(cx + r * 0.75, cy + r * 0.05)
        ctx.line_to(cx, cy + r * 0.92)
        ctx.line_to(cx - r * 0.75, cy + r * 0.05)
        ctx.line_to(cx - r * 0.3, cy + r * 0.05)
        ctx.close_path()
        _fill(ctx, colour)
    elif attribution == "recovery":
        a, b = r * 0.3, r * 0.85
        for x, y in ((-a, -b), (a, -b), (a, -a), (b, -a), (b, a), (a, a), (a, b), (-a, b), (-a, a), (-b, a), (-b, -a), (-a, -a)):
            ctx.line_to(cx + x, cy + y)
        ctx.close_path()
        _fill(ctx, colour)
    else:
        star(ctx, cx, cy, r * 0.95, colour, 5, 0.45)


def attribution_mark(size, attribution):
    """A card's attribution mark: the glyph in white on a round gem of the attribution's colour."""
    colour = draw.rgba(draw.PALETTE["types"][ATTRIBUTION_TYPES[attribution]])
    s, ctx = draw.surface(size, size)
    r = size * 0.46
    g = cairo.RadialGradient(size * 0.4, size * 0.35, r * 0.1, size / 2, size / 2, r)
    g.add_color_stop_rgba(0, *draw.lighter(colour, 0.35))
    g.add_color_stop_rgba(1, *draw.darker(colour, 0.3))
    ctx.arc(size / 2, size / 2, r, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("gold_light"))
    ctx.set_line_width(size * 0.05)
    ctx.stroke()
    glyph(ctx, attribution, size / 2, size / 2, size * 0.27, draw.ui("white"))
    return s


def sigil_card(size, kind, index):
    w, h = size
    colour = draw.rgba(draw.PALETTE["types"][kind])
    s, ctx = draw.surface(w, h)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *draw.lighter(colour, 0.1))
    g.add_color_stop_rgba(1, *draw.darker(colour, 0.5))
    ctx.set_source(g)
    draw.rounded_rect(ctx, 0, 0, w, h, 16)
    ctx.fill()
    star(ctx, w / 2, h / 2, w * 0.3, draw.ui("gold_light"), 4 + index % 4, 0.4)
    gem(ctx, w - 34, 34, 18, colour)
    return s


def sigil_icon(size, kind, index):
    colour = draw.rgba(draw.PALETTE["types"][kind])
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 4, 4, size - 8, size - 8, 18)
    _fill(ctx, colour)
    star(ctx, size / 2, size / 2, size * 0.3, draw.ui("gold_light"), 4 + index % 4, 0.4)
    return s


# --- built-in widgets ----------------------------------------------------------------------

def panel(w, h, radius=8, fill="panel", inner="panel_inner", trim="gold"):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, radius)
    ctx.set_source_rgba(*draw.ui(fill))
    ctx.fill()
    draw.rounded_rect(ctx, 3, 3, w - 6, h - 6, max(1, radius - 2))
    ctx.set_source_rgba(*draw.ui(inner))
    ctx.set_line_width(2)
    ctx.stroke()
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, radius)
    ctx.set_source_rgba(*draw.ui(trim))
    ctx.set_line_width(1)
    ctx.stroke()
    return s


def story_box(w, h):
    """The story viewer's dialogue box: a light parchment plate with a warm-gold trim, on which
    the dark line colour of the story reads."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 14)
    ctx.set_source_rgba(240 / 255, 232 / 255, 218 / 255, 1)
    ctx.fill()
    draw.rounded_rect(ctx, 5, 5, w - 10, h - 10, 11)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(2)
    ctx.stroke()
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 14)
    ctx.set_source_rgba(*draw.ui("gold_dark"))
    ctx.set_line_width(1)
    ctx.stroke()
    return s


def _button_face(w, h, top, foot, rim, edge):
    """A button's face: a body shading from `top` to `foot` with 8 px corners, a 1 px `rim`
    and the 1 px light `edge` along its top."""
    s, ctx = draw.surface(w, h)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *top)
    g.add_color_stop_rgba(1, *foot)
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 8)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rim)
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.move_to(8, 1.5)
    ctx.line_to(w - 8, 1.5)
    ctx.set_source_rgba(*edge)
    ctx.set_line_width(1)
    ctx.stroke()
    return s


def button(w, h, tone):
    base = {"primary": draw.ui("gold"), "secondary": draw.ui("slate"), "danger": draw.ui("red")}[tone]
    return _button_face(w, h, draw.lighter(base, 0.12), draw.darker(base, 0.2), draw.darkest(base), (1, 1, 1, 0.55))


def tinted_button(w, h):
    """The button frame in greys, for the screens to tint with a button's tone: the tone itself
    along the light top edge, a body shading from a little below it to a darker foot, and a
    dark rim, so that any tone gets the look of the three-tone buttons."""
    return _button_face(w, h, (0.88, 0.88, 0.88, 1), (0.7, 0.7, 0.7, 1), (0.42, 0.42, 0.42, 1), (1, 1, 1, 1))


def gauge(w, h, fill, colour="green"):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0, 0, w, h, h / 2)
    if fill:
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgba(0, *draw.lighter(draw.ui(colour), 0.3))
        g.add_color_stop_rgba(1, *draw.ui(colour))
        ctx.set_source(g)
    else:
        ctx.set_source_rgba(*draw.ui("track"))
    ctx.fill()
    return s


def rims(ctx, w, h, colour, inset, light, alpha):
    """A frame's two rims: a 5 px one of its colour and a thin lighter one inside."""
    draw.rounded_rect(ctx, inset, inset, w - 2 * inset, h - 2 * inset, 9)
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(5)
    ctx.stroke()
    draw.rounded_rect(ctx, inset + 4, inset + 4, w - 2 * inset - 8, h - 2 * inset - 8, 6)
    ctx.set_source_rgba(*draw.lighter(colour, light)[:3], alpha)
    ctx.set_line_width(1)
    ctx.stroke()


def grade_frame(size, grade):
    # The middle stays clear: the frame lies over the portrait.
    s, ctx = draw.surface(size, size)
    rims(ctx, size, size, GRADES[grade], 3, 0.4, 0.6)
    return s


def mark(size, shape, colour):
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    if shape == "star":
        star(ctx, c, c, size * 0.45, colour)
    elif shape == "dot":
        ctx.arc(c, c, size * 0.4, 0, 2 * math.pi)
        _fill(ctx, colour)
    elif shape == "crown":
        ctx.move_to(size * 0.1, size * 0.8)
        for x, y in ((0.9, 0.8), (0.9, 0.3), (0.7, 0.5), (0.5, 0.2), (0.3, 0.5), (0.1, 0.3)):
            ctx.line_to(size * x, size * y)
        ctx.close_path()
        _fill(ctx, colour)
    else:
        gem(ctx, c, c, size * 0.42, colour)
    return s


def grade_plate(w, h, colour):
    """A grade star on a dark plate with a rim of the grade's colour, for a mark that sits over
    pictures of any tone (the summon reveal's cards): the plate keeps even the grey star of
    the lowest grade apart from a grey card."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2.0)
    ctx.set_source_rgba(*draw.darker(draw.ui("panel"), 0.5)[:3], 0.9)
    ctx.fill_preserve()
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(2)
    ctx.stroke()
    star(ctx, w / 2.0, h / 2.0 + h * 0.03, h * 0.4, draw.lighter(colour, 0.3))
    return s


def _tick(ctx, x, y, size, colour):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(size * 0.14)
    ctx.move_to(x - size * 0.32, y)
    ctx.line_to(x - size * 0.08, y + size * 0.24)
    ctx.line_to(x + size * 0.34, y - size * 0.26)
    ctx.set_source_rgba(*colour)
    ctx.stroke()


def _done_marker(w, h):
    """A taken reward's marker: a dim green plate with a light tick."""
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 8)
    ctx.set_source_rgba(*draw.darker(draw.ui("green"), 0.35))
    ctx.fill()
    _tick(ctx, h * 0.42, h / 2.0, h * 0.5, draw.lighter(draw.ui("green"), 0.5))
    return s


def _check_badge(size):
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 1, 0, 2 * math.pi)
    _fill(ctx, draw.ui("green"))
    _tick(ctx, c, c, size * 0.8, draw.ui("white"))
    return s


def _glow(size):
    """A reward ready to take: a soft gold halo, clear in the middle."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    g = cairo.RadialGradient(c, c, c * 0.35, c, c, c)
    g.add_color_stop_rgba(0, *draw.ui("gold_light")[:3], 0.0)
    g.add_color_stop_rgba(0.6, *draw.ui("gold_light")[:3], 0.55)
    g.add_color_stop_rgba(1, *draw.ui("gold_light")[:3], 0.0)
    ctx.set_source(g)
    ctx.paint()
    return s


def event_panel_rules():
    """The event mission and goal event panels' pictures."""
    return {
        "event_mission_back": lambda: panel(256, 176, 12),
        "event_mission_row": lambda: panel(280, 42, 8, fill="panel_inner", inner="panel", trim="slate"),
        "event_marker_shortcut": lambda: button(112, 52, "secondary"),
        "event_marker_receive": lambda: button(112, 52, "primary"),
        "event_marker_done": lambda: _done_marker(112, 52),
        "event_day_tab_on": lambda: tab(120, 48, True),
        "event_day_tab_off": lambda: tab(120, 48, False),
        "event_day_tab_dim": lambda: panel(120, 48, 8, fill="track", inner="slate_dark", trim="slate"),
        "event_point_bar_fill": lambda: gauge(128, 16, True, "gold"),
        "event_reward_glow": lambda: _glow(96),
        "event_check": lambda: _check_badge(30),
    }


def _step_node(size, reached):
    """A step's node on the season track: a dark ring, filled gold once the step is reached."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 1, 0, 2 * math.pi)
    _fill(ctx, draw.ui("track"))
    ctx.arc(c, c, c - 4, 0, 2 * math.pi)
    _fill(ctx, draw.ui("gold_light") if reached else draw.ui("slate"))
    if reached:
        ctx.arc(c, c, c * 0.3, 0, 2 * math.pi)
        _fill(ctx, draw.ui("gold_dark"))
    return s


def _row_plate(w, h, premium):
    """The season track's row label: a slate plate for the free row, a gold-trimmed violet one
    for the premium row."""
    if not premium:
        return panel(w, h, 10, fill="slate_dark", inner="slate", trim="slate_light")
    s = panel(w, h, 10, fill="panel", inner="gold_dark", trim="gold")
    ctx = cairo.Context(s)
    draw.rounded_rect(ctx, 5, 5, w - 10, h - 10, 7)
    ctx.set_source_rgba(*draw.named("violet")[:3], 0.45)
    ctx.fill()
    return s


def season_pass_rules():
    """The season pass window's pictures: the tabs, the track's bar, nodes and step frames, the
    row plates and the mission rows' point badge."""
    return {
        "pass_tab_on": lambda: tab(200, 52, True),
        "pass_tab_off": lambda: tab(200, 52, False),
        "pass_bar_fill": lambda: gauge(128, 14, True, "gold"),
        "pass_step_node": lambda: _step_node(30, False),
        "pass_step_node_on": lambda: _step_node(30, True),
        "pass_step_free": lambda: panel(112, 112, 10, fill="panel_inner", inner="panel", trim="slate_light"),
        "pass_step_premium": lambda: _row_plate(112, 112, True),
        "pass_row_free": lambda: _row_plate(92, 112, False),
        "pass_row_premium": lambda: _row_plate(92, 112, True),
        "pass_point_badge": lambda: panel(150, 60, 12, fill="track", inner="slate_dark", trim="gold"),
    }


def _hills(ctx, w, base, height, bumps, phase):
    """A smooth ridge across the width: `bumps` rounded hills around the line `base`, the
    same height at both ends, so that rows laid side by side meet without a seam."""
    ctx.move_to(0, base)
    steps = 200
    for i in range(steps + 1):
        x = w * i / steps
        t = i / steps * bumps * 2 * math.pi + phase
        y = base - height * (0.55 + 0.3 * math.sin(t) + 0.15 * math.sin(t * 2 + 1.1))
        ctx.line_to(x, y)


def battle_far(w, h):
    """The far row in greys that the background piece tints: a pale sky fading down, two
    ridges of hills, the nearer darker."""
    s, ctx = draw.surface(w, h)
    sky = cairo.LinearGradient(0, 0, 0, h)
    sky.add_color_stop_rgba(0, 0.90, 0.90, 0.90, 1)
    sky.add_color_stop_rgba(1, 0.80, 0.80, 0.80, 1)
    ctx.set_source(sky)
    ctx.paint()
    for base, height, bumps, phase, grey in ((h * 0.62, h * 0.22, 5, 0.4, 0.62), (h * 0.72, h * 0.2, 3, 2.0, 0.52)):
        _hills(ctx, w, base, height, bumps, phase)
        ctx.line_to(w, h)
        ctx.line_to(0, h)
        ctx.close_path()
        ctx.set_source_rgba(grey, grey, grey, 1)
        ctx.fill()
    return s


def battle_near(w, h):
    """The near row: a band of ground with a soft rolling top edge, transparent above it."""
    s, ctx = draw.surface(w, h)
    _hills(ctx, w, h * 0.16, h * 0.08, 9, 0.0)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ground = cairo.LinearGradient(0, 0, 0, h)
    ground.add_color_stop_rgba(0, 0.76, 0.76, 0.76, 1)
    ground.add_color_stop_rgba(1, 0.60, 0.60, 0.60, 1)
    ctx.set_source(ground)
    ctx.fill()
    return s


def build_builtin(content, out, resources):
    """The built-in folder's sprites (content/resources/Sprites names them): those with a
    drawing rule are drawn, any other is copied as committed."""
    folder = os.path.join(content, "resources", "Sprites")
    rules = {
        "panel": lambda: panel(128, 128),
        "button_blue": lambda: button(128, 48, "primary"),
        "button_gray": lambda: button(128, 48, "secondary"),
        "bar_back": lambda: gauge(128, 16, False),
        "bar_fill": lambda: gauge(128, 16, True),
        "ui_wait_bar": lambda: panel(320, 48, 10),
        "ui_battery_frame": lambda: panel(96, 40, 6, trim="white"),
        "frame_selection": lambda: _selection(32),
        "icon_gold": lambda: item_icon(64, "icon_gold"),
        "icon_diamond": lambda: _diamond(64),
        "icon_stamina": lambda: _stamina(64),
        "icon_item": lambda: item_icon(64, "icon_item_box"),
        "mark_leader": lambda: mark(24, "crown", draw.ui("gold")),
        "red_dot": lambda: mark(24, "dot", draw.ui("red")),
        "pip_rebirth": lambda: mark(10, "dot", draw.ui("gold_light")),
    }
    for g in range(5):
        rules["frame_grade_%d" % (g + 1)] = (lambda g=g: draw.supersampled(grade_frame, 96, g))
        rules["mark_grade_%d" % (g + 1)] = (lambda g=g: draw.supersampled(mark, 24, "star", GRADES[g]))
        rules["mark_awaken_%d" % (g + 1)] = (lambda g=g: mark(20, "gem", draw.lighter(GRADES[g], 0.1)))
        rules["mark_grade_plate_%d" % (g + 1)] = (lambda g=g: draw.supersampled(grade_plate, 100, 40, GRADES[g]))
    rules["Battle/shadow"] = lambda: _shadow(64, 16)
    # The battlefield's far and near rows, at the battle screen's 200 pixels a world unit (a
    # far row is 20 units by 7.2, a near row 14 by 2.5), so no step shows when drawn.
    rules["Battle/bg_far"] = lambda: battle_far(4000, 1440)
    rules["Battle/bg_near"] = lambda: battle_near(2800, 500)
    # Names the screens' templates use that the committed folder does not hold. The card
    # frames and backs are drawn at twice their size and scaled down, for smooth rims.
    for r in range(1, 4):
        rules["ingame_card_frame_%d" % r] = (lambda r=r: draw.supersampled(card_frame, 96, 128, GRADES[[0, 2, 4][r - 1]]))
        rules["ingame_card_back_%d" % r] = (lambda r=r: draw.supersampled(card_back, 96, 128, GRADES[[0, 2, 4][r - 1]]))
    rules["ingame_card_frame_awaken"] = lambda: draw.supersampled(card_frame, 96, 128, draw.named("violet"), True)
    rules["ingame_card_back_awaken"] = lambda: draw.supersampled(card_back, 96, 128, draw.named("violet"))
    rules["ingame_card_back_monster"] = lambda: draw.supersampled(card_back, 96, 128, draw.named("crimson"))
    rules["ingame_slot_blank"] = lambda: panel(64, 64, 8, fill="track", inner="slate_dark", trim="slate")
    rules["ingame_slot_frame"] = lambda: _selection(64)
    rules["ingame_target_slot_frame"] = lambda: _ring(64, draw.ui("red_light"))
    rules["ingame_slot_move"] = lambda: _arrow(64)
    rules["ingame_button_reset"] = lambda: round_button(64, "reset")
    rules["ingame_button_receivecardagain"] = lambda: round_button(64, "cards")
    rules["ui_button_close"] = lambda: round_button(48, "close")
    rules["ui_option_sound"] = lambda: round_button(48, "sound")
    rules["ui_option_tab"] = lambda: tab(160, 48, False)
    rules["ui_option_tab_on"] = lambda: tab(160, 48, True)
    # The options window's second tab takes the same look as the others.
    rules["ui_option_tab2"] = lambda: tab(160, 48, False)
    rules["ui_option_tab2_on"] = lambda: tab(160, 48, True)
    rules["ui_option_tab2"] = lambda: tab(160, 48, False)
    rules["ui_option_tab2_on"] = lambda: tab(160, 48, True)
    rules["logo"] = lambda: logo(512, 256)
    # The story viewer's dialogue box, drawn at the size the viewer shows it.
    rules["story_textbox"] = lambda: story_box(1200, 200)
    rules["frame_rune"] = lambda: grade_frame(96, 2)
    rules["frame_rune_max"] = lambda: grade_frame(96, 4)
    # The screens' nine-slice frames (the kit's Dressed): 32 px with 10 px corners and edges,
    # drawn at twice their size for smooth corners.
    rules["ui_frame_panel"] = lambda: draw.supersampled(panel, 32, 32, 8)
    for tone in ("primary", "secondary", "danger"):
        rules["ui_frame_button_" + tone] = (lambda tone=tone: draw.supersampled(button, 32, 32, tone))
    # The kit's buttons take this one and tint it with their tone.
    rules["ui_frame_button"] = lambda: draw.supersampled(tinted_button, 32, 32)
    # The lobby menu's entry icons: a round badge of the entry's colour with its mark.
    for entry, (colour, shape) in MENU_ICONS.items():
        rules["lobby_menu_" + entry] = (lambda colour=colour, shape=shape: event_marker(64, colour, shape))
    # The lobby's side buttons, icon beside name as the menu's entries: the events, hiding the
    # HUD, the customisation and the daily pass (the settings button takes the menu's icon).
    for entry, (colour, shape) in LOBBY_BUTTON_ICONS.items():
        rules["lobby_button_" + entry] = (lambda colour=colour, shape=shape: event_marker(64, colour, shape))
    # The lobby's top-bar buttons: the mailbox and the achievements.
    rules["lobby_icon_mail"] = lambda: hud_icon(64, "mail")
    rules["lobby_icon_achievement"] = lambda: hud_icon(64, "trophy")
    # The equipment screens' stat icons.
    for stat in STAT_ICONS:
        rules["icon_stat_%d" % stat] = (lambda stat=stat: stat_icon(64, stat))
    # A finished mission's gauge: the fill in gold.
    rules["achieve_gage_complete"] = lambda: gauge(128, 16, True, "gold")
    lobby_rules(rules)
    shop_rules(rules)
    # The event mission and goal event panels: rows, markers, day tabs and the point bar.
    rules.update(event_panel_rules())
    # The season pass window: tabs, the track and its steps, the row plates.
    rules.update(season_pass_rules())
    # The team editor's placement grid: one cell tile under each standing slot.
    rules["team_cell"] = lambda: panel(120, 64, 12, fill="track", inner="slate_dark", trim="slate")
    # The team editor's tabs: the lock, check, power and favourite marks and the formation
    # level-up burst.
    rules["icon_lock"] = lambda: _padlock(48)
    rules["mark_check"] = lambda: _check_badge(48)
    rules["icon_power"] = lambda: mark(24, "gem", draw.named("amber"))
    rules["icon_favorite_on"] = lambda: draw.supersampled(mark, 32, "star", draw.ui("gold"))
    rules["icon_favorite_off"] = lambda: draw.supersampled(mark, 32, "star", draw.ui("slate"))
    rules["fx_formation_levelup"] = lambda: _burst(160)
    # The summon banners' art: a sky band in the banner's colour with its emblem.
    rules.update(gacha_banner_rules())
    # The workshop: the arrow between a value and the next, and the grade change popups'
    # bursts in the colour of the grade reached (SR and SSR).
    rules["icon_arrow_right"] = lambda: _arrow(48)
    rules["glow_grade_3"] = lambda: _grade_burst(256, GRADES[2])
    rules["glow_grade_4"] = lambda: _grade_burst(256, GRADES[3])
    # The heroine window's skin marker and the title's account link button.
    rules["mark_skin"] = lambda: event_marker(24, "violet", "star")
    rules["ui_account_link"] = lambda: account_badge(96)
    # The arena battle road: the loading curtain, the first-strike marks, the result's marks.
    rules.update(pvp_battle.pvp_battle_rules())
    # The group arena lobby: the weekly chest and the ranking medal backs.
    rules.update(pvp_arena3.pvp_arena3_rules())
    # The group arena match: the round marks and the ready panel's round number plate.
    rules.update(pvp_arena4.pvp_arena4_rules())
    # The arenas' records: the history rows' result plates.
    rules.update(pvp_records.pvp_records_rules())
    drawn_only = [n for n in rules if not os.path.exists(os.path.join(folder, n + ".png"))]
    for name in sorted(drawn_only):
        out.png(rules[name](), os.path.join(resources, "Sprites", name + ".png"))
    # The unit bars of the battle HUD are named without a folder.
    bars = {"ui_ingame_hpbar_high": draw.ui("green"), "ui_ingame_hpbar_mid": draw.named("amber"),
            "ui_ingame_hpbar_low": draw.ui("red"), "ui_ingame_hpbar_trail": draw.ui("white"),
            "ui_ingame_bossbar_high": draw.named("crimson"), "ui_ingame_shieldbar": draw.named("sky"),
            "ui_ingame_condition_gauge": draw.named("violet"), "ui_ingame_awake_point": draw.ui("gold_light")}
    for name, colour in sorted(bars.items()):
        out.png(bar(64, 8, colour), os.path.join(resources, name + ".png"))
    out.png(bar(64, 8, draw.ui("track")), os.path.join(resources, "ui_ingame_awake_back.png"))
    out.png(mark(16, "dot", draw.ui("gold")), os.path.join(resources, "ui_ingame_rebirth.png"))
    for root, _, names in os.walk(folder):
        for file in sorted(names):
            rel = os.path.relpath(os.path.join(root, file), folder).replace(os.sep, "/")
            target = os.path.join(resources, "Sprites", rel)
            stem = rel[:-4] if rel.endswith(".png") else rel
            if stem in rules:
                out.png(rules[stem](), target)
            else:
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(os.path.join(root, file), "rb") as f:
                    draw.write_bytes(target, f.read())


def logo(w, h):
    """The title's emblem: a gold-trimmed shield with a star between two wings and a sword,
    no lettering (the title's words are texts)."""
    s, ctx = draw.surface(w, h)
    c = w / 2.0
    for side in (-1, 1):
        for i in range(4):
            ctx.move_to(c + side * 60, h * 0.45 + i * 10)
            ctx.curve_to(c + side * (120 + i * 25), h * (0.2 + i * 0.06), c + side * (180 + i * 10), h * (0.3 + i * 0.08),
                         c + side * (200 - i * 20), h * (0.55 + i * 0.07))
            ctx.line_to(c + side * 60, h * 0.55 + i * 12)
            ctx.close_path()
            _fill(ctx, draw.lighter(draw.ui("gold"), 0.15 * i))
    ctx.save()
    ctx.translate(c, h * 0.5)
    draw.draw_shape(ctx, "weapon_sword", {"metal": draw.named("silver"), "metal_light": draw.named("snow"), "trim": draw.ui("gold"),
                                          "wood": draw.named("wood")},
                    draw.box_matrix(0, 0, 44, 230, 0, cairo.Matrix(1, 0, 0, -1, 0, 0).multiply(ctx.get_matrix())), 3)
    ctx.restore()
    ctx.move_to(c - 62, h * 0.18)
    for x, y in ((c + 62, h * 0.18), (c + 62, h * 0.55), (c, h * 0.85), (c - 62, h * 0.55)):
        ctx.line_to(x, y)
    ctx.close_path()
    _fill(ctx, draw.ui("panel_inner"))
    ctx.move_to(c - 50, h * 0.24)
    for x, y in ((c + 50, h * 0.24), (c + 50, h * 0.53), (c, h * 0.76), (c - 50, h * 0.53)):
        ctx.line_to(x, y)
    ctx.close_path()
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(4)
    ctx.stroke()
    star(ctx, c, h * 0.46, 30, draw.ui("gold_light"))
    return s


def bar(w, h, colour):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0, 0, w, h, h / 2.0)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *draw.lighter(colour, 0.3))
    g.add_color_stop_rgba(1, *colour)
    ctx.set_source(g)
    ctx.fill()
    return s


def card_frame(w, h, colour, glow=False):
    s, ctx = draw.surface(w, h)
    if glow:
        ctx.set_source_rgba(*colour[:3], 0.35)
        ctx.set_line_width(8)
        draw.rounded_rect(ctx, 4, 4, w - 8, h - 8, 10)
        ctx.stroke()
    rims(ctx, w, h, colour, 2.5, 0.5, 0.7)
    gem(ctx, w - 14, 14, 8, colour)
    return s


def card_back(w, h, colour):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 9)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *draw.mix(colour, draw.ui("panel"), 0.45))
    g.add_color_stop_rgba(1, *draw.mix(colour, draw.ui("ink"), 0.7))
    ctx.set_source(g)
    ctx.fill()
    star(ctx, w / 2.0, h / 2.0, w * 0.22, draw.mix(colour, draw.ui("gold"), 0.4), 4, 0.4)
    return s


def tab(w, h, on):
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h + 8, 8)
    ctx.set_source_rgba(*(draw.ui("gold") if on else draw.ui("slate")))
    ctx.fill()
    ctx.move_to(8, 1.5)
    ctx.line_to(w - 8, 1.5)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.set_line_width(1)
    ctx.stroke()
    return s


# The stat icons of the equipment screens, by stat number: a symbol on a round badge.
STAT_ICONS = {1: ("sword", "crimson"), 2: ("shield", "azure"), 3: ("shield", "violet"), 4: ("heart", "emerald"),
              5: ("star", "amber"), 6: ("burst", "scarlet"), 7: ("shield", "steel"), 8: ("ring", "teal"),
              9: ("eye", "sky"), 10: ("clover", "mint")}


def stat_icon(size, stat):
    symbol, hue = STAT_ICONS[stat]
    colour = draw.named(hue)
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, size * 0.46, 0, 2 * math.pi)
    _fill(ctx, draw.darker(colour, 0.35))
    ctx.arc(c, c, size * 0.46, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.lighter(colour, 0.3))
    ctx.set_line_width(size * 0.05)
    ctx.stroke()
    light = draw.lighter(colour, 0.55)
    if symbol == "sword":
        ctx.move_to(size * 0.68, size * 0.2)
        ctx.line_to(size * 0.8, size * 0.32)
        ctx.line_to(size * 0.42, size * 0.7)
        ctx.line_to(size * 0.3, size * 0.58)
        ctx.close_path()
        _fill(ctx, light)
        ctx.move_to(size * 0.24, size * 0.62)
        ctx.line_to(size * 0.38, size * 0.76)
        ctx.set_source_rgba(*draw.ui("gold"))
        ctx.set_line_width(size * 0.08)
        ctx.stroke()
    elif symbol == "shield":
        ctx.move_to(c, size * 0.2)
        ctx.line_to(size * 0.76, size * 0.3)
        ctx.curve_to(size * 0.76, size * 0.58, size * 0.64, size * 0.72, c, size * 0.82)
        ctx.curve_to(size * 0.36, size * 0.72, size * 0.24, size * 0.58, size * 0.24, size * 0.3)
        ctx.close_path()
        _fill(ctx, light)
        if stat == 3:
            star(ctx, c, size * 0.48, size * 0.13, colour)
    elif symbol == "heart":
        ctx.move_to(c, size * 0.78)
        ctx.curve_to(size * 0.14, size * 0.48, size * 0.3, size * 0.18, c, size * 0.36)
        ctx.curve_to(size * 0.7, size * 0.18, size * 0.86, size * 0.48, c, size * 0.78)
        ctx.close_path()
        _fill(ctx, light)
    elif symbol == "star":
        star(ctx, c, c, size * 0.3, light)
    elif symbol == "burst":
        star(ctx, c, c, size * 0.32, light, 8, 0.5)
    elif symbol == "ring":
        ctx.arc(c, c, size * 0.22, 0, 2 * math.pi)
        ctx.set_source_rgba(*light)
        ctx.set_line_width(size * 0.09)
        ctx.stroke()
    elif symbol == "eye":
        ctx.move_to(size * 0.2, c)
        ctx.curve_to(size * 0.35, size * 0.28, size * 0.65, size * 0.28, size * 0.8, c)
        ctx.curve_to(size * 0.65, size * 0.72, size * 0.35, size * 0.72, size * 0.2, c)
        ctx.close_path()
        _fill(ctx, light)
        ctx.arc(c, c, size * 0.1, 0, 2 * math.pi)
        _fill(ctx, draw.darker(colour, 0.5))
    else:
        for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
            ctx.arc(c + dx * size * 0.13, c + dy * size * 0.13, size * 0.12, 0, 2 * math.pi)
            _fill(ctx, light)
    return s


def upgrade_stone(size, grade):
    """An enhancement stone: a faceted crystal of its grade on a small anvil plate, with a
    hammer mark; the grade also sets the number of sparks."""
    s, ctx = draw.surface(size, size)
    colour = GRADES[grade]
    c = size / 2.0
    draw.rounded_rect(ctx, size * 0.16, size * 0.7, size * 0.68, size * 0.12, 6)
    _fill(ctx, draw.named("steel"))
    ctx.move_to(c, size * 0.12)
    ctx.line_to(size * 0.74, size * 0.36)
    ctx.line_to(size * 0.66, size * 0.68)
    ctx.line_to(size * 0.34, size * 0.68)
    ctx.line_to(size * 0.26, size * 0.36)
    ctx.close_path()
    _fill(ctx, colour)
    ctx.move_to(c, size * 0.12)
    ctx.line_to(size * 0.58, size * 0.4)
    ctx.line_to(c, size * 0.68)
    ctx.line_to(size * 0.42, size * 0.4)
    ctx.close_path()
    _fill(ctx, draw.lighter(colour, 0.4))
    for i in range(grade + 1):
        star(ctx, size * (0.2 + 0.3 * i), size * 0.2 + (i % 2) * size * 0.08, size * 0.07, draw.ui("gold_light"), 4, 0.35)
    return s


def hud_icon(size, kind):
    """A top-bar button's picture: a sealed envelope or a trophy cup, in gold on clear."""
    s, ctx = draw.surface(size, size)
    gold, dark, light = draw.ui("gold"), draw.ui("gold_dark"), draw.ui("gold_light")
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(size * 0.05)
    if kind == "mail":
        x, y, w, h = size * 0.1, size * 0.24, size * 0.8, size * 0.54
        draw.rounded_rect(ctx, x, y, w, h, size * 0.05)
        ctx.set_source_rgba(*light)
        ctx.fill_preserve()
        ctx.set_source_rgba(*dark)
        ctx.stroke()
        ctx.move_to(x, y)
        ctx.line_to(x + w / 2, y + h * 0.58)
        ctx.line_to(x + w, y)
        ctx.stroke()
        ctx.arc(x + w / 2, y + h * 0.58, size * 0.07, 0, 2 * math.pi)
        _fill(ctx, draw.ui("red"))
    else:
        c = size / 2.0
        ctx.move_to(size * 0.26, size * 0.14)
        ctx.line_to(size * 0.74, size * 0.14)
        ctx.curve_to(size * 0.74, size * 0.5, size * 0.6, size * 0.58, c, size * 0.6)
        ctx.curve_to(size * 0.4, size * 0.58, size * 0.26, size * 0.5, size * 0.26, size * 0.14)
        ctx.close_path()
        ctx.set_source_rgba(*gold)
        ctx.fill_preserve()
        ctx.set_source_rgba(*dark)
        ctx.stroke()
        for side in (-1, 1):
            ctx.arc(c + side * size * 0.27, size * 0.28, size * 0.1, 0, 2 * math.pi)
            ctx.new_sub_path()
        ctx.set_source_rgba(*dark)
        ctx.stroke()
        ctx.rectangle(c - size * 0.05, size * 0.58, size * 0.1, size * 0.14)
        _fill(ctx, dark)
        draw.rounded_rect(ctx, size * 0.3, size * 0.72, size * 0.4, size * 0.12, size * 0.03)
        _fill(ctx, gold)
        star(ctx, c, size * 0.33, size * 0.12, light)
    return s


def round_button(size, icon):
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 2, 0, 2 * math.pi)
    _fill(ctx, draw.ui("red") if icon == "close" else draw.ui("slate"))
    ctx.set_source_rgba(*draw.ui("white"))
    ctx.set_line_width(size * 0.09)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    r = size * 0.22
    if icon == "close":
        ctx.move_to(c - r, c - r)
        ctx.line_to(c + r, c + r)
        ctx.move_to(c + r, c - r)
        ctx.line_to(c - r, c + r)
        ctx.stroke()
    elif icon == "reset":
        ctx.arc(c, c, r, 0.4, 2 * math.pi - 0.2)
        ctx.stroke()
        ctx.move_to(c + r + 4, c - 6)
        ctx.line_to(c + r, c + 2)
        ctx.line_to(c + r - 7, c - 4)
        ctx.stroke()
    elif icon == "sound":
        ctx.move_to(c - r, c - r * 0.4)
        for x, y in ((c - r * 0.3, c - r * 0.4), (c + r * 0.4, c - r), (c + r * 0.4, c + r), (c - r * 0.3, c + r * 0.4), (c - r, c + r * 0.4)):
            ctx.line_to(x, y)
        ctx.close_path()
        ctx.fill()
    else:
        for i in range(2):
            draw.rounded_rect(ctx, c - r + i * 6, c - r - i * 6 + 4, r * 1.3, r * 1.8, 3)
            ctx.stroke()
    return s


def _ring(size, colour):
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 2, 2, size - 4, size - 4, 8)
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def _arrow(size):
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.move_to(size * 0.2, c - size * 0.1)
    for x, y in ((size * 0.55, c - size * 0.1), (size * 0.55, size * 0.25), (size * 0.85, c), (size * 0.55, size * 0.75),
                 (size * 0.55, c + size * 0.1), (size * 0.2, c + size * 0.1)):
        ctx.line_to(x, y)
    ctx.close_path()
    _fill(ctx, draw.ui("gold"))
    return s


def _padlock(size):
    """A closed padlock: a grey shackle over a gold body."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.set_line_width(size * 0.1)
    ctx.arc(c, size * 0.42, size * 0.2, math.pi, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("white"))
    ctx.stroke()
    draw.rounded_rect(ctx, size * 0.2, size * 0.42, size * 0.6, size * 0.46, size * 0.08)
    _fill(ctx, draw.ui("gold"))
    ctx.arc(c, size * 0.6, size * 0.06, 0, 2 * math.pi)
    _fill(ctx, draw.ui("track"))
    return s


def _burst(size):
    """The formation level-up flash: a gold halo crossed by eight rays."""
    s = _glow(size)
    ctx = cairo.Context(s)
    c = size / 2.0
    for k in range(8):
        a = k * math.pi / 4
        ctx.move_to(c + math.cos(a) * size * 0.12, c + math.sin(a) * size * 0.12)
        ctx.line_to(c + math.cos(a + 0.12) * size * 0.46, c + math.sin(a + 0.12) * size * 0.46)
        ctx.line_to(c + math.cos(a - 0.12) * size * 0.46, c + math.sin(a - 0.12) * size * 0.46)
        ctx.close_path()
        _fill(ctx, draw.ui("gold_light"))
    return s


def _grade_burst(size, colour):
    """A grade reached: a halo of the grade's colour crossed by twelve rays."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    g = cairo.RadialGradient(c, c, c * 0.1, c, c, c)
    g.add_color_stop_rgba(0, *colour[:3], 0.85)
    g.add_color_stop_rgba(0.5, *colour[:3], 0.35)
    g.add_color_stop_rgba(1, *colour[:3], 0.0)
    ctx.set_source(g)
    ctx.paint()
    for k in range(12):
        a = k * math.pi / 6
        ctx.move_to(c + math.cos(a) * size * 0.1, c + math.sin(a) * size * 0.1)
        ctx.line_to(c + math.cos(a + 0.07) * size * 0.48, c + math.sin(a + 0.07) * size * 0.48)
        ctx.line_to(c + math.cos(a - 0.07) * size * 0.48, c + math.sin(a - 0.07) * size * 0.48)
        ctx.close_path()
        ctx.set_source_rgba(*draw.lighter(colour, 0.5)[:3], 0.55)
        ctx.fill()
    return s


def _selection(size):
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 1.5, 1.5, size - 3, size - 3, 6)
    ctx.set_source_rgba(*draw.ui("gold_light"))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def _diamond(size):
    s, ctx = draw.surface(size, size)
    gem(ctx, size / 2, size / 2, size * 0.4, draw.named("sky"))
    return s


def _stamina(size):
    s, ctx = draw.surface(size, size)
    c = size / 2
    ctx.move_to(c + size * 0.08, size * 0.1)
    for x, y in ((0.25, 0.55), (0.48, 0.55), (0.38, 0.9), (0.75, 0.42), (0.52, 0.42), (0.62, 0.1)):
        ctx.line_to(size * x, size * y)
    ctx.close_path()
    _fill(ctx, draw.named("lemon"))
    return s


def _shadow(w, h):
    s, ctx = draw.surface(w, h)
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.45)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(1, h / float(w))
    ctx.translate(-w / 2, -h / 2)
    ctx.set_source(g)
    ctx.arc(w / 2, h / 2, w / 2, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
    return s


def lobby_banner(w, h, colour, motif):
    """A lobby banner: a panel in `colour` falling to dark, light rays from the left, and a
    motif on the right (a star, a gem or a gift box), framed by the gold trim."""
    s, ctx = draw.surface(w, h)
    base = draw.named(colour)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
    grad = cairo.LinearGradient(0, 0, w, h)
    grad.add_color_stop_rgba(0, *draw.lighter(base, 0.15))
    grad.add_color_stop_rgba(1, *draw.darker(base, 0.55))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    for i in range(5):
        ctx.move_to(-w * 0.1, h * 0.5)
        ctx.line_to(w * (0.2 + 0.16 * i), -h * 0.2)
        ctx.line_to(w * (0.28 + 0.16 * i), -h * 0.2)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.07)
        ctx.fill()
    ctx.restore()
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.stroke()
    cx, cy, r = w * 0.78, h * 0.5, h * 0.3
    ctx.set_line_width(2.5)
    if motif == "star":
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            (ctx.move_to if k == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
        ctx.close_path()
        _fill(ctx, draw.ui("gold_light"))
    elif motif == "gem":
        ctx.move_to(cx, cy - r)
        ctx.line_to(cx + r * 0.8, cy - r * 0.2)
        ctx.line_to(cx, cy + r)
        ctx.line_to(cx - r * 0.8, cy - r * 0.2)
        ctx.close_path()
        _fill(ctx, draw.named("sky"))
    else:
        ctx.rectangle(cx - r * 0.8, cy - r * 0.4, r * 1.6, r * 1.2)
        _fill(ctx, draw.ui("red"))
        ctx.rectangle(cx - r * 0.12, cy - r * 0.4, r * 0.24, r * 1.2)
        _fill(ctx, draw.ui("gold_light"))
    # Three stripes of "text" on the left, the banner's caption band.
    for i, width in enumerate((0.42, 0.32, 0.24)):
        draw.rounded_rect(ctx, w * 0.07, h * (0.28 + 0.18 * i), w * width, h * 0.1, h * 0.05)
        ctx.set_source_rgba(*(draw.ui("white") if i == 0 else draw.lighter(base, 0.55)))
        ctx.fill()
    return s


def promotion_icon(size, colour, motif):
    """The icon of a daily-payment pass: a round badge in `colour` with a banner motif."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 3, 0, 2 * math.pi)
    grad = cairo.RadialGradient(c * 0.8, c * 0.7, 2, c, c, c)
    grad.add_color_stop_rgba(0, *draw.lighter(draw.named(colour), 0.3))
    grad.add_color_stop_rgba(1, *draw.darker(draw.named(colour), 0.3))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.stroke()
    art = lobby_banner(size * 2, size, colour, motif)
    ctx.save()
    ctx.arc(c, c, c - 6, 0, 2 * math.pi)
    ctx.clip()
    ctx.set_source_surface(art, -size * 1.05, 0)
    ctx.paint_with_alpha(0.9)
    ctx.restore()
    return s


def event_marker(size, colour, shape):
    """A lobby game-event marker: a round badge in `colour` with a light `shape` on it."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 2, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.named(colour))
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.stroke()
    ctx.set_source_surface(mark(int(size * 0.6), shape, draw.ui("white")), size * 0.2, size * 0.2)
    ctx.paint()
    return s


def account_badge(size):
    """The title's account link button: a pale disc in a gold rim, under the account image
    (a slate silhouette for a guest)."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 3, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("white"))
    ctx.fill_preserve()
    ctx.set_line_width(4)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.stroke()
    return s


# The lobby's game-event markers, by event kind (4 is not used): colour and motif.
LOBBY_EVENT_MARKERS = {1: ("crimson", "gem"), 2: ("amber", "dot"), 3: ("emerald", "gem"), 5: ("crimson", "crown"),
                       6: ("violet", "star"), 7: ("azure", "star"), 8: ("emerald", "crown"), 9: ("azure", "crown"),
                       10: ("violet", "crown")}


# The lobby menu's entries (by their navigation target's name): badge colour and mark.
LOBBY_BUTTON_ICONS = {"event": ("amber", "star"), "hide": ("slate", "dot"), "customise": ("rose", "crown"),
                      "pass": ("gold", "gem")}

MENU_ICONS = {"World": ("azure", "gem"), "TavrinManagement": ("rose", "star"), "Story": ("violet", "dot"),
              "Team": ("emerald", "crown"), "Notice": ("amber", "dot"), "Help": ("teal", "dot"),
              "Setting": ("steel", "gem"), "Collection": ("lilac", "star"), "Research": ("plum", "gem"),
              "Gacha": ("crimson", "star"), "TavrinProduction": ("chestnut", "crown"), "Shop": ("gold", "gem"),
              "VeltraPath": ("sky", "crown"), "Guild": ("navy", "crown")}


def lobby_rules(rules):
    """The lobby's banner pictures and the pass icons of the promotion list."""
    for kind, (colour, shape) in LOBBY_EVENT_MARKERS.items():
        rules["lobby_event_%d" % kind] = (lambda colour=colour, shape=shape: event_marker(64, colour, shape))
    rules["lobby_mark_subscription"] = lambda: mark(56, "crown", draw.ui("gold"))
    for i, (colour, motif) in enumerate((("violet", "gift"), ("azure", "star"), ("emerald", "gem"))):
        rules["lobby_banner_%d" % (i + 1)] = (lambda colour=colour, motif=motif: lobby_banner(320, 124, colour, motif))
    for i, (colour, motif) in enumerate((("azure", "gem"), ("amber", "star"), ("emerald", "gift"))):
        rules["icon_fx_repeat_%d" % (i + 1)] = (lambda colour=colour, motif=motif: promotion_icon(104, colour, motif))


# The shop's goods icons: a round badge in a colour of the name with the goods drawn on it.
SHOP_ICONS = ("diamond_60", "diamond_330", "diamond_700", "gold_pack", "exp_pack", "awaken_pack", "heart_refill",
              "level_package_1", "level_package_2", "level_package_3", "corra_bundle", "maze_revival", "season_pass",
              "free", "gold", "potion", "hero", "pack")
# What each goods icon shows, in the words item_icon reads.
SHOP_ICON_LOOKS = {"diamond_60": "diamond", "diamond_330": "diamond", "diamond_700": "diamond", "gold_pack": "gold",
                   "exp_pack": "potion", "awaken_pack": "box", "heart_refill": "heart", "level_package_1": "box",
                   "level_package_2": "box", "level_package_3": "box", "corra_bundle": "box", "maze_revival": "potion",
                   "season_pass": "pass", "free": "diamond", "gold": "gold", "potion": "potion", "hero": "box",
                   "pack": "box"}


def shop_icon(size, name):
    """A goods icon of the shop: a badge ringed in gold, the goods' shape over it."""
    colour = ["azure", "amber", "emerald", "violet", "teal", "rose", "crimson"][draw.fnv(name) % 7]
    s = promotion_icon(size, colour, "star")
    ctx = cairo.Context(s)
    inner = item_icon(int(size * 0.7), "icon_" + SHOP_ICON_LOOKS.get(name, "box") + "_" + name)
    ctx.set_source_surface(inner, size * 0.15, size * 0.15)
    ctx.paint()
    return s


def shop_rules(rules):
    """The shop's goods icons ("icon_fx_shop_<name>", the objects "icon_shop_<name>")."""
    for name in SHOP_ICONS:
        rules["icon_fx_shop_" + name] = (lambda name=name: shop_icon(104, name))


# Summon banners ------------------------------------------------------------------------------

GACHA_BANNERS = {"normal": ("azure", 5), "limit": ("crimson", 6), "custom": ("violet", 4), "newbie": ("teal", 7),
                 "festival": ("amber", 8)}


def gacha_banner(w, h, colour, points):
    """A banner of the summon carousel: a sky falling from the colour to the panel tone, rays
    from an emblem star with `points` points, and the warm-gold trim."""
    s, ctx = draw.surface(w, h)
    base = draw.named(colour)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *draw.lighter(base, 0.25))
    grad.add_color_stop_rgba(1, *draw.ui("panel"))
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 8)
    ctx.set_source(grad)
    ctx.fill()
    cx, cy = w * 0.68, h * 0.45
    for i in range(12):
        a = i * math.pi / 6
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a) * w, cy + math.sin(a) * w)
        ctx.line_to(cx + math.cos(a + 0.12) * w, cy + math.sin(a + 0.12) * w)
        ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.08)
    ctx.fill()
    star(ctx, cx, cy, h * 0.28, draw.ui("gold_light"), points=points)
    for i, (x, r) in enumerate([(0.16, 0.2), (0.3, 0.14), (0.42, 0.1)]):
        gem(ctx, w * x, h * (0.7 - 0.12 * i), h * r * 0.5, GRADES[4 - i])
    draw.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 8)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def gacha_banner_rules():
    return {"gacha_banner_" + kind: (lambda c=c, p=p: gacha_banner(760, 420, c, p))
            for kind, (c, p) in GACHA_BANNERS.items()}
