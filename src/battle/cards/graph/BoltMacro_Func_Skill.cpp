/*
 * Carries out the steps of a skill that graphs call by registered name: rolling and applying
 * damage, shooting projectiles, choosing a target, settling deaths and setting conditions.
 * Conditions and shots are not worked out here; the operation fills a record and sends it as a
 * message. A target list travels from step to step, so many operations hand back the list they
 * were given, while damage, critical or flight time leave through reference parameters.
 * SetBattleBlockSkill has to run before steps that need the skill level or chain count, as the
 * object keeps both. An operation given a null target list changes nothing in the battle.
 */
#include "battle/cards/graph/BoltMacro_Func_Skill.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/cards/graph/BattleCharacterSkillController.h"
#include "battle/BattleCharacterController.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/OperationRegistry.h"
#include "engine/graph/ValueTraits.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/GameUtil_Rules.h"
#include "model/Data_Projectile_Base.h"

namespace
{
using Target = BoltMacro_Data_Target::Ptr;

// Gives null for a null list, for a list without a unit and for a dead unit, so the damage
// operations need one check for all three. It runs again in each of them, because the unit can die
// between the step that rolls the damage and the step that applies it.
BattleCharacter* LivingFirst(const Target& target)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    return unit != nullptr && !unit->IsDead ? unit : nullptr;
}

// Converts by number, unlike ConditionOf further down, which goes by name. The two enums must
// therefore number their members alike: one inserted in the middle of either would shift the
// attack types after it without a compile error.
Type_Attack ToAttack(Type_SkillEditor_AttackType type)
{
    return static_cast<Type_Attack>(static_cast<int32_t>(type)); // the numbers are kept
}

// The unit must not be null, since the fallback reads its transform; the callers test for that
// first. The bone is looked up by the text of its enum value, so that text has to match the name
// in the skeleton.
engine::Vector3 BoneOf(BattleCharacter* unit, Type_CharacterBone bone)
{
    auto* spine = dynamic_cast<BattleCharacterSpine*>(unit);
    // The order of the tests matters: the bone is only looked up once the unit is known to have a
    // spine and a bone was asked for.
    if (spine == nullptr || bone == Type_CharacterBone::None || spine->GetBone(std::string(EnumToString(bone))) == nullptr)
        return unit->GameObject().Transform().Position(); // no such bone: the unit's own position
    return spine->GetBoneWorldPosition(std::string(EnumToString(bone)));
}

float Distance(engine::Vector3 a, engine::Vector3 b)
{
    const float x = b.x - a.x;
    const float y = b.y - a.y;
    const float z = b.z - a.z;
    return std::sqrt(x * x + y * y + z * z);
}
} // namespace

// The chain count stored here goes into Damage_Apply with every hit of Damage_Target, and
// GetSkillInfo hands the level and the chain count back to the graph. Until the next call, later
// steps keep using these values.
void BoltMacro_Func_Skill::SetBattleBlockSkill(Type_Skill skillType, int32_t skillLevel, int32_t chainCount)
{
    _skillType = skillType;
    _skillLevel = skillLevel;
    _currentSkillChain = chainCount;
}

int32_t BoltMacro_Func_Skill::GetSkillInfo(Type_SkillEditor_SkillInfo skillInfo) const
{
    switch (skillInfo)
    {
    case Type_SkillEditor_SkillInfo::SkillInfo_Level:
        return _skillLevel;
    case Type_SkillEditor_SkillInfo::SkillInfo_ChainCount:
        return _currentSkillChain;
    }
    // Any other kind of info reads as 0, which a graph cannot tell from a real level or chain
    // count of 0.
    return 0;
}

// ---- Damage ----

Target BoltMacro_Func_Skill::GetDamageInfo(Target target, Type_SkillEditor_AttackType attackType,
                                           int32_t checkAttributionValue, int32_t& resultDamage, bool& critical)
{
    // Both results are cleared before the first early return, so a repeated call cannot leave the
    // values of an earlier target standing.
    resultDamage = 0;
    critical = false;
    BattleCharacter* unit = LivingFirst(target);
    BattleCharacter* own = Character();
    if (unit == nullptr || own == nullptr || !own->Data())
        return target;
    const Data_Character& stats = *own->Data();
    // The target decides whether it is hit, from the attacker's Focus. Returning here keeps
    // resultDamage at 0, which Damage_Target reads as a miss.
    if (!unit->IsHit(static_cast<float>(stats.GetCurrentStat(Type_Attribution::Focus))))
        return target;
    const int32_t criticalRate = stats.GetCurrentStat(Type_Attribution::Critical);
    const int32_t criticalValue = stats.GetCurrentStat(Type_Attribution::Critical_Value);
    const int32_t luck = stats.GetCurrentStat(Type_Attribution::Luck);
    // The target computes the damage, as its own defence side of the sum; the attacker only
    // contributes its critical rate, critical value and luck.
    const BattleCharacter::DamageInfo info =
        unit->GetDamage(ToAttack(attackType), checkAttributionValue, criticalRate, criticalValue, luck);
    resultDamage = info.damage;
    critical = info.criticalCheck;
    return target;
}

// Plays the result of GetDamageInfo on the target. With 0 the miss sound is sent, Hit is false and
// the damage is still applied as 0; with 250, or with -1, Hit is true and no miss sound is sent. A
// target that died since the roll is skipped altogether.
Target BoltMacro_Func_Skill::Damage_Target(Target target, int32_t resultDamage, int32_t multipleHitCount,
                                           bool critical, Type_SkillEditor_AttackType attackType,
                                           Type_SkillEditor_Attackattribution /*attackattribution*/)
{
    BattleCharacter* unit = LivingFirst(target);
    if (unit == nullptr)
        return target;
    // Only exactly 0 is a miss: a negative damage is a hit the battle shows as a dodge.
    const bool hit = resultDamage != 0;
    if (!hit)
        SendMessage(MessageID::Call_Audio_PlayFX, Audio::hit_miss);
    auto sound = std::make_shared<Msg_BattleSoundSkillHit>();
    sound->Target = unit;
    sound->Hit = hit;
    SendMessageImmediate(MessageID::Event_BattleSound_SkillHit, engine::Payload(sound));
    // Runs on a miss too, so the unit learns of the attempt with a damage of 0. The hit sound
    // message goes out before this call, while the unit is still in the state it had before the
    // damage.
    unit->Damage_Apply(Character(), resultDamage, multipleHitCount, _currentSkillChain, critical, "",
                       ToAttack(attackType), AttackMethod(), true);
    return target;
}

// Without an own unit the result is the zero vector, because BoneOf cannot take null. Both
// projectile operations return before this point in that case.
engine::Vector3 BoltMacro_Func_Skill::StartPosition(Type_CharacterBone boneName) const
{
    BattleCharacter* own = Character();
    return own != nullptr ? BoneOf(own, boneName) : engine::Vector3{};
}

// Fills in the flight and sends the shot. Attacker, target and damage must already be set in the
// projectile, since the message leaves from here. The result is the time a graph should wait,
// which is longer than the flight itself.
float BoltMacro_Func_Skill::Shoot(const std::shared_ptr<Data_Projectile_Target>& projectile, engine::Vector3 start,
                                  engine::Vector3 end, float pxPerSecond, float destoryDelay, int32_t arcHeight,
                                  const std::string& projectileName)
{
    projectile->StartPosition = start;
    projectile->EndPosition = end;
    projectile->ArcHeight = static_cast<float>(arcHeight) * PixelToWorldValue;
    projectile->DestroyDelay = destoryDelay;
    // A speed of 0 or less arrives at once rather than never.
    const float speed = pxPerSecond * PixelToWorldValue;
    // Speed is in world units per second after the conversion. From (0, 0, 0) to (3, 4, 0) the
    // distance is 5, so a world speed of 10 gives a duration of 0.5. The arc height does not
    // enter: a high arc takes as long as a flat one.
    projectile->Duration = speed > 0.0f ? Distance(start, end) / speed : 0.0f;
    auto shot = std::make_shared<Msg_BattleShotArrow>();
    shot->ProjectileData = projectile;
    shot->ObjectName = projectileName;
    SendMessageImmediate(MessageID::Call_Battle_ShotArrow, engine::Payload(shot));
    // For a flight of 0.5 and a destroy delay of 0.2 this gives 0.7 plus the padding, so the wait
    // covers the flight and the time until the projectile is removed.
    return projectile->Duration + ProjectileWaitPadding + destoryDelay;
}

// Applies no damage itself: the amount, the critical flag and the attack type travel in the
// projectile record. The values should come from a GetDamageInfo call made before the shot.
Target BoltMacro_Func_Skill::Damage_Projectile_Target(Target target, Type_SkillEditor_AttackType attackType,
                                                      int32_t resultDamage, bool critical, Type_CharacterBone boneName,
                                                      std::string projectileName, float pxPerSecond,
                                                      float destoryDelay, engine::tween::Ease moveEase,
                                                      Type_CharacterBone targetBone, int32_t arcHeight,
                                                      float& moveDuration)
{
    // Stays 0 when nothing is shot, so a graph that waits for this time goes on at once.
    moveDuration = 0.0f;
    BattleCharacter* unit = LivingFirst(target);
    if (unit == nullptr || Character() == nullptr)
        return target;
    auto projectile = std::make_shared<Data_Projectile_Target>();
    projectile->Attacker = Character();
    projectile->Target = unit;
    projectile->Damage = resultDamage;
    projectile->Critical = critical;
    projectile->AttackType = ToAttack(attackType);
    projectile->MoveEase = moveEase;
    projectile->AttackMethod = AttackMethod();
    // With no target bone given the shot aims at UI_Body, and if the unit has no such bone either,
    // BoneOf falls back to the unit's position. The end point is taken once, at the moment of the
    // shot.
    engine::Vector3 end = BoneOf(unit, targetBone == Type_CharacterBone::None ? Type_CharacterBone::UI_Body : targetBone);
    end.z -= 0.01f;
    moveDuration = Shoot(projectile, StartPosition(boneName), end, pxPerSecond, destoryDelay, arcHeight, projectileName);
    return target;
}

// Shoots at a place on the field instead of a unit. Target and Damage are not set and the attack
// type is None, so the record names nobody to hurt; any damage has to come from other steps of the
// graph. The slot's Y and the critical flag have no effect.
void BoltMacro_Func_Skill::Damage_Projectile_Slot(Type_CharacterBone boneName, std::string projectileName,
                                                  float pxPerSecond, float destoryDelay, engine::tween::Ease moveEase,
                                                  int32_t slotX, int32_t /*slotY*/, int32_t slotZ, int32_t arcHeight,
                                                  bool /*ciritical*/, float& moveDuration)
{
    moveDuration = 0.0f;
    if (Character() == nullptr)
        return;
    auto projectile = std::make_shared<Data_Projectile_Target>();
    projectile->Attacker = Character();
    projectile->AttackType = Type_Attack::None;
    projectile->AttackMethod = Type_AttackMethod::Normal;
    projectile->MoveEase = moveEase;
    // The slot is found from X and Z alone. The small shift in z matches the one used for shots at
    // a unit.
    engine::Vector3 end = GetSlotPos(false, slotX, slotZ);
    end.z -= 0.01f;
    moveDuration = Shoot(projectile, StartPosition(boneName), end, pxPerSecond, destoryDelay, arcHeight, projectileName);
}

// ---- Targets and deaths ----

BattleCharacter* BoltMacro_Func_Skill::TieBreak(const std::vector<BattleCharacter*>& candidates)
{
    BoltMacro_Data_Target s(candidates);
    // A drawn value of 0 to 50 takes b and a higher one takes a, so the two chances are close but
    // not equal.
    const auto draw = [](BattleCharacter* a, BattleCharacter* b)
    { return engine::Random::Current().Range(0, 100) < 51 ? b : a; };
    // Compares HP points, not rates, and falls back to the draw when they are equal.
    const auto lowerHp = [&draw](BattleCharacter* a, BattleCharacter* b)
    {
        if (a->CurrentHp() != b->CurrentHp())
            return a->CurrentHp() < b->CurrentHp() ? a : b;
        return draw(a, b);
    };
    // Equal gauges would give b without a draw, so it is called only after the two gauges were
    // found to differ.
    const auto higherGauge = [](BattleCharacter* a, BattleCharacter* b)
    { return a->AwakenGage() > b->AwakenGage() ? a : b; };
    // Tells whether some living candidate differs from the front unit, in other words whether the
    // criterion just sorted by separates the candidates at all.
    const auto anyLiving = [&s](auto differs)
    {
        for (const auto& unit : s.CharacterList())
            if (unit && !unit->IsDead && differs(*unit))
                return true;
        return false;
    };

    s.Sort(Type_SkillEditor_SortType::SortType_HP_Rate_Low);
    BattleCharacter* a = s.GetCharacter(0);
    BattleCharacter* b = s.GetCharacter(1);
    // With rates 0.4, 0.7 and 0.9 the front unit has 0.4 and is chosen. With 0.4, 0.4 and 0.9 the
    // first two tie, and of gauges 30 and 50 the unit with 50 wins. If all rates are equal, this
    // test fails and the gauge becomes the main criterion.
    if (anyLiving([a](const BattleCharacter& u) { return u.CurrentHpRate() > a->CurrentHpRate(); }))
    {
        if (a->CurrentHpRate() != b->CurrentHpRate())
            return a;
        if (a->AwakenGage() != b->AwakenGage())
            return higherGauge(a, b);
        return lowerHp(a, b);
    }
    // Reached when no candidate has a higher HP rate than the front one. Sorting reorders the
    // list, so a and b must be read again before they are compared.
    s.Sort(Type_SkillEditor_SortType::SortType_Awaken_Gage_Hight);
    a = s.GetCharacter(0);
    b = s.GetCharacter(1);
    if (anyLiving([a](const BattleCharacter& u) { return u.AwakenGage() < a->AwakenGage(); }))
    {
        if (a->AwakenGage() != b->AwakenGage())
            return higherGauge(a, b);
        return lowerHp(a, b);
    }
    // Rates and gauges are now equal throughout, yet HP can still differ through the maximum: 500
    // of 1000 and 100 of 200 are both 0.5, and the unit with 100 is chosen.
    s.Sort(Type_SkillEditor_SortType::SortType_HP_Low);
    return lowerHp(s.GetCharacter(0), s.GetCharacter(1));
}

// Narrows a list down to one unit and returns it in a new list, leaving the given one as it was. A
// provoking unit comes first, then the units that are neither sneaking nor freezing, then
// TieBreak. A null list returns null and leaves the controller's target alone.
Target BoltMacro_Func_Skill::GetTarget(Target targetList)
{
    if (!targetList)
        return nullptr;
    // Units that died earlier in the same skill are never chosen: the living units alone are
    // the candidates, so a reused list cannot aim a skill at a corpse.
    std::vector<BattleCharacter*> living;
    for (const auto& unit : targetList->CharacterList())
        if (unit && !unit->IsDead)
            living.push_back(unit.Get());
    BattleCharacter* chosen = nullptr;
    // A single living unit is taken whatever its conditions are, so sneak cannot leave the skill
    // without a target.
    if (living.size() == 1)
        chosen = living.front();
    else if (living.size() > 1)
    {
        // The first provoking unit in list order wins. This is checked before sneak and freezing,
        // so a unit that provokes and sneaks at once is still chosen.
        const auto provoking = std::find_if(living.begin(), living.end(), [](BattleCharacter* u)
                                            { return u->HasCondition(Type_Condition::provocation); });
        if (provoking != living.end())
            chosen = *provoking;
        else
        {
            std::vector<BattleCharacter*> visible;
            for (BattleCharacter* unit : living)
                if (!unit->HasCondition(Type_Condition::sneak) && !unit->HasCondition(Type_Condition::freezing))
                    visible.push_back(unit);
            // If all living units are sneaking or freezing, the filter is dropped rather than
            // returning nobody. With three living units of which two sneak, the third is chosen
            // without a tie break.
            if (visible.empty())
                visible = living;
            chosen = visible.size() == 1 ? visible.front() : TieBreak(visible);
        }
    }
    // Also runs when nobody is alive: the controller's target is then set to null, which clears
    // the one from an earlier choice. The returned list is likewise built from null and is not
    // itself a null pointer.
    if (BattleCharacterSkillController* host = CharacterSkillController())
        host->SetTarget(chosen);
    return std::make_shared<BoltMacro_Data_Target>(chosen);
}

// Moves units whose own check says they are dead into the Die state. The flag becomes true if at
// least one unit of the list is dead, whether it died now or before.
Target BoltMacro_Func_Skill::CheckDead(Target target, bool& dead)
{
    dead = false;
    if (!target)
        return target;
    const auto units = target->CharacterList(); // a death may change rosters, not this copy
    for (const auto& unit : units)
    {
        if (!unit)
            continue;
        // An earlier death counts for the flag, but the unit must not enter the Die state a second
        // time.
        if (unit->IsDead)
        {
            dead = true;
            continue;
        }
        if (unit->CheckDead())
        {
            unit->ChangeState(BattleCharacter::State::Die);
            dead = true;
        }
    }
    return target;
}

// Goes by HP instead of IsDead, so it already answers true for a unit at 0 HP that CheckDead has
// not yet moved into the Die state. It changes nothing.
bool BoltMacro_Func_Skill::DeadCheckTargetList(Target target)
{
    if (!target)
        return false;
    for (const auto& unit : target->CharacterList())
        if (unit && unit->CurrentHp() < 1)
            return true;
    return false;
}

// Reads the counter even from a dead unit, since only a missing one gives 0. The queries below
// follow the same rule, so a graph can still ask about a unit that its own skill has just killed.
int32_t BoltMacro_Func_Skill::GetCharacterDamageCount(Target target)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    return unit != nullptr ? unit->PlayData.DamageCountPerSkill : 0;
}

Type_Attack BoltMacro_Func_Skill::GetCharacterDamageType(Target target)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    return unit != nullptr ? unit->PlayData.DamageAttackType : Type_Attack::None;
}

bool BoltMacro_Func_Skill::CheckLastTurnDamage(Target target)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    return unit != nullptr && unit->PlayData.LastTurnDamage;
}

int32_t BoltMacro_Func_Skill::GetTeamCharacterDeadCount(Target target)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    return unit != nullptr ? unit->PlayData.TeamDeadCharacterCount : 0;
}

// ---- Conditions ----

namespace
{
/// The condition of the editor value's name; `none` when there is none of that name.
template <typename E> Type_Condition ConditionOf(E editorValue)
{
    // Matching by name lets the editor enums have their own numbering, but an enumerator renamed
    // on one side only turns into none without any compile error.
    return EnumFromString<Type_Condition>(EnumToString(editorValue)).value_or(Type_Condition::none);
}

// The group is written before anything is sent, so the caller receives it even if the target list
// is null.
template <typename E> Type_Condition ConditionAndGroup(E editorValue, Type_ConditionGroup& group)
{
    const Type_Condition type = ConditionOf(editorValue);
    group = GameUtil_Rules::ToConditionGroup(type);
    return type;
}

// Turns the empty string into "no key", so that the record can tell the two apart without knowing
// what an empty text means.
std::optional<std::string> StartKey(const std::string& key)
{
    return key.empty() ? std::nullopt : std::optional<std::string>(key);
}
} // namespace

// Shared path of the condition operations: calls make once for each entry, so no two units share a
// record, and sends the results in list order. The list is not filtered, so a dead unit gets its
// request as well. Since make runs before this returns, the callers' lambdas may capture their
// parameters by reference.
template <typename Make> Target BoltMacro_Func_Skill::SendConditions(const Target& target, Make&& make)
{
    if (!target)
        return target;
    const auto units = target->CharacterList(); // a request may change rosters, not this copy
    // The record is turned into a pointer to the base type before it is wrapped, so all kinds of
    // condition arrive under one and the same payload type.
    for (const auto& unit : units)
        SendMessageImmediate(MessageID::Call_Battle_SetCharacterContition,
                             engine::Payload(std::shared_ptr<Msg_BattleCharacterCondition>(make(unit.Get()))));
    return target;
}

// Like the operations that follow, it reports the group through the last parameter and leaves the
// sending to SendConditions. They differ in the record type and in the values it takes.
Target BoltMacro_Func_Skill::Condition_Contorl(Target target, Str conditionName,
                                               Type_SkillEditor_Condition_Control conditionType, bool switchType,
                                               int32_t turn, Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Control>(conditionName, type, unit, Character(), switchType,
                                                                      turn, StartKey(startStringKey));
    });
}

// The record takes value before switchType, while the operation takes switchType first. As bool
// and int32_t convert into each other silently, swapped arguments would still compile; the same
// care is due in the other records that mix the two.
Target BoltMacro_Func_Skill::Condition_Stat(Target target, Str conditionName, bool switchType,
                                            Type_SkillEditor_Condition_Stat conditionType, int32_t value, int32_t turn,
                                            Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Stat>(conditionName, type, unit, Character(), value,
                                                                   switchType, turn, StartKey(startStringKey));
    });
}

Target BoltMacro_Func_Skill::Condition_Shield(Target target, Str conditionName,
                                              Type_SkillEditor_Condition_Shield conditionType, int32_t shieldHp,
                                              int32_t turn, Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Shield>(conditionName, type, unit, Character(), shieldHp,
                                                                     turn, StartKey(startStringKey));
    });
}

// Two conditions are involved: type is the immunity itself and targetCondition the one it is
// directed at. The latter is already a Type_Condition and needs no conversion by name.
Target BoltMacro_Func_Skill::Condition_Immun(Target target, Str conditionName, bool switchType,
                                             Type_SkillEditor_Condition_Immun conditionType,
                                             Type_Condition targetCondition, int32_t turn, Str startStringKey,
                                             Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Immun>(conditionName, type, unit, Character(), switchType,
                                                                    turn, targetCondition, StartKey(startStringKey));
    });
}

// Takes no turn count, in contrast to the immunity above; targetCondition says what the clearing
// is directed at.
Target BoltMacro_Func_Skill::Condition_Clear(Target target, Str conditionName,
                                             Type_SkillEditor_Condition_Clear conditionType,
                                             Type_Condition targetCondition, Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Clear>(conditionName, type, unit, Character(),
                                                                    targetCondition, StartKey(startStringKey));
    });
}

// Sends one change record per unit, except for sacrifice, where the own unit pays HP to heal the
// wounded others. In that case value is not used and the amounts follow from the HP of the units.
Target BoltMacro_Func_Skill::Condition_Change(Target target, Str conditionName,
                                              Type_SkillEditor_Condition_Change conditionType, int32_t value,
                                              Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    if (!target)
        return target;
    BattleCharacter* own = Character();
    const auto change = [&](BattleCharacter* unit, Type_Condition kind, int32_t amount)
    {
        return std::make_shared<Msg_BattleCharacterCondition_Change>(conditionName, kind, unit, own, amount,
                                                                     StartKey(startStringKey));
    };
    if (type != Type_Condition::sacrifice)
        return SendConditions(target, [&](BattleCharacter* unit) { return change(unit, type, value); });
    // A sacrifice needs somebody to pay for it, so without an own unit nothing is sent. The other
    // kinds pass a null own unit on in the record.
    if (own == nullptr)
        return target;
    // The own unit's HP is a pool that every wounded ally draws its missing share of, in
    // list order, rounded up: the cost compounds.
    BoltMacro_Data_Target candidates(*target);
    candidates.Remove(own);
    int32_t pool = own->CurrentHp();
    std::vector<BattleCharacter*> wounded;
    // All shares are worked out before the first message is sent, because the recoveries change
    // the very rates this loop reads.
    for (const auto& unit : candidates.CharacterList())
    {
        if (!unit || unit->CurrentHpRate() >= 1.0f)
            continue;
        // With an own HP of 1000 and two allies at a rate of 0.5, the first takes 500 and the
        // second half of the remaining 500, so 250 stay in the pool and the cost is 750. Rounding
        // up means that a pool of 1 drops to 0 for any wound.
        pool -= static_cast<int32_t>(std::ceil((1.0f - unit->CurrentHpRate()) * static_cast<float>(pool)));
        wounded.push_back(unit.Get());
    }
    // Nobody needs healing, so the own unit does not pay either.
    if (wounded.empty())
        return target;
    const auto send = [this](std::shared_ptr<Msg_BattleCharacterCondition> record)
    { SendMessageImmediate(MessageID::Call_Battle_SetCharacterContition, engine::Payload(std::move(record))); };
    // Each wounded unit gets all of its missing HP. The pool sets the price only and does not
    // limit the healing: at 300 of 1000 HP the amount is 700, however small the share was.
    for (BattleCharacter* unit : wounded)
        send(change(unit, Type_Condition::recovery, unit->MaxHp() - unit->CurrentHp()));
    // What the pool has lost is the price. The own HP is read again here, after the recoveries, so
    // the amount equals the sum of the shares as long as these leave the own unit's HP unchanged.
    send(change(own, Type_Condition::sacrifice, own->CurrentHp() - pool));
    return target;
}

Target BoltMacro_Func_Skill::Condition_Additive(Target target, Str conditionName, bool switchType,
                                                Type_SkillEditor_Condition_Addition conditionType, int32_t value,
                                                int32_t turn, Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Additive>(conditionName, type, unit, Character(), value,
                                                                       switchType, turn, StartKey(startStringKey));
    });
}

Target BoltMacro_Func_Skill::Condition_Posture(Target target, Str conditionName,
                                               Type_SkillEditor_Condition_Posture conditionType, int32_t value,
                                               int32_t turn, Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Posture>(conditionName, type, unit, Character(), value,
                                                                      turn, StartKey(startStringKey));
    });
}

// Three neighbouring arguments of the record, value, overlap and switchType, convert into one
// another without a warning from the type system, so their order has to be kept by hand.
Target BoltMacro_Func_Skill::Condition_Dot(Target target, Str conditionName, bool overlap,
                                           Type_SkillEditor_Condition_Dot conditionType, int32_t value,
                                           bool switchType, int32_t turn, Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Dot>(conditionName, type, unit, Character(), value,
                                                                  overlap, switchType, turn, StartKey(startStringKey));
    });
}

Target BoltMacro_Func_Skill::Condition_Attack(Target target, Str conditionName,
                                              Type_SkillEditor_Condition_Attack conditionType, int32_t value,
                                              Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Attack>(conditionName, type, unit, Character(), value,
                                                                     StartKey(startStringKey));
    });
}

Target BoltMacro_Func_Skill::Condition_Rule(Target target, Str conditionName, bool switchType,
                                            Type_SkillEditor_Condition_Rule conditionType, int32_t value,
                                            Str startStringKey, Group& group)
{
    const Type_Condition type = ConditionAndGroup(conditionType, group);
    return SendConditions(target, [&](BattleCharacter* unit) {
        return std::make_shared<Msg_BattleCharacterCondition_Rule>(conditionName, type, unit, Character(), switchType,
                                                                   value, StartKey(startStringKey));
    });
}

// Bundles several conditions into one record. The entries are parsed once and then added to a new
// record for each unit. The group is set to Mix directly rather than derived from the type.
Target BoltMacro_Func_Skill::Condition_Mix(Target target, Str conditionName,
                                           Type_SkillEditor_Condition_Mix conditionType,
                                           std::vector<engine::graph::Value> conditionData, int32_t turn,
                                           Str overlapName, Str overlapInfo, Str overlapIcon, Str startStringKey,
                                           Group& group)
{
    const Type_Condition type = ConditionOf(conditionType);
    group = Type_ConditionGroup::Mix;
    // Entries that are not a [name, number] pair are left out.
    std::vector<std::pair<Type_Condition, int32_t>> entries;
    for (const engine::graph::Value& entry : conditionData)
    {
        // Graph values carry their type at run time, so each conversion can fail. A list with one
        // or three elements, or a pair whose second part is not a number, is skipped and the rest
        // still counts.
        const auto pair = engine::graph::FromValue<std::vector<engine::graph::Value>>(entry);
        if (!pair || pair->size() != 2)
            continue;
        const auto name = engine::graph::FromValue<std::string>((*pair)[0]);
        const auto amount = engine::graph::FromValue<int32_t>((*pair)[1]);
        if (!name || !amount)
            continue;
        // An unknown name does not drop the pair: it is kept as none with its amount. A pair like
        // ["sneak", 1] is stored as the sneak condition with 1.
        entries.emplace_back(EnumFromString<Type_Condition>(*name).value_or(Type_Condition::none), *amount);
    }
    return SendConditions(target, [&](BattleCharacter* unit) {
        auto record = std::make_shared<Msg_BattleCharacterCondition_Mix>(
            conditionName, type, unit, Character(), turn, overlapName, overlapInfo, overlapIcon, StartKey(startStringKey));
        for (const auto& [condition, amount] : entries)
            record->Add(condition, amount);
        return record;
    });
}

// Ends conditions by the name they were given when set, not by their type. It cannot use
// SendConditions, since both the message and the record type differ, but it copies the list for
// the same reason.
Target BoltMacro_Func_Skill::Condition_Off(Target target, Str conditionName)
{
    if (!target)
        return target;
    const auto units = target->CharacterList();
    for (const auto& unit : units)
        SendMessageImmediate(MessageID::Call_Battle_SetCharacterContition_Off,
                             engine::Payload(std::make_shared<Msg_BattleCharacterCondition_Off>(conditionName, unit.Get(),
                                                                                                Character())));
    return target;
}

// Concerns the list's one Character() unit and not every entry, unlike the operations that set
// conditions.
Target BoltMacro_Func_Skill::Condition_SetCharacterFx(Target target, Str conditionName, Str conditionFxName)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    if (unit == nullptr)
        return target;
    auto fx = std::make_shared<Msg_BattleCharacterConditionFx>();
    fx->Target = unit;
    fx->ConditionName = std::move(conditionName);
    fx->CharacterFxName = std::move(conditionFxName);
    SendMessageImmediate(MessageID::Call_Battle_SetCharacterContitionFx, engine::Payload(fx));
    return target;
}

bool BoltMacro_Func_Skill::HasCondition(Target target, Type_Condition conditionType)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    return unit != nullptr && unit->HasCondition(conditionType);
}

// Searches the conditions recorded in the unit's play data, so it can be true although the unit
// does not have the condition now, which is what HasCondition answers.
bool BoltMacro_Func_Skill::CheckLastTurnUsedCondition(Target target, Type_Condition condition)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    if (unit == nullptr)
        return false;
    const auto& used = unit->PlayData.UsedSkillConditions;
    return std::find(used.begin(), used.end(), condition) != used.end();
}

// Looks for a unit with this table ID in the same group as the target. The target itself counts,
// and so do dead units, because IsDead is not checked.
bool BoltMacro_Func_Skill::HasValkyrieTeamCharacter(Target target, int32_t characterTableId) const
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    if (unit == nullptr || CharacterControllerOf() == nullptr)
        return false;
    for (BattleCharacter* other : CharacterControllerOf()->GetAllCharacterList())
        if (other != nullptr && other->GroupID == unit->GroupID && other->Data() &&
            other->Data()->ID() == characterTableId)
            return true;
    return false;
}

// Answers true unless there is a reason against it: a missing unit, or one whose data is not a
// Data_Character_Valkyrie, is not restricted. Valkyrie data without a passive skill gives false,
// otherwise the unit decides by the skill's ID.
bool BoltMacro_Func_Skill::EnablePassiveSkill(Target target)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    const auto heroine = unit != nullptr ? std::dynamic_pointer_cast<Data_Character_Valkyrie>(unit->Data()) : nullptr;
    if (!heroine)
        return true;
    return heroine->PassiveSkill && unit->IsEnableSkill(heroine->PassiveSkill->ID());
}

// Raises the event on each skill object of a living target; a missing or dead one is passed over.
// Handlers receive three arguments in a fixed order: the object, value1, value2.
void BoltMacro_Func_Skill::SetPassiveSkillObject(Target target, Str eventName, engine::GameObject* targetObject,
                                                 engine::graph::Value value1, engine::graph::Value value2)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    if (unit == nullptr || unit->IsDead)
        return;
    // Only an event: the name reaches the graphs' handlers, never an operation.
    for (engine::GameObject* object : unit->GetSkillObjects())
        engine::graph::GraphRuntime::Raise(object, eventName,
                                           {engine::graph::ToValue(targetObject), value1, value2});
}

// Binds the names that graphs use to the methods. The parameter names are listed in the order of
// the C++ signature and include the reference parameters that carry results, so a changed
// signature needs its list changed too. The strings are separate from the C++ names and have to
// keep their exact spelling, such as "Condition_Contorl" or "destoryDelay", for existing graphs to
// find them.
void BoltMacro_Func_Skill::RegisterOperations(engine::graph::OperationRegistry& registry)
{
    using S = BoltMacro_Func_Skill;
    registry.Method("SetBattleBlockSkill", &S::SetBattleBlockSkill, {"skillType", "skillLevel", "chainCount"});
    registry.Method("GetSkillInfo", &S::GetSkillInfo, {"skillInfo"});
    registry.Method("GetDamageInfo", &S::GetDamageInfo,
                    {"target", "attackType", "checkAttributionValue", "resultDamage", "critical"});
    registry.Method("Damage_Target", &S::Damage_Target,
                    {"target", "resultDamage", "multipleHitCount", "critical", "attackType", "attackattribution"});
    registry.Method("Damage_Projectile_Target", &S::Damage_Projectile_Target,
                    {"target", "attackType", "resultDamage", "critical", "boneName", "projectileName", "pxPerSecond",
                     "destoryDelay", "moveEase", "targetBone", "arcHeight", "moveDuration"});
    registry.Method("Damage_Projectile_Slot", &S::Damage_Projectile_Slot,
                    {"boneName", "projectileName", "pxPerSecond", "destoryDelay", "moveEase", "slotX", "slotY",
                     "slotZ", "arcHeight", "ciritical", "moveDuration"});
    registry.Method("GetTarget", &S::GetTarget, {"targetList"});
    registry.Method("CheckDead", &S::CheckDead, {"target", "dead"});
    // Operations registered with Free work from their arguments alone and use nothing of this
    // object. One that starts to need Character() or the stored skill values has to move to
    // Method.
    registry.Free("DeadCheckTargetList", &S::DeadCheckTargetList, {"target"});
    registry.Free("GetCharacterDamageCount", &S::GetCharacterDamageCount, {"target"});
    registry.Free("GetCharacterDamageType", &S::GetCharacterDamageType, {"target"});
    registry.Free("CheckLastTurnDamage", &S::CheckLastTurnDamage, {"target"});
    registry.Free("GetTeamCharacterDeadCount", &S::GetTeamCharacterDeadCount, {"target"});
    registry.Method("Condition_Contorl", &S::Condition_Contorl,
                    {"target", "conditionName", "conditionType", "switchType", "turn", "startStringKey", "group"});
    registry.Method("Condition_Stat", &S::Condition_Stat,
                    {"target", "conditionName", "switchType", "conditionType", "value", "turn", "startStringKey",
                     "group"});
    registry.Method("Condition_Shield", &S::Condition_Shield,
                    {"target", "conditionName", "conditionType", "shieldHp", "turn", "startStringKey", "group"});
    registry.Method("Condition_Immun", &S::Condition_Immun,
                    {"target", "conditionName", "switchType", "conditionType", "targetCondition", "turn",
                     "startStringKey", "group"});
    registry.Method("Condition_Clear", &S::Condition_Clear,
                    {"target", "conditionName", "conditionType", "targetCondition", "startStringKey", "group"});
    registry.Method("Condition_Change", &S::Condition_Change,
                    {"target", "conditionName", "conditionType", "value", "startStringKey", "group"});
    registry.Method("Condition_Additive", &S::Condition_Additive,
                    {"target", "conditionName", "switchType", "conditionType", "value", "turn", "startStringKey",
                     "group"});
    registry.Method("Condition_Posture", &S::Condition_Posture,
                    {"target", "conditionName", "conditionType", "value", "turn", "startStringKey", "group"});
    registry.Method("Condition_Dot", &S::Condition_Dot,
                    {"target", "conditionName", "overlap", "conditionType", "value", "switchType", "turn",
                     "startStringKey", "group"});
    registry.Method("Condition_Attack", &S::Condition_Attack,
                    {"target", "conditionName", "conditionType", "value", "startStringKey", "group"});
    registry.Method("Condition_Rule", &S::Condition_Rule,
                    {"target", "conditionName", "switchType", "conditionType", "value", "startStringKey", "group"});
    registry.Method("Condition_Mix", &S::Condition_Mix,
                    {"target", "conditionName", "conditionType", "conditionData", "turn", "overlapName", "overlapInfo",
                     "overlapIcon", "startStringKey", "group"});
    registry.Method("Condition_Off", &S::Condition_Off, {"target", "conditionName"});
    registry.Method("Condition_SetCharacterFx", &S::Condition_SetCharacterFx,
                    {"target", "conditionName", "conditionFxName"});
    registry.Free("HasCondition", &S::HasCondition, {"target", "conditionType"});
    registry.Free("CheckLastTurnUsedCondition", &S::CheckLastTurnUsedCondition, {"target", "condition"});
    registry.Method("HasValkyrieTeamCharacter", &S::HasValkyrieTeamCharacter, {"target", "characterTableId"});
    registry.Free("EnablePassiveSkill", &S::EnablePassiveSkill, {"target"});
    registry.Free("SetPassiveSkillObject", &S::SetPassiveSkillObject,
                  {"target", "eventName", "targetObject", "value1", "value2"});
}
