/*
 * Heals or damages a unit at its turn ends by a fixed amount. The turn end hook runs the
 * activation, which applies the amount and shows it, and then hands over to the count-down of the
 * timed base class.
 */
#include "battle/CharacterCondition_Dot.h"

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

CharacterCondition_Dot::CharacterCondition_Dot(GC_CONDITION_COMMON_PARAMS, bool isOverlap, int32_t value,
                                               bool isSwitch, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, isOverlap, turn), _value(value)
{
}

void CharacterCondition_Dot::TurnEndImpl()
{
    // The tick comes before the count-down, so the last turn ticks too: with 2 turns, the first
    // turn end ticks and leaves 1, the second ticks and leaves 0.
    Activation();
    CharacterCondition_Duration::TurnEndImpl();
}

bool CharacterCondition_Dot::ActivationImpl()
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return false;
    if (ConditionType() == Type_Condition::recovery_dot)
    {
        if (target->HasCondition(Type_Condition::block_recovery_value))
        {
            // The blocking condition is activated in place of the heal. The turn is still used up,
            // as TurnEndImpl ignores the result.
            target->ActivationCondition(Type_Condition::block_recovery_value);
            return false;
        }
        target->Recovery(ModelOf(Caster()), _value, false);
        ShowText(TimmingTextKey(), Type_Text::Recovery, _value);
        return true;
    }
    target->Damage_Apply(Caster(), _value, 1, _skillChain, false, target->DamageFxName(), Type_Attack::Dot,
                         Type_AttackMethod::Dot, false);
    ShowText(TimmingTextKey(), Type_Text::DotDamage, _value);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Dot::Copy() const
{
    return CopyRestarted(*this);
}

std::string CharacterCondition_Dot::GetValueString() const
{
    return WithValue(CharacterCondition_Duration::GetValueString(), _value);
}
