#pragma once
// The status condition kind of the PvPDot group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"

/// The arena's fatigue: a rate of maximum HP at each turn end, stacked, without a limit.
class CharacterCondition_PvPDot : public CharacterCondition_Duration
{
public:
    CharacterCondition_PvPDot(GC_CONDITION_COMMON_PARAMS, int32_t value);
    int32_t Value() const { return _value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void TurnEndImpl() override;
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};
