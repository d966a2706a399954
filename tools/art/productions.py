"""The UI productions (content/resources/UISkeletons): turn and result banners, the screen
curtain, the enhancement and transcendence glows, the arena banners and the summon reveal,
as pictures on the production's root swapped per animation and scaled in and out. They
carry no words: colours and emblems tell them apart in every language."""

import json
import math
import os

import cairo

import draw
import widgets

# Per animation word: the band's colour, its emblem, and whether it is a curtain.
BANNERS = [
    ("my_turn", "azure", "sword"), ("enemy_turn", "crimson", "claw"), ("finish", "gold", "star"), ("defeat", "steel", "down"),
    ("talkspeaker", "charcoal", "dots"), ("Success", "gold", "star"), ("Fail", "steel", "down"), ("Idle_weapon", "amber", "ring"),
    ("Idle_transcendence", "violet", "ring"), ("Idle", "navy", "ring"), ("ui_fight", "crimson", "sword"), ("ui_vs", "gold", "cross"),
    ("ui_round_1", "azure", "pips1"), ("ui_round_2", "azure", "pips2"), ("ui_round_3", "azure", "pips3"),
    ("start_cat", "lilac", "ring"), ("start", "azure", "ring"), ("end_grade_1", "azure", "star"), ("end_grade_2", "violet", "star"),
    ("end_grade_3", "gold", "star"),
]


def banner_of(anim):
    for word, colour, emblem in BANNERS:
        if anim.startswith(word):
            return colour, emblem
    return "navy", "ring"


def emblem(ctx, kind, cx, cy, r, colour):
    light = draw.lighter(colour, 0.55)
    if kind == "star":
        widgets.star(ctx, cx, cy, r, draw.ui("gold_light"))
    elif kind == "sword":
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(-math.pi / 4)
        draw.draw_shape(ctx, "weapon_sword", {"metal": draw.named("silver"), "metal_light": draw.named("snow"), "trim": draw.ui("gold"),
                                              "wood": draw.named("wood")},
                        draw.box_matrix(0, 0, r * 0.6, r * 2.2, 0, cairo.Matrix(1, 0, 0, -1, 0, 0).multiply(ctx.get_matrix())), 3)
        ctx.restore()
    elif kind == "claw":
        for i in range(3):
            ctx.move_to(cx - r * 0.6 + i * r * 0.5, cy - r)
            ctx.curve_to(cx - r * 0.2 + i * r * 0.5, cy - r * 0.2, cx - r * 0.2 + i * r * 0.5, cy + r * 0.3, cx - r * 0.7 + i * r * 0.5, cy + r)
        ctx.set_source_rgba(*light)
        ctx.set_line_width(r * 0.18)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    elif kind == "down":
        ctx.move_to(cx - r, cy - r * 0.3)
        ctx.line_to(cx + r, cy - r * 0.3)
        ctx.line_to(cx, cy + r)
        ctx.close_path()
        ctx.set_source_rgba(*light)
        ctx.fill()
    elif kind == "cross":
        for a in (math.pi / 4, -math.pi / 4):
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(a)
            ctx.rectangle(-r, -r * 0.14, 2 * r, r * 0.28)
            ctx.restore()
        ctx.set_source_rgba(*draw.ui("gold_light"))
        ctx.fill()
    elif kind.startswith("pips"):
        n = int(kind[4:])
        for i in range(n):
            ctx.arc(cx + (i - (n - 1) / 2.0) * r * 0.9, cy, r * 0.3, 0, 2 * math.pi)
            ctx.set_source_rgba(*draw.ui("gold_light"))
            ctx.fill()
    elif kind == "dots":
        for i in range(3):
            ctx.arc(cx + (i - 1) * r * 0.7, cy, r * 0.18, 0, 2 * math.pi)
            ctx.set_source_rgba(*light)
            ctx.fill()
    else:
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*light)
        ctx.set_line_width(r * 0.16)
        ctx.stroke()


def band(w, h, colour_name, kind):
    colour = draw.named(colour_name) if colour_name in draw.PALETTE["colours"] else draw.ui(colour_name)
    s, ctx = draw.surface(w, h)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, *colour[:3], 0)
    g.add_color_stop_rgba(0.2, *draw.darker(colour, 0.2)[:3], 0.92)
    g.add_color_stop_rgba(0.8, *draw.darker(colour, 0.2)[:3], 0.92)
    g.add_color_stop_rgba(1, *colour[:3], 0)
    ctx.set_source(g)
    ctx.rectangle(0, h * 0.1, w, h * 0.8)
    ctx.fill()
    for y in (h * 0.1, h * 0.9):
        g2 = cairo.LinearGradient(0, 0, w, 0)
        g2.add_color_stop_rgba(0, *draw.ui("gold")[:3], 0)
        g2.add_color_stop_rgba(0.5, *draw.ui("gold")[:3], 1)
        g2.add_color_stop_rgba(1, *draw.ui("gold")[:3], 0)
        ctx.set_source(g2)
        ctx.rectangle(0, y - 1.5, w, 3)
        ctx.fill()
    emblem(ctx, kind, w / 2.0, h / 2.0, h * 0.3, colour)
    return s


def curtain(w, h):
    s, ctx = draw.surface(w, h)
    ctx.set_source_rgba(*draw.ui("panel"))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    for i in range(0, w, 24):
        ctx.set_source_rgba(*draw.ui("panel_inner")[:3], 0.35)
        ctx.rectangle(i, 0, 2, h)
        ctx.fill()
    widgets.star(ctx, w / 2.0, h / 2.0, min(w, h) * 0.08, draw.ui("gold"))
    return s


def card_back(w, h, grade):
    colour = widgets.GRADES[min(4, 1 + grade)]
    s, ctx = draw.surface(w, h)
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 4, 10)
    ctx.set_source_rgba(*draw.mix(colour, draw.ui("panel"), 0.4))
    ctx.fill_preserve()
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(4)
    ctx.stroke()
    widgets.star(ctx, w / 2.0, h / 2.0, w * 0.25, draw.lighter(colour, 0.4))
    return s


# The enhancement forge (fx_ui_enhance_direction): per skin a backdrop around the piece (an
# anvil for equipment, a scroll for enchantments, a rune circle for rune research), per
# animation a glow ring on a bone of its own, so the piece in the middle stays visible.
FORGE_SKINS = {"skin01": ("amber", "anvil"), "skin02": ("violet", "scroll"), "skin03": ("teal", "rune")}
# animation: colour, ring strength, rays, and the glow bone's scale keys (time share, scale).
FORGE_GLOWS = {
    "Idle": ("navy", 0.3, 0, [(0, 1.0), (0.5, 1.02), (1, 1.0)]),
    "Idle_weapon_upgrade": ("amber", 0.45, 0, [(0, 1.0), (0.5, 1.06), (1, 1.0)]),
    "Idle_weapon_upgrade_start": ("gold", 0.85, 12, [(0, 0.55), (0.7, 1.08), (1, 1.0)]),
    "Success": ("gold", 1.0, 16, [(0, 0.9), (0.3, 1.1), (1, 1.0)]),
    "Fail": ("steel", 0.7, 0, [(0, 1.0), (0.4, 0.9), (1, 0.8)]),
}


def forge_backdrop(w, h, colour_name, kind):
    colour = draw.named(colour_name)
    s, ctx = draw.surface(w, h)
    cx, cy = w / 2.0, h / 2.0
    r = h * 0.42
    g = cairo.RadialGradient(cx, cy, r * 0.3, cx, cy, r * 1.6)
    g.add_color_stop_rgba(0, *colour[:3], 0.0)
    g.add_color_stop_rgba(0.5, *draw.darker(colour, 0.3)[:3], 0.35)
    g.add_color_stop_rgba(1, *draw.darker(colour, 0.6)[:3], 0.0)
    ctx.set_source(g)
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    if kind == "anvil":
        # The anvil under the piece: a horn, a face and a foot.
        top = cy + r * 0.62
        ctx.move_to(cx - r * 1.25, top)
        ctx.curve_to(cx - r * 1.05, top + r * 0.05, cx - r * 0.9, top + r * 0.16, cx - r * 0.7, top + r * 0.2)
        ctx.line_to(cx + r * 0.9, top + r * 0.2)
        ctx.line_to(cx + r * 0.9, top)
        ctx.close_path()
        widgets._fill(ctx, draw.named("steel"))
        ctx.rectangle(cx - r * 0.35, top + r * 0.2, r * 0.7, r * 0.22)
        widgets._fill(ctx, draw.darker(draw.named("steel"), 0.2))
        ctx.rectangle(cx - r * 0.6, top + r * 0.42, r * 1.2, r * 0.12)
        widgets._fill(ctx, draw.darker(draw.named("steel"), 0.3))
    elif kind == "scroll":
        for side in (-1, 1):
            draw.rounded_rect(ctx, cx + side * r * 1.35 - r * 0.12, cy - r * 0.75, r * 0.24, r * 1.5, r * 0.1)
            widgets._fill(ctx, draw.named("cream"))
            ctx.rectangle(cx + side * r * 1.35 - r * 0.16, cy - r * 0.8, r * 0.32, r * 0.1)
            widgets._fill(ctx, colour)
            ctx.rectangle(cx + side * r * 1.35 - r * 0.16, cy + r * 0.7, r * 0.32, r * 0.1)
            widgets._fill(ctx, colour)
    else:
        ctx.arc(cx, cy, r * 1.05, 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.lighter(colour, 0.3)[:3], 0.8)
        ctx.set_line_width(3)
        ctx.stroke()
        for i in range(8):
            a = i * math.pi / 4
            widgets.gem(ctx, cx + math.cos(a) * r * 1.05, cy + math.sin(a) * r * 1.05, r * 0.08, colour)
    return s


def forge_glow(w, h, colour_name, strength, rays):
    colour = draw.named(colour_name)
    s, ctx = draw.surface(w, h)
    cx, cy = w / 2.0, h / 2.0
    r = h * 0.26
    for i in range(rays):
        a = i * 2 * math.pi / rays
        ctx.move_to(cx + math.cos(a - 0.06) * r * 1.05, cy + math.sin(a - 0.06) * r * 1.05)
        ctx.line_to(cx + math.cos(a) * r * (1.75 if i % 2 else 1.45), cy + math.sin(a) * r * (1.75 if i % 2 else 1.45))
        ctx.line_to(cx + math.cos(a + 0.06) * r * 1.05, cy + math.sin(a + 0.06) * r * 1.05)
        ctx.close_path()
        ctx.set_source_rgba(*draw.lighter(colour, 0.4)[:3], 0.7 * strength)
        ctx.fill()
    g = cairo.RadialGradient(cx, cy, r * 0.75, cx, cy, r * 1.3)
    g.add_color_stop_rgba(0, *colour[:3], 0.0)
    g.add_color_stop_rgba(0.45, *draw.lighter(colour, 0.3)[:3], 0.8 * strength)
    g.add_color_stop_rgba(1, *colour[:3], 0.0)
    ctx.set_source(g)
    ctx.arc(cx, cy, r * 1.3, 0, 2 * math.pi)
    ctx.fill()
    if colour_name == "steel":
        # A failure: the ring breaks, a dark gap across it.
        ctx.set_source_rgba(*draw.ui("panel")[:3], 0.9)
        ctx.set_line_width(r * 0.12)
        ctx.move_to(cx + r * 0.7, cy - r * 1.0)
        ctx.line_to(cx + r * 0.95, cy - r * 0.55)
        ctx.line_to(cx + r * 0.8, cy - r * 0.3)
        ctx.stroke()
    return s


def build_forge(data, out, resources, images, w, h, cx, cy):
    attachments = {}
    for skin, (colour, kind) in sorted(FORGE_SKINS.items()):
        out.png(forge_backdrop(w, h, colour, kind), os.path.join(resources, images, skin + ".png"))
        attachments[skin] = {"image": images + "/" + skin, "x": cx, "y": cy, "width": w, "height": h}
    data["skins"] = [{"name": "default", "attachments": {"main": "skin01"}}] + [
        {"name": skin, "attachments": {"main": skin}} for skin in sorted(FORGE_SKINS)]
    data["bones"] = [{"name": "root"}, {"name": "glow", "parent": "root"}]
    data["slots"] = [{"name": "main", "bone": "root", "attachment": ""}, {"name": "glow", "bone": "glow", "attachment": ""}]
    for anim in data.get("animations", []):
        d = max(anim.get("duration", 0.5), 1.0 / 60.0)
        colour, strength, rays, keys = FORGE_GLOWS.get(anim["name"], FORGE_GLOWS["Idle"])
        picture = "glow_" + anim["name"]
        out.png(forge_glow(w, h, colour, strength, rays), os.path.join(resources, images, picture + ".png"))
        attachments[picture] = {"image": images + "/" + picture, "x": cx, "y": cy, "width": w, "height": h}
        anim["attachments"] = {"glow": [[0, picture]]}
        anim["bones"] = {"glow": {"scale": [[round(t * d, 4), k, k] for t, k in keys]}}
    data["attachments"] = attachments
    out.json(data, os.path.join(resources, "UISkeletons", "fx_ui_enhance_direction_SkeletonData.json"))


# The token grinder (fx_ui_workshop_grinder*): the machine behind the slots, idling and
# grinding; the grinding burst over it; and per slot a glow ring at the slot's place (the
# effect skeleton sits at the machine's centre). The places match the grinder template's.
GRINDER_SLOTS = [(-170, 80), (0, 120), (170, 80), (-170, -60), (0, -100), (170, -60)]


def grinder_machine(w, h, grinding):
    s, ctx = draw.surface(w, h)
    cx, cy = w / 2.0, h / 2.0
    steel = draw.named("steel")
    # The body: a plate under the slots, a hopper funnel in the middle and a gear below it.
    draw.rounded_rect(ctx, cx - w * 0.44, cy - h * 0.42, w * 0.88, h * 0.84, 24)
    widgets._fill(ctx, draw.darker(steel, 0.55))
    draw.rounded_rect(ctx, cx - w * 0.42, cy - h * 0.39, w * 0.84, h * 0.78, 20)
    widgets._fill(ctx, draw.darker(steel, 0.35))
    ctx.move_to(cx - 70, cy - 70)
    ctx.line_to(cx + 70, cy - 70)
    ctx.line_to(cx + 28, cy - 10)
    ctx.line_to(cx - 28, cy - 10)
    ctx.close_path()
    widgets._fill(ctx, draw.darker(steel, 0.1))
    teeth = 12
    r = 44
    for i in range(teeth):
        a = i * 2 * math.pi / teeth
        ctx.save()
        ctx.translate(cx + math.cos(a) * r, cy + 34 + math.sin(a) * r)
        ctx.rotate(a)
        ctx.rectangle(-8, -9, 16, 18)
        ctx.restore()
        widgets._fill(ctx, steel)
    ctx.arc(cx, cy + 34, r, 0, 2 * math.pi)
    widgets._fill(ctx, steel)
    ctx.arc(cx, cy + 34, r * 0.35, 0, 2 * math.pi)
    widgets._fill(ctx, draw.darker(steel, 0.5))
    for x in (cx - w * 0.4, cx + w * 0.4):
        for y in (cy - h * 0.35, cy + h * 0.35):
            ctx.arc(x, y, 5, 0, 2 * math.pi)
            widgets._fill(ctx, draw.lighter(steel, 0.3))
    if grinding:
        g = cairo.RadialGradient(cx, cy + 20, 10, cx, cy + 20, h * 0.45)
        colour = draw.named("amber")
        g.add_color_stop_rgba(0, *draw.lighter(colour, 0.5)[:3], 0.85)
        g.add_color_stop_rgba(1, *colour[:3], 0.0)
        ctx.set_source(g)
        ctx.rectangle(0, 0, w, h)
        ctx.fill()
    return s


def grinder_burst(w, h):
    s, ctx = draw.surface(w, h)
    cx, cy = w / 2.0, h / 2.0
    colour = draw.named("gold")
    for i in range(16):
        a = i * 2 * math.pi / 16
        far = h * (0.48 if i % 2 else 0.36)
        ctx.move_to(cx + math.cos(a - 0.05) * 40, cy + math.sin(a - 0.05) * 40)
        ctx.line_to(cx + math.cos(a) * far, cy + math.sin(a) * far)
        ctx.line_to(cx + math.cos(a + 0.05) * 40, cy + math.sin(a + 0.05) * 40)
        ctx.close_path()
        ctx.set_source_rgba(*draw.lighter(colour, 0.4)[:3], 0.8)
        ctx.fill()
    for i in range(10):
        a = i * 2 * math.pi / 10 + 0.3
        widgets.star(ctx, cx + math.cos(a) * h * 0.3, cy + math.sin(a) * h * 0.3, 9, draw.ui("gold_light"))
    return s


def grinder_ring(size, strength):
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    colour = draw.named("teal")
    g = cairo.RadialGradient(c, c, size * 0.3, c, c, size * 0.5)
    g.add_color_stop_rgba(0, *colour[:3], 0.0)
    g.add_color_stop_rgba(0.5, *draw.lighter(colour, 0.4)[:3], 0.9 * strength)
    g.add_color_stop_rgba(1, *colour[:3], 0.0)
    ctx.set_source(g)
    ctx.arc(c, c, size * 0.5, 0, 2 * math.pi)
    ctx.fill()
    return s


def build_grinder(stem, data, out, resources, images, w, h):
    attachments = {}
    data["slots"] = [{"name": "main", "bone": "root", "attachment": ""}]
    data["skins"] = [{"name": "default", "attachments": {}}]
    if stem == "fx_ui_workshop_grinder_slot":
        data["bones"] = [{"name": "root"}] + [{"name": "slot%d" % (i + 1), "parent": "root", "x": x, "y": y}
                                            for i, (x, y) in enumerate(GRINDER_SLOTS)]
        data["slots"] = [{"name": "slot%d" % (i + 1), "bone": "slot%d" % (i + 1), "attachment": ""} for i in range(len(GRINDER_SLOTS))]
        for strength, picture in ((1.0, "ring_start"), (0.6, "ring_idle")):
            out.png(grinder_ring(124, strength), os.path.join(resources, images, picture + ".png"))
            attachments[picture] = {"image": images + "/" + picture, "x": 0, "y": 0, "width": 124, "height": 124}
        for anim in data.get("animations", []):
            d = max(anim.get("duration", 0.5), 1.0 / 60.0)
            number, kind = anim["name"][4:].split("_", 1)
            bone = "slot" + number
            anim["attachments"] = {bone: [[0, "ring_" + kind]]}
            keys = [[0, 0.5, 0.5], [round(d, 4), 1.0, 1.0]] if kind == "start" else \
                [[0, 1.0, 1.0], [round(d / 2, 4), 1.08, 1.08], [round(d, 4), 1.0, 1.0]]
            anim["bones"] = {bone: {"scale": keys}}
    else:
        for anim in data.get("animations", []):
            d = max(anim.get("duration", 0.5), 1.0 / 60.0)
            name = anim["name"]
            picture = "burst" if name == "start_fx" else "machine_" + name
            image = grinder_burst(w, h) if name == "start_fx" else grinder_machine(w, h, name == "start_bg")
            out.png(image, os.path.join(resources, images, picture + ".png"))
            attachments[picture] = {"image": images + "/" + picture, "x": 0, "y": 0, "width": w, "height": h}
            anim["attachments"] = {"main": [[0, picture]]}
            if name == "start_bg":
                shake = [[round(t * d, 4), dx, 0] for t, dx in ((0, 0), (0.2, -4), (0.35, 4), (0.5, -4), (0.65, 4), (0.8, 0), (1, 0))]
                anim["bones"] = {"root": {"translate": shake}}
            elif name == "start_fx":
                anim["bones"] = {"root": {"scale": [[0, 0.3, 0.3], [round(0.6 * d, 4), 1.1, 1.1], [round(d, 4), 1.0, 1.0]]}}
        if stem == "fx_ui_workshop_grinder":
            data["slots"][0]["attachment"] = "machine_Idle"
            data["skins"][0]["attachments"] = {"main": "machine_Idle"}
    data["attachments"] = attachments
    out.json(data, os.path.join(resources, "UISkeletons", stem + "_SkeletonData.json"))


def build(content, out, resources):
    folder = os.path.join(content, "resources", "UISkeletons")
    for file in sorted(os.listdir(folder)):
        if not file.endswith("_SkeletonData.json"):
            continue
        stem = file[: -len("_SkeletonData.json")]
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            data = json.load(f)
        b = data.get("bounds", {"x": -360, "y": -200, "width": 720, "height": 400})
        w, h = int(b["width"]), int(b["height"])
        cx, cy = b["x"] + w / 2.0, b["y"] + h / 2.0
        images = "Art/Productions/" + stem
        if stem == "fx_ui_enhance_direction":
            build_forge(data, out, resources, images, w, h, cx, cy)
            continue
        if stem.startswith("fx_ui_workshop_grinder"):
            build_grinder(stem, data, out, resources, images, w, h)
            continue
        attachments = {}
        curtains = stem == "fx_ui_change_action"
        if curtains:
            out.png(curtain(w, h), os.path.join(resources, images, "main.png"))
            attachments["main"] = {"image": images + "/main", "x": cx, "y": cy, "width": w, "height": h}
        for skin in data.get("skins", []):
            for slot, name in skin.get("attachments", {}).items():
                if "/" in name and name not in attachments:
                    grade = int(name.rsplit("_", 1)[1]) if name.rsplit("_", 1)[1].isdigit() else 1
                    safe = name.replace("/", "_")
                    out.png(card_back(90, 130, grade), os.path.join(resources, images, safe + ".png"))
                    attachments[name] = {"image": images + "/" + safe, "x": cx, "y": cy, "width": 90, "height": 130}
        data.setdefault("slots", [{"name": "main", "bone": "root", "attachment": "main"}])
        # A main picture the production does not draw shows nothing (rather than a name
        # without a picture).
        for slot in data["slots"]:
            if slot.get("attachment") and slot["attachment"] not in attachments:
                slot["attachment"] = ""
        for skin in data.get("skins", []):
            skin["attachments"] = {k: v for k, v in skin.get("attachments", {}).items() if v in attachments}
        if not curtains:
            data["slots"].append({"name": "banner", "bone": "root", "attachment": ""})
        for anim in data.get("animations", []):
            d = max(anim.get("duration", 0.5), 1.0 / 60.0)
            name = anim["name"]
            if curtains:
                shift = w if name == "out" else -w
                keys = [[0, shift, 0], [round(d, 4), 0, 0]] if name == "in" else [[0, 0, 0], [round(d, 4), shift, 0]]
                anim["bones"] = {"root": {"translate": keys}}
                continue
            colour, kind = banner_of(name)
            picture = "banner_" + name
            out.png(band(w, int(h * 0.45), colour, kind), os.path.join(resources, images, picture + ".png"))
            attachments[picture] = {"image": images + "/" + picture, "x": cx, "y": cy, "width": w, "height": int(h * 0.45)}
            anim["attachments"] = {"banner": [[0, picture]]}
            if anim.get("loop"):
                anim["bones"] = {"root": {"scale": [[0, 1, 1], [round(d / 2, 4), 1.03, 1.03], [round(d, 4), 1, 1]]}}
            else:
                anim["bones"] = {"root": {"scale": [[0, 1.0, 0.0], [round(0.15 * d, 4), 1.0, 1.0], [round(0.8 * d, 4), 1.0, 1.0],
                                                    [round(d, 4), 1.0, 0.0]]}}
        data["attachments"] = attachments
        out.json(data, os.path.join(resources, "UISkeletons", file))
