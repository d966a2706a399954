#pragma once
// The status condition kind of the Addition group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"

/// Damage and healing changes read by the damage pipeline; 0 while switched off.
class CharacterCondition_Additive : public CharacterCondition_Duration
{
public:
    CharacterCondition_Additive(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value, int32_t turn);
    int32_t Value() const { return IsOn() ? _value : 0; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    bool ActivationImpl() override { return true; }

private:
    int32_t _value = 0;
};
