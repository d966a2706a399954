/*
 * Binds the names that card graphs call to C++ functions. RegisterCardGraphOperations runs the two
 * local groups first, then those of BoltMacro_Func and BoltMacro_Func_Skill, and last binds the
 * answer operation of BoltMacro_GetSkillValue. Target list operations are free functions that take
 * the list as their first argument, while the AI ones are bound as member functions. Graphs refer
 * to an operation by its name, so renaming one here breaks the graphs that call it.
 */
#include "battle/cards/graph/CardGraphOperations.h"

#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/cards/graph/BoltMacro_Data_Target.h"
#include "battle/cards/graph/BoltMacro_Func_AI.h"
#include "battle/cards/graph/BoltMacro_Func_Skill.h"
#include "battle/cards/graph/BoltMacro_GetSkillValue.h"
#include "engine/graph/OperationRegistry.h"

namespace
{
using Target = BoltMacro_Data_Target::Ptr;
using engine::graph::OperationRegistry;

void RegisterTargetList(OperationRegistry& registry)
{
    // A missing list yields none, false, 0 or an empty list, as every graph operation does.
    registry.Free("CharacterList",
                  std::function<std::vector<BattleCharacter*>(Target)>(
                      [](Target target)
                      {
                          // The graph gets a fresh list of raw pointers: changing it leaves the
                          // target as it was. Entries are copied one for one, null ones included,
                          // so positions match those of the target.
                          std::vector<BattleCharacter*> units;
                          if (target)
                              for (const auto& unit : target->CharacterList())
                                  units.push_back(unit.Get());
                          return units;
                      }),
                  {"target"});
    registry.Free("Character",
                  std::function<BattleCharacter*(Target)>([](Target target)
                                                          { return target ? target->Character() : nullptr; }),
                  {"target"});
    registry.Free("Count",
                  std::function<int32_t(Target)>([](Target target) { return target ? target->Count() : 0; }),
                  {"target"});
    registry.Free(
        "IsExistence",
        std::function<bool(Target, BattleCharacter*)>([](Target target, BattleCharacter* unit)
                                                      { return target && target->IsExistence(unit); }),
        {"target", "character"});
    // Changes the shared list in place and hands the same pointer back, so calls can be chained,
    // and whoever else holds the list sees the change. Remove, Sort and RemoveRange work the same
    // way.
    registry.Free("Add",
                  std::function<Target(Target, BattleCharacter*)>(
                      [](Target target, BattleCharacter* unit)
                      {
                          if (target)
                              target->Add(unit);
                          return target;
                      }),
                  {"target", "character"});
    // Takes out the first matching entry only: a, b, a, c without a becomes b, a, c.
    registry.Free("Remove",
                  std::function<Target(Target, BattleCharacter*)>(
                      [](Target target, BattleCharacter* unit)
                      {
                          if (target)
                              target->Remove(unit);
                          return target;
                      }),
                  {"target", "character"});
    registry.Free("Sort",
                  std::function<Target(Target, Type_SkillEditor_SortType)>(
                      [](Target target, Type_SkillEditor_SortType type)
                      {
                          if (target)
                              target->Sort(type);
                          return target;
                      }),
                  {"target", "type"});
    // The count is not the number of entries taken away: with 1, a list of three is left with one
    // entry, not two.
    registry.Free("RemoveRange",
                  std::function<Target(Target, int32_t)>(
                      [](Target target, int32_t count)
                      {
                          if (target)
                              target->RemoveRange(count);
                          return target;
                      }),
                  {"target", "count"});
    // An index below 0 or from Count() upwards gives null, so a graph can probe a position without
    // asking for the count first.
    registry.Free("GetCharacter",
                  std::function<BattleCharacter*(Target, int32_t)>(
                      [](Target target, int32_t index)
                      { return target ? target->GetCharacter(index) : nullptr; }),
                  {"target", "index"});
    // A null unit still makes a list, with one null entry: its Count is 1, though Character gives
    // nothing.
    registry.Free("NewTarget",
                  std::function<Target(BattleCharacter*)>(
                      [](BattleCharacter* unit) { return std::make_shared<BoltMacro_Data_Target>(unit); }),
                  {"character"});
    // The four read-outs are bound without a wrapper because they check the list themselves. For a
    // missing list, or one that does not hold exactly one unit, GetAwakenGage, GetStat and GetInfo
    // answer -1 and GetConditionCount answers 0, so a graph must not take -1 for a real value.
    registry.Free("GetAwakenGage", &BoltMacro_Data_Target::GetAwakenGage, {"target"});
    registry.Free("GetConditionCount", &BoltMacro_Data_Target::GetConditionCount, {"target", "type"});
    registry.Free("GetStat", &BoltMacro_Data_Target::GetStat, {"target", "statType", "stat"});
    registry.Free("GetInfo", &BoltMacro_Data_Target::GetInfo, {"target", "infoType"});
}

void RegisterAI(OperationRegistry& registry)
{
    using AI = BoltMacro_Func_AI;
    // GetTarget is overloaded, the other form looking up the target of a given card, so the cast
    // is needed to pick the one meant for graphs. The names below follow its six parameters in
    // order.
    registry.Method(
        "GetTarget",
        static_cast<Target (AI::*)(Type_AIMacro_Target, Type_AIMacro_Condition, int32_t,
                                   Type_AIMacro_TargetSelection, bool, bool)>(&AI::GetTarget),
        {"targetType", "targetCondition", "conditionValue", "targetSelection", "snake", "freezing"});
    // One target and five conditions: a graph with fewer wishes can repeat one, as the tests do.
    registry.Method("GetSkillCard", &AI::GetSkillCard,
                    {"target", "skillCondition1", "skillCondition2", "skillCondition3", "skillCondition4",
                     "skillCondition5"});
    registry.Method("FillSlot_Card", &AI::FillSlot_Card, {"target", "card"});
    registry.Method("FillSlot_MoveOrBlank", &AI::FillSlot_MoveOrBlank, {});
}
} // namespace

void RegisterCardGraphOperations(OperationRegistry& registry)
{
    RegisterTargetList(registry);
    RegisterAI(registry);
    BoltMacro_Func::RegisterOperations(registry);
    BoltMacro_Func::RegisterSoundAndCutInOperations(registry);
    BoltMacro_Func::RegisterFxOperations(registry);
    BoltMacro_Func_Skill::RegisterOperations(registry);
    // The way back for the "GetSkillValue" event. Without this binding a graph could not answer,
    // and the queue would stop at its first placeholder, since only an answer moves it on.
    registry.Method("CallbackValue", &BoltMacro_GetSkillValue::CallbackValue, {"value"});
}
