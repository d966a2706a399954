/*
 * Removes buffs, debuffs or conditions of one given type from the unit that holds it. At its start
 * it asks the controller for the matching conditions, ends them one by one and ends itself last.
 * Only clear_condition_specific picks by the target condition; the other two pick by kind.
 */
#include "battle/CharacterCondition_Clear.h"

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

CharacterCondition_Clear::CharacterCondition_Clear(GC_CONDITION_COMMON_PARAMS, Type_Condition targetCondition)
    : CharacterCondition_Base(GC_CONDITION_PASS, false, false), _targetCondition(targetCondition)
{
}

bool CharacterCondition_Clear::ActivationImpl()
{
    // These shared pointers keep the picked conditions alive, and the loop valid, even if an
    // ending changes the controller's own list. Without a controller the list stays empty.
    std::vector<std::shared_ptr<CharacterCondition_Base>> picked;
    if (BattleCharacterConditionController* controller = Controller())
    {
        switch (ConditionType())
        {
        case Type_Condition::clear_debuff:
            picked = controller->GetConditionByKind(Type_ConditionKind::Debuff);
            break;
        case Type_Condition::clear_buff:
            picked = controller->GetConditionByKind(Type_ConditionKind::Buff);
            break;
        case Type_Condition::clear_condition_specific:
            picked = controller->GetConditionByType(_targetCondition);
            break;
        default:
            break; // the clears of one control pick nothing
        }
    }
    // Members of a mix are passed over, because they end with their bundle.
    for (const auto& condition : picked)
        if (!condition->IsSubCondition())
            condition->EndCondition(false);
    EndCondition(false);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Clear::Copy() const
{
    return CopyOf(*this);
}

std::string CharacterCondition_Clear::GetValueString() const
{
    return fmt::format("{} target:{}", CharacterCondition_Base::GetValueString(),
                       std::string(EnumToString(_targetCondition)));
}
