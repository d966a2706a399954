"""The world searches' pictures: the party popup's world backgrounds ("UIResource/bg_world_<n>",
wide landscapes of the world map's site pictures), the four buildings' icons
("icon_building_<kind>") and the result popup's reward box (UISkeletons/fx_ui_search_box), a
chest per box rarity (skins "skin02" to "skin09") whose lid springs open in "Idle"."""

import math
import os

import cairo

import draw
import world_pictures

BACKGROUND = (680, 260)
# Box rarity n wears skin "skin0" + (n + 1): its body colour and its trim.
BOXES = [("wood", "bronze"), ("steel", "silver"), ("silver", "snow"), ("gold", "lemon"), ("emerald", "mint"),
         ("crimson", "rose"), ("sky", "snow"), ("violet", "gold")]
BOX_SIZE = (360, 300)
OPEN_SECONDS = 0.9


def background(number):
    """A wide landscape: the site picture's sky, far ridge and near ground across the width,
    its landmark in the middle at the picture's height."""
    w, h = BACKGROUND
    sky, far, near, mark, shape = world_pictures.WORLDS.get(number, world_pictures.WORLDS[1])
    s, ctx = draw.surface(w, h)
    ctx.save()
    ctx.scale(w / float(h), 1)
    world_pictures._gradient(ctx, h, draw.lighter(draw.named(sky), 0.25), draw.mix(draw.named(sky), draw.ui("panel"), 0.5))
    world_pictures._ridge(ctx, h, h * 0.58, h * 0.10, number * 0.9, draw.mix(draw.named(far), draw.ui("panel"), 0.35))
    ctx.restore()
    ctx.save()
    ctx.translate((w - h) / 2.0, -h * 0.06)
    world_pictures._landmark(ctx, h, shape, draw.named(mark))
    ctx.restore()
    ctx.save()
    ctx.scale(w / float(h), 1)
    world_pictures._ridge(ctx, h, h * 0.80, h * 0.05, number * 1.7, draw.mix(draw.named(near), draw.ui("panel"), 0.25))
    ctx.restore()
    return s


def building_icon(size, kind):
    """A building on a round gold-trimmed badge: the mine's pick over a rock, the key forge's
    key, the factory's chimneys and cog, the energy well's drop."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, size * 0.46, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.fill()
    ctx.arc(c, c, size * 0.41, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("panel_inner"))
    ctx.fill()
    ctx.set_line_width(size * 0.03)
    if kind == "mine":
        ctx.move_to(size * 0.22, size * 0.74)
        ctx.line_to(size * 0.40, size * 0.46)
        ctx.line_to(size * 0.62, size * 0.50)
        ctx.line_to(size * 0.78, size * 0.74)
        ctx.close_path()
        ctx.set_source_rgba(*draw.named("stone"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(draw.named("stone")))
        ctx.stroke()
        ctx.move_to(size * 0.34, size * 0.26)
        ctx.curve_to(size * 0.46, size * 0.20, size * 0.60, size * 0.22, size * 0.70, size * 0.30)
        ctx.set_source_rgba(*draw.named("silver"))
        ctx.set_line_width(size * 0.07)
        ctx.stroke()
        ctx.move_to(size * 0.52, size * 0.22)
        ctx.line_to(size * 0.44, size * 0.56)
        ctx.set_source_rgba(*draw.named("wood"))
        ctx.set_line_width(size * 0.06)
        ctx.stroke()
    elif kind == "key":
        ctx.arc(size * 0.36, size * 0.42, size * 0.14, 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.ui("gold_light"))
        ctx.set_line_width(size * 0.07)
        ctx.stroke()
        ctx.move_to(size * 0.48, size * 0.50)
        ctx.line_to(size * 0.74, size * 0.72)
        ctx.stroke()
        for t in (0.62, 0.70):
            ctx.move_to(size * t, size * (0.62 + (t - 0.62)))
            ctx.line_to(size * (t + 0.06), size * (0.54 + (t - 0.62)))
            ctx.stroke()
    elif kind == "factory":
        ctx.rectangle(size * 0.22, size * 0.48, size * 0.56, size * 0.26)
        ctx.set_source_rgba(*draw.named("steel"))
        ctx.fill()
        for x in (0.28, 0.44):
            ctx.rectangle(size * x, size * 0.26, size * 0.09, size * 0.24)
            ctx.set_source_rgba(*draw.named("stone_dark"))
            ctx.fill()
        ctx.arc(size * 0.64, size * 0.40, size * 0.10, 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.named("amber"))
        ctx.fill()
        for i in range(3):
            ctx.rectangle(size * (0.28 + i * 0.16), size * 0.56, size * 0.08, size * 0.08)
            ctx.set_source_rgba(*draw.named("lemon"))
            ctx.fill()
    else:
        ctx.move_to(c, size * 0.20)
        ctx.curve_to(size * 0.74, size * 0.48, size * 0.72, size * 0.78, c, size * 0.78)
        ctx.curve_to(size * 0.28, size * 0.78, size * 0.26, size * 0.48, c, size * 0.20)
        ctx.close_path()
        ctx.set_source_rgba(*draw.named("azure"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(draw.named("azure")))
        ctx.stroke()
        ctx.arc(size * 0.44, size * 0.58, size * 0.06, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.fill()
    return s


def lock_icon(size):
    """A locked exploration card's emblem: a padlock on a slate badge."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, size * 0.46, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("slate"))
    ctx.fill()
    ctx.arc(c, size * 0.42, size * 0.15, math.pi, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("gold_light"))
    ctx.set_line_width(size * 0.07)
    ctx.stroke()
    draw.rounded_rect(ctx, size * 0.28, size * 0.42, size * 0.44, size * 0.32, size * 0.06)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.fill()
    ctx.arc(c, size * 0.56, size * 0.05, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("panel"))
    ctx.fill()
    return s


def _box(w, h, body, trim, open_lid):
    """A chest standing in a glow: the body, the trim bands and the lock; the lid shut or
    flung open with light pouring out."""
    s, ctx = draw.surface(w, h)
    cx, base = w / 2.0, h * 0.9
    bw, bh = w * 0.56, h * 0.36
    glow = cairo.RadialGradient(cx, base - bh, bh * 0.2, cx, base - bh, w * 0.5)
    glow.add_color_stop_rgba(0, *draw.lighter(trim, 0.4)[:3], 0.75 if open_lid else 0.35)
    glow.add_color_stop_rgba(1, *trim[:3], 0.0)
    ctx.set_source(glow)
    ctx.paint()
    if open_lid:
        for i in range(7):
            a = math.pi * (1.15 + i * 0.7 / 6)
            ctx.move_to(cx, base - bh)
            ctx.line_to(cx + math.cos(a - 0.05) * w * 0.48, base - bh + math.sin(a - 0.05) * h * 0.7)
            ctx.line_to(cx + math.cos(a + 0.05) * w * 0.48, base - bh + math.sin(a + 0.05) * h * 0.7)
            ctx.close_path()
            ctx.set_source_rgba(*draw.lighter(trim, 0.5)[:3], 0.55)
            ctx.fill()
    outline = draw.darkest(body)
    ctx.set_line_width(3)
    draw.rounded_rect(ctx, cx - bw / 2, base - bh, bw, bh, 10)
    ctx.set_source_rgba(*body)
    ctx.fill_preserve()
    ctx.set_source_rgba(*outline)
    ctx.stroke()
    for x in (cx - bw * 0.36, cx + bw * 0.28):
        ctx.rectangle(x, base - bh, bw * 0.08, bh)
        ctx.set_source_rgba(*trim)
        ctx.fill()
    ctx.save()
    if open_lid:
        ctx.translate(cx - bw / 2, base - bh)
        ctx.rotate(-0.42)
        ctx.translate(-(cx - bw / 2), -(base - bh))
    draw.rounded_rect(ctx, cx - bw / 2 - 6, base - bh - bh * 0.42, bw + 12, bh * 0.46, 14)
    ctx.set_source_rgba(*draw.lighter(body, 0.15))
    ctx.fill_preserve()
    ctx.set_source_rgba(*outline)
    ctx.stroke()
    ctx.rectangle(cx - bw * 0.06, base - bh - bh * 0.42, bw * 0.12, bh * 0.46)
    ctx.set_source_rgba(*trim)
    ctx.fill()
    ctx.restore()
    draw.rounded_rect(ctx, cx - bw * 0.08, base - bh - bh * 0.06, bw * 0.16, bh * 0.26, 5)
    ctx.set_source_rgba(*draw.ui("gold_light"))
    ctx.fill()
    return s


def box_icon(size, rarity):
    """A reward box's icon: the rarity's chest, shut."""
    body, trim = BOXES[(rarity - 1) % len(BOXES)]
    return _box(size, size, draw.named(body), draw.named(trim), False)


def build_box(out, resources):
    w, h = BOX_SIZE
    images = "Art/Productions/fx_ui_search_box"
    attachments, skins = {}, [{"name": "default", "attachments": {"box": "box_skin02"}}]
    for n, (body, trim) in enumerate(BOXES, start=1):
        skin = "skin%02d" % (n + 1)
        name = "box_" + skin
        out.png(_box(w, h, draw.named(body), draw.named(trim), True), os.path.join(resources, images, name + ".png"))
        attachments[name] = {"image": images + "/" + name, "x": 0, "y": h / 2.0, "width": w, "height": h}
        skins.append({"name": skin, "attachments": {"box": name}})
    d = OPEN_SECONDS
    data = {
        "bounds": {"x": -w / 2.0, "y": 0, "width": w, "height": h},
        "bones": [{"name": "root"}, {"name": "box", "parent": "root"}],
        "slots": [{"name": "box", "bone": "box", "attachment": "box_skin02"}],
        "skins": skins,
        "attachments": attachments,
        # The chest shakes, swells as its lid springs and settles.
        "animations": [{"name": "Idle", "duration": d,
                        "bones": {"box": {"rotate": [[0, 0], [round(0.15 * d, 4), 6], [round(0.3 * d, 4), -6],
                                                     [round(0.45 * d, 4), 0]],
                                          "scale": [[0, 0.6, 0.6], [round(0.45 * d, 4), 1.0, 1.0],
                                                    [round(0.6 * d, 4), 1.15, 1.15], [round(d, 4), 1.0, 1.0]]}}}],
    }
    out.json(data, os.path.join(resources, "UISkeletons", "fx_ui_search_box_SkeletonData.json"))


def build(out, resources):
    for number in sorted(world_pictures.WORLDS):
        out.png(background(number), os.path.join(resources, "UIResource", "bg_world_%d.png" % number))
    build_box(out, resources)
