#pragma once
// The status condition kind of the Stat group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"

/// A stat raise or lowering in ten-thousandths, counted by the stat recomputation.
class CharacterCondition_Stat : public CharacterCondition_Duration
{
public:
    CharacterCondition_Stat(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value, int32_t turn);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

private:
    int32_t _value = 0;
};
