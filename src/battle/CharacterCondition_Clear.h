#pragma once
// The status condition kind of the Clear group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Base.h"

/// Ends the holder's buffs, debuffs or conditions of one type at its start, then itself.
/// Passives stay: EndCondition does not end a Switch-form condition.
class CharacterCondition_Clear : public CharacterCondition_Base
{
public:
    CharacterCondition_Clear(GC_CONDITION_COMMON_PARAMS, Type_Condition targetCondition);
    Type_Condition TargetCondition() const { return _targetCondition; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override { Activation(); }
    bool ActivationImpl() override;

private:
    Type_Condition _targetCondition = Type_Condition::none;
};
