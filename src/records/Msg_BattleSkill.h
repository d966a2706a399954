#pragma once
// The records of units, skills and cards on the bus. Battle units are engine objects: the
// records hold them through handles that read null once the unit is destroyed, so a record
// kept past a unit's death never reaches freed memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_Attack.h"
#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "model/Data_Skill.h"

class BattleCharacter;
class Data_Card;
class Data_Character;
class Data_Projectile_Base;
class UIBattleCardSlot_Valkyrie;
class UISkillCard;

/// Event_Battle_ActionSkill: a unit runs a skill at a target.
class Msg_BattleSkill : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Character;
    engine::Ref<BattleCharacter> Target;
    std::shared_ptr<Data_Skill> SkillData;
    int32_t CardRank = 1;
};

/// Event_BattleSound_SkillBegin: the unit and skill whose sounds to prepare.
class Msg_BattleReadySkillSound : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Character;
    std::shared_ptr<Data_Skill> SkillData;
};

/// Event_Battle_SetTarget: the target a side chose.
class Msg_BattleTarget : public engine::PayloadObject
{
public:
    enum class Type : int32_t
    {
        Normal = 0,
        Provocation = 1, // a condition forced the choice
    };

    Msg_BattleTarget(int32_t groupID, Type targetType, engine::Ref<BattleCharacter> target)
        : GroupID(groupID), TargetType(targetType), Target(std::move(target))
    {
    }

    int32_t GroupID = 0; // 2, 4 or 8
    Type TargetType = Type::Normal;
    engine::Ref<BattleCharacter> Target;
};

/// Event_Battle_ChangedAwakePoint.
class Msg_BattleChangedAwakePoint : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Target;
    int32_t BeforeAwakePoint = 0;
    int32_t AfterAwakePoint = 0;
    bool Full = false;
};

/// Event_Battle_CharacterAttackDashEnd: a unit finished its dash.
class Msg_BattleCharacterAttackDashEnd : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Character;
    std::string BoltEndTrigger; // the graph trigger to raise
};

/// Call_Battle_CharacterMoveToTarget, …MoveToCenter, …MoveToOriginalSpot, …MoveToSlot.
class Msg_BattleCharacterMoveToTarget : public engine::PayloadObject
{
public:
    Type_MoveAnimationType AnimationType = Type_MoveAnimationType::None;
    engine::Ref<BattleCharacter> MoveCharacter;
    engine::Ref<BattleCharacter> TargetCharacter;
    float PxPerSecond = 0.0f;
    engine::tween::Ease MoveEase = engine::tween::Ease::Unset;
    std::string BoltEndTrigger; // raised at arrival
    float DistanceFromTarget = 0.0f;
    engine::Vector3 TargetSlotPos;
};

/// Event_Battle_Info_Hp: one HP change, for the statistics.
class Msg_BattleCharacterHpVarianceInfo : public engine::PayloadObject
{
public:
    std::shared_ptr<Data_Character> Caster;
    std::shared_ptr<Data_Character> Target;
    int32_t Value = 0; // negative or 0 for damage, positive for healing
    bool TargetAlly = false;
};

/// Event_Battle_Info_Death.
class Msg_BattleCharacterDeathInfo : public engine::PayloadObject
{
public:
    std::shared_ptr<Data_Character> Attacker; // null when none
    std::shared_ptr<Data_Character> Target;
    bool TargetAlly = false;
};

/// Event_Battle_CharacterSkillDamage.
class Msg_BattleDamgeInfo : public engine::PayloadObject
{
public:
    Type_Attack AttackType = Type_Attack::None;
    engine::Ref<BattleCharacter> Target;
    int32_t Damage = 0;
};

/// Response_Battle_CardList: the cards of one side's hand.
class Msg_BattleCardList : public engine::PayloadObject
{
public:
    int32_t GroupID = 0;
    std::vector<engine::Ref<UISkillCard>> CardList;
};

/// Response_Battle_CardSlotList: one side's action slots.
class Msg_BattleCardSlotList : public engine::PayloadObject
{
public:
    int32_t GroupID = 0;
    std::vector<engine::Ref<UIBattleCardSlot_Valkyrie>> ValyrieCardSlotList;
    std::vector<std::shared_ptr<Data_Card>> MonsterCardSlotList;
};

/// Response_Battle_GetEmptyCardSlot.
class Msg_BattleEmptySlot : public engine::PayloadObject
{
public:
    int32_t CheckGroupID = 0;
    int32_t EmptySlot = 0;
};

/// Event_Battle_SelectionBlankSlot_On and …_Off: the empty slot chosen or given up as the
/// place of the next card.
class Msg_BattleSelectionBlankCardSlot : public engine::PayloadObject
{
public:
    int32_t GroupID = 0;
    int32_t SlotIndex = 0;
};

/// Event_Battle_SelectAllSkillCards: the cards in the action slots, in play order.
class Msg_BattleSeletAllSkillCards : public engine::PayloadObject
{
public:
    int32_t GroupID = 0;
    std::vector<std::shared_ptr<Data_Card>> SelectionCardList;
};

/// Call_Battle_SkillCardLevelUpDown.
class Msg_BattleSkillCardLevelUpDown : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Character;
    int32_t AddLevel = 0; // negative lowers
};

/// Call_Info_GetSkillValue, Call_Info_GetInGameSkillValue: a skill explanation to evaluate.
class Msg_BattleGetSkillValue : public engine::PayloadObject
{
public:
    /// Receives the finished explanation text (the skill-value service's callback type).
    using CallbackDelegate = std::function<void(const std::string& resultText)>;

    int32_t CharacterID = 0;
    int32_t SkillID = 0;
    int32_t SkillLevel = 0;
    int32_t SkillRank = 0;
    int32_t Attack = 0;
    Data_Skill::SkillExplicationInfo SkillExplicationInfo;
    CallbackDelegate Callback;
};

/// Call_Battle_ShotArrow.
class Msg_BattleShotArrow : public engine::PayloadObject
{
public:
    std::shared_ptr<Data_Projectile_Base> ProjectileData;
    std::string ObjectName;
};
