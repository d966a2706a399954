#!/usr/bin/env python3
"""Writes the content pack's battle effect data.

    scripts/gen_battle_fx.py    # rewrites content/bundles/fx, content/bundles/projectile and
                                # the effect timing files of content/bundles/data/fx

Effect templates are placeholder objects of the template "Fx_Base" with a duration and a loop
flag; projectiles are "Projectile_Base" objects (missile, or "laser"). Each figure of
content/resources/Characters gets an effect timing file named after it: one row for each of
Skill_1 to Skill_3 on its body bone; the heroine "aster" also has graded Skill_1 rows, a looping
"AlwaysTrack" aura and one row on a bone her figure lacks.
"""
import csv
import glob
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUNDLES = os.path.join(ROOT, "content", "bundles")

# Effects the battle, the cards and the skill graphs name, with (duration, loop).
EFFECTS = {
    "fx_ui_ingame_cardfusion_1": (0.4, False),
    "fx_ui_ingame_cardready": (1.0, True),
    "fx_ui_ingame_battleidle": (0.8, False),
    "fx_ui_ingame_cardgrade_up": (0.5, False),
    "fx_ui_ingame_cardgrade_down": (0.5, False),
    "fx_ui_ingame_cardawaken": (1.0, True),
    "fx_ui_ingame_awakengaugeeff": (1.0, True),
    "fx_ui_ingame_cardawaken_appear_rosemary": (0.8, False),
    "fx_ui_ingame_cardawaken_appear_volkslock": (0.8, False),
    "fx_ui_ingame_cardawaken_appear_fairysong": (0.8, False),
    "fx_ui_ingame_cardawaken_appear_zwaensara": (0.8, False),
    "fx_ui_ingame_cardawaken_appear_asirian": (0.8, False),
    "fx_common_normal_toucheffect": (0.5, False),
    "fx_common_hit_normal": (0.4, False),
    "cd_hit_common_resist": (0.4, False),
    "cd_fx_common_rebirth_timming_target": (1.0, False),
    "fx_hit_basic": (0.5, False),
    "fx_reward_skin": (0.5, False),
    "fx_skill_slash": (0.6, False),
    "fx_skill_slash_grade2": (0.6, False),
    "fx_skill_slash_grade3": (0.7, False),
    "fx_skill_burst": (0.8, False),
    "fx_skill_nova": (1.0, False),
    "fx_common_aura": (1.0, True),
}
PROJECTILES = {"projectile_arrow": "missile", "projectile_laser": "laser"}


def condition_effects():
    """Every effect the condition table names (the text before '#'); lasting ones loop."""
    effects = {}
    with open(os.path.join(ROOT, "content", "tables", "Condition_info.csv"), encoding="utf-8") as f:
        for row in csv.reader(f):
            for column in (8, 9, 10, 11, 12):
                if len(row) > column and row[column]:
                    effects[row[column].split("#")[0]] = (1.0, column in (9, 10))
    return effects


def write_object(folder, name, template, parameters):
    path = os.path.join(BUNDLES, folder, name + ".object")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"template": template, "parameters": parameters}, f, indent=2)
        f.write("\n")


def row(animation, placement, number, effect, frame, local, bone, attach=0, position=(0, 0.5, -0.01)):
    values = [animation, placement, number, effect, frame, local, bone, *position, 0, 0, 0, 1, 1, 1, attach, 0]
    return ",".join(str(v) for v in values)


def timing_rows(figure):
    rows = [row("Skill_1", 0, 1, "fx_skill_slash", 6, 1, "Fix_Body"),
            row("Skill_2", 0, 1, "fx_skill_burst", 9, 1, "Fix_Body"),
            row("Skill_3", 0, 1, "fx_skill_nova", 12, 0, "", position=(0, 1, -0.01))]
    if figure == "sd_ally_aster_normal":
        rows += [row("Skill_1_grade2", 0, 1, "fx_skill_slash_grade2", 6, 1, "Fix_Body"),
                 row("Skill_1_grade3", 0, 1, "fx_skill_slash_grade3", 6, 1, "Fix_Body"),
                 row("AlwaysTrack", 2, 1, "fx_common_aura", 0, 1, "root"),
                 # A bone the figure lacks: skipped when it would show.
                 row("Skill_3", 0, 2, "fx_skill_nova", 12, 1, "Tail_Tip")]
    return rows


def main():
    effects = dict(EFFECTS)
    effects.update(condition_effects())
    for name in glob.glob(os.path.join(BUNDLES, "fx", "*.object")):
        os.remove(name)
    for name, (duration, loop) in sorted(effects.items()):
        write_object("fx", name, "Fx_Base", {"duration": f"{duration:g}", "loop": "true" if loop else "false"})
    for name, kind in PROJECTILES.items():
        write_object("projectile", name, "Projectile_Base", {"kind": kind})
    folder = os.path.join(BUNDLES, "data", "fx")
    for name in glob.glob(os.path.join(folder, "*.txt")):
        os.remove(name)
    for path in sorted(glob.glob(os.path.join(ROOT, "content", "resources", "Characters", "*", "sd_*_SkeletonData.json"))):
        figure = os.path.basename(path)[: -len("_SkeletonData.json")]
        with open(os.path.join(folder, figure + ".txt"), "w", encoding="utf-8", newline="") as f:
            f.write("\n".join(timing_rows(figure)) + "\n")


if __name__ == "__main__":
    main()
