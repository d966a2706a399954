/*
 * Deals damage at each turn end from one stored rate of the target's maximum HP, running through
 * the activation step before the turn counting of the duration base.
 */
#include "battle/CharacterCondition_PvPDot.h"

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

CharacterCondition_PvPDot::CharacterCondition_PvPDot(GC_CONDITION_COMMON_PARAMS, int32_t value)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, true, -1), _value(value)
{
}

void CharacterCondition_PvPDot::TurnEndImpl()
{
    // The damage comes first, so a turn end that also finished the condition would still have hurt
    // the target.
    Activation();
    CharacterCondition_Duration::TurnEndImpl();
}

bool CharacterCondition_PvPDot::ActivationImpl()
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return false;
    // The base is maximum HP, not current HP, so the hit does not shrink as the unit is worn down.
    const int32_t damage = BattleRate::CeilOf(_value, static_cast<float>(target->MaxHp()));
    target->Damage_Apply_PvPDot(damage);
    ShowText(TimmingTextKey(), Type_Text::DotDamage, damage);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_PvPDot::Copy() const
{
    return CopyRestarted(*this);
}

std::string CharacterCondition_PvPDot::GetValueString() const
{
    return WithValue(CharacterCondition_Duration::GetValueString(), _value);
}
