"""The daily dungeon's pictures: the three dungeons' backgrounds ("mine", "gold_room" and
"fountain", kept with the story's backgrounds, 1280 by 720) and their stage icons
("astron_icon_<dungeon>", 128 px). Each background is a room in the layers of ART.md (back
wall, far shapes, near shapes, floor) in muted tones, lit by one glow in the dungeon's colour;
repeated shapes are placed by a stable hash of the name, so the same name gives the same bytes."""

import math
import os

import cairo

import draw
import scenes

W, H = scenes.WIDTH, scenes.HEIGHT
ICON = 128

# By dungeon: back wall top and bottom, far layer, near layer, floor, glow colour.
ROOMS = {
    "mine": ("#1e2430", "#343a44", "#2c3038", "#4a3a2c", "#3a342e", "teal"),
    "gold_room": ("#2a2218", "#4a3a28", "#3c3024", "#5a4630", "#4a3c2a", "gold"),
    "fountain": ("#2c3c44", "#56707a", "#44585e", "#5e6a62", "#56645a", "sky"),
}


def _fill(ctx, colour):
    ctx.set_source_rgba(*colour)
    ctx.fill()


def _glow(ctx, x, y, r, colour, alpha):
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, colour[0], colour[1], colour[2], alpha)
    g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0.0)
    ctx.set_source(g)
    ctx.rectangle(0, 0, W, H)
    ctx.fill()


def _room(name):
    top, bottom, far, near, floor, glow = ROOMS[name]
    s, ctx = draw.surface(W, H)
    g = cairo.LinearGradient(0, 0, 0, H * 0.72)
    g.add_color_stop_rgba(0, *draw.rgba(top))
    g.add_color_stop_rgba(1, *draw.rgba(bottom))
    ctx.set_source(g)
    ctx.paint()
    ground = H * 0.74
    ctx.rectangle(0, ground, W, H - ground)
    _fill(ctx, draw.rgba(floor))
    ctx.rectangle(0, ground, W, 6)
    _fill(ctx, draw.lighter(draw.rgba(floor), 0.15))
    return s, ctx, draw.rgba(far), draw.rgba(near), ground, draw.named(glow)


def _crystal(ctx, x, y, h, colour):
    ctx.move_to(x, y - h)
    ctx.line_to(x + h * 0.28, y - h * 0.35)
    ctx.line_to(x, y)
    ctx.line_to(x - h * 0.28, y - h * 0.35)
    ctx.close_path()
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(colour))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(x, y - h)
    ctx.line_to(x, y)
    ctx.set_source_rgba(*draw.lighter(colour, 0.5))
    ctx.set_line_width(1.5)
    ctx.stroke()


def mine():
    s, ctx, far, near, ground, glow = _room("mine")
    steps = scenes.Steps("mine")
    # Rough rock along the far wall.
    for i in range(14):
        x = W * i / 13.0
        r = 60 + 50 * steps.next()
        ctx.arc(x, ground - 40 - 60 * steps.next(), r, 0, 2 * math.pi)
        _fill(ctx, far)
    _glow(ctx, W * 0.5, ground - 120, 420, glow, 0.35)
    # The shaft's timber frames, one behind the other.
    wood = draw.named("wood")
    for k, (x0, x1, top, beam) in enumerate(((150, 1130, 120, 34), (330, 950, 250, 22), (470, 810, 330, 14))):
        tone = draw.darker(wood, 0.15 * (2 - k))
        for x in (x0, x1 - beam):
            ctx.rectangle(x, top, beam, ground - top)
            _fill(ctx, tone)
        ctx.rectangle(x0 - beam * 0.5, top - beam, x1 - x0 + beam, beam)
        _fill(ctx, draw.lighter(tone, 0.1))
    # Rails into the shaft.
    rail = draw.named("steel")
    for side in (-1, 1):
        ctx.move_to(W * 0.5 + side * 40, ground - 30)
        ctx.line_to(W * 0.5 + side * 260, H)
        ctx.set_source_rgba(*rail)
        ctx.set_line_width(8)
        ctx.stroke()
    for i in range(6):
        t = (i + 1) / 7.0
        y = ground - 30 + (H - ground + 30) * t
        half = 40 + 220 * t
        ctx.rectangle(W * 0.5 - half - 20, y, 2 * half + 40, 6 + 8 * t)
        _fill(ctx, draw.darker(wood, 0.2))
    # Ether crystals on the floor and walls, the brightest things in the room.
    crystal = draw.lighter(glow, 0.2)
    for x, y, h in ((110, ground + 60, 120), (230, ground + 30, 80), (1060, ground + 50, 130), (1180, ground + 80, 90),
                    (60, 300, 70), (1220, 260, 80)):
        _glow(ctx, x, y - h * 0.4, h * 1.4, glow, 0.35)
        _crystal(ctx, x, y, h, crystal)
    return s


def _coins(ctx, cx, cy, w, h, steps):
    gold = draw.named("gold")
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, h / w)
    ctx.arc(0, 0, w, math.pi, 2 * math.pi)
    ctx.restore()
    ctx.close_path()
    ctx.set_source_rgba(*draw.darker(gold, 0.1))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(gold))
    ctx.set_line_width(2)
    ctx.stroke()
    for _ in range(int(w / 6)):
        a = math.pi + math.pi * steps.next()
        r = w * (0.2 + 0.75 * steps.next())
        x = cx + math.cos(a) * r
        y = cy + math.sin(a) * r * h / w
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.0, 0.45)
        ctx.arc(0, 0, 11, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*draw.lighter(gold, 0.25))
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(gold))
        ctx.set_line_width(1.5)
        ctx.stroke()


def _arches(ctx, count, x0, step, width, spring, ground, colour):
    """Round-headed arches along the back wall, from the floor to `spring` and a half circle
    over it; yields each arch's left edge once it is drawn."""
    for i in range(count):
        x = x0 + i * step
        ctx.move_to(x, ground)
        ctx.line_to(x, spring)
        ctx.arc(x + width / 2.0, spring, width / 2.0, math.pi, 2 * math.pi)
        ctx.line_to(x + width, ground)
        ctx.close_path()
        _fill(ctx, colour)
        yield x


def gold_room():
    s, ctx, far, near, ground, glow = _room("gold_room")
    steps = scenes.Steps("gold_room")
    # Arches of the vault along the back wall.
    list(_arches(ctx, 5, 40, 250, 200, 260, ground, far))
    _glow(ctx, W * 0.5, ground - 60, 460, glow, 0.3)
    # Pillars in front.
    for x in (90, 1130):
        ctx.rectangle(x, 80, 60, ground - 80)
        _fill(ctx, near)
        ctx.rectangle(x - 12, 70, 84, 22)
        _fill(ctx, draw.lighter(near, 0.15))
        ctx.rectangle(x - 12, ground - 22, 84, 22)
        _fill(ctx, draw.lighter(near, 0.15))
    # A chest on a heap in the middle, smaller heaps to the sides.
    _coins(ctx, W * 0.5, ground + 70, 260, 120, steps)
    _coins(ctx, 300, ground + 110, 160, 70, steps)
    _coins(ctx, 990, ground + 100, 180, 80, steps)
    wood = draw.named("wood")
    gold = draw.named("gold")
    draw.rounded_rect(ctx, W * 0.5 - 90, ground - 70, 180, 110, 10)
    ctx.set_source_rgba(*wood)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(wood))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.rectangle(W * 0.5 - 90, ground - 30, 180, 12)
    _fill(ctx, gold)
    ctx.rectangle(W * 0.5 - 12, ground - 40, 24, 30)
    _fill(ctx, draw.lighter(gold, 0.3))
    return s


def fountain():
    s, ctx, far, near, ground, glow = _room("fountain")
    steps = scenes.Steps("fountain")
    # Ivy-hung arches of a sunken courtyard.
    for x in _arches(ctx, 4, 60, 300, 260, 300, ground, far):
        for _ in range(6):
            ctx.arc(x + 260 * steps.next(), 190 + 80 * steps.next(), 18 + 12 * steps.next(), 0, 2 * math.pi)
            _fill(ctx, draw.darker(draw.named("moss"), 0.2))
    _glow(ctx, W * 0.5, ground - 120, 440, glow, 0.4)
    # The basin, its pillar and the water falling back into it.
    stone = draw.named("stone")
    water = draw.mix(draw.lighter(glow, 0.2), stone, 0.3)
    ctx.save()
    ctx.translate(W * 0.5, ground + 40)
    ctx.scale(1.0, 0.3)
    ctx.arc(0, 0, 330, 0, 2 * math.pi)
    ctx.restore()
    _fill(ctx, draw.darker(stone, 0.1))
    ctx.save()
    ctx.translate(W * 0.5, ground + 30)
    ctx.scale(1.0, 0.26)
    ctx.arc(0, 0, 300, 0, 2 * math.pi)
    ctx.restore()
    _fill(ctx, draw.mix(water, draw.named("azure"), 0.3))
    ctx.rectangle(W * 0.5 - 30, ground - 180, 60, 210)
    _fill(ctx, stone)
    ctx.save()
    ctx.translate(W * 0.5, ground - 180)
    ctx.scale(1.0, 0.3)
    ctx.arc(0, 0, 120, 0, 2 * math.pi)
    ctx.restore()
    _fill(ctx, draw.lighter(stone, 0.1))
    for side in (-1, 1):
        ctx.move_to(W * 0.5, ground - 250)
        ctx.curve_to(W * 0.5 + side * 120, ground - 300, W * 0.5 + side * 200, ground - 180, W * 0.5 + side * 230, ground + 20)
        ctx.set_source_rgba(*water)
        ctx.set_line_width(10)
        ctx.stroke()
    ctx.move_to(W * 0.5, ground - 180)
    ctx.line_to(W * 0.5, ground - 270)
    ctx.set_source_rgba(*water)
    ctx.set_line_width(14)
    ctx.stroke()
    return s


def icon(name):
    """A stage icon: the dungeon's sign on a rounded tile of its colour."""
    glow = draw.named(ROOMS[name][5])
    s, ctx = draw.surface(ICON, ICON)
    draw.rounded_rect(ctx, 4, 4, ICON - 8, ICON - 8, 18)
    ctx.set_source_rgba(*draw.darker(glow, 0.55))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.lighter(glow, 0.2))
    ctx.set_line_width(4)
    ctx.stroke()
    c = ICON / 2.0
    if name == "mine":
        _crystal(ctx, c - 18, c + 38, 64, draw.lighter(glow, 0.3))
        _crystal(ctx, c + 16, c + 40, 84, draw.lighter(glow, 0.45))
    elif name == "gold_room":
        gold = draw.named("gold")
        for k in range(4):
            ctx.save()
            ctx.translate(c, c + 30 - k * 16)
            ctx.scale(1.0, 0.4)
            ctx.arc(0, 0, 34, 0, 2 * math.pi)
            ctx.restore()
            ctx.set_source_rgba(*draw.lighter(gold, 0.1 * k))
            ctx.fill_preserve()
            ctx.set_source_rgba(*draw.darkest(gold))
            ctx.set_line_width(2.5)
            ctx.stroke()
    else:
        water = draw.lighter(glow, 0.35)
        ctx.move_to(c, c - 40)
        ctx.curve_to(c + 10, c - 18, c + 32, c + 2, c + 32, c + 18)
        ctx.arc(c, c + 18, 32, 0, math.pi)
        ctx.curve_to(c - 32, c + 2, c - 10, c - 18, c, c - 40)
        ctx.close_path()
        ctx.set_source_rgba(*water)
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(glow))
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.arc(c - 10, c + 18, 8, 0, 2 * math.pi)
        _fill(ctx, draw.lighter(water, 0.6))
    return s


def build(out, resources):
    backgrounds = os.path.join(resources, "StoryImages", "Backgrounds")
    ui = os.path.join(resources, "UIResource")
    for name, draw_room in (("mine", mine), ("gold_room", gold_room), ("fountain", fountain)):
        out.png(draw_room(), os.path.join(backgrounds, name + ".png"))
        out.png(icon(name), os.path.join(ui, "astron_icon_%s.png" % ("treasure" if name == "gold_room" else name)))
