#pragma once
// The status condition kind of the Dot group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"

/// Damage or healing at each turn end: the tick, then the count-down.
class CharacterCondition_Dot : public CharacterCondition_Duration
{
public:
    CharacterCondition_Dot(GC_CONDITION_COMMON_PARAMS, bool isOverlap, int32_t value, bool isSwitch,
                           int32_t turn);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void TurnEndImpl() override;
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};
