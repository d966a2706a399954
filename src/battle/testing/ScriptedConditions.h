#pragma once
// A unit's conditions, set by hand.

#include <algorithm>
#include <map>
#include <vector>

#include "battle/BattleConditionHost.h"

/// A condition host that holds what a test puts in: condition types with a value each.
/// Activations and removals are recorded.
class ScriptedConditions : public BattleConditionHost
{
public:
    void Add(Type_Condition type, int32_t value = 0) { _conditions[type] = value; }
    void Clear() { _conditions.clear(); }

    bool HasCondition(Type_Condition type) const override { return _conditions.contains(type); }
    bool HasConditionKind(Type_ConditionKind /*kind*/) const override { return false; }
    void ActivationCondition(Type_Condition type) override { Activated.push_back(type); }
    void RemoveCondition(Type_Condition type) override { _conditions.erase(type); }
    int32_t GetConditionValue(Type_Condition type) const override
    {
        const auto it = _conditions.find(type);
        return it == _conditions.end() ? 0 : it->second;
    }
    ShieldValue GetConditionValue_Shield(Type_Condition /*type*/) const override { return {}; }

    std::vector<Type_Condition> Activated;

private:
    std::map<Type_Condition, int32_t> _conditions;
};
