#pragma once
// The seam through which a unit forwards its condition queries.

#include <cstdint>

#include "core/Type_Condition.h"
#include "core/MessageListener.h"

class BattleCharacter;
class BattleCharacterController;

/// The status conditions of one unit, as the unit's façade forwards them: the battle's
/// condition controller implements it. A unit without one answers as having no condition.
class BattleConditionHost : public MessageListener
{
public:
    /// The unit's Set hands over the unit and the registry.
    virtual void Set(BattleCharacter* /*character*/, BattleCharacterController* /*characterController*/) {}

    struct ShieldValue
    {
        int32_t currentHp = 0;
        int32_t maxHp = 0;
    };

    virtual bool HasCondition(Type_Condition type) const = 0;
    virtual bool HasConditionKind(Type_ConditionKind kind) const = 0;
    virtual void ActivationCondition(Type_Condition type) = 0;
    virtual void RemoveCondition(Type_Condition type) = 0;
    /// The summed value of the active conditions of the type, read by their kind.
    virtual int32_t GetConditionValue(Type_Condition type) const = 0;
    /// The last active shield of the type (both 0 without one).
    virtual ShieldValue GetConditionValue_Shield(Type_Condition type) const = 0;
};
