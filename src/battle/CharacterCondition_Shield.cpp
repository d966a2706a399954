/*
 * Absorbs hits from a pool of HP and hands the unabsorbed rest back to the caller, who has to
 * apply it. Each hit updates the remaining HP, logs, shows texts, and then decides whether this
 * condition or its parent mix ends. The starting HP is kept apart, so that copies begin full.
 */
#include "battle/CharacterCondition_Shield.h"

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

CharacterCondition_Shield::CharacterCondition_Shield(GC_CONDITION_COMMON_PARAMS, int32_t hp, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, false, turn), _shieldHp(hp), _shieldMaxHp(hp)
{
}

CharacterCondition_Shield::ShieldResult
CharacterCondition_Shield::Damage_Shiled(const std::string& attackerName, Type_Attack attack, int32_t damage)
{
    ShieldResult result{0, damage};
    // An ended shield that has not been removed yet absorbs nothing and passes the whole damage
    // on.
    if (IsEnd())
        return result;
    const int32_t preHp = _shieldHp;
    _shieldHp = preHp - damage;
    LogManager::Instance().GameLog_Damage_Shield(BattleCharacterConditionController::UnitName(Target()),
                                                 attackerName, ConditionName(), attack, damage, preHp,
                                                 _shieldHp);
    // With 100 HP, a hit of 130 leaves -30 and gives {100, 30}; a hit of 30 leaves 70 and gives
    // {30, 0}. A hit of exactly 100 gives {100, 0} and still empties the shield.
    if (_shieldHp < 0)
        result = {preHp, -_shieldHp};
    else
        result = {damage, 0};
    if (result.defendValue > 0)
        ShowText(TimmingTextKey(), Type_Text::Shield, result.defendValue);
    Activation();
    if (IsSubCondition())
    {
        // Kept as the game has it: the whole mix ends on the first hit, HP left or not.
        if (auto parent = ParentCondition())
            parent->SetEnd(true, false);
    }
    else if (_shieldHp <= 0)
    {
        SetEnd(true, false);
    }
    return result;
}

bool CharacterCondition_Shield::ActivationImpl()
{
    if (ConditionType() == Type_Condition::shield_devine)
        ShowText(TimmingTextKey(), Type_Text::Immun);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Shield::Copy() const
{
    auto copy = CopyRestarted(*this);
    // A shield worn down to 70 of 100 yields a copy with 100.
    copy->_shieldHp = _shieldMaxHp;
    return copy;
}

std::string CharacterCondition_Shield::GetValueString() const
{
    return fmt::format("{} hp:{}/{}", CharacterCondition_Duration::GetValueString(), _shieldHp, _shieldMaxHp);
}
