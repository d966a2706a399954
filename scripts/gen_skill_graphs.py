#!/usr/bin/env python3
"""Writes the content pack's skill graphs from a few shapes.

    scripts/gen_skill_graphs.py            # rewrites content/graphs/5_SkillMacro, .../pvp,
                                           # 9_PatternDirectionMacro and "3_Direction Data"

Each skill of content/tables/Skill_info.csv gets the graph of its card kind (second column):
1 a hit on the target on the skeleton's "hit" events, 2 an attack buff on the own side, 3 a
defence debuff, 4 a heal of the most wounded ally, 5 (awakening) a hit on every enemy and a
shield on the own side, 6 a passive, 7 a leader skill. Heroine skills read "damage_rate"
(ten-thousandths) and "hit_count" from the skill value table; monster skills carry theirs.
"""
import csv
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GRAPHS = os.path.join(ROOT, "content", "graphs")


def call(op, *args, result=None, outputs=None):
    step = {"call": op, "args": list(args)}
    if result:
        step["result"] = result
    if outputs:
        step["outputs"] = outputs
    return step


L = lambda name: {"local": name}
P = lambda name: {"param": name}


def rate(values):
    """The skill's rate and hits: object variables for heroines, literals for the others."""
    if values:
        return {"object": "damage_rate", "type": "int"}, {"object": "hit_count", "type": "int"}
    return 10000, 1


def target_steps():
    # The played target, or the single target chosen among the living enemies.
    return [
        call("Equal", P("target"), None, result="none"),
        {"set": {"local": "list"}, "value": P("target")},
        {"if": L("none"), "then": [call("Get_TargetData", "Target_Enemy", result="enemies"),
                                   call("GetTarget", L("enemies"), result="list")]},
    ]


def blow_steps(list_local, damage_rate, hits):
    # One blow per hit of the count on the first unit of the list.
    return [
        call("Get_TargetData_Me", result="me"),
        call("GetStat", L("me"), "StatType_Current", "Attribution_Attack", result="attack"),
        call("Multiply", L("attack"), damage_rate, result="scaled"),
        call("Divide", L("scaled"), 10000, result="value"),
        {"repeat": hits, "do": [
            call("GetDamageInfo", L(list_local), "AttackType_Phsical", L("value"),
                 outputs={"resultDamage": "damage", "critical": "crit"}),
            call("Damage_Target", L(list_local), L("damage"), hits, L("crit"), "AttackType_Phsical",
                 "Attackattribution_Active"),
        ]},
        call("CheckDead", L(list_local), outputs={"dead": "dead"}),
    ]


def skill_start(steps):
    return {"SkillStart": {"params": [{"name": "target", "type": "object"}], "steps": steps}}


def ending():
    return [{"wait": {"seconds": 0.3}}, call("EndBolt")]


def hit_graph(values):
    damage_rate, hits = rate(values)
    steps = target_steps() + [call("Play_SDAnimation", "Skill_1"), {"wait": {"seconds": 0.2}}]
    steps += blow_steps("list", damage_rate, hits) + ending()
    return skill_start(steps)


def area_graph(values):
    damage_rate, hits = rate(values)
    steps = [call("Play_SDAnimation", "Skill_2"), {"wait": {"seconds": 0.3}},
             call("Get_TargetData", "Target_Enemy", result="enemies"),
             call("CharacterList", L("enemies"), result="units"),
             {"foreach": L("units"), "item": "unit", "do": [
                 call("NewTarget", L("unit"), result="one")] + blow_steps("one", damage_rate, hits)},
             call("Get_TargetData", "Target_Each", result="allies"),
             call("Get_TargetData_Me", result="self"),
             call("GetStat", L("self"), "StatType_Current", "Attribution_Attack", result="guard"),
             call("Condition_Shield", L("allies"), "awaken_shield", "shield_damage", L("guard"), 2, "",
                  outputs={"group": "g"})] + ending()
    return skill_start(steps)


def condition_graph(op, args):
    steps = [call("Play_SDAnimation", "Skill_1"), {"wait": {"seconds": 0.2}}] + args + ending()
    return skill_start(steps)


def buff_graph():
    return condition_graph("Condition_Stat", [
        call("Get_TargetData", "Target_Each", result="allies"),
        call("Condition_Stat", L("allies"), "skill_attack_up", False, "attack_up", 1500, 2, "",
             outputs={"group": "g"})])


def debuff_graph():
    return condition_graph("Condition_Stat", target_steps() + [
        call("Condition_Stat", L("list"), "skill_defence_down", False, "defence_physical_down", 1500, 2, "",
             outputs={"group": "g"})])


def heal_graph():
    return condition_graph("Condition_Change", [
        call("Get_TargetData", "Target_Each", result="allies"),
        call("SetTargetSort", "SortType_HP_Rate_Low", L("allies"), result="sorted"),
        call("GetTargetData", L("sorted"), 0, result="wounded"),
        call("Get_TargetData_Me", result="me"),
        call("GetStat", L("me"), "StatType_Current", "Attribution_Attack", result="amount"),
        call("Condition_Change", L("wounded"), "skill_recovery", "recovery", L("amount"), "",
             outputs={"group": "g"})])


def passive_graph():
    # A passive listens for the whole battle; it raises its own side's attack when the battle
    # starts.
    return {"Play_Start": {"steps": [
        call("Get_TargetData_Me", result="me"),
        call("Condition_Stat", L("me"), "passive_attack_up", True, "attack_up", 500, 0, "",
             outputs={"group": "g"})]},
        "Play_Start_Monster": {"steps": [
            call("Get_TargetData_Me", result="me"),
            call("Condition_Stat", L("me"), "passive_defence_up", True, "defence_physical_up", 500, 0, "",
                 outputs={"group": "g"})]}}


def leader_graph():
    return {"LeaderSkillStart": {"steps": [
        call("Get_TargetData", "Target_Each", result="allies"),
        call("Condition_Stat", L("allies"), "leader_attack_up", True, "attack_up", 1000, 0, "",
             outputs={"group": "g"})]}}


def pvp_graph():
    return {"Play_Start_PvPPassive": {"steps": [
        call("Get_TargetData_Me", result="me"),
        call("Condition_Stat", L("me"), "pvp_focus_up", True, "focus_up", 300, 0, "",
             outputs={"group": "g"})]}}


# ---- Ranged skills: the first skill of these heroines shoots its hit as a projectile ----
RANGED_SKILLS = {"brielle_skill_1": "projectile_arrow", "esme_skill_1": "projectile_laser"}


def projectile_graph(projectile):
    def make(values):
        damage_rate, _ = rate(values)
        steps = target_steps() + [
            call("Play_SDAnimation", "Skill_1"), {"wait": {"seconds": 0.2}},
            call("Get_TargetData_Me", result="me"),
            call("GetStat", L("me"), "StatType_Current", "Attribution_Attack", result="attack"),
            call("Multiply", L("attack"), damage_rate, result="scaled"),
            call("Divide", L("scaled"), 10000, result="value"),
            call("GetDamageInfo", L("list"), "AttackType_Phsical", L("value"),
                 outputs={"resultDamage": "damage", "critical": "crit"}),
            # From the shooting bone to the target's body at 1200 px/s, linear (ease 1).
            call("Damage_Projectile_Target", L("list"), "AttackType_Phsical", L("damage"), L("crit"),
                 "Projectile_Pos_1", projectile, 1200, 0.2, 1, "Fix_Body", 0,
                 outputs={"moveDuration": "flight"}),
            {"wait": {"seconds": L("flight")}},
            call("Play_FX", L("list"), 0, 0, "fx_common_hit_normal", "Fix_Body"),
            call("CheckDead", L("list"), outputs={"dead": "dead"}),
        ]
        return skill_start(steps + ending())
    return make


def ranged_shape(name, make):
    """The projectile form of a ranged skill's graph, the given form for the others."""
    return projectile_graph(RANGED_SKILLS[name]) if name in RANGED_SKILLS else make


def write(folder, name, events, comment):
    path = os.path.join(GRAPHS, folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"format": 1, "comment": comment, "events": events}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    with open(os.path.join(ROOT, "content", "tables", "Skill_values.csv"), encoding="utf-8") as f:
        valued = {row[0] for row in csv.reader(f) if row}
    shapes = {"1": ("a hit on the target", hit_graph), "5": ("a hit on every enemy and a shield", area_graph)}
    written = set()
    with open(os.path.join(ROOT, "content", "tables", "Skill_info.csv"), encoding="utf-8") as f:
        for row in csv.reader(f):
            if not row or not row[0].isdigit():
                continue
            kind = row[1].split("#")[0]
            name = row[10]
            if not name or name in written:
                continue
            written.add(name)
            if kind in shapes:
                comment, make = shapes[kind]
                make = ranged_shape(name, make)
                write("5_SkillMacro", name, make(name in valued), "Skill: " + comment + ".")
            elif kind == "2":
                write("5_SkillMacro", name, buff_graph(), "Skill: an attack buff on the own side.")
            elif kind == "3":
                write("5_SkillMacro", name, debuff_graph(), "Skill: a defence debuff on the target.")
            elif kind == "4":
                write("5_SkillMacro", name, heal_graph(), "Skill: a heal of the most wounded ally.")
            elif kind == "6":
                write("5_SkillMacro", name, passive_graph(), "Passive: a lasting stat bonus.")
            elif kind == "7":
                write("5_SkillMacro", name, leader_graph(), "Leader: an attack bonus for the team.")
    with open(os.path.join(ROOT, "content", "tables", "Skill_info_pvp.csv"), encoding="utf-8") as f:
        for row in csv.reader(f):
            if row and row[1]:
                write(os.path.join("5_SkillMacro", "pvp"), row[1], pvp_graph(), "PvP passive: a focus bonus.")
    # The explanation graphs: value 1 is the damage rate in per cent, any other the hit count.
    for name, params in (("30001_Direction_Base_Skil_Expl", ["id", "level", "rank"]),
                         ("30002_Direction_Base_Skil_Expl_ingame", ["id", "level", "rank", "attack"])):
        write("3_Direction Data", name, {"GetSkillValue": {"params": params, "steps": [
            call("Equal", P("id"), 1, result="first"),
            {"if": L("first"),
             "then": [call("Divide", {"object": "damage_rate", "type": "int"}, 100, result="percent"),
                      call("CallbackValue", L("percent"))],
             "else": [call("CallbackValue", {"object": "hit_count", "type": "int"})]}]}},
              "Skill explanation: fills a description's value placeholders.")
    write("9_PatternDirectionMacro", "pattern_boss_turn",
          {"Play_TurnEndCheck": {"steps": [{"wait": {"seconds": 0.1}}, call("EndTurn")]}},
          "A boss's turn-end check: nothing to do, the turn goes on.")
    write("9_PatternDirectionMacro", "pattern_team_turn",
          {"Play_TeamTurnEndCheck": {"steps": [{"wait": {"seconds": 0.1}}, call("EndTeamTurn")]}},
          "A team-turn-end check: nothing to do, the turn goes on.")


if __name__ == "__main__":
    main()
