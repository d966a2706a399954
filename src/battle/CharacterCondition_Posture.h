#pragma once
// The status condition kind of the Posture group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"

/// Reflect, provocation and sneak; the pose belongs to the unit.
class CharacterCondition_Posture : public CharacterCondition_Duration
{
public:
    CharacterCondition_Posture(GC_CONDITION_COMMON_PARAMS, int32_t value, int32_t turn);
    int32_t Value() const { return _value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    /// Back to Stand, unless a condition of the same name replaces this one.
    void EndConditionImpl(bool overlap) override;
    bool ActivationImpl() override { return true; }

private:
    int32_t _value = 0;
};
