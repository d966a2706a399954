/*
 * Puts a unit under stun, hax or freezing and releases it again. The start hook sets the state,
 * the ending hook sends the unit back to Stand, and the timed base class counts the turns in
 * between. Types without a case in these hooks change nothing on the unit when they start or end.
 */
#include "battle/CharacterCondition_Control.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterConditionController.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleRate.h"
#include "battle/CharacterCondition_Kinds.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "model/Data_Character.h"
#include "model/GameUtil_Rules.h"

CharacterCondition_Control::CharacterCondition_Control(GC_CONDITION_COMMON_PARAMS, bool isSwitch,
                                                       int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, false, turn)
{
}

void CharacterCondition_Control::StartConditionImpl()
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return;
    switch (ConditionType())
    {
    case Type_Condition::stun:
        target->ChangeState(BattleCharacter::State::Stun, false);
        break;
    case Type_Condition::hax:
        target->TurnOnHax();
        break;
    case Type_Condition::freezing:
        target->ChangeState(BattleCharacter::State::Freezing, false);
        break;
    default:
        break;
    }
}

// The overlap flag plays no part: a stun, hax or freeze sends the unit back to Stand however it
// ends.
void CharacterCondition_Control::EndConditionImpl(bool /*overlap*/)
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return;
    switch (ConditionType())
    {
    // A frozen unit takes only forced changes.
    case Type_Condition::freezing:
        target->ChangeState(BattleCharacter::State::Stand, true);
        break;
    case Type_Condition::hax:
        target->TurnOffHax();
        target->ChangeState(BattleCharacter::State::Stand, false);
        break;
    case Type_Condition::stun:
        target->ChangeState(BattleCharacter::State::Stand, false);
        break;
    default:
        break;
    }
}

// Only shows a text and changes no state. CharacterCondition_Dot activates block_recovery_value
// when that condition holds back a heal. Types without a case, such as stun, return false.
bool CharacterCondition_Control::ActivationImpl()
{
    switch (ConditionType())
    {
    case Type_Condition::hax:
    case Type_Condition::block_recovery_value:
        ShowText(TimmingTextKey(), Type_Text::Condition);
        return true;
    case Type_Condition::freezing:
        ShowText(TimmingTextKey(), Type_Text::Immun);
        return true;
    default:
        return false;
    }
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Control::Copy() const
{
    // The copy gets the full length, not the turns left: a control at 1 of 3 turns is copied with
    // 3.
    return CopyRestarted(*this);
}

std::string CharacterCondition_Control::GetValueString() const
{
    return CharacterCondition_Duration::GetValueString();
}
