#pragma once
// The status condition kind of the Control group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Duration.h"

/// Stun, hex, freezing and the skill blocks.
class CharacterCondition_Control : public CharacterCondition_Duration
{
public:
    CharacterCondition_Control(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t turn);
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override;
    void EndConditionImpl(bool overlap) override;
    bool ActivationImpl() override;
};
