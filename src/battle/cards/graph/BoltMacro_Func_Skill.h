#pragma once
// The skill operations of a unit's graph objects, over the shared operations of BoltMacro_Func.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/graph/BoltMacro_Func.h"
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

    Type_Skill _skillType = Type_Skill::Active;
    int32_t _skillLevel = 0;
    int32_t _currentSkillChain = 0;
};
