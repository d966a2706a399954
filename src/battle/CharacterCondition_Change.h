#pragma once
// The status condition kind of the Change group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Base.h"

/// A one-off change (healing, gauge, card ranks, revival, sacrifice): acts at its start and
/// ends at once.
class CharacterCondition_Change : public CharacterCondition_Base
{
public:
    CharacterCondition_Change(GC_CONDITION_COMMON_PARAMS, int32_t value);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override { Activation(); }
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};
