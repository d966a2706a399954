#pragma once
// The skill operations of a unit's graph objects, over the shared operations of BoltMacro_Func.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/graph/BoltMacro_Func.h"
#include "core/Type_Condition.h"
#include "core/Type_Skill.h"

/// The operations component the skill host puts on every graph object it builds. It knows
/// the kind, level and chain (the played card's rank) of the skill it runs.
class BoltMacro_Func_Skill : public BoltMacro_Func
{
public:
    /// A projectile's reported wait adds this to its flight.
    static constexpr float ProjectileWaitPadding = 0.05f;

    void SetBattleBlockSkill(Type_Skill skillType, int32_t skillLevel, int32_t chainCount);
    int32_t GetSkillInfo(Type_SkillEditor_SkillInfo skillInfo) const;

    // Damage --------------------------------------------------------------------------------
    /// The hit and damage rolls against the first unit; applies nothing.
    BoltMacro_Data_Target::Ptr GetDamageInfo(BoltMacro_Data_Target::Ptr target, Type_SkillEditor_AttackType attackType,
                                             int32_t checkAttributionValue, int32_t& resultDamage, bool& critical);
    /// Hit sounds, then one hit on the first unit; a damage of exactly 0 is a miss.
    BoltMacro_Data_Target::Ptr Damage_Target(BoltMacro_Data_Target::Ptr target, int32_t resultDamage,
                                             int32_t multipleHitCount, bool critical,
                                             Type_SkillEditor_AttackType attackType,
                                             Type_SkillEditor_Attackattribution attackattribution);
    /// Fires a projectile carrying the hit; `moveDuration` is how long the graph should wait.
    BoltMacro_Data_Target::Ptr Damage_Projectile_Target(BoltMacro_Data_Target::Ptr target,
                                                        Type_SkillEditor_AttackType attackType, int32_t resultDamage,
                                                        bool critical, Type_CharacterBone boneName,
                                                        std::string projectileName, float pxPerSecond,
                                                        float destoryDelay, engine::tween::Ease moveEase,
                                                        Type_CharacterBone targetBone, int32_t arcHeight,
                                                        float& moveDuration);
    /// Fires a projectile without a target or damage at an opposing slot (X, Z).
    void Damage_Projectile_Slot(Type_CharacterBone boneName, std::string projectileName, float pxPerSecond,
                                float destoryDelay, engine::tween::Ease moveEase, int32_t slotX, int32_t slotY,
                                int32_t slotZ, int32_t arcHeight, bool ciritical, float& moveDuration);

    // Targets and deaths --------------------------------------------------------------------
    /// Chooses the one unit a single-target skill hits and makes it the host's target.
    BoltMacro_Data_Target::Ptr GetTarget(BoltMacro_Data_Target::Ptr targetList);
    BoltMacro_Data_Target::Ptr CheckDead(BoltMacro_Data_Target::Ptr target, bool& dead);
    static bool DeadCheckTargetList(BoltMacro_Data_Target::Ptr target);
    static int32_t GetCharacterDamageCount(BoltMacro_Data_Target::Ptr target);
    static Type_Attack GetCharacterDamageType(BoltMacro_Data_Target::Ptr target);
    static bool CheckLastTurnDamage(BoltMacro_Data_Target::Ptr target);
    static int32_t GetTeamCharacterDeadCount(BoltMacro_Data_Target::Ptr target);

    // Conditions ----------------------------------------------------------------------------
    // Each sends one request per unit of the list (the dead included), at once, with the own
    // unit as caster; `group` is set first, also without a list. An empty start key shows no
    // text.
    using Group = Type_ConditionGroup;
    using Str = std::string;
    BoltMacro_Data_Target::Ptr Condition_Contorl(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                                 Type_SkillEditor_Condition_Control conditionType, bool switchType,
                                                 int32_t turn, Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Stat(BoltMacro_Data_Target::Ptr target, Str conditionName, bool switchType,
                                              Type_SkillEditor_Condition_Stat conditionType, int32_t value,
                                              int32_t turn, Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Shield(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                                Type_SkillEditor_Condition_Shield conditionType, int32_t shieldHp,
                                                int32_t turn, Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Immun(BoltMacro_Data_Target::Ptr target, Str conditionName, bool switchType,
                                               Type_SkillEditor_Condition_Immun conditionType,
                                               Type_Condition targetCondition, int32_t turn, Str startStringKey,
                                               Group& group);
    BoltMacro_Data_Target::Ptr Condition_Clear(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                               Type_SkillEditor_Condition_Clear conditionType,
                                               Type_Condition targetCondition, Str startStringKey, Group& group);
    /// `sacrifice`: the own unit gives up HP to heal the wounded others of the list.
    BoltMacro_Data_Target::Ptr Condition_Change(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                                Type_SkillEditor_Condition_Change conditionType, int32_t value,
                                                Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Additive(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                                  bool switchType, Type_SkillEditor_Condition_Addition conditionType,
                                                  int32_t value, int32_t turn, Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Posture(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                                 Type_SkillEditor_Condition_Posture conditionType, int32_t value,
                                                 int32_t turn, Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Dot(BoltMacro_Data_Target::Ptr target, Str conditionName, bool overlap,
                                             Type_SkillEditor_Condition_Dot conditionType, int32_t value,
                                             bool switchType, int32_t turn, Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Attack(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                                Type_SkillEditor_Condition_Attack conditionType, int32_t value,
                                                Str startStringKey, Group& group);
    BoltMacro_Data_Target::Ptr Condition_Rule(BoltMacro_Data_Target::Ptr target, Str conditionName, bool switchType,
                                              Type_SkillEditor_Condition_Rule conditionType, int32_t value,
                                              Str startStringKey, Group& group);
    /// `conditionData`: the ordered pairs as a list of [condition name, value] lists.
    BoltMacro_Data_Target::Ptr Condition_Mix(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                             Type_SkillEditor_Condition_Mix conditionType,
                                             std::vector<engine::graph::Value> conditionData, int32_t turn,
                                             Str overlapName, Str overlapInfo, Str overlapIcon, Str startStringKey,
                                             Group& group);
    BoltMacro_Data_Target::Ptr Condition_Off(BoltMacro_Data_Target::Ptr target, Str conditionName);
    BoltMacro_Data_Target::Ptr Condition_SetCharacterFx(BoltMacro_Data_Target::Ptr target, Str conditionName,
                                                        Str conditionFxName);
    static bool HasCondition(BoltMacro_Data_Target::Ptr target, Type_Condition conditionType);
    static bool CheckLastTurnUsedCondition(BoltMacro_Data_Target::Ptr target, Type_Condition condition);
    /// `characterTableId`: a heroine's character id.
    bool HasValkyrieTeamCharacter(BoltMacro_Data_Target::Ptr target, int32_t characterTableId) const;
    static bool EnablePassiveSkill(BoltMacro_Data_Target::Ptr target);
    /// Raises `eventName` on every skill graph of the unit: it reaches handlers only.
    static void SetPassiveSkillObject(BoltMacro_Data_Target::Ptr target, Str eventName, engine::GameObject* targetObject,
                                      engine::graph::Value value1, engine::graph::Value value2);

    /// The tie-break of GetTarget among two or more candidates (living units only).
    static BattleCharacter* TieBreak(const std::vector<BattleCharacter*>& candidates);

    Type_Skill SkillType() const { return _skillType; }
    int32_t SkillLevel() const { return _skillLevel; }
    int32_t CurrentSkillChain() const { return _currentSkillChain; }

    /// Registers the operations of this class with the graph runtime.
    static void RegisterOperations(engine::graph::OperationRegistry& registry);

private:
    Type_AttackMethod AttackMethod() const
    {
        return _skillType == Type_Skill::Awaken ? Type_AttackMethod::AwakenSkill : Type_AttackMethod::ActiveSkill;
    }
    /// Sends the projectile with its flight from `start` to `end`; returns the graph's wait.
    float Shoot(const std::shared_ptr<class Data_Projectile_Target>& projectile, engine::Vector3 start,
                engine::Vector3 end, float pxPerSecond, float destoryDelay, int32_t arcHeight,
                const std::string& projectileName);
    engine::Vector3 StartPosition(Type_CharacterBone boneName) const;
    /// Sends the record `make(unit)` builds for every unit of the list.
    template <typename Make>
    BoltMacro_Data_Target::Ptr SendConditions(const BoltMacro_Data_Target::Ptr& target, Make&& make);

    Type_Skill _skillType = Type_Skill::Active;
    int32_t _skillLevel = 0;
    int32_t _currentSkillChain = 0;
};
