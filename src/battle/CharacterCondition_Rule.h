#pragma once
// The status condition kind of the Rule group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Base.h"

/// A rule change (card counts, awaken gauge maximum), acting at its start. A raised gauge
/// maximum stays after the rule is gone.
class CharacterCondition_Rule : public CharacterCondition_Base
{
public:
    CharacterCondition_Rule(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value);
    int32_t Value() const { return _value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override { Activation(); }
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};
