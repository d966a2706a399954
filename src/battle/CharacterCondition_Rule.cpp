/*
 * Applies a rule change through its activation, which acts on the awaken gauge type alone; for
 * other types the object just carries its value for callers to read.
 */
#include "battle/CharacterCondition_Rule.h"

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

CharacterCondition_Rule::CharacterCondition_Rule(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value)
    : CharacterCondition_Base(GC_CONDITION_PASS, isSwitch, false), _value(value)
{
}

bool CharacterCondition_Rule::ActivationImpl()
{
    // Without a target the gauge step is skipped, yet the activation still reports true.
    if (ConditionType() == Type_Condition::awaken_gage_max_add && Target() != nullptr)
    {
        LogManager::Instance().GameLog(LogManager::Tag::CONDITION,
                                       fmt::format("{} [궁극 게이지 최대치 증가]: {}",
                                                   BattleCharacterConditionController::UnitName(Target()),
                                                   _value));
        // The call passes a total, not an increase: value 2 gives 8. A second such condition with
        // value 1 would pass 7, not add to the first. The log line above shows the bare value.
        Target()->SetMaxAwakenGage(_value + 6);
    }
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Rule::Copy() const
{
    return CopyOf(*this);
}

std::string CharacterCondition_Rule::GetValueString() const
{
    return WithValue(CharacterCondition_Base::GetValueString(), _value);
}
