/*
 * Counts the turn ends of a condition and marks it ended when no turns are left. Timed kinds with
 * their own turn end hook call this one after their tick.
 */
#include "battle/CharacterCondition_Duration.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"

CharacterCondition_Duration::CharacterCondition_Duration(
    std::string conditionName, BattleCharacterConditionController* conditionController,
    std::shared_ptr<const Table_Condition_info> conditionTableData, Type_ConditionGroup conditionGroup,
    BattleCharacter* target, BattleCharacter* caster, bool isSwitch, bool isOverLap, int32_t turn)
    : CharacterCondition_Base(std::move(conditionName), conditionController, std::move(conditionTableData),
                              conditionGroup, target, caster, isSwitch, isOverLap),
      _turn(turn), _currentTurn(turn), _infinity(turn < 0)
{
}

void CharacterCondition_Duration::TurnEndImpl()
{
    if (IsEnd() || _infinity || IsSubCondition())
        return;
    // With 2 turns, the first turn end leaves 1 and the second leaves 0, which ends it. A length
    // of 0 ends at the first turn end, as only negative lengths are unlimited.
    if (!IsSwitchType())
        --_currentTurn;
    if (_currentTurn <= 0)
        SetEnd(true, false);
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Duration::Copy() const
{
    return CopyRestarted(*this);
}

std::string CharacterCondition_Duration::GetValueString() const
{
    return fmt::format("{} turn:{}/{}", CharacterCondition_Base::GetValueString(), _currentTurn, _turn);
}
