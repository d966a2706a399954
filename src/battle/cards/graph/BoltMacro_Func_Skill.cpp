#include "battle/cards/graph/BoltMacro_Func_Skill.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/cards/graph/BattleCharacterSkillController.h"
#include "battle/records/Msg_BattleFX.h"
#include "battle/records/Msg_BattleSkill.h"
#include "core/game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/graph/OperationRegistry.h"
#include "model/Data_Character.h"
#include "model/Data_Projectile_Base.h"

namespace
{
using Target = BoltMacro_Data_Target::Ptr;

BattleCharacter* LivingFirst(const Target& target)
{
    BattleCharacter* unit = target ? target->Character() : nullptr;
    return unit != nullptr && !unit->IsDead ? unit : nullptr;
}

Type_Attack ToAttack(Type_SkillEditor_AttackType type)
{
    return static_cast<Type_Attack>(static_cast<int32_t>(type)); // the numbers are kept
}

engine::Vector3 BoneOf(BattleCharacter* unit, Type_CharacterBone bone)
{
    auto* spine = dynamic_cast<BattleCharacterSpine*>(unit);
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
    return 0;
}

// ---- Damage ----

Target BoltMacro_Func_Skill::GetDamageInfo(Target target, Type_SkillEditor_AttackType attackType,
                                           int32_t checkAttributionValue, int32_t& resultDamage, bool& critical)
{
    resultDamage = 0;
    critical = false;
    BattleCharacter* unit = LivingFirst(target);
    BattleCharacter* own = Character();
    if (unit == nullptr || own == nullptr || !own->Data())
        return target;
    const Data_Character& stats = *own->Data();
    if (!unit->IsHit(static_cast<float>(stats.GetCurrentStat(Type_Attribution::Focus))))
        return target;
    const int32_t criticalRate = stats.GetCurrentStat(Type_Attribution::Critical);
    const int32_t criticalValue = stats.GetCurrentStat(Type_Attribution::Critical_Value);
    const int32_t luck = stats.GetCurrentStat(Type_Attribution::Luck);
    const BattleCharacter::DamageInfo info =
        unit->GetDamage(ToAttack(attackType), checkAttributionValue, criticalRate, criticalValue, luck);
    resultDamage = info.damage;
    critical = info.criticalCheck;
    return target;
}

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
    unit->Damage_Apply(Character(), resultDamage, multipleHitCount, _currentSkillChain, critical, "",
                       ToAttack(attackType), AttackMethod(), true);
    return target;
}

engine::Vector3 BoltMacro_Func_Skill::StartPosition(Type_CharacterBone boneName) const
{
    BattleCharacter* own = Character();
    return own != nullptr ? BoneOf(own, boneName) : engine::Vector3{};
}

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
    projectile->Duration = speed > 0.0f ? Distance(start, end) / speed : 0.0f;
    auto shot = std::make_shared<Msg_BattleShotArrow>();
    shot->ProjectileData = projectile;
    shot->ObjectName = projectileName;
    SendMessageImmediate(MessageID::Call_Battle_ShotArrow, engine::Payload(shot));
    return projectile->Duration + ProjectileWaitPadding + destoryDelay;
}

Target BoltMacro_Func_Skill::Damage_Projectile_Target(Target target, Type_SkillEditor_AttackType attackType,
                                                      int32_t resultDamage, bool critical, Type_CharacterBone boneName,
                                                      std::string projectileName, float pxPerSecond,
                                                      float destoryDelay, engine::tween::Ease moveEase,
                                                      Type_CharacterBone targetBone, int32_t arcHeight,
                                                      float& moveDuration)
{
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
    engine::Vector3 end = BoneOf(unit, targetBone == Type_CharacterBone::None ? Type_CharacterBone::UI_Body : targetBone);
    end.z -= 0.01f;
    moveDuration = Shoot(projectile, StartPosition(boneName), end, pxPerSecond, destoryDelay, arcHeight, projectileName);
    return target;
}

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
    engine::Vector3 end = GetSlotPos(false, slotX, slotZ);
    end.z -= 0.01f;
    moveDuration = Shoot(projectile, StartPosition(boneName), end, pxPerSecond, destoryDelay, arcHeight, projectileName);
}

// ---- Targets and deaths ----

BattleCharacter* BoltMacro_Func_Skill::TieBreak(const std::vector<BattleCharacter*>& candidates)
{
    BoltMacro_Data_Target s(candidates);
    const auto draw = [](BattleCharacter* a, BattleCharacter* b)
    { return engine::Random::Current().Range(0, 100) < 51 ? b : a; };
    const auto lowerHp = [&draw](BattleCharacter* a, BattleCharacter* b)
    {
        if (a->CurrentHp() != b->CurrentHp())
            return a->CurrentHp() < b->CurrentHp() ? a : b;
        return draw(a, b);
    };
    const auto higherGauge = [](BattleCharacter* a, BattleCharacter* b)
    { return a->AwakenGage() > b->AwakenGage() ? a : b; };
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
    if (anyLiving([a](const BattleCharacter& u) { return u.CurrentHpRate() > a->CurrentHpRate(); }))
    {
        if (a->CurrentHpRate() != b->CurrentHpRate())
            return a;
        if (a->AwakenGage() != b->AwakenGage())
            return higherGauge(a, b);
        return lowerHp(a, b);
    }
    s.Sort(Type_SkillEditor_SortType::SortType_Awaken_Gage_Hight);
    a = s.GetCharacter(0);
    b = s.GetCharacter(1);
    if (anyLiving([a](const BattleCharacter& u) { return u.AwakenGage() < a->AwakenGage(); }))
    {
        if (a->AwakenGage() != b->AwakenGage())
            return higherGauge(a, b);
        return lowerHp(a, b);
    }
    s.Sort(Type_SkillEditor_SortType::SortType_HP_Low);
    return lowerHp(s.GetCharacter(0), s.GetCharacter(1));
}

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
    if (living.size() == 1)
        chosen = living.front();
    else if (living.size() > 1)
    {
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
            if (visible.empty())
                visible = living;
            chosen = visible.size() == 1 ? visible.front() : TieBreak(visible);
        }
    }
    if (BattleCharacterSkillController* host = CharacterSkillController())
        host->SetTarget(chosen);
    return std::make_shared<BoltMacro_Data_Target>(chosen);
}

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

bool BoltMacro_Func_Skill::DeadCheckTargetList(Target target)
{
    if (!target)
        return false;
    for (const auto& unit : target->CharacterList())
        if (unit && unit->CurrentHp() < 1)
            return true;
    return false;
}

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
    registry.Free("DeadCheckTargetList", &S::DeadCheckTargetList, {"target"});
    registry.Free("GetCharacterDamageCount", &S::GetCharacterDamageCount, {"target"});
    registry.Free("GetCharacterDamageType", &S::GetCharacterDamageType, {"target"});
    registry.Free("CheckLastTurnDamage", &S::CheckLastTurnDamage, {"target"});
    registry.Free("GetTeamCharacterDeadCount", &S::GetTeamCharacterDeadCount, {"target"});
}
