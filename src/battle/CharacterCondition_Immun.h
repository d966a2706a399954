#pragma once
// The status condition kind of the Immun group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"

/// Stops debuff requests (all of them, or of one type); activated, never used up.
class CharacterCondition_Immun : public CharacterCondition_Duration
{
public:
    CharacterCondition_Immun(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t turn,
                             Type_Condition targetCondition);
    Type_Condition TargetCondition() const { return _targetCondition; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    bool ActivationImpl() override;

private:
    Type_Condition _targetCondition = Type_Condition::none;
};
