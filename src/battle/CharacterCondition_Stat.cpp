/*
 * Carries a rate and a turn count for a stat change but alters no stat itself; readers take the
 * rate through its accessor.
 */
#include "battle/CharacterCondition_Stat.h"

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

// The stat and the direction lie in the condition type, so a lowering also carries a positive
// value. The caller chooses the switch flag.
CharacterCondition_Stat::CharacterCondition_Stat(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value,
                                                 int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, false, turn), _value(value)
{
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Stat::Copy() const
{
    return CopyRestarted(*this);
}

std::string CharacterCondition_Stat::GetValueString() const
{
    return WithValue(CharacterCondition_Duration::GetValueString(), _value);
}
