/*
 * A timed condition that carries a value and puts its target back into the Stand state when it
 * ends; the turn count is handed to the duration base class.
 */
#include "battle/CharacterCondition_Posture.h"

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

CharacterCondition_Posture::CharacterCondition_Posture(GC_CONDITION_COMMON_PARAMS, int32_t value,
                                                       int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, false, turn), _value(value)
{
}

// An end flagged as overlap leaves the target's state as it is, and without a target there is
// nothing to change.
void CharacterCondition_Posture::EndConditionImpl(bool overlap)
{
    if (!overlap && Target() != nullptr)
        Target()->ChangeState(BattleCharacter::State::Stand, false);
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Posture::Copy() const
{
    return CopyRestarted(*this);
}

// Extends the base class's text with the value instead of replacing it.
std::string CharacterCondition_Posture::GetValueString() const
{
    return WithValue(CharacterCondition_Duration::GetValueString(), _value);
}
