#pragma once
// The status condition kind of the Attack group.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Base.h"

/// A boost that lasts until its holder's next skill action ends.
class CharacterCondition_Attack : public CharacterCondition_Base
{
public:
    CharacterCondition_Attack(GC_CONDITION_COMMON_PARAMS, int32_t value);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

private:
    int32_t _value = 0;
};
