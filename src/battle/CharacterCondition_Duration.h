#pragma once
// The timed base of the status conditions.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterCondition_Base.h"

/// A condition that lasts a number of turn ends (below 0: no limit).
class CharacterCondition_Duration : public CharacterCondition_Base
{
public:
    CharacterCondition_Duration(std::string conditionName,
                                BattleCharacterConditionController* conditionController,
                                std::shared_ptr<const Table_Condition_info> conditionTableData,
                                Type_ConditionGroup conditionGroup, BattleCharacter* target,
                                BattleCharacter* caster, bool isSwitch, bool isOverLap, int32_t turn);

    int32_t Turn() const { return _turn; }
    int32_t CurrentTurn() const { return _currentTurn; }

    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    CharacterCondition_Duration(const CharacterCondition_Duration&) = default;
    /// A copy of a timed kind, counting its turns afresh.
    template <typename Kind> static std::shared_ptr<Kind> CopyRestarted(const Kind& source)
    {
        std::shared_ptr<Kind> copy(new Kind(source));
        copy->_currentTurn = copy->_turn;
        return copy;
    }
    /// The count-down: not for ended, unlimited or member conditions; Switch-form ones keep
    /// their turns and end only when created with 0.
    void TurnEndImpl() override;

private:
    int32_t _turn = 0;
    int32_t _currentTurn = 0;
    bool _infinity = false;
};
