"""Pictures made from the figures and the palette: illustrations, portraits, cards, icons.

Bundle sprites are drawn by name (the names come from the bundles' own name rules, listed by
content-bundles --list), each by the rule of its prefix below; a name no rule knows is left
to the bundle step's placeholder and reported here, one line per name.
"""

import math
import os
import re

import draw
import figures as figs
import scenes
import widgets
import search_pictures
import world_pictures

# Sizes on the reference screen (ART.md): portraits 128, icons 64 drawn at 128, cards
# 120 x 160 drawn at twice that.
PORTRAIT = 128
ICON = 128
CARD = (240, 320)
ILLUSTRATION = (500, 900)


def _background(ctx, w, h, colour, radius=0.0):
    top, bottom = draw.lighter(colour, 0.15), draw.darker(colour, 0.45)
    import cairo

    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *top)
    g.add_color_stop_rgba(1, *bottom)
    ctx.set_source(g)
    if radius > 0:
        draw.rounded_rect(ctx, 0, 0, w, h, radius)
    else:
        ctx.rectangle(0, 0, w, h)
    ctx.fill()


def figure_picture(entry, w, h, focus, span, skin=None, face=None, background=None, hide_face=False):
    """The figure in its setup pose; `focus` is the figure point (x, y) at the picture's
    centre and `span` the figure units across its height."""
    fig, data = entry
    s, ctx = draw.surface(w, h)
    if background is not None:
        _background(ctx, w, h, background)
    scale = h / span
    base = draw.y_up(scale, w / 2.0 - focus[0] * scale, h / 2.0 + focus[1] * scale)
    if hide_face:
        data = dict(data)
        data["slots"] = [sl for sl in data["slots"] if sl["name"] != fig.plan["face_slot"] or fig.plan["face_slot"] == "head"]
    figs.compose(ctx, fig, data, base, None, 0.0, skin, face, outline_px=max(1.5, scale / 110.0))
    return s


def head_focus(entry):
    fig, data = entry
    world, _ = figs.pose(data)
    b = data.get("bounds", {"height": 1.3})
    if "head" in world:
        return (world["head"][4] + 0.03 * b["height"], world["head"][5] + 0.12 * b["height"]), 0.5 * b["height"]
    return (b["x"] + b["width"] / 2, b["y"] + b["height"] / 2), b["height"] * 1.1


def full_focus(entry):
    fig, data = entry
    b = data.get("bounds", {"x": -0.5, "y": 0, "width": 1, "height": 1.3})
    return (b["x"] + b["width"] / 2, b["y"] + b["height"] * 0.5), b["height"] * 1.12


def signature(entry, skin=None):
    fig = entry[0]
    tones = fig.tones.get(skin or "", next(iter(fig.tones.values())))
    return tones.get("base", draw.ui("slate")), tones.get("trim", draw.ui("gold"))


def frame(ctx, w, h, colour, width=6.0, radius=12.0):
    ctx.set_line_width(width)
    ctx.set_source_rgba(*colour)
    draw.rounded_rect(ctx, width / 2, width / 2, w - width, h - width, radius)
    ctx.stroke()


def portrait(entry, skin=None):
    focus, span = head_focus(entry)
    base, trim = signature(entry, skin)
    return figure_picture(entry, PORTRAIT, PORTRAIT, focus, span, skin, "normal", background=draw.mix(base, draw.ui("panel"), 0.55))


def type_tile(w, h, kind, radius):
    """A tile on the skill type's colour, clipped to its rounded shape (restore the context
    to draw outside it); returns the surface, the context and the colour."""
    type_colour = draw.rgba(draw.PALETTE["types"][kind])
    s, ctx = draw.surface(w, h)
    _background(ctx, w, h, type_colour, radius)
    ctx.save()
    draw.rounded_rect(ctx, 0, 0, w, h, radius)
    ctx.clip()
    return s, ctx, type_colour


def _pose_time(data, animation):
    """A moment well into an animation, where its action pose is held."""
    anim = next((a for a in data["animations"] if a["name"] == animation), None)
    if anim is None:
        return None, 0.0
    times = [k[0] for tl in anim.get("bones", {}).values() for keys in tl.values() for k in keys]
    return animation, (max(times) if times else 0.0) * 0.45


def card(entry, index, attribution, skin=None, kind=None):
    """A skill card face: the heroine in the pose of her skill (`index` picks the skill's
    animation) over the attribution's colour, the attribution's glyph large behind her and in
    the corner gem; the rank's frame and the skill's name are the card widget's own."""
    w, h = CARD
    fig, data = entry
    s, ctx, type_colour = type_tile(w, h, kind or widgets.ATTRIBUTION_TYPES[attribution], 16)
    # Streaks in the colour behind her, their slant by skill, and the large glyph.
    slant = (40, -60, 120)[(index - 1) % 3]
    for i in range(4):
        ctx.set_source_rgba(*draw.lighter(type_colour, 0.3)[:3], 0.18)
        ctx.move_to(-40 + i * 90, h)
        ctx.line_to(40 + i * 90, h)
        ctx.line_to(40 + slant + i * 90, 0)
        ctx.line_to(slant + i * 90, 0)
        ctx.close_path()
        ctx.fill()
    ctx.push_group()
    widgets.glyph(ctx, attribution, w * 0.5, h * 0.42, w * 0.4, draw.lighter(type_colour, 0.45))
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(0.35)
    animation, time = _pose_time(data, "Skill_%d" % min(3, max(1, index)))
    b = data.get("bounds", {"x": -0.5, "y": 0, "width": 1, "height": 1.3})
    focus = (b["x"] + b["width"] / 2, b["y"] + b["height"] * 0.55)
    span = b["height"] * 1.05
    figure = draw.surface(w, h)
    scale = h / span
    base = draw.y_up(scale, w / 2.0 - focus[0] * scale, h / 2.0 + focus[1] * scale)
    figs.compose(figure[1], fig, data, base, animation, time, skin, "angry" if attribution == "attack" else "normal",
                 outline_px=max(1.5, scale / 110.0))
    ctx.set_source_surface(figure[0], 0, h * 0.04)
    ctx.paint()
    ctx.restore()
    # The corner gem with the glyph.
    widgets.gem(ctx, w - 34, 34, 20, type_colour)
    widgets.glyph(ctx, attribution, w - 34, 36, 10, draw.ui("white"))
    return s


def skill_icon(entry, kind, skin=None):
    focus, span = head_focus(entry)
    s, ctx, type_colour = type_tile(ICON, ICON, kind, 18)
    bust = figure_picture(entry, ICON, ICON, focus, span * 1.05, skin, "normal")
    ctx.set_source_surface(bust, 0, 0)
    ctx.paint()
    ctx.restore()
    frame(ctx, ICON, ICON, draw.lighter(type_colour, 0.4), 5, 18)
    return s


def piece(entry, token):
    focus, span = head_focus(entry)
    base, trim = signature(entry)
    s, ctx = draw.surface(ICON, ICON)
    if token:
        widgets.coin(ctx, ICON / 2, ICON / 2, ICON * 0.46, draw.ui("gold"))
    else:
        widgets.shard(ctx, ICON / 2, ICON / 2, ICON * 0.48, draw.mix(base, draw.ui("panel"), 0.3))
    bust = figure_picture(entry, ICON, ICON, focus, span * 1.3, None, "normal")
    ctx.save()
    ctx.arc(ICON / 2, ICON / 2, ICON * 0.36, 0, 2 * math.pi)
    ctx.clip()
    ctx.set_source_surface(bust, 0, 0)
    ctx.paint()
    ctx.restore()
    return s


SKIN_RE = re.compile(r"^(?P<key>[a-z]+?)(?:_(?P<skin>skin\d+))?(?:_(?P<num>\d+))?(?:_(?P<rest>[a-z_]+))?$")


def split_name(rest):
    m = SKIN_RE.match(rest)
    if not m:
        return rest, None, None, None
    return m.group("key"), m.group("skin"), m.group("num"), m.group("rest")


# Trophy cups by step: named by metal, or numbered 1 to 4.
TROPHY_METALS = {"bronze": "#b07a48", "silver": "#b8c0cc", "gold": "#d6a84a", "diamond": "#8ad0e8",
                 "1": "#b07a48", "2": "#b8c0cc", "3": "#d6a84a", "4": "#8ad0e8"}

# The type colour of each card kind's icon.
CARD_ICON_TYPES = {"attack": "attack", "buff": "defence", "debuff": "enemy", "recovery": "support", "awaken": "special"}


# The skill table's attribution numbers (rank 1's) as the card marks name them.
ATTRIBUTION_NAMES = {1: "attack", 2: "buffs", 3: "debuffs", 4: "recovery", 5: "awaken", 6: "awaken", 7: "awaken"}


def card_attributions(content):
    """{card picture name: attribution name} of the skill table's active skills."""
    found = {}
    with open(os.path.join(content, "tables", "Skill_info.csv"), encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split(",")
            if len(cells) > 12 and cells[11].startswith("card_"):
                first = cells[1].split("#")[0]
                if first.isdigit() and int(first) in ATTRIBUTION_NAMES:
                    found.setdefault(cells[11], ATTRIBUTION_NAMES[int(first)])
    return found


def skill_kind(index, enemy):
    if enemy:
        return "enemy"
    return ["attack", "attack", "defence", "support", "special"][(index - 1) % 5]


def build(content, out, bundle_art, resources, names, figures_by_key, npcs):
    people = dict(figures_by_key)
    people.update(npcs)
    unknown = []
    sprite_dir = os.path.join(bundle_art, "Sprites")
    attributions = card_attributions(content)

    def put(surface, name):
        out.png(surface, os.path.join(sprite_dir, name + ".png"))

    for name in names:
        parts = name.split("_")
        try:
            if name.startswith("potrait_ally_") or name.startswith("potrait_enemy_"):
                key, skin, _, _ = split_name(name.split("_", 2)[2])
                put(portrait(people[key], skin), name)
            elif name.startswith("potrait_npc_"):
                put(portrait(people[name[len("potrait_npc_"):]]), name)
            elif name.startswith("illustration_full_") or name.startswith("illustration_half_"):
                kind = parts[1]
                who = name.split("_", 3)[3]
                key, skin, _, rest = split_name(who)
                entry = people[key]
                w, h = ILLUSTRATION if kind == "full" else (400, 400)
                focus, span = full_focus(entry) if kind == "full" else head_focus(entry)
                if kind == "half":
                    span *= 2.0
                    focus = (focus[0], focus[1] - span * 0.2)
                face = {"smile": "smile", "angry": "hurt", "sad": "closed"}.get(rest, "normal")
                put(figure_picture(entry, w, h, focus, span, skin, face, hide_face=rest == "body"), name)
            elif name.startswith("illustration_ally_") or name.startswith("illustration_enemy_"):
                key, skin, _, _ = split_name(name.split("_", 2)[2])
                entry = people[key]
                focus, span = full_focus(entry)
                base, trim = signature(entry, skin)
                put(figure_picture(entry, 360, 640, focus, span, skin, "normal", background=draw.mix(base, draw.ui("panel"), 0.6)), name)
            elif name.startswith("piece_ally_") or name.startswith("token_ally_"):
                key, _, _, _ = split_name(name.split("_", 2)[2])
                put(piece(people[key], name.startswith("token_")), name)
            elif name.startswith("ui_card_type_"):
                put(widgets.attribution_mark(ICON, name[len("ui_card_type_"):]), name)
            elif name.startswith("icon_skill_ui_"):
                # A card's kind and rank, as monsters' bars preview their chosen cards.
                kind, _, rank = name[len("icon_skill_ui_"):].partition("_")
                put(widgets.sigil_icon(ICON, CARD_ICON_TYPES[kind], int(rank) if rank.isdigit() else 4), name)
            elif name.startswith("card_") or name.startswith("icon_skill_"):
                rest = name[len("card_"):] if name.startswith("card_") else name[len("icon_skill_"):]
                enemy = rest.startswith("enemy_")
                if enemy:
                    rest = rest[len("enemy_"):]
                index = int(rest.rsplit("_", 1)[1]) if rest.rsplit("_", 1)[-1].isdigit() else 1
                who = rest.rsplit("_", 1)[0] if rest.rsplit("_", 1)[-1].isdigit() else rest
                who = who.replace("shadow_", "")
                kind = skill_kind(index, enemy)
                if who in people and name.startswith("card_") and not enemy:
                    put(card(people[who], index, attributions.get(name, "attack")), name)
                elif who in people:
                    entry = people[who]
                    put(card(entry, index, "attack", kind=kind) if name.startswith("card_") else skill_icon(entry, kind), name)
                else:
                    # Skills of no one figure (story and boss passives): a sigil card.
                    put(widgets.sigil_card(CARD, kind, index) if name.startswith("card_") else widgets.sigil_icon(ICON, kind, index), name)
            elif name.startswith("icon_equip_"):
                key = name.split("_")[2]
                index = int(name.rsplit("_", 1)[1])
                entry = people[key]
                weapon = entry[0].weapon if index == 1 else "armour"
                put(widgets.equipment_icon(ICON, weapon, signature(entry)), name)
            elif name.startswith("icon_rotation_point_") or name.startswith("icon_trophy_"):
                # The mission trophies: cups in the metal of their step.
                metal = name.rsplit("_", 1)[1]
                put(scenes.trophy(ICON, draw.rgba(TROPHY_METALS.get(metal, TROPHY_METALS["gold"]))), name)
            elif name == "Ui_icon_achieve_battle":
                put(widgets.sigil_icon(ICON, "attack", 0), name)
            elif name.startswith("icon_item_equipment_upgrade_"):
                # The enhancement stones 100 to 102, graded by their number.
                put(widgets.upgrade_stone(ICON, min(4, int(name.rsplit("_", 1)[1]) + 1)), name)
            elif name.startswith("box_reward_") and name[len("box_reward_"):].isdigit():
                # The stages' reward boxes, by grade.
                put(search_pictures.box_icon(ICON, int(name[len("box_reward_"):])), name)
            elif name.startswith("icon_search_box_") and name[len("icon_search_box_"):].isdigit():
                put(search_pictures.box_icon(ICON, int(name[len("icon_search_box_"):])), name)
            elif name == "icon_search_locked":
                put(search_pictures.lock_icon(ICON), name)
            elif name.startswith("icon_building_"):
                put(search_pictures.building_icon(ICON, name[len("icon_building_"):]), name)
            elif name.startswith("icon_event_"):
                put(widgets.event_icon(ICON, name[len("icon_event_"):]), name)
            elif name.startswith("icon_"):
                put(widgets.item_icon(ICON, name), name)
            # The shop's common icons (the vault's gift box).
            elif name.startswith("Shop_Icn_"):
                put(widgets.item_icon(ICON, name), name)
            # The event window's tab icons (fixed tabs and the event table's banners).
            elif name.startswith("btn_event_") or name.startswith("banner_event_"):
                put(widgets.item_icon(ICON, name), name)
            # The world map's site pictures, by world number.
            elif name.startswith("img_world_") and name[len("img_world_"):].isdigit():
                put(world_pictures.world_picture(ICON, int(name[len("img_world_"):])), name)
            else:
                unknown.append(name)
        except KeyError as missing:
            unknown.append("%s (no look for %s)" % (name, missing))
    for name in unknown:
        print("art: no drawing rule for the sprite %s; the bundle keeps its placeholder" % name)
    widgets.build_builtin(content, out, resources)
    build_illustrations(content, out, bundle_art, resources, people)


def build_illustrations(content, out, bundle_art, resources, people):
    """The animated illustrations: one picture on the root, breathing, per skin; the anchor
    bones and animations of the source data stay as they are."""
    characters = os.path.join(content, "resources", "Characters")
    import json

    for key in sorted(os.listdir(characters)):
        for file in sorted(os.listdir(os.path.join(characters, key))):
            if not file.startswith("illustration_move_") or not file.endswith("_SkeletonData.json"):
                continue
            stem = file[: -len("_SkeletonData.json")]
            m = re.match(r"illustration_move_(?:ally|npc)_([a-z]+)(?:_(skin\d+))?_normal$", stem)
            if not m or m.group(1) not in people:
                print("art: no drawing rule for the illustration %s" % stem)
                continue
            with open(os.path.join(characters, key, file), encoding="utf-8") as f:
                data = json.load(f)
            entry = people[m.group(1)]
            b = data.get("bounds", {"x": -250, "y": 0, "width": 500, "height": 900})
            w, h = int(b["width"]), int(b["height"])
            focus, span = full_focus(entry)
            image = "Art/Illustrations/" + stem
            out.png(figure_picture(entry, w, h, focus, span, m.group(2), "normal"), os.path.join(resources, image + ".png"))
            out.png(figure_picture(entry, w, h, focus, span, m.group(2), "smile"), os.path.join(resources, image + "_smile.png"))
            data["slots"] = [{"name": "illustration", "bone": "root", "attachment": "illustration"}]
            data["attachments"] = {
                "illustration": {"image": image, "x": b["x"] + w / 2, "y": b["y"] + h / 2, "width": w, "height": h},
                "illustration_smile": {"image": image + "_smile", "x": b["x"] + w / 2, "y": b["y"] + h / 2, "width": w, "height": h}}
            data.setdefault("skins", [])
            if not any(s["name"] == "default" for s in data["skins"]):
                data["skins"].insert(0, {"name": "default", "attachments": {"illustration": "illustration"}})
            for anim in data.get("animations", []):
                d = max(anim.get("duration", 1.0), 1.0 / 60.0)
                anim["bones"] = {"root": {"translate": [[0, 0, 0], [round(d / 2, 4), 0, 6], [round(d, 4), 0, 0]],
                                          "scale": [[0, 1, 1], [round(d / 2, 4), 1.0, 1.008], [round(d, 4), 1, 1]]}}
                if anim["name"] != "Idle":
                    anim["attachments"] = {"illustration": [[0, "illustration_smile"]]}
            out.json(data, os.path.join(bundle_art, "Characters", key, file))
