/*
 * Gives status conditions their behaviour: one-off effects, timed states, ticks, shields, plain
 * values and bundles. Kinds without a length sit directly on CharacterCondition_Base, the others
 * on CharacterCondition_Duration, which counts the turn ends. They work through hooks for start,
 * turn end, activation and ending, and act on the target, on the caster or through messages.
 * CharacterCondition_Mix holds other conditions as members, can add to their values and ends them
 * with itself, while a shield inside a mix ends its parent when hit. Copies of timed kinds restart
 * their turns.
 */
#include "battle/CharacterCondition_Kinds.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterConditionController.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleRate.h"
#include "battle/CharacterGroupID.h"
#include "battle/records/Msg_BattleSkill.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "model/Data_Character.h"
#include "model/GameUtil_Rules.h"

// The six parameters that the constructors of all kinds here begin with. GC_CONDITION_PASS
// forwards them by these exact names, so a rename must be made in both macros.
#define GC_CONDITION_COMMON_ARGS                                                                                   \
    std::string conditionName, BattleCharacterConditionController *conditionController,                            \
        std::shared_ptr<const Table_Condition_info> conditionTableData, Type_ConditionGroup conditionGroup,         \
        BattleCharacter *target, BattleCharacter *caster
// The name and the table pointer are moved away, so a constructor must not read these two
// parameters after the base class initializer.
#define GC_CONDITION_PASS                                                                                          \
    std::move(conditionName), conditionController, std::move(conditionTableData), conditionGroup, target, caster

namespace
{

// Lets a heal name a caster that may be null: the result is then an empty model pointer, not a
// call through null.
std::shared_ptr<Data_Character> ModelOf(BattleCharacter* unit)
{
    return unit != nullptr ? unit->Data() : nullptr;
}

// For kinds that have no turn count to restart. The copy takes over the fields as they are now, so
// a value raised after creation stays raised.
template <typename Kind>
std::shared_ptr<CharacterCondition_Base> CopyOf(const Kind& source)
{
    return std::make_shared<Kind>(source);
}

} // namespace

// Additive ------------------------------------------------------------------------------

CharacterCondition_Additive::CharacterCondition_Additive(GC_CONDITION_COMMON_ARGS, bool isSwitch, int32_t value,
                                                         int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, false, turn), _value(value)
{
}

// A plain copy would also take over the turns already used, so RestartTurns has to follow it. The
// value stays as it is now, with later SetValue changes included.
std::shared_ptr<CharacterCondition_Base> CharacterCondition_Additive::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Additive>(*this);
    copy->RestartTurns();
    return copy;
}

std::string CharacterCondition_Additive::GetValueString() const
{
    return fmt::format("{} value:{}", CharacterCondition_Duration::GetValueString(), Value());
}

// Attack --------------------------------------------------------------------------------

CharacterCondition_Attack::CharacterCondition_Attack(GC_CONDITION_COMMON_ARGS, int32_t value)
    : CharacterCondition_Base(GC_CONDITION_PASS, false, false), _value(value)
{
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Attack::Copy() const
{
    return CopyOf(*this);
}

std::string CharacterCondition_Attack::GetValueString() const
{
    return fmt::format("{} value:{}", CharacterCondition_Base::GetValueString(), _value);
}

// Change --------------------------------------------------------------------------------

CharacterCondition_Change::CharacterCondition_Change(GC_CONDITION_COMMON_ARGS, int32_t value)
    : CharacterCondition_Base(GC_CONDITION_PASS, false, false), _value(value)
{
}

// Runs one effect and then ends the condition in every case, also with a null target or a type
// without a case. The result is true each time, so it does not tell whether anything changed.
bool CharacterCondition_Change::ActivationImpl()
{
    BattleCharacter* target = Target();
    if (target != nullptr)
    {
        switch (ConditionType())
        {
        case Type_Condition::recovery: target->Recovery(ModelOf(Caster()), _value, true); break;
        // Here _value is a rate, not an amount as for plain recovery: the heal is worked out from
        // the target's max HP at the moment of activation.
        case Type_Condition::recovery_hp_max:
            target->Recovery(ModelOf(Caster()), BattleRate::CeilOf(_value, static_cast<float>(target->MaxHp())),
                             true);
            break;
        case Type_Condition::awaken_gage_up:
            if (target->AddAwakenPoint(_value, true))
                MessageManager::SendMessage(MessageID::Event_Battle_FullAwakenPoint,
                                            BattleCharacter::ToPayload(target));
            break;
        case Type_Condition::awaken_gage_down:
            // Asked before the subtraction, because the message is about losing a full gauge, and
            // after it the gauge would no longer be full.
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
            // _value is stored without regard to direction: 3 sends 3 for a rank up and -3 for a
            // rank down.
            levelUpDown->AddLevel = ConditionType() == Type_Condition::skill_rank_up ? _value : -_value;
            MessageManager::SendMessage(MessageID::Call_Battle_SkillCardLevelUpDown, engine::Payload(levelUpDown));
            break;
        }
        case Type_Condition::rebirth:
            // The order matters: a monster may also belong to one of the groups, and testing the
            // group first would send the wrong message. A unit that is neither a monster nor in
            // either group sends nothing.
            if (dynamic_cast<BattleCharacterMonster*>(target) != nullptr)
                MessageManager::SendMessage(MessageID::Call_Battle_RandomRebirthMonster, engine::Payload(_value));
            else if (target->GroupID == CharacterGroupID::Enemy)
                MessageManager::SendMessage(MessageID::Call_Battle_RandomRebirthEnemy, engine::Payload(_value));
            else if (target->GroupID == CharacterGroupID::Ally)
                MessageManager::SendMessage(MessageID::Call_Battle_RandomRebirthAlly, engine::Payload(_value));
            break;
        case Type_Condition::sacrifice:
            // The cost falls on the caster, but the target must exist too, as the whole switch
            // sits inside the target check. Without a caster nothing is paid and the condition
            // still ends.
            if (BattleCharacter* caster = Caster())
            {
                caster->AddHP(-_value, caster->Data());
                caster->ShowFont_Damage(_value, Type_Attack::Addition, 1, false);
            }
            break;
        default: break;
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
    return fmt::format("{} value:{}", CharacterCondition_Base::GetValueString(), _value);
}

// Clear ---------------------------------------------------------------------------------

CharacterCondition_Clear::CharacterCondition_Clear(GC_CONDITION_COMMON_ARGS, Type_Condition targetCondition)
    : CharacterCondition_Base(GC_CONDITION_PASS, false, false), _targetCondition(targetCondition)
{
}

// Picks first and ends afterwards, so the endings cannot disturb the search. With no controller or
// a type without a case nothing is picked, and the clear only ends itself.
bool CharacterCondition_Clear::ActivationImpl()
{
    // Shares ownership of the picked conditions, so one that its controller drops on ending lives
    // until the loop is done with it.
    std::vector<std::shared_ptr<CharacterCondition_Base>> picked;
    if (BattleCharacterConditionController* controller = Controller())
    {
        switch (ConditionType())
        {
        case Type_Condition::clear_debuff: picked = controller->GetConditionByKind(Type_ConditionKind::Debuff); break;
        case Type_Condition::clear_buff: picked = controller->GetConditionByKind(Type_ConditionKind::Buff); break;
        case Type_Condition::clear_condition_specific: picked = controller->GetConditionByType(_targetCondition); break;
        default: break; // the clears of one control pick nothing
        }
    }
    // A mix member is left to its bundle. When the bundle itself is picked and ends, its ending
    // hook takes the members along.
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
    return fmt::format("{} target:{}", CharacterCondition_Base::GetValueString(), std::string(EnumToString(_targetCondition)));
}

// Control -------------------------------------------------------------------------------

CharacterCondition_Control::CharacterCondition_Control(GC_CONDITION_COMMON_ARGS, bool isSwitch, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, false, turn)
{
}

// Types without a case work by being present, not by a change made here: block_recovery_value, for
// one, is looked up with HasCondition before a recovery tick heals.
void CharacterCondition_Control::StartConditionImpl()
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return;
    switch (ConditionType())
    {
    case Type_Condition::stun: target->ChangeState(BattleCharacter::State::Stun, false); break;
    case Type_Condition::hax: target->TurnOnHax(); break;
    case Type_Condition::freezing: target->ChangeState(BattleCharacter::State::Freezing, false); break;
    default: break;
    }
}

// Takes back what the start did. Unlike CharacterCondition_Posture it ignores the overlap flag, so
// an ending by overlap also sends the unit to Stand.
void CharacterCondition_Control::EndConditionImpl(bool /*overlap*/)
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return;
    switch (ConditionType())
    {
    // A frozen unit takes only forced changes.
    case Type_Condition::freezing: target->ChangeState(BattleCharacter::State::Stand, true); break;
    case Type_Condition::hax:
        target->TurnOffHax();
        target->ChangeState(BattleCharacter::State::Stand, false);
        break;
    case Type_Condition::stun: target->ChangeState(BattleCharacter::State::Stand, false); break;
    default: break;
    }
}

// Gives feedback only: true means that a text was asked for, false that this type has none.
bool CharacterCondition_Control::ActivationImpl()
{
    switch (ConditionType())
    {
    case Type_Condition::hax:
    case Type_Condition::block_recovery_value: ShowText(TimmingTextKey(), Type_Text::Condition); return true;
    case Type_Condition::freezing: ShowText(TimmingTextKey(), Type_Text::Immun); return true;
    default: return false;
    }
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Control::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Control>(*this);
    copy->RestartTurns();
    return copy;
}

std::string CharacterCondition_Control::GetValueString() const
{
    return CharacterCondition_Duration::GetValueString();
}

// Dot -----------------------------------------------------------------------------------

CharacterCondition_Dot::CharacterCondition_Dot(GC_CONDITION_COMMON_ARGS, bool isOverlap, int32_t value, bool isSwitch,
                                               int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, isOverlap, turn), _value(value)
{
}

// Ticks first and counts after, so a length of 3 gives three ticks, the last one at the turn end
// that also ends the condition. The result of the tick is ignored, so a blocked heal costs a turn
// as well.
void CharacterCondition_Dot::TurnEndImpl()
{
    Activation();
    CharacterCondition_Duration::TurnEndImpl();
}

bool CharacterCondition_Dot::ActivationImpl()
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return false;
    // recovery_dot is the one type that heals; every other type goes on to the damage below.
    // _value is a plain amount in both cases.
    if (ConditionType() == Type_Condition::recovery_dot)
    {
        // The block is checked at each tick, not when the condition is added, so a block that
        // arrives later still holds back the remaining heals.
        if (target->HasCondition(Type_Condition::block_recovery_value))
        {
            target->ActivationCondition(Type_Condition::block_recovery_value);
            return false;
        }
        target->Recovery(ModelOf(Caster()), _value, false);
        ShowText(TimmingTextKey(), Type_Text::Recovery, _value);
        return true;
    }
    target->Damage_Apply(Caster(), _value, 1, 0, false, target->DamageFxName(), Type_Attack::Dot,
                         Type_AttackMethod::Dot, false);
    ShowText(TimmingTextKey(), Type_Text::DotDamage, _value);
    return true;
}

// The copy keeps the present tick amount but starts its turns again: after 2 of 3 turns, the copy
// still has 3 to go.
std::shared_ptr<CharacterCondition_Base> CharacterCondition_Dot::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Dot>(*this);
    copy->RestartTurns();
    return copy;
}

std::string CharacterCondition_Dot::GetValueString() const
{
    return fmt::format("{} value:{}", CharacterCondition_Duration::GetValueString(), _value);
}

// Immun ---------------------------------------------------------------------------------

CharacterCondition_Immun::CharacterCondition_Immun(GC_CONDITION_COMMON_ARGS, bool isSwitch, int32_t turn,
                                                   Type_Condition targetCondition)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, false, turn), _targetCondition(targetCondition)
{
}

// Uses nothing up, so one immunity can answer several requests within its turns.
bool CharacterCondition_Immun::ActivationImpl()
{
    ShowText(TimmingTextKey(), Type_Text::Immun);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Immun::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Immun>(*this);
    copy->RestartTurns();
    return copy;
}

std::string CharacterCondition_Immun::GetValueString() const
{
    return fmt::format("{} target:{}", CharacterCondition_Duration::GetValueString(), std::string(EnumToString(_targetCondition)));
}

// Mix -----------------------------------------------------------------------------------

CharacterCondition_Mix::CharacterCondition_Mix(GC_CONDITION_COMMON_ARGS, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, false, turn)
{
}

// The bundle must already be owned by a shared_ptr, as shared_from_this fails otherwise, so this
// cannot be called from the constructor. The parent link lets a shield end its bundle, and the
// member flag stops the member's own count-down, leaving the bundle's turns to decide. Members are
// not checked for null or for duplicates.
void CharacterCondition_Mix::AddSubCondition(const std::shared_ptr<CharacterCondition_Base>& member)
{
    member->SetParentCondition(std::static_pointer_cast<CharacterCondition_Mix>(shared_from_this()));
    member->SetSubCondition(true);
    _conditionList.push_back(member);
}

// Adds to the member's value and does not replace it: 500 on a member at 1000 gives 1500. Only the
// first member of the type is changed, and a type that is not in the bundle is ignored without a
// log line.
void CharacterCondition_Mix::SetSubConditionValue(Type_Condition conditionType, int32_t value)
{
    std::shared_ptr<CharacterCondition_Base> member;
    for (const auto& m : _conditionList)
        if (m->ConditionType() == conditionType)
        {
            member = m;
            break;
        }
    if (!member)
        return;
    // The group tells which class to cast to. If the member is of another class, the cast gives
    // null and its value stays as it was. Groups without a case change nothing and are logged as
    // an error.
    switch (GameUtil_Rules::ToConditionGroup(conditionType))
    {
    case Type_ConditionGroup::Stat:
        if (auto* stat = dynamic_cast<CharacterCondition_Stat*>(member.get()))
            stat->SetValue(stat->Value() + value);
        break;
    case Type_ConditionGroup::Dot:
        if (auto* dot = dynamic_cast<CharacterCondition_Dot*>(member.get()))
            dot->SetValue(dot->Value() + value);
        break;
    case Type_ConditionGroup::Change:
        if (auto* change = dynamic_cast<CharacterCondition_Change*>(member.get()))
            change->SetValue(change->Value() + value);
        break;
    case Type_ConditionGroup::Attack:
        if (auto* attack = dynamic_cast<CharacterCondition_Attack*>(member.get()))
            attack->SetValue(attack->Value() + value);
        break;
    case Type_ConditionGroup::Addition:
        if (auto* additive = dynamic_cast<CharacterCondition_Additive*>(member.get()))
            additive->SetValue(additive->Value() + value);
        break;
    default:
        LogManager::Instance().GameLog(LogManager::Tag::ERROR,
                                       std::string("Mix SetSubCondition:") + std::string(EnumToString(conditionType)));
        break;
    }
}

// Sums up the bundle in one number: the first positive value in list order, otherwise the last
// value found, or 0 if no member has one. Kinds not tested here, such as shields, are passed over.
int32_t CharacterCondition_Mix::Value() const
{
    std::optional<int32_t> result;
    for (const auto& member : _conditionList)
    {
        const CharacterCondition_Base* m = member.get();
        // Stat and additive values are scaled by 0.01 and rounded down, so 2550 gives 25, 50 gives
        // 0 and -150 gives -2. The other kinds are read unscaled.
        if (const auto* stat = dynamic_cast<const CharacterCondition_Stat*>(m))
            result = static_cast<int32_t>(std::floor(static_cast<float>(stat->Value()) * 0.01f));
        else if (const auto* additive = dynamic_cast<const CharacterCondition_Additive*>(m))
            result = static_cast<int32_t>(std::floor(static_cast<float>(additive->Value()) * 0.01f));
        else if (const auto* dot = dynamic_cast<const CharacterCondition_Dot*>(m))
            result = dot->Value();
        else if (const auto* change = dynamic_cast<const CharacterCondition_Change*>(m))
            result = change->Value();
        else if (const auto* attack = dynamic_cast<const CharacterCondition_Attack*>(m))
            result = attack->Value();
        else if (const auto* rule = dynamic_cast<const CharacterCondition_Rule*>(m))
            result = rule->Value();
        else
            continue;
        // Zero and negative values are only kept as a fallback: members giving -5 and then 300
        // return 300, while -5 and then 0 return 0.
        if (*result > 0)
            return *result;
    }
    return result.value_or(0);
}

// Hands the mark on to the members as well. A bundle that is itself a member leaves its own mark
// alone but still passes the call down.
void CharacterCondition_Mix::SetEnd(bool end, bool mixEnd)
{
    if (!IsSubCondition())
        SetIsEnd(end);
    // Looping over a copy of the list keeps the loop valid and the members alive, even if ending
    // one of them changes _conditionList.
    const auto members = _conditionList;
    for (const auto& member : members)
        member->SetEnd(end, mixEnd);
}

// The overlap flag given to the bundle is not handed on; the members get a fixed true.
void CharacterCondition_Mix::EndConditionImpl(bool /*overlap*/)
{
    // The bundle itself is already ended and unapplied here; its members end with it.
    const auto members = _conditionList;
    for (const auto& member : members)
        member->ForceEndCondition(true);
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Mix::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Mix>(*this);
    copy->RestartTurns();
    // The plain copy shares its members with the source. They are replaced by copies, since
    // otherwise adding to a value in one bundle would change the other too.
    copy->_conditionList.clear();
    for (const auto& member : _conditionList)
        copy->_conditionList.push_back(member->Copy());
    return copy;
}

// Posture -------------------------------------------------------------------------------

CharacterCondition_Posture::CharacterCondition_Posture(GC_CONDITION_COMMON_ARGS, int32_t value, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, false, turn), _value(value)
{
}

// An ending by overlap leaves the unit in its current state; any other ending sends it back to
// Stand.
void CharacterCondition_Posture::EndConditionImpl(bool overlap)
{
    if (!overlap && Target() != nullptr)
        Target()->ChangeState(BattleCharacter::State::Stand, false);
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Posture::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Posture>(*this);
    copy->RestartTurns();
    return copy;
}

std::string CharacterCondition_Posture::GetValueString() const
{
    return fmt::format("{} value:{}", CharacterCondition_Duration::GetValueString(), _value);
}

// PvPDot --------------------------------------------------------------------------------

CharacterCondition_PvPDot::CharacterCondition_PvPDot(GC_CONDITION_COMMON_ARGS, int32_t value)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, true, -1), _value(value)
{
}

// The constructor sets the length to -1, so the base count-down returns at once and the ticks go
// on until something else ends the condition.
void CharacterCondition_PvPDot::TurnEndImpl()
{
    Activation();
    CharacterCondition_Duration::TurnEndImpl();
}

bool CharacterCondition_PvPDot::ActivationImpl()
{
    BattleCharacter* target = Target();
    if (target == nullptr)
        return false;
    // Worked out anew at each tick, so a change of max HP changes the next tick. The text shows
    // this damage, not the rate in _value.
    const int32_t damage = BattleRate::CeilOf(_value, static_cast<float>(target->MaxHp()));
    target->Damage_Apply_PvPDot(damage);
    ShowText(TimmingTextKey(), Type_Text::DotDamage, damage);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_PvPDot::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_PvPDot>(*this);
    copy->RestartTurns();
    return copy;
}

std::string CharacterCondition_PvPDot::GetValueString() const
{
    return fmt::format("{} value:{}", CharacterCondition_Duration::GetValueString(), _value);
}

// Rule ----------------------------------------------------------------------------------

CharacterCondition_Rule::CharacterCondition_Rule(GC_CONDITION_COMMON_ARGS, bool isSwitch, int32_t value)
    : CharacterCondition_Base(GC_CONDITION_PASS, isSwitch, false), _value(value)
{
}

// Only awaken_gage_max_add acts here. Other rule types just return true and serve as a value to be
// read, for instance by CharacterCondition_Mix::Value.
bool CharacterCondition_Rule::ActivationImpl()
{
    if (ConditionType() == Type_Condition::awaken_gage_max_add && Target() != nullptr)
    {
        LogManager::Instance().GameLog(LogManager::Tag::CONDITION,
                                       fmt::format("{} [궁극 게이지 최대치 증가]: {}",
                                                   BattleCharacterConditionController::UnitName(Target()), _value));
        // The new maximum does not build on the present one: a _value of 2 passes 8 each time, so
        // activating twice does not add up.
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
    return fmt::format("{} value:{}", CharacterCondition_Base::GetValueString(), _value);
}

// Shield --------------------------------------------------------------------------------

CharacterCondition_Shield::CharacterCondition_Shield(GC_CONDITION_COMMON_ARGS, int32_t hp, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, false, turn), _shieldHp(hp), _shieldMaxHp(hp)
{
}

// Splits a hit into the part the shield takes and the part that goes through. With 100 shield HP,
// a hit of 40 returns 40 and 0 and leaves 60, while a hit of 130 returns 100 and 30. A hit of
// exactly 100 lets nothing through and still ends a shield that stands alone.
CharacterCondition_Shield::ShieldResult CharacterCondition_Shield::Damage_Shiled(const std::string& attackerName,
                                                                                  Type_Attack attack, int32_t damage)
{
    ShieldResult result{0, damage};
    // An ended shield takes nothing and lets the full damage through. Its HP may be below 0 by
    // then, and without this check the next hit would give a negative absorbed part.
    if (IsEnd())
        return result;
    const int32_t preHp = _shieldHp;
    _shieldHp = preHp - damage;
    LogManager::Instance().GameLog_Damage_Shield(BattleCharacterConditionController::UnitName(Target()), attackerName,
                                                 ConditionName(), attack, damage, preHp, _shieldHp);
    // Below 0, the missing HP is the damage left over, and the shield took only what it had before
    // the hit.
    if (_shieldHp < 0)
        result = {preHp, -_shieldHp};
    else
        result = {damage, 0};
    // A hit of 0 shows no shield text, though it still activates the condition below.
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

// Runs for each hit that an active shield takes; only shield_devine adds a text of its own.
bool CharacterCondition_Shield::ActivationImpl()
{
    if (ConditionType() == Type_Condition::shield_devine)
        ShowText(TimmingTextKey(), Type_Text::Immun);
    return true;
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Shield::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Shield>(*this);
    copy->RestartTurns();
    // The copy starts whole: a shield at 20 of 100 HP is copied with 100.
    copy->_shieldHp = _shieldMaxHp;
    return copy;
}

std::string CharacterCondition_Shield::GetValueString() const
{
    return fmt::format("{} hp:{}/{}", CharacterCondition_Duration::GetValueString(), _shieldHp, _shieldMaxHp);
}

// Stat ----------------------------------------------------------------------------------

CharacterCondition_Stat::CharacterCondition_Stat(GC_CONDITION_COMMON_ARGS, bool isSwitch, int32_t value, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, isSwitch, false, turn), _value(value)
{
}

// Keeps the current value, including what a mix has added to it, and restarts only the turns.
std::shared_ptr<CharacterCondition_Base> CharacterCondition_Stat::Copy() const
{
    auto copy = std::make_shared<CharacterCondition_Stat>(*this);
    copy->RestartTurns();
    return copy;
}

// Prints the stored value unscaled, so a stat shown as 2550 here counts as 25 in
// CharacterCondition_Mix::Value.
std::string CharacterCondition_Stat::GetValueString() const
{
    return fmt::format("{} value:{}", CharacterCondition_Duration::GetValueString(), _value);
}
