#pragma once
// The mixed condition: a bundle of member conditions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterCondition_Duration.h"

/// A bundle of member conditions shown as one. It counts the turns for its members and ends
/// them all when it ends; a member's SetEnd alone does not end it.
class CharacterCondition_Mix : public CharacterCondition_Duration
{
public:
    CharacterCondition_Mix(GC_CONDITION_COMMON_PARAMS, int32_t turn);

    const std::vector<std::shared_ptr<CharacterCondition_Base>>& Conditions() const { return _conditionList; }
    /// Makes `member` one of this bundle's.
    void AddSubCondition(const std::shared_ptr<CharacterCondition_Base>& member);
    /// Raises the first member of the type by `value` (nothing without one).
    void SetSubConditionValue(Type_Condition conditionType, int32_t value);
    /// The first member value above 0, as the condition detail shows it (percent for rates).
    int32_t Value() const;

    void SetEnd(bool end, bool mixEnd) override;
    std::shared_ptr<CharacterCondition_Base> Copy() const override;

protected:
    void EndConditionImpl(bool overlap) override;

private:
    std::vector<std::shared_ptr<CharacterCondition_Base>> _conditionList;
};
