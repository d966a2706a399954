"""Figures: rigs of parts on bones, their pictures and their animations.

A figure's source data (content/resources/Characters/<key>/*_SkeletonData.json) names its
anchor bones, skins and animations with their events, which the battle and the graphs rely
on. The generator keeps all of that and adds the rig: part bones under the root, one slot
per part in drawing order, an attachment per part and skin (a picture in the built-in folder
"Art/Figures/<key>/"), and for each animation the bone and face timelines of its kind.
"""

import copy
import math

import draw

FIGURES = draw.load_input("figures.json")

# Pixels per figure unit of the part pictures: a 1.3-unit heroine is about 260 px tall,
# drawn at about 180 px in battle.
PART_PX = 200.0
MARGIN_PX = 4.0


# --- body plans ----------------------------------------------------------------------------
# A plan lists bones (name, parent, x, y, rotation) and parts (slot, bone, shape role, centre
# x, y in the bone's space, width, height, rotation), in base units for a figure of the
# plan's base height; the figure's bounds scale it.

def heroine_plan(look):
    hair = look["hair"]
    long_back = hair == "long"
    parts = [
        ("hair_back", "head", "hair_back_" + hair, 0.0, 0.06 if long_back else 0.26, 0.72, 0.96 if long_back else 0.68, 0),
        ("arm_b", "arm_b", "arm", 0.0, -0.14, 0.11, 0.3, 0),
        ("leg_b", "leg_b", "leg", 0.0, -0.18, 0.14, 0.37, 0),
        ("leg_f", "leg_f", "leg", 0.0, -0.18, 0.14, 0.37, 0),
        ("torso", "torso", "torso", 0.0, 0.15, 0.4, 0.33, 0),
        ("head", "head", "head", 0.0, 0.27, 0.58, 0.55, 0),
        ("face", "head", "face", 0.05, 0.22, 0.4, 0.26, 0),
        ("hair_front", "head", "hair_front_" + hair, 0.0, 0.42, 0.64, 0.4, 0),
    ]
    if look.get("accessory"):
        goggles = look["accessory"] == "goggles"
        parts.append(("accessory", "head", "acc_" + look["accessory"], 0.04 if goggles else 0.14,
                      0.4 if goggles else 0.58, 0.4 if goggles else 0.28, 0.18, 0))
    weapon = look.get("weapon", "none")
    if weapon != "none":
        w = {"sword": (0.1, 0.26, 0.2, 0.72, -35), "dagger": (0.06, 0.1, 0.14, 0.36, -45), "staff": (0.0, 0.2, 0.2, 1.0, -10),
             "spear": (0.0, 0.2, 0.18, 1.1, -20), "hammer": (0.08, 0.24, 0.36, 0.7, -25), "bow": (0.05, 0.0, 0.34, 0.8, 0),
             "gun": (0.06, 0.04, 0.16, 0.34, -80), "book": (0.08, 0.02, 0.3, 0.24, 0), "shield": (0.08, 0.02, 0.36, 0.4, 0)}[weapon]
        parts.append(("weapon", "weapon", "weapon_" + weapon, w[0], w[1], w[2], w[3], w[4]))
    parts.append(("arm_f", "arm_f", "arm", 0.0, -0.15, 0.1, 0.32, 0))
    bones = [("hip", "root", 0.0, 0.36, 0), ("leg_b", "hip", -0.07, 0.0, 0), ("leg_f", "hip", 0.07, 0.0, 0),
             ("torso", "hip", 0.0, 0.0, 0), ("head", "torso", 0.0, 0.29, 0), ("arm_b", "torso", -0.15, 0.27, 0),
             ("arm_f", "torso", 0.15, 0.27, 0), ("weapon", "arm_f", 0.0, -0.27, 0)]
    return {"height": 1.3, "bones": bones, "parts": parts, "face_slot": "face",
            "faces": {"normal": "face", "hurt": "face_hurt", "closed": "face_closed", "smile": "face_smile"}}


def monster_plan(kind, look):
    crown = bool(look.get("trim"))
    if kind == "slime":
        parts = [("torso", "torso", "slime_body", 0.0, 0.27, 0.8, 0.56, 0), ("face", "head", "slime_face", 0.0, 0.0, 0.4, 0.24, 0)]
        if crown:
            parts.append(("crown", "head", "slime_crown", 0.0, 0.32, 0.3, 0.16, 0))
        return {"height": 0.6, "bones": [("hip", "root", 0.0, 0.0, 0), ("torso", "hip", 0.0, 0.0, 0), ("head", "torso", 0.08, 0.26, 0)],
                "parts": parts, "face_slot": "face", "faces": {"normal": "slime_face", "hurt": "slime_face_hurt", "closed": "slime_face_hurt", "smile": "slime_face"}}
    if kind == "wolf":
        parts = [("tail", "tail", "beast_tail", -0.14, 0.04, 0.32, 0.2, 0), ("leg_b2", "leg_b2", "beast_leg", 0.0, -0.15, 0.1, 0.34, 0),
                 ("leg_f2", "leg_f2", "beast_leg", 0.0, -0.15, 0.1, 0.34, 0), ("torso", "torso", "beast_body", 0.0, 0.05, 0.8, 0.42, 0),
                 ("leg_b", "leg_b", "beast_leg", 0.0, -0.15, 0.1, 0.34, 0), ("leg_f", "leg_f", "beast_leg", 0.0, -0.15, 0.1, 0.34, 0)]
        if crown:
            parts.append(("mane", "head", "beast_mane", -0.08, 0.02, 0.34, 0.4, 0))
        parts.append(("head", "head", "beast_head", 0.1, 0.1, 0.42, 0.38, 0))
        bones = [("hip", "root", 0.0, 0.42, 0), ("torso", "hip", 0.0, 0.0, 0), ("head", "torso", 0.36, 0.14, 0),
                 ("tail", "torso", -0.38, 0.1, 0), ("leg_f", "torso", 0.24, -0.1, 0), ("leg_f2", "torso", 0.14, -0.1, 0),
                 ("leg_b", "torso", -0.22, -0.1, 0), ("leg_b2", "torso", -0.3, -0.1, 0)]
        return {"height": 0.9, "bones": bones, "parts": parts, "face_slot": "head",
                "faces": {"normal": "beast_head", "hurt": "beast_head_hurt", "closed": "beast_head_hurt", "smile": "beast_head"}}
    if kind == "golem":
        parts = [("arm_b", "arm_b", "golem_arm", 0.0, -0.3, 0.34, 0.72, 0), ("leg_b", "leg_b", "golem_leg", 0.0, -0.27, 0.3, 0.56, 0),
                 ("leg_f", "leg_f", "golem_leg", 0.0, -0.27, 0.3, 0.56, 0), ("torso", "torso", "golem_body", 0.0, 0.42, 1.0, 0.86, 0),
                 ("head", "head", "golem_head", 0.0, 0.14, 0.42, 0.34, 0)]
        if crown:
            parts.append(("crown", "head", "golem_crown", 0.0, 0.36, 0.36, 0.2, 0))
        parts.append(("arm_f", "arm_f", "golem_arm", 0.0, -0.3, 0.34, 0.72, 0))
        bones = [("hip", "root", 0.0, 0.55, 0), ("leg_b", "hip", -0.2, 0.0, 0), ("leg_f", "hip", 0.2, 0.0, 0),
                 ("torso", "hip", 0.0, 0.0, 0), ("head", "torso", 0.0, 0.84, 0), ("arm_b", "torso", -0.48, 0.7, 0),
                 ("arm_f", "torso", 0.48, 0.7, 0)]
        return {"height": 1.8, "bones": bones, "parts": parts, "face_slot": "head",
                "faces": {"normal": "golem_head", "hurt": "golem_head_hurt", "closed": "golem_head_hurt", "smile": "golem_head"}}
    if kind == "wraith":
        parts = [("arm_b", "arm_b", "wraith_arm", 0.0, -0.22, 0.16, 0.46, 0), ("torso", "torso", "wraith_body", 0.0, 0.3, 0.8, 0.9, 0),
                 ("head", "head", "wraith_head", 0.0, 0.15, 0.46, 0.46, 0)]
        if crown:
            parts.append(("crown", "head", "wraith_crown", 0.0, 0.42, 0.3, 0.16, 0))
        parts.append(("arm_f", "arm_f", "wraith_arm", 0.0, -0.22, 0.16, 0.46, 0))
        bones = [("hip", "root", 0.0, 0.35, 0), ("torso", "hip", 0.0, 0.0, 0), ("head", "torso", 0.0, 0.74, 0),
                 ("arm_b", "torso", -0.28, 0.6, 0), ("arm_f", "torso", 0.28, 0.6, 0)]
        return {"height": 1.5, "bones": bones, "parts": parts, "face_slot": "head", "float": True,
                "faces": {"normal": "wraith_head", "hurt": "wraith_head_hurt", "closed": "wraith_head_hurt", "smile": "wraith_head"}}
    # drake
    parts = [("wing_b", "wing_b", "drake_wing", -0.2, 0.35, 0.8, 0.72, 0), ("tail", "tail", "drake_tail", -0.3, 0.0, 0.6, 0.3, 0),
             ("leg_b", "leg_b", "drake_leg", 0.0, -0.28, 0.2, 0.56, 0), ("torso", "torso", "drake_body", 0.0, 0.1, 1.2, 0.7, 0),
             ("leg_f", "leg_f", "drake_leg", 0.0, -0.28, 0.2, 0.56, 0), ("head", "head", "drake_head", 0.2, 0.15, 0.55, 0.42, 0),
             ("wing_f", "wing_f", "drake_wing", -0.2, 0.35, 0.9, 0.8, 0)]
    bones = [("hip", "root", 0.0, 0.6, 0), ("torso", "hip", 0.0, 0.0, 0), ("leg_b", "hip", -0.3, -0.05, 0),
             ("leg_f", "hip", 0.3, -0.05, 0), ("head", "torso", 0.55, 0.35, 0), ("tail", "torso", -0.6, 0.0, 0),
             ("wing_b", "torso", -0.05, 0.3, 0), ("wing_f", "torso", 0.05, 0.28, 0)]
    return {"height": 1.6, "bones": bones, "parts": parts, "face_slot": "head",
            "faces": {"normal": "drake_head", "hurt": "drake_head_hurt", "closed": "drake_head_hurt", "smile": "drake_head"}}


def extra_plan(kind, bounds):
    """Sub-figures (a heroine's wing, a boss's separate arm): one part over their bounds,
    on a bone at its top centre."""
    bx, by, bw, bh = bounds["x"], bounds["y"], bounds["width"], bounds["height"]
    shape = {"wing": "drake_wing", "arm": "golem_arm"}[kind]
    return {"height": None, "bones": [("part", "root", bx + bw / 2, by + bh, 0)],
            "parts": [("part", "part", shape, 0.0, -bh / 2, bw, bh, 0)], "face_slot": None, "faces": {}}


# --- colours ---------------------------------------------------------------------------------

def heroine_tones(look):
    skin = draw.rgba(draw.PALETTE["skin"][look.get("skin", "light")])
    hair = draw.named(look["hair_colour"])
    outfit = draw.named(look["outfit"])
    trim = draw.named(look["trim"])
    legs = draw.named(look["legs"])
    return {
        "skin": skin, "blush": (0.95, 0.55, 0.55, 0.35), "hair": hair, "hair_shade": draw.darker(hair, 0.25),
        "hair_light": draw.lighter(hair, 0.4), "base": outfit, "shade": draw.darker(outfit, 0.22),
        "light": draw.lighter(outfit, 0.45), "trim": trim, "legs": legs, "boots": draw.darker(trim, 0.35),
        "eye": draw.named(look["eyes"]), "white": (1, 1, 1, 1), "ink": draw.ui("ink"), "mouth": (0.55, 0.2, 0.22, 1),
        "metal": draw.named("silver"), "metal_light": draw.named("snow"), "wood": draw.named("wood"),
        "glow": draw.lighter(trim, 0.3), "cream_page": draw.named("cream"), "gold_metal": draw.named("gold"),
        "glass": draw.named("sky"),
    }


def monster_tones(look):
    body = draw.named(look["body"])
    belly = draw.named(look.get("belly", look["body"]))
    tones = {"base": body, "shade": draw.darker(body, 0.25), "light": draw.lighter(body, 0.5), "belly": belly,
             "eye": draw.named(look.get("eyes", "black")) if look.get("eyes") in draw.PALETTE["colours"] else draw.ui("ink"),
             "eye_glow": draw.named(look.get("eyes")) if look.get("eyes") in draw.PALETTE["colours"] else draw.named("eye_glow"),
             "white": (1, 1, 1, 1), "ink": draw.ui("ink")}
    if look.get("trim"):
        tones["trim"] = draw.named(look["trim"])
    return tones


# --- motions -----------------------------------------------------------------------------------

def _keys(*pairs):
    return [[round(p[0], 4)] + [round(v, 4) for v in p[1:]] for p in pairs]


def motion(name, duration, hits, plan, weapon, scale):
    """The timelines of one animation: bone keys by bone name and the face slot's keys."""
    d = max(duration, 1.0 / 60.0)
    bones = {}
    face = None
    names = {b[0] for b in plan["bones"]}
    faces = plan["faces"]
    s = scale

    def rot(bone, *keys):
        if bone in names:
            bones.setdefault(bone, {})["rotate"] = _keys(*keys)

    def move(bone, *keys):
        if bone in names:
            bones.setdefault(bone, {})["translate"] = _keys(*[(k[0], k[1] * s, k[2] * s) for k in keys])

    def size(bone, *keys):
        if bone in names:
            bones.setdefault(bone, {})["scale"] = _keys(*keys)

    def faces_at(*keys):
        nonlocal face
        if plan["face_slot"]:
            face = [[round(t, 4), faces[k]] for t, k in keys]

    float_bob = plan.get("float", False)
    if name in ("Stand", "Idle"):
        size("torso", (0, 1, 1), (d / 2, 1.0, 1.03), (d, 1, 1))
        rot("head", (0, 0), (d / 2, -2.5), (d, 0))
        rot("arm_f", (0, 0), (d / 2, 4), (d, 0))
        rot("arm_b", (0, 0), (d / 2, -4), (d, 0))
        rot("tail", (0, 0), (d / 2, 12), (d, 0))
        rot("wing_f", (0, 0), (d / 2, 8), (d, 0))
        rot("wing_b", (0, 0), (d / 2, 5), (d, 0))
        if float_bob:
            move("hip", (0, 0, 0), (d / 2, 0, 0.05), (d, 0, 0))
        if faces.get("closed") and plan["face_slot"] == "face":
            faces_at((0, "normal"), (d * 0.82, "closed"), (d * 0.88, "normal"))
    elif name in ("Run", "Dashrun", "Dashrun_Back"):
        lean = 7 if name == "Dashrun_Back" else -9
        rot("torso", (0, lean))
        for leg, sign in (("leg_f", 1), ("leg_b", -1), ("leg_f2", -1), ("leg_b2", 1)):
            rot(leg, (0, 32 * sign), (d / 2, -32 * sign), (d, 32 * sign))
        rot("arm_f", (0, -35), (d / 2, 35), (d, -35))
        rot("arm_b", (0, 35), (d / 2, -35), (d, 35))
        rot("wing_f", (0, -20), (d / 2, 25), (d, -20))
        move("hip", (0, 0, 0), (d / 4, 0, 0.035), (d / 2, 0, 0), (3 * d / 4, 0, 0.035), (d, 0, 0))
        size("torso", (0, 1, 1), (d / 4, 1.05, 0.95), (d / 2, 1, 1), (3 * d / 4, 1.05, 0.95), (d, 1, 1))
    elif name == "Condition":
        rot("head", (0, 0), (d / 4, 9), (3 * d / 4, -9), (d, 0))
        rot("torso", (0, 0), (d / 4, 4), (3 * d / 4, -4), (d, 0))
        rot("arm_f", (0, 8))
        rot("arm_b", (0, -8))
        faces_at((0, "hurt"))
    elif name in ("Dash_1", "Dash_Back_1"):
        back = name == "Dash_Back_1"
        rot("torso", (0, 0), (d, 10 if back else -16))
        move("hip", (0, 0, 0), (d, 0, 0.06 if back else -0.05))
        rot("leg_f", (0, 0), (d, -20 if back else 25))
        rot("leg_b", (0, 0), (d, 20 if back else -25))
        rot("arm_f", (0, 0), (d, -30))
        rot("arm_b", (0, 0), (d, 30))
    elif name in ("Dash_2", "Dash_Back_2"):
        back = name == "Dash_Back_2"
        rot("torso", (0, 10 if back else -20), (d, 0))
        move("hip", (0, 0, 0.06 if back else -0.03), (d * 0.6, 0, 0.02), (d, 0, 0))
        rot("leg_f", (0, 30 if not back else -25), (d, 0))
        rot("leg_b", (0, -30 if not back else 25), (d, 0))
        rot("arm_f", (0, 60 if not back else -25), (d, 0))
        rot("arm_b", (0, -40), (d, 0))
    elif name == "Damage":
        t = min(0.08, d / 3)
        move("hip", (0, 0, 0), (t, -0.07, 0), (d, 0, 0))
        rot("torso", (0, 0), (t, 14), (d, 0))
        rot("head", (0, 0), (t, 12), (d, 0))
        rot("arm_f", (0, 0), (t, -25), (d, 0))
        rot("arm_b", (0, 0), (t, 25), (d, 0))
        size("torso", (0, 1, 1), (t, 0.94, 1.04), (d, 1, 1))
        faces_at((0, "hurt"), (d * 0.92, "normal"))
    elif name == "Dead":
        fall = 0.55 * d
        rot("hip", (0, 0), (fall, 78), (d, 84))
        move("hip", (0, 0, 0), (fall * 0.5, -0.02, 0.04), (fall, -0.2, -0.25), (d, -0.22, -0.27))
        rot("head", (0, 0), (fall, 15))
        rot("arm_f", (0, 0), (fall, 60))
        rot("arm_b", (0, 0), (fall, -40))
        rot("leg_f", (0, 0), (fall, 20))
        faces_at((0, "hurt"), (fall * 0.6, "closed"))
    elif name == "Appear":
        land = 0.55 * d
        move("hip", (0, 0, 0.7), (land, 0, 0), (land + 0.12 * d, 0, -0.04), (d, 0, 0))
        size("torso", (0, 0.92, 1.08), (land, 1.12, 0.88), (land + 0.2 * d, 1, 1), (d, 1, 1))
        rot("arm_f", (0, 120), (land, 40), (d, 0))
        rot("arm_b", (0, -120), (land, -40), (d, 0))
        rot("wing_f", (0, -30), (land / 2, 30), (land, -30), (d, 0))
    elif name == "Win":
        up = 0.3 * d
        move("hip", (0, 0, 0), (up, 0, 0.14), (2 * up, 0, 0), (d, 0, 0))
        rot("arm_f", (0, 0), (up, 165), (d, 165))
        rot("arm_b", (0, 0), (up, -30), (d, -20))
        rot("head", (0, 0), (up, 6), (d, 4))
        faces_at((0, "smile"))
    elif name == "Lose":
        rot("head", (0, 0), (d * 0.4, -24), (d, -24))
        rot("torso", (0, 0), (d * 0.4, -12), (d, -12))
        move("hip", (0, 0, 0), (d * 0.4, 0, -0.08), (d, 0, -0.08))
        rot("leg_f", (0, 0), (d * 0.4, 50), (d, 50))
        rot("leg_b", (0, 0), (d * 0.4, -15), (d, -15))
        rot("arm_f", (0, 0), (d * 0.4, 10), (d, 10))
        faces_at((0, "closed"))
    elif name == "RSkill_Start":
        rot("arm_f", (0, 0), (d * 0.6, 150), (d, 160))
        rot("arm_b", (0, 0), (d * 0.6, 150), (d, 160))
        move("hip", (0, 0, 0), (d * 0.6, 0, -0.04), (d, 0, -0.03))
        faces_at((0, "closed"), (d * 0.6, "normal"))
    elif name == "RSkill_Play":
        rot("arm_f", (0, 160), (d / 2, 150), (d, 160))
        rot("arm_b", (0, 160), (d / 2, 150), (d, 160))
        move("hip", (0, 0, -0.03), (d / 4, 0.01, -0.03), (d / 2, 0, -0.03), (3 * d / 4, -0.01, -0.03), (d, 0, -0.03))
        size("torso", (0, 1, 1), (d / 2, 1.02, 1.02), (d, 1, 1))
    else:
        # Skills, patterns and the release of a held skill: a wind-up and a strike at each
        # hit event (one at the middle when it has none), back to the stance at the end.
        times = sorted(hits) or [d * 0.5]
        cast = weapon in ("staff", "book", "gun", "bow")
        arm, torso_keys, weapon_keys, hip_keys, head_keys = [(0, 0)], [(0, 0)], [(0, 0)], [(0, 0, 0)], [(0, 0)]
        last = 0.0
        for i, t in enumerate(times):
            wind = max(last + 0.01, t - min(0.25, (t - last) * 0.6))
            if cast:
                arm += [(wind, 70), (t, 95)]
                torso_keys += [(wind, 6), (t, -6)]
                head_keys += [(wind, 4), (t, -2)]
            else:
                arm += [(wind, 150), (t, 20)]
                torso_keys += [(wind, 10), (t, -16)]
                weapon_keys += [(wind, 20), (t, -35)]
                hip_keys += [(wind, -0.02, 0), (t, 0.07, -0.02)]
                head_keys += [(wind, -8), (t, 8)]
            last = t
        end = max(last + 0.01, min(d, last + max(0.15, (d - last) * 0.7)))
        arm += [(end, 0)]
        torso_keys += [(end, 0)]
        weapon_keys += [(end, 0)]
        hip_keys += [(end, 0, 0)]
        head_keys += [(end, 0)]
        if "arm_f" in names:
            rot("arm_f", *arm)
            rot("arm_b", *[(k[0], -k[1] * 0.4) for k in arm])
            rot("weapon", *weapon_keys)
        else:
            # Bodies without arms strike with the head and a lunge (wolves, slimes, drakes).
            rot("head", *[(k[0], -k[1] * 0.25) for k in arm])
            rot("wing_f", *[(k[0], k[1] * 0.3) for k in arm])
            size("torso", *[(k[0], 1 + k[1] / 900.0, 1 - k[1] / 900.0) for k in arm])
        rot("torso", *torso_keys)
        move("hip", *[(k[0], k[1] * 1.5, k[2]) for k in hip_keys])
        if "arm_f" in names:
            rot("head", *head_keys)
    return bones, face


# --- building a figure ---------------------------------------------------------------------

def scaled_plan(plan, bounds):
    if plan["height"] is None:
        return plan, 1.0
    s = bounds["height"] / plan["height"]
    p = copy.deepcopy(plan)
    p["bones"] = [(n, parent, x * s, y * s, r) for n, parent, x, y, r in plan["bones"]]
    p["parts"] = [(slot, bone, shape, x * s, y * s, w * s, h * s, r) for slot, bone, shape, x, y, w, h, r in plan["parts"]]
    return p, s


def attachment_name(slot, shape, variant):
    return shape if variant in (None, "") else shape + "_" + variant


class Figure:
    """A figure's rig, drawn parts and animations, from its source data and its look."""

    def __init__(self, key, source, plan, tones_by_variant, weapon, image_folder):
        self.key = key
        self.source = source
        self.plan, self.scale = scaled_plan(plan, source.get("bounds", {"x": -0.5, "y": 0, "width": 1, "height": plan["height"] or 1}))
        self.tones = tones_by_variant  # variant ("" for the plain look) -> tones
        self.weapon = weapon
        self.image_folder = image_folder

    def part_pictures(self):
        """Every picture the figure shows, by attachment name: (slot, shape, variant, tones,
        width, height); the face slot has one per face."""
        seen = {}
        face_shapes = set(self.plan["faces"].values())
        for variant, tones in self.tones.items():
            for slot, bone, shape, x, y, w, h, r in self.plan["parts"]:
                shapes = sorted(face_shapes | {shape}) if slot == self.plan["face_slot"] else [shape]
                for sh in shapes:
                    seen.setdefault(attachment_name(slot, sh, variant), (slot, sh, variant, tones, w, h))
        return {k: seen[k] for k in sorted(seen)}

    def skeleton(self):
        data = copy.deepcopy(self.source)
        bones = data.setdefault("bones", [{"name": "root"}])
        have = {b["name"] for b in bones}
        for name, parent, x, y, r in self.plan["bones"]:
            if name in have:
                continue
            bone = {"name": name, "parent": parent}
            if x:
                bone["x"] = round(x, 4)
            if y:
                bone["y"] = round(y, 4)
            if r:
                bone["rotation"] = r
            bones.append(bone)
        margin = MARGIN_PX / PART_PX
        data["slots"] = [{"name": slot, "bone": bone, "attachment": attachment_name(slot, shape, "")}
                         for slot, bone, shape, x, y, w, h, r in self.plan["parts"]]
        attachments = {}
        placement = {p[0]: p[3:] for p in self.plan["parts"]}
        for name, (slot, shape, variant, tones, w, h) in self.part_pictures().items():
            x, y, pw, ph, r = placement[slot]
            attachments[name] = {"image": self.image_folder + "/" + name, "x": round(x, 4), "y": round(y, 4),
                                 "width": round(pw + 2 * margin, 4), "height": round(ph + 2 * margin, 4)}
            if r:
                attachments[name]["rotation"] = r
        data["attachments"] = attachments
        skins = []
        for skin in data.get("skins", []) or [{"name": "default", "attachments": {}}]:
            variant = skin["name"] if skin["name"] in self.tones else ""
            skins.append({"name": skin["name"], "attachments": {slot: attachment_name(slot, shape, variant)
                                                                 for slot, bone, shape, x, y, w, h, r in self.plan["parts"]}})
        if not any(s["name"] == "default" for s in skins):
            skins.insert(0, {"name": "default", "attachments": {slot: attachment_name(slot, shape, "")
                                                                 for slot, bone, shape, x, y, w, h, r in self.plan["parts"]}})
        data["skins"] = skins
        for anim in data.get("animations", []):
            hits = [e["time"] for e in anim.get("events", []) if e.get("name") == "hit"]
            bone_keys, face = motion(anim["name"], anim.get("duration", 0.0), hits, self.plan, self.weapon, self.scale)
            anim.pop("bones", None)
            anim.pop("attachments", None)
            if bone_keys:
                anim["bones"] = bone_keys
            if face:
                anim["attachments"] = {self.plan["face_slot"]: [[t, n] for t, n in face]}
        return data

    def draw_part(self, shape, tones, w, h):
        """A part's picture: its shape over its box plus the margin for the outline."""
        pw = int(math.ceil(w * PART_PX + 2 * MARGIN_PX))
        ph = int(math.ceil(h * PART_PX + 2 * MARGIN_PX))
        s, ctx = draw.surface(pw, ph)
        base = draw.y_up(1.0, pw / 2.0, ph / 2.0)
        draw.draw_shape(ctx, shape, tones, draw.box_matrix(0, 0, w * PART_PX, h * PART_PX, 0, base))
        return s


# --- posing in the generator (illustrations, portraits, gallery strips) -----------------------

def _interp(keys, t):
    if t <= keys[0][0]:
        return keys[0][1:]
    for i in range(1, len(keys)):
        if t < keys[i][0]:
            p, n = keys[i - 1], keys[i]
            span = n[0] - p[0]
            f = (t - p[0]) / span if span > 0 else 1.0
            return [p[j] + (n[j] - p[j]) * f for j in range(1, len(p))]
    return keys[-1][1:]


def pose(data, animation=None, time=0.0, skin=None):
    """World matrices (a, b, c, d, x, y) of the bones and the attachment per slot, as the
    engine poses them: setup values plus the animation's keys at `time`."""
    anim = next((a for a in data["animations"] if a["name"] == animation), None) if animation else None
    timelines = anim.get("bones", {}) if anim else {}
    world = {}
    for b in data["bones"]:
        x, y, r = b.get("x", 0.0), b.get("y", 0.0), b.get("rotation", 0.0)
        sx, sy = b.get("scaleX", 1.0), b.get("scaleY", 1.0)
        tl = timelines.get(b["name"], {})
        if "rotate" in tl:
            r += _interp(tl["rotate"], time)[0]
        if "translate" in tl:
            dx, dy = _interp(tl["translate"], time)
            x, y = x + dx, y + dy
        if "scale" in tl:
            fx, fy = _interp(tl["scale"], time)
            sx, sy = sx * fx, sy * fy
        rad = math.radians(r)
        la, lb, lc, ld = math.cos(rad) * sx, -math.sin(rad) * sy, math.sin(rad) * sx, math.cos(rad) * sy
        parent = world.get(b.get("parent"))
        if parent is None:
            world[b["name"]] = (la, lb, lc, ld, x, y)
        else:
            pa, pb, pc, pd, px, py = parent
            world[b["name"]] = (pa * la + pb * lc, pa * lb + pb * ld, pc * la + pd * lc, pc * lb + pd * ld,
                                pa * x + pb * y + px, pc * x + pd * y + py)
    skin_map = {}
    for s in data.get("skins", []):
        if s["name"] == "default":
            skin_map = dict(s["attachments"])
    for s in data.get("skins", []):
        if skin and s["name"] == skin:
            skin_map.update(s["attachments"])
    shown = {slot["name"]: skin_map.get(slot["name"], slot.get("attachment", "")) for slot in data.get("slots", [])}
    if anim:
        for slot, keys in anim.get("attachments", {}).items():
            chosen = keys[0][1]
            for k in keys:
                if k[0] <= time:
                    chosen = k[1]
            shown[slot] = chosen
    return world, shown


def compose(ctx, figure, data, base, animation=None, time=0.0, skin=None, face=None, outline_px=draw.OUTLINE_PX):
    """Draws the posed figure with its vector shapes through `base` (figure units, y up)."""
    world, shown = pose(data, animation, time, skin)
    bones_of = {s["name"]: s["bone"] for s in data["slots"]}
    pictures = figure.part_pictures()
    margin = MARGIN_PX / PART_PX
    for slot in data["slots"]:
        name = shown.get(slot["name"])
        if face and name in pictures and slot["name"] == figure.plan["face_slot"]:
            wanted = figure.plan["faces"].get(face)
            if wanted:
                name = attachment_name(slot["name"], wanted, pictures[name][2])
        if not name or name not in data["attachments"] or name not in pictures:
            continue
        att = data["attachments"][name]
        shape, tones = pictures[name][1], pictures[name][3]
        a, b, c, d, x, y = world[bones_of[slot["name"]]]
        bone_m = draw.cairo.Matrix(a, c, b, d, x, y)
        m = draw.box_matrix(att["x"], att["y"], att["width"] - 2 * margin, att["height"] - 2 * margin,
                            att.get("rotation", 0.0), bone_m.multiply(base))
        draw.draw_shape(ctx, shape, tones, m, outline_px)


def strip(figure, data, animation, frames=6, height_px=160, skin=None):
    """A strip of `frames` poses of one animation, evenly over its length, for the gallery."""
    b = data.get("bounds", {"x": -0.5, "y": 0, "width": 1, "height": 1})
    # Room around the bounds for reaches, lunges and falls.
    span_w, span_h = b["width"] * 2.0, b["height"] * 1.6
    scale = height_px / span_h
    cell = int(span_w * scale)
    s, ctx = draw.surface(cell * frames, height_px)
    anim = next((a for a in data["animations"] if a["name"] == animation), None)
    duration = anim.get("duration", 0.0) if anim else 0.0
    for i in range(frames):
        t = duration * i / max(1, frames - 1)
        ctx.set_source_rgba(*draw.ui("slate_dark") if i % 2 == 0 else draw.ui("panel"))
        ctx.rectangle(i * cell, 0, cell, height_px)
        ctx.fill()
        base = draw.y_up(scale, i * cell + cell / 2.0 - (b["x"] + b["width"] / 2.0) * scale, height_px - 0.15 * b["height"] * scale)
        compose(ctx, figure, data, base, animation, t, skin, outline_px=1.5)
    return s
