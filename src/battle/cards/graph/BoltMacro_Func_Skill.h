#pragma once
// The skill operations of a unit's graph objects, over the shared operations of BoltMacro_Func.

#include <cstdint>

#include "battle/cards/graph/BoltMacro_Func.h"
#include "core/Type_Skill.h"

/// The operations component the skill host puts on every graph object it builds. It knows
/// the kind, level and chain (the played card's rank) of the skill it runs.
class BoltMacro_Func_Skill : public BoltMacro_Func
{
public:
    void SetBattleBlockSkill(Type_Skill skillType, int32_t skillLevel, int32_t chainCount);

    Type_Skill SkillType() const { return _skillType; }
    int32_t SkillLevel() const { return _skillLevel; }
    int32_t CurrentSkillChain() const { return _currentSkillChain; }

    /// Registers the operations of this class with the graph runtime.
    static void RegisterOperations(engine::graph::OperationRegistry& registry);

private:
    Type_Skill _skillType = Type_Skill::Active;
    int32_t _skillLevel = 0;
    int32_t _currentSkillChain = 0;
};
