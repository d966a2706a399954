#include "battle/cards/graph/BoltMacro_Func_Skill.h"

#include "engine/graph/OperationRegistry.h"

void BoltMacro_Func_Skill::SetBattleBlockSkill(Type_Skill skillType, int32_t skillLevel, int32_t chainCount)
{
    _skillType = skillType;
    _skillLevel = skillLevel;
    _currentSkillChain = chainCount;
}

void BoltMacro_Func_Skill::RegisterOperations(engine::graph::OperationRegistry& registry)
{
    using S = BoltMacro_Func_Skill;
    registry.Method("SetBattleBlockSkill", &S::SetBattleBlockSkill, {"skillType", "skillLevel", "chainCount"});
}
