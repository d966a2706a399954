#!/usr/bin/env python3
"""Writes the content pack's skill graphs, skill values and skill descriptions from a few shapes.

    scripts/gen_skill_graphs.py    # rewrites content/graphs/5_SkillMacro, .../pvp,
                                   # 9_PatternDirectionMacro, "3_Direction Data",
                                   # content/tables/Skill_values.csv and the skill descriptions
                                   # ("skill_expl_<id><rank>", "skill_expl_<id>") of content/texts

Each card skill's graph asset (the macro column of content/tables/Skill_info.csv) has an entry in
SKILLS below: its shape, the animation it plays, the condition it may inflict and its numbers.
The shapes: "hit" (one target, a blow on each of the skeleton's "hit" events), "area" (the
same on every enemy), "awakening" (a dash to the centre, a blow on every enemy at each hit, the
dash back, with the camera on the caster and the field dark around it and its targets), "buff",
"debuff", "shield", "heal" (every ally or one enemy, at the animation's first
hit) and "provocation" (an optional blow, then a taunt and a shield on the own unit). The numbers go to Skill_values and
reach the graph as object variables; the descriptions name them by value number:

    @1@ damage (% of attack, by card rank)  @2@ blows       @3@ condition chance (%)
    @4@ turns                              @5@ condition value (%, by card rank)
    @6@ heal (% of attack, by card rank)   @7@ shield (% of attack, by card rank)

Rates are whole numbers in ten-thousandths; "<name>_up" adds per card rank above 1. Passive,
leader and PvP graphs get no values (the skill host loads values into card skills only), so
their numbers are literals and their descriptions carry no placeholders.

Presentation rides along without touching the play: every blow shows the skill's hit effect
(HIT_FX) on the body of the unit it struck, and every awakening (a card's third skill) opens with
its cast sound; neither is waited for, so the battle's clock runs as without them.

A graph never waits on an event without a way out: each wait for a "hit" or a dash end starts a
delay whose "delay_trigger" raises the awaited event, so a skeleton without the event (or a unit
that cannot dash) still ends the skill.
"""
import csv
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GRAPHS = os.path.join(ROOT, "content", "graphs")
TEXTS = os.path.join(ROOT, "content", "texts")

# Seconds a wait for a "hit" event or a dash end holds before it goes on without it.
HIT_FALLBACK = 1.0
DASH_FALLBACK = 1.5
DASH_SPEED = 2400


def call(op, *args, result=None, outputs=None):
    step = {"call": op, "args": list(args)}
    if result:
        step["result"] = result
    if outputs:
        step["outputs"] = outputs
    return step


L = lambda name: {"local": name}
P = lambda name: {"param": name}
V = lambda name: {"var": name}
O = lambda name, kind="int": {"object": name, "type": kind}


def rate(values):
    """The skill's rate and blows, as object variables (the skill value table fills them)."""
    return O("damage_rate"), O("hit_count")


def leveled(result, level):
    """The skill's level raises a ranked number: each level above the first adds a fiftieth of
    it, and never less than one whole per cent (100), so that every level of training shows in
    the skill's description, which cuts its numbers to whole per cents. A number of 0 (a skill
    without that value) stays 0. `level` is where the graph reads the skill's level."""
    return [level,
            call("Subtract", L("skill_level"), 1, result="levels_up"),
            call("Greater", 0, L("levels_up"), result="below_one"),
            {"if": L("below_one"), "then": [{"set": L("levels_up"), "value": 0}]},
            call("Divide", L(result), 50, result="level_step"),
            call("Greater", L(result), 0, result="has_value"),
            call("Less", L("level_step"), 100, result="small_step"),
            call("And", L("has_value"), L("small_step"), result="at_least_one"),
            {"if": L("at_least_one"), "then": [{"set": L("level_step"), "value": 100}]},
            call("Multiply", L("levels_up"), L("level_step"), result="level_bonus"),
            call("Add", L(result), L("level_bonus"), result=result)]


def ranked(name, result):
    # base + (card rank - 1) * up: the rank of the played card raises the skill's number, and
    # the skill's level raises it again.
    return [call("GetSkillInfo", "SkillInfo_ChainCount", result="rank"),
            call("Subtract", L("rank"), 1, result="steps"),
            call("Multiply", L("steps"), O(name + "_up"), result="extra"),
            call("Add", O(name), L("extra"), result=result)] + leveled(
        result, call("GetSkillInfo", "SkillInfo_Level", result="skill_level"))


def of_attack(rate_local, result):
    # The own unit's current attack times a rate in ten-thousandths.
    return [call("Get_TargetData_Me", result="me"),
            call("GetStat", L("me"), "StatType_Current", O("damage_stat", "Type_SkillEditor_Attribution"),
                 result="attack"),
            call("Multiply", L("attack"), L(rate_local), result="scaled"),
            call("Divide", L("scaled"), 10000, result=result)]


def target_steps():
    # The played target, or the single target chosen among the living enemies.
    return [
        call("Equal", P("target"), None, result="none"),
        {"set": {"local": "list"}, "value": P("target")},
        {"if": L("none"), "then": [call("Get_TargetData", O("target_side", "Type_SkillEditor_Target"),
                                        result="enemies"),
                                   call("GetTarget", L("enemies"), result="list")]},
    ]


def blow_steps(list_local, damage_rate, hits, fx):
    # One blow on the first unit of the list with the damage value the skill computed, and the
    # skill's hit effect on that unit's body.
    return [
        call("GetDamageInfo", L(list_local), O("attack_type", "Type_SkillEditor_AttackType"), V("value"),
             outputs={"resultDamage": "damage", "critical": "crit"}),
        call("Damage_Target", L(list_local), L("damage"), hits, L("crit"),
             O("attack_type", "Type_SkillEditor_AttackType"), "Attackattribution_Active"),
        hit_fx_step(L(list_local), fx),
    ]


def hit_fx_step(target, fx):
    # Presentation only: the effect spawns on the next frame and the graph does not wait for it.
    return call("Play_FX", target, 0, 0, fx, "Fix_Body")


# The effect of a blow (effects of content/bundles/fx): an awakening bursts, a magic blow flares,
# a physical one slashes; a ranged skill names its own (see RANGED_SKILLS).
HIT_FX = {"awakening": "fx_skill_burst", "AttackType_Magic": "fx_hit_basic", "AttackType_Phsical": "fx_skill_slash"}


def hit_fx(entry):
    if entry.get("hit_fx"):
        return entry["hit_fx"]
    return HIT_FX["awakening"] if entry["shape"] == "awakening" else HIT_FX[entry["attack_type"]]


def skill_start(steps):
    return {"SkillStart": {"params": [{"name": "target", "type": "object"}], "steps": steps}}


def ending():
    return [{"wait": {"seconds": 0.3}}, call("EndBolt")]


def hit_graph(values, entry):
    # The blows land on the skeleton's "hit" events; then the target may get the condition.
    steps = target_steps() + [{"set": {"var": "targets"}, "value": L("list")}]
    steps += strike_steps(entry, single=True) + condition_roll_steps(entry) + ending()
    return with_waits(skill_start(steps), entry["anim"])


def area_graph(values, entry):
    # As the hit, on every living enemy at each blow.
    steps = [call("Get_TargetData", O("target_side", "Type_SkillEditor_Target"), result="list"),
             {"set": {"var": "targets"}, "value": L("list")}]
    steps += strike_steps(entry, single=False) + condition_roll_steps(entry) + ending()
    return with_waits(skill_start(steps), entry["anim"])


def condition_graph(op, args, entry=None):
    # The effect comes with the animation's first "hit" (or its end, or the wait's way out).
    anim = entry["anim"] if entry else "Skill_1"
    steps = [{"set": {"var": "ended"}, "value": False}, call("Play_SDAnimation", anim)]
    steps += [call("Not", V("ended"), result="playing"),
              {"if": L("playing"), "then": wait_or("skill_hit", HIT_FALLBACK)}] + args + ending()
    return with_waits(skill_start(steps), anim)


def buff_graph(entry=None):
    return condition_graph("Condition_Stat", [
        call("Get_TargetData", O("target_side", "Type_SkillEditor_Target"), result="allies")] +
        ranked("condition_value", "amount") + [
        call("Condition_Stat", L("allies"), "skill_attack_up", False, "attack_up", L("amount"),
             O("condition_turn"), "", outputs={"group": "g"})], entry)


def debuff_graph(entry=None):
    return condition_graph("Condition_Stat", target_steps() + ranked("condition_value", "amount") + [
        call("Condition_Stat", L("list"), "skill_defence_down", False, "defence_physical_down", L("amount"),
             O("condition_turn"), "", outputs={"group": "g"})], entry)


def heal_graph(entry=None):
    # Every ally regains a share of the healer's attack and regenerates for a few turns.
    return condition_graph("Condition_Change", [
        call("Get_TargetData", O("target_side", "Type_SkillEditor_Target"), result="allies")] +
        ranked("heal_rate", "heal") + of_attack("heal", "amount") + ranked("condition_value", "regen") +
        of_attack("regen", "perTurn") + [
        call("Condition_Change", L("allies"), "skill_recovery", "recovery", L("amount"), "",
             outputs={"group": "g"}),
        call("Condition_Dot", L("allies"), "skill_regeneration", False, "recovery_dot", L("perTurn"), False,
             O("condition_turn"), "", outputs={"group": "g2"})], entry)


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


# ---- Waiting on the skeleton ----

def wait_or(event, seconds):
    """Waits for `event` (a name or a value) on the own object, or `seconds` of game time.

    Each wait takes a new delay index; "delay_trigger" raises the awaited event only for the
    latest index, so a late delay of an earlier wait (or an earlier play) reaches nobody.
    """
    return [call("Add", V("tick"), 1, result="tick"), {"set": {"var": "tick"}, "value": L("tick")},
            {"set": {"var": "awaiting"}, "value": event},
            call("SetDelay", V("tick"), seconds),
            {"wait": {"event": event}}]


def with_waits(events, anim):
    """Adds the handlers the waits rely on: a "hit" event of the skeleton, or the end of the
    skill's animation (a skeleton whose hits follow one another in one animation reports the
    first only), lets the next blow go; a delay past due raises what a wait awaits."""
    events = dict(events)
    events["SDAnimation_Event"] = {"params": ["animation", "event"], "steps": [
        call("Equal", P("event"), "hit", result="hit"),
        {"if": L("hit"), "then": [{"raise": "skill_hit"}]}]}
    events["SDAnimation_End"] = {"params": ["animation"], "steps": [
        call("Equal", P("animation"), anim, result="ours"),
        {"if": L("ours"), "then": [{"set": {"var": "ended"}, "value": True}, {"raise": "skill_hit"}]}]}
    events["delay_trigger"] = {"params": ["index"], "steps": [
        call("Equal", P("index"), V("tick"), result="latest"),
        {"if": L("latest"), "then": [{"raise": V("awaiting")}]}]}
    return {"variables": {"tick": 0, "ended": False, "awaiting": "", "value": 0,
                          "targets": {"type": "any", "value": None}},
            "events": events}


def strike_steps(entry, single):
    """Plays the skill's animation and lands one blow per hit count, each on the next "hit"."""
    damage_rate, hits = rate(True)
    blow = [call("GetTargetData", V("targets"), 0, result="one")] if single else []
    each = blow_steps("one", damage_rate, hits, hit_fx(entry))
    body = blow + each if single else [call("CharacterList", V("targets"), result="units"),
                                {"foreach": L("units"), "item": "unit",
                                 "do": [call("NewTarget", L("unit"), result="one")] + each}]
    return (ranked("damage_rate", "rate") + of_attack("rate", "value") +
            [{"set": {"var": "value"}, "value": L("value")},
             {"set": {"var": "ended"}, "value": False},
             call("Play_SDAnimation", entry["anim"]),
             {"repeat": hits, "do": [
                 call("Not", V("ended"), result="playing"),
                 {"if": L("playing"), "then": wait_or("skill_hit", HIT_FALLBACK)}] + body},
             call("CheckDead", V("targets"), outputs={"dead": "dead"})])


def condition_steps(kind, list_local):
    """Puts the skill's condition on the list's units."""
    name = "skill_" + kind
    if kind == "def_down":
        return ranked("condition_value", "amount") + [
            call("Condition_Stat", L(list_local), name, False, "defence_physical_down", L("amount"),
                 O("condition_turn"), "", outputs={"group": "g"})]
    if kind in ("stun", "freeze"):
        return [call("Condition_Contorl", L(list_local), name, "stun" if kind == "stun" else "freezing", False,
                     O("condition_turn"), "", outputs={"group": "g"})]
    # Damage over time: a share of the caster's attack each turn.
    return ranked("condition_value", "share") + of_attack("share", "perTurn") + [
        call("Condition_Dot", L(list_local), name, False, kind + "_dot", L("perTurn"), False,
             O("condition_turn"), "", outputs={"group": "g"})]


def condition_roll_steps(entry):
    # Each living target draws against the condition's chance (0 to 9999 below the rate).
    if not entry.get("cond"):
        return []
    return [call("CharacterList", V("targets"), result="hit_units"),
            {"foreach": L("hit_units"), "item": "unit", "do": [
                call("RandomRange", 0, 10000, result="roll"),
                call("Less", L("roll"), O("condition_rate"), result="lucky"),
                {"if": L("lucky"), "then": [call("NewTarget", L("unit"), result="struck")] +
                 condition_steps(entry["cond"], "struck")}]}]


def awakening_graph(values, entry):
    # The awakening: a dash to the centre of the field, a blow on every enemy at each hit, the
    # chance of the condition for each, and the dash back to the own slot.
    steps = [call("Get_TargetData", O("target_side", "Type_SkillEditor_Target"), result="list"),
             {"set": {"var": "targets"}, "value": L("list")},
             call("Get_TargetData_Me", result="self"),
             call("MoveToCenter", L("self"), "Dash", DASH_SPEED, 1, result="there")]
    steps += wait_or(L("there"), DASH_FALLBACK)
    steps += strike_steps(entry, single=False) + condition_roll_steps(entry)
    steps += [call("Get_TargetData_Me", result="back"),
              call("MoveToOriginalSpot", L("back"), "Dash", DASH_SPEED, 1, result="home")]
    steps += wait_or(L("home"), DASH_FALLBACK) + ending()
    return with_waits(skill_start(steps), entry["anim"])


def awakening_staging(graph):
    """The staging around an awakening: once its targets are chosen the camera closes in on the
    caster and the field goes dark around the caster and its targets, until the dash back is
    done (the skill's end brings the camera back)."""
    steps = graph["events"]["SkillStart"]["steps"]
    chosen = next(i for i, step in enumerate(steps) if step.get("set") == {"var": "targets"}) + 1
    opening = [call("Get_TargetData_Me", result="staged"),
               call("ZoomIn_Camera", L("staged"), 0.5, 0, 0, 0, 0.3, 1),
               call("FadeInOutBlackScreen", 70, 0.3),
               call("Show_BlackScreen", V("targets"), 0.7, 0.3)]
    closing = [call("Hide_BlackScreen", 0.3), call("FadeInOutBlackScreen", 0, 0.3)]
    tail = len(ending())
    graph["events"]["SkillStart"]["steps"] = (steps[:chosen] + opening + steps[chosen:-tail] + closing +
                                              steps[-tail:])
    return graph


def provocation_graph(values, entry):
    # A taunt: the enemies' single-target skills pick the own unit while it lasts, and a shield
    # of a share of its attack holds the blows off. With a damage rate, a blow on the target
    # first.
    steps = []
    if entry.get("strike"):
        steps += target_steps() + [{"set": {"var": "targets"}, "value": L("list")}]
        steps += strike_steps(entry, single=True)
    else:
        steps += [{"set": {"var": "ended"}, "value": False}, call("Play_SDAnimation", entry["anim"]),
                  call("Not", V("ended"), result="playing"),
                  {"if": L("playing"), "then": wait_or("skill_hit", HIT_FALLBACK)}]
    steps += [call("Get_TargetData_Me", result="self"),
              call("Condition_Posture", L("self"), "skill_provocation", "provocation", 0, O("condition_turn"), "",
                   outputs={"group": "g"})]
    steps += ranked("shield_rate", "guard") + of_attack("guard", "shield") + [
        call("Condition_Shield", L("self"), "skill_provocation_shield", "shield_damage", L("shield"),
             O("condition_turn"), "", outputs={"group": "g2"})]
    steps += ending()
    return with_waits(skill_start(steps), entry["anim"])


def shield_graph(entry):
    return condition_graph("Condition_Shield", [
        call("Get_TargetData", O("target_side", "Type_SkillEditor_Target"), result="allies")] +
        ranked("shield_rate", "guard") + of_attack("guard", "shield") + [
        call("Condition_Shield", L("allies"), "skill_shield", "shield_damage", L("shield"), O("condition_turn"), "",
             outputs={"group": "g"})], entry)


# ---- The content's skills ----

def heroine(name, first, second, third, magic=False, scale=0):
    """A heroine's three card skills: a hit (or taunt) with a condition, a support skill, her
    awakening. `scale` steps her damage up from the first heroine's."""
    kind = "AttackType_Magic" if magic else "AttackType_Phsical"
    base = {"attack_type": kind, "damage_stat": "Attribution_Attack"}
    hit = dict(base, shape=first[0], cond=first[1], anim="Skill_1", strike=True, damage_rate=10500 + 500 * scale,
               damage_rate_up=3000, hit_count=1)
    support = dict(base, shape=second, anim="Skill_2")
    awaken = dict(base, shape=third[0], cond=third[1], anim="Skill_3", damage_rate=14500 + 500 * scale,
                  damage_rate_up=0, hit_count=3)
    return {name + "_skill_1": hit, name + "_skill_2": support, name + "_skill_3": awaken}


def monster(name, entries):
    out = {}
    for index, (shape, cond) in enumerate(entries, start=1):
        out["%s_skill_%d" % (name, index)] = {"shape": shape, "cond": cond, "anim": "Skill_%d" % index,
                                               "attack_type": "AttackType_Phsical",
                                               "damage_stat": "Attribution_Attack", "damage_rate": 10000,
                                               "damage_rate_up": 0, "hit_count": 1}
    return out


SKILLS = {}
for args in (("aster", ("hit", "def_down"), "buff", ("awakening", "burn")),
             ("brielle", ("hit", "def_down"), "provocation", ("awakening", "stun")),
             ("corra", ("hit", "stun"), "buff", ("awakening", "stun")),
             ("delphine", ("hit", "poison"), "buff", ("awakening", "poison")),
             ("esme", ("hit", "poison"), "heal", ("heal", None)),
             ("fenna", ("hit", "poison"), "heal", ("heal", None)),
             ("gwen", ("hit", "freeze"), "shield", ("awakening", "freeze")),
             ("halle", ("hit", "def_down"), "buff", ("awakening", "def_down")),
             ("iris", ("hit", "burn"), "shield", ("awakening", "burn")),
             ("juno", ("hit", "burn"), "buff", ("awakening", "burn")),
             ("kira", ("provocation", None), "heal", ("awakening", "stun")),
             ("lumi", ("hit", "burn"), "heal", ("heal", None))):
    SKILLS.update(heroine(*args, magic=args[0] in ("esme", "fenna", "gwen", "iris", "lumi"),
                          scale=len(SKILLS) // 3))
SKILLS.update(monster("slime", [("hit", "stun"), ("debuff", None)]))
SKILLS.update(monster("wolf", [("hit", "def_down"), ("buff", None)]))
SKILLS.update(monster("golem", [("hit", "stun"), ("shield", None), ("awakening", "stun")]))
SKILLS.update(monster("wraith", [("hit", "freeze"), ("area", "def_down"), ("awakening", "freeze")]))
SKILLS.update(monster("drake", [("hit", "def_down"), ("area", "stun"), ("awakening", "burn")]))
SKILLS.update(monster("shadow", [("hit", "def_down"), ("hit", "burn"), ("awakening", "burn")]))

# The condition's numbers: chance and turns; a value (ten-thousandths) where the condition has one.
CONDITION_VALUES = {"def_down": (6000, 2, 1500), "stun": (3000, 1, None), "freeze": (3000, 1, None),
                    "poison": (6000, 2, 1000), "burn": (6000, 2, 1000)}
SUPPORT_VALUES = {"buff": {"condition_value": 1500, "condition_value_up": 500, "condition_turn": 2},
                  "debuff": {"condition_value": 1500, "condition_value_up": 0, "condition_turn": 2},
                  "shield": {"shield_rate": 3000, "shield_rate_up": 1000, "condition_turn": 2},
                  "heal": {"heal_rate": 2000, "heal_rate_up": 1000, "condition_value": 500, "condition_value_up": 0,
                           "condition_turn": 2},
                  "provocation": {"shield_rate": 4000, "shield_rate_up": 1000, "condition_turn": 2}}
DAMAGE_SHAPES = ("hit", "area", "awakening")
TARGET_SIDE = {"hit": "Target_Enemy", "area": "Target_Enemy", "awakening": "Target_Enemy", "debuff": "Target_Enemy",
               "provocation": "Target_Enemy", "buff": "Target_Each", "shield": "Target_Each", "heal": "Target_Each"}


def skill_values(entry):
    """The value table's lines of one skill: name to value text, in a fixed order."""
    shape = entry["shape"]
    out = {"target_side": TARGET_SIDE[shape], "damage_stat": entry["damage_stat"]}
    if shape in DAMAGE_SHAPES or entry.get("strike") and shape == "provocation":
        out.update({"attack_type": entry["attack_type"], "damage_rate": entry["damage_rate"],
                    "damage_rate_up": entry["damage_rate_up"], "hit_count": entry["hit_count"]})
    out.update(SUPPORT_VALUES.get(shape, {}))
    if entry.get("cond"):
        chance, turns, value = CONDITION_VALUES[entry["cond"]]
        out.update({"condition_rate": chance, "condition_turn": turns})
        if value is not None:
            out.update({"condition_value": value, "condition_value_up": 0})
    return out


# ---- Ranged skills: their blows fly as projectiles ----

# Skill graph → the projectile template its blows fly as.
RANGED_SKILLS = {"brielle_skill_1": "projectile_arrow", "esme_skill_1": "projectile_laser"}
# The effect a projectile's blow shows where it lands.
RANGED_HIT_FX = "fx_common_hit_normal"
for _name in RANGED_SKILLS:
    SKILLS[_name]["hit_fx"] = RANGED_HIT_FX


def shoot(steps, projectile):
    """The steps with each blow (Damage_Target) turned into a projectile that carries it from
    the shooting bone to the target's body at 1200 px/s (linear, ease 1) and a wait for its
    flight; the blow's hit effect, next, comes at the target when the flight is over."""
    out = []
    for step in steps:
        if isinstance(step, dict) and step.get("call") == "Damage_Target":
            target, damage, _hits, crit, attack, _attribution = step["args"]
            out += [call("Damage_Projectile_Target", target, attack, damage, crit, "Projectile_Pos_1", projectile,
                         1200, 0.2, 1, "Fix_Body", 0, outputs={"moveDuration": "flight"}),
                    {"wait": {"seconds": L("flight")}}]
            continue
        if isinstance(step, dict):
            step = {key: shoot(value, projectile) if key in ("do", "then", "else") else value
                    for key, value in step.items()}
        out.append(step)
    return out


def ranged(name, graph):
    """The projectile form of a ranged skill's graph; other graphs unchanged."""
    if name not in RANGED_SKILLS:
        return graph
    start = graph["events"]["SkillStart"]
    graph["events"]["SkillStart"] = dict(start, steps=shoot(start["steps"], RANGED_SKILLS[name]))
    return graph


# The sound an awakening (a card's third skill) opens with, through the graph's sound operation:
# the audio player gets it with "_fast" or "_slow" after it, by the battle's speed, so the audio
# bundle holds both (scripts/gen_battle_media.py writes them).
AWAKENING_SOUND = "skill_awaken"


def with_cast_sound(entry, graph):
    """An awakening's graph opening with its cast sound; the sound is sent at once and nothing
    waits for it. Other skills unchanged."""
    if entry["anim"] != "Skill_3":
        return graph
    start = graph["events"]["SkillStart"]
    start["steps"] = [call("PlaySound", AWAKENING_SOUND)] + start["steps"]
    return graph


def make_graph(entry):
    return with_cast_sound(entry, shaped_graph(entry))


def shaped_graph(entry):
    shape = entry["shape"]
    if shape == "hit":
        return hit_graph(True, entry)
    if shape == "area":
        return area_graph(True, entry)
    if shape == "awakening":
        return awakening_staging(awakening_graph(True, entry))
    if shape == "provocation":
        return provocation_graph(True, entry)
    if shape == "shield":
        return shield_graph(entry)
    return {"buff": buff_graph, "debuff": debuff_graph, "heal": heal_graph}[shape](entry)


# ---- Descriptions ----

# Per language: the shapes' sentences and the conditions' names.
TEMPLATES = {
    "EN": {
        "hit": "Deals @1@% of attack as damage to one enemy in @2@ strike(s).",
        "area": "Deals @1@% of attack as damage to all enemies in @2@ strike(s).",
        "awakening": "Charges to the centre and deals @1@% of attack as damage to all enemies in @2@ strike(s).",
        "buff": "Raises the attack of all allies by @5@% for @4@ turns.",
        "debuff": "Lowers the physical defence of one enemy by @5@% for @4@ turns.",
        "shield": "Grants all allies a shield of @7@% of attack for @4@ turns.",
        "heal": "Restores HP equal to @6@% of attack to all allies and grants Regeneration "
                "(@5@% of attack a turn) for @4@ turns.",
        "provocation": "Taunts the enemies for @4@ turns and gains a shield of @7@% of attack.",
        "strike_then": "Deals @1@% of attack as damage to one enemy in @2@ strike(s), then taunts the enemies "
                       "for @4@ turns and gains a shield of @7@% of attack.",
        "clause": " @3@% chance to inflict {cond} for @4@ turn(s).",
        "def_down": "Defence Down (@5@%)", "stun": "Stun", "freeze": "Freeze",
        "poison": "Poison (@5@% of attack a turn)", "burn": "Burn (@5@% of attack a turn)",
    },
    "KO": {
        "hit": "적 하나에게 공격력의 @1@% 피해를 @2@회에 나누어 줍니다.",
        "area": "모든 적에게 공격력의 @1@% 피해를 @2@회에 나누어 줍니다.",
        "awakening": "전장 중앙으로 돌진해 모든 적에게 공격력의 @1@% 피해를 @2@회에 나누어 줍니다.",
        "buff": "모든 아군의 공격력을 @4@턴 동안 @5@% 올립니다.",
        "debuff": "적 하나의 물리 방어력을 @4@턴 동안 @5@% 낮춥니다.",
        "shield": "모든 아군에게 @4@턴 동안 공격력의 @7@%만큼 보호막을 줍니다.",
        "heal": "모든 아군의 HP를 공격력의 @6@%만큼 회복하고 @4@턴 동안 재생(매 턴 공격력의 @5@%)을 부여합니다.",
        "provocation": "@4@턴 동안 적을 도발하고 공격력의 @7@%만큼 보호막을 얻습니다.",
        "strike_then": "적 하나에게 공격력의 @1@% 피해를 @2@회에 나누어 준 뒤, @4@턴 동안 적을 도발하고 "
                       "공격력의 @7@%만큼 보호막을 얻습니다.",
        "clause": " @3@% 확률로 @4@턴 동안 {cond} 상태로 만듭니다.",
        "def_down": "방어력 감소(@5@%)", "stun": "기절", "freeze": "빙결",
        "poison": "중독(매 턴 공격력의 @5@%)", "burn": "화상(매 턴 공격력의 @5@%)",
    },
    "JA": {
        "hit": "敵1体に攻撃力の@1@%のダメージを@2@回に分けて与える。",
        "area": "敵全体に攻撃力の@1@%のダメージを@2@回に分けて与える。",
        "awakening": "戦場の中央へ突進し、敵全体に攻撃力の@1@%のダメージを@2@回に分けて与える。",
        "buff": "味方全員の攻撃力を@4@ターンの間@5@%上げる。",
        "debuff": "敵1体の物理防御力を@4@ターンの間@5@%下げる。",
        "shield": "味方全員に@4@ターンの間、攻撃力の@7@%のシールドを付与する。",
        "heal": "味方全員のHPを攻撃力の@6@%回復し、@4@ターンの間リジェネ(毎ターン攻撃力の@5@%)を付与する。",
        "provocation": "@4@ターンの間敵を挑発し、攻撃力の@7@%のシールドを得る。",
        "strike_then": "敵1体に攻撃力の@1@%のダメージを@2@回に分けて与えた後、@4@ターンの間敵を挑発し、"
                       "攻撃力の@7@%のシールドを得る。",
        "clause": "@3@%の確率で@4@ターンの間{cond}状態にする。",
        "def_down": "防御力ダウン(@5@%)", "stun": "気絶", "freeze": "凍結",
        "poison": "毒(毎ターン攻撃力の@5@%)", "burn": "火傷(毎ターン攻撃力の@5@%)",
    },
    "TW": {
        "hit": "對一名敵人分@2@次造成攻擊力@1@%的傷害。",
        "area": "對所有敵人分@2@次造成攻擊力@1@%的傷害。",
        "awakening": "衝向戰場中央，對所有敵人分@2@次造成攻擊力@1@%的傷害。",
        "buff": "使所有隊友的攻擊力提升@5@%，持續@4@回合。",
        "debuff": "使一名敵人的物理防禦力降低@5@%，持續@4@回合。",
        "shield": "給予所有隊友攻擊力@7@%的護盾，持續@4@回合。",
        "heal": "恢復所有隊友攻擊力@6@%的HP，並給予再生(每回合攻擊力的@5@%)，持續@4@回合。",
        "provocation": "挑釁敵人@4@回合，並獲得攻擊力@7@%的護盾。",
        "strike_then": "對一名敵人分@2@次造成攻擊力@1@%的傷害後，挑釁敵人@4@回合，並獲得攻擊力@7@%的護盾。",
        "clause": "有@3@%機率使目標陷入{cond}狀態@4@回合。",
        "def_down": "防禦力降低(@5@%)", "stun": "暈眩", "freeze": "冰凍",
        "poison": "中毒(每回合攻擊力的@5@%)", "burn": "燃燒(每回合攻擊力的@5@%)",
    },
}


def description(language, entry):
    words = TEMPLATES[language]
    shape = entry["shape"]
    text = words["strike_then"] if shape == "provocation" and entry.get("strike") else words[shape]
    if entry.get("cond"):
        text += words["clause"].format(cond=words[entry["cond"]])
    return text


def write_descriptions(skill_rows):
    """Rewrites each card skill's description lines in place, in every language: an active
    skill's one per card rank, an awakening's one."""
    for language in TEMPLATES:
        path = os.path.join(TEXTS, "String_%s.txt" % language)
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        wanted = {}
        for skill_id, macro in skill_rows:
            entry = SKILLS.get(macro)
            if not entry:
                continue
            text = description(language, entry)
            if entry["anim"] == "Skill_3":
                wanted["skill_expl_" + skill_id] = text
            else:
                for rank in (1, 2, 3):
                    wanted["skill_expl_%s%d" % (skill_id, rank)] = text
        for i, line in enumerate(lines):
            key = line.split("\t", 1)[0]
            if key in wanted:
                lines[i] = key + "\t" + wanted.pop(key)
        missing = [key + "\t" + text for key, text in sorted(wanted.items())]
        if missing:
            while lines and lines[-1] == "":
                lines.pop()
            lines += missing + [""]
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


def write_values():
    with open(os.path.join(ROOT, "content", "tables", "Skill_values.csv"), "w", encoding="utf-8") as f:
        for macro, entry in SKILLS.items():
            for key, value in skill_values(entry).items():
                f.write("%s,%s,%s\n" % (macro, key, value))


def explanation_graph(params):
    """The shared explanation graph: each value number reads its object variable, rates as whole
    per cents, the ranked ones with the rank's step and the skill level's added."""
    cases = [(1, "damage_rate", True, True), (2, "hit_count", False, False), (3, "condition_rate", True, False),
             (4, "condition_turn", False, False), (5, "condition_value", True, True), (6, "heal_rate", True, True),
             (7, "shield_rate", True, True)]
    steps = []
    for number, name, percent, by_rank in reversed(cases):
        read = []
        value = O(name)
        if by_rank:
            read += [call("Subtract", P("rank"), 1, result="steps"),
                     call("Multiply", L("steps"), O(name + "_up"), result="extra"),
                     call("Add", value, L("extra"), result="ranked")]
            read += leveled("ranked", {"set": L("skill_level"), "value": P("level")})
            value = L("ranked")
        if percent:
            read.append(call("Divide", value, 100, result="percent"))
            value = L("percent")
        read.append(call("CallbackValue", value))
        steps = [call("Equal", P("id"), number, result="is%d" % number),
                 {"if": L("is%d" % number), "then": read, "else": steps}] if steps else [
            call("Equal", P("id"), number, result="is%d" % number), {"if": L("is%d" % number), "then": read}]
    return {"GetSkillValue": {"params": [{"name": name, "type": "int"} for name in params], "steps": steps}}


# ---- Cut-ins: kept apart from the skill shapes ----

# The skill graphs that open with a full-screen cut-in video, and the clip each plays.
CUT_INS = {"corra_skill_3": "cutin_corra"}


def with_cut_in(name, graph):
    """Puts the skill's cut-in before its staging: played and waited for, unless the
    player's option skips it."""
    clip = CUT_INS.get(name)
    if clip is None:
        return graph
    start = (graph["events"] if "events" in graph else graph)["SkillStart"]
    start["steps"] = [call("IsCelAnimationSkip", result="skipCutIn"),
                      {"if": L("skipCutIn"), "else": [call("Play_CelAnimation", clip),
                                                      {"wait": {"event": "CelAnimation_End"}}]}] + start["steps"]
    return graph


def write(folder, name, events, comment):
    path = os.path.join(GRAPHS, folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    graph = {"format": 1, "comment": comment}
    if "events" in events:
        graph.update(events)
    else:
        graph["events"] = events
    with open(path, "w", encoding="utf-8") as f:
        json.dump(graph, f, ensure_ascii=False, indent=1)
        f.write("\n")


COMMENTS = {"hit": "Skill: blows on the target at the skeleton's hit events, then a chance of its condition.",
            "area": "Skill: blows on every enemy at the skeleton's hit events, then a chance of its condition.",
            "awakening": "Awakening: a dash to the centre, blows on every enemy at each hit, the dash back.",
            "buff": "Skill: an attack buff on the own side.",
            "debuff": "Skill: a defence debuff on the target.",
            "shield": "Skill: a shield of a share of attack on the own side.",
            "heal": "Skill: a heal and a regeneration on the own side.",
            "provocation": "Skill: a taunt and a shield on the own unit."}


def main():
    write_values()
    written = set()
    skill_rows = []
    with open(os.path.join(ROOT, "content", "tables", "Skill_info.csv"), encoding="utf-8") as f:
        for row in csv.reader(f):
            if not row or not row[0].isdigit():
                continue
            kind = row[1].split("#")[0]
            name = row[10]
            skill_rows.append((row[0], name))
            if not name or name in written:
                continue
            written.add(name)
            if name in SKILLS:
                entry = SKILLS[name]
                write("5_SkillMacro", name, ranged(name, with_cut_in(name, make_graph(entry))), COMMENTS[entry["shape"]])
            elif kind == "6":
                write("5_SkillMacro", name, passive_graph(), "Passive: a lasting stat bonus.")
            elif kind == "7":
                write("5_SkillMacro", name, leader_graph(), "Leader: an attack bonus for the team.")
            else:
                raise SystemExit("no shape for the skill graph " + name)
    write_descriptions(skill_rows)
    with open(os.path.join(ROOT, "content", "tables", "Skill_info_pvp.csv"), encoding="utf-8") as f:
        for row in csv.reader(f):
            if row and row[1]:
                write(os.path.join("5_SkillMacro", "pvp"), row[1], pvp_graph(), "PvP passive: a focus bonus.")
    for name, params in (("30001_Direction_Base_Skil_Expl", ["id", "level", "rank"]),
                         ("30002_Direction_Base_Skil_Expl_ingame", ["id", "level", "rank", "attack"])):
        write("3_Direction Data", name, explanation_graph(params),
              "Skill explanation: fills a description's value placeholders.")
    write("9_PatternDirectionMacro", "pattern_boss_turn",
          {"Play_TurnEndCheck": {"steps": [{"wait": {"seconds": 0.1}}, call("EndTurn")]}},
          "A boss's turn-end check: nothing to do, the turn goes on.")
    write("9_PatternDirectionMacro", "pattern_team_turn",
          {"Play_TeamTurnEndCheck": {"steps": [{"wait": {"seconds": 0.1}}, call("EndTeamTurn")]}},
          "A team-turn-end check: nothing to do, the turn goes on.")


if __name__ == "__main__":
    main()
