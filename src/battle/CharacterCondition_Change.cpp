/*
 * Carries out one-off changes on a unit: healing, gauge points, skill card ranks, revival and a
 * cost in the caster's HP. The condition activates itself when it starts, picks one effect by its
 * condition type and then ends itself, so it needs no turn count. Heals and gauge points are calls
 * on the target, while card ranks and revival go out as messages for their receivers to carry out.
 */
#include "battle/CharacterCondition_Change.h"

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

CharacterCondition_Change::CharacterCondition_Change(GC_CONDITION_COMMON_PARAMS, int32_t value)
    : CharacterCondition_Base(GC_CONDITION_PASS, false, false), _value(value)
{
}

// A null target or a type without a case skips the effect but still reaches the ending below, so
// the condition never waits for a later chance.
bool CharacterCondition_Change::ActivationImpl()
{
    BattleCharacter* target = Target();
    if (target != nullptr)
    {
        switch (ConditionType())
        {
        case Type_Condition::recovery:
            target->Recovery(ModelOf(Caster()), _value, true);
            break;
        case Type_Condition::recovery_hp_max:
            target->Recovery(ModelOf(Caster()),
                             BattleRate::CeilOf(_value, static_cast<float>(target->MaxHp())), true);
            break;
        case Type_Condition::awaken_gage_up:
            if (target->AddAwakenPoint(_value, true))
                MessageManager::SendMessage(MessageID::Event_Battle_FullAwakenPoint,
                                            BattleCharacter::ToPayload(target));
            break;
        case Type_Condition::awaken_gage_down:
            // The gauge must be tested before the points are taken, since afterwards it would no
            // longer read as full and the cancel message would be lost.
            if (target->IsMaxAwakenPoint())
                MessageManager::SendMessage(MessageID::Event_Battle_FullCancelAwakenPoint,
                                            BattleCharacter::ToPayload(target));
            target->AddAwakenPoint(-_value, true);
            break;
        case Type_Condition::skill_rank_up:
        case Type_Condition::skill_rank_down:
        {
            auto levelUpDown = std::make_shared<Msg_BattleSkillCardLevelUpDown>();
            levelUpDown->Character = target;
            // The type gives the sign: a _value of 2 sends 2 for skill_rank_up and -2 for
            // skill_rank_down.
            levelUpDown->AddLevel = ConditionType() == Type_Condition::skill_rank_up ? _value : -_value;
            MessageManager::SendMessage(MessageID::Call_Battle_SkillCardLevelUpDown,
                                        engine::Payload(levelUpDown));
            break;
        }
        case Type_Condition::rebirth:
            // The monster class is tested before the group, so a monster gets its own message
            // whatever its group is.
            if (dynamic_cast<BattleCharacterMonster*>(target) != nullptr)
                MessageManager::SendMessage(MessageID::Call_Battle_RandomRebirthMonster,
                                            engine::Payload(_value));
            else if (target->GroupID == CharacterGroupID::Enemy)
                MessageManager::SendMessage(MessageID::Call_Battle_RandomRebirthEnemy,
                                            engine::Payload(_value));
            else if (target->GroupID == CharacterGroupID::Ally)
                MessageManager::SendMessage(MessageID::Call_Battle_RandomRebirthAlly,
                                            engine::Payload(_value));
            break;
        case Type_Condition::sacrifice:
            if (BattleCharacter* caster = Caster())
            {
                // The caster pays, not the target: a _value of 300 calls AddHP with -300 and shows
                // 300 as damage.
                caster->AddHP(-_value, caster->Data());
                caster->ShowFont_Damage(_value, Type_Attack::Addition, 1, false);
            }
            break;
        default:
            break;
        }
    }
    EndCondition(false);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Change::Copy() const
{
    return CopyOf(*this);
}

std::string CharacterCondition_Change::GetValueString() const
{
    return WithValue(CharacterCondition_Base::GetValueString(), _value);
}
