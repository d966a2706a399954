/*
 * Gives a plain condition one integer that can be read, replaced, copied and printed; its life
 * cycle is the base's.
 */
#include "battle/CharacterCondition_Attack.h"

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

// Both form flags are false, so the form is None and the first EndCondition ends it.
CharacterCondition_Attack::CharacterCondition_Attack(GC_CONDITION_COMMON_PARAMS, int32_t value)
    : CharacterCondition_Base(GC_CONDITION_PASS, false, false), _value(value)
{
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Attack::Copy() const
{
    // Copying as the concrete kind keeps _value, which the base's Copy would slice off.
    return CopyOf(*this);
}

std::string CharacterCondition_Attack::GetValueString() const
{
    return WithValue(CharacterCondition_Base::GetValueString(), _value);
}
