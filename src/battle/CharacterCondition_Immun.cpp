/*
 * Keeps an immunity for a number of turns and shows a text when it is activated. It compares no
 * requests itself: the type it covers is handed out through TargetCondition, and the count-down
 * comes from the timed base class.
 */
#include "battle/CharacterCondition_Immun.h"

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

CharacterCondition_Immun::CharacterCondition_Immun(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t turn,
                                                   Type_Condition targetCondition)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, false, turn), _targetCondition(targetCondition)
{
}

// Changes neither the turns nor the target type, so it can be activated again and again until the
// condition ends.
bool CharacterCondition_Immun::ActivationImpl()
{
    ShowText(TimmingTextKey(), Type_Text::Immun);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Immun::Copy() const
{
    return CopyRestarted(*this);
}

std::string CharacterCondition_Immun::GetValueString() const
{
    return fmt::format("{} target:{}", CharacterCondition_Duration::GetValueString(),
                       std::string(EnumToString(_targetCondition)));
}
