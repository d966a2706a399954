/*
 * Bundles several conditions so that they can be raised, read, ended and copied as one. Members
 * join through AddSubCondition, which links them back to the bundle, and the other methods walk
 * the same list. An end reaches the members in two ways: SetEnd hands its flags on to them, and
 * EndConditionImpl forces them to end once the bundle itself ends.
 */
#include "battle/CharacterCondition_Mix.h"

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

CharacterCondition_Mix::CharacterCondition_Mix(GC_CONDITION_COMMON_PARAMS, int32_t turn)
    : CharacterCondition_Duration(GC_CONDITION_PASS, false, false, turn)
{
}

// The bundle must already be owned by a shared_ptr, because shared_from_this depends on it, so
// members can't be added from the constructor. The member must not be null.
void CharacterCondition_Mix::AddSubCondition(const std::shared_ptr<CharacterCondition_Base>& member)
{
    member->SetParentCondition(std::static_pointer_cast<CharacterCondition_Mix>(shared_from_this()));
    member->SetSubCondition(true);
    _conditionList.push_back(member);
}

// Despite the name, `value` is added to what the member has: 500 raised by 300 becomes 800. The
// type's group picks the class to cast to, and a member of another class is left unchanged.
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
    // Groups without a case above are only logged; the member keeps its value.
    default:
        LogManager::Instance().GameLog(LogManager::Tag::ERROR, std::string("Mix SetSubCondition:") +
                                                                   std::string(EnumToString(conditionType)));
        break;
    }
}

// Stat and additive values are scaled by 0.01 and floored, so 1250 reads as 12 and 50 as 0, which
// lets the search go on. Kinds not listed are skipped. If no value is above 0, the last one read
// is returned, or 0 if none was read.
int32_t CharacterCondition_Mix::Value() const
{
    std::optional<int32_t> result;
    for (const auto& member : _conditionList)
    {
        const CharacterCondition_Base* m = member.get();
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
        if (*result > 0)
            return *result;
    }
    return result.value_or(0);
}

// A bundle that is itself a member keeps its own end flag as it was, but still passes the call on
// to its members.
void CharacterCondition_Mix::SetEnd(bool end, bool mixEnd)
{
    if (!IsSubCondition())
        SetIsEnd(end);
    // Looping over a copy keeps the iteration valid, and the members alive, even if a call changes
    // the list.
    const auto members = _conditionList;
    for (const auto& member : members)
        member->SetEnd(end, mixEnd);
}

void CharacterCondition_Mix::EndConditionImpl(bool /*overlap*/)
{
    // The bundle itself is already ended and unapplied here; its members end with it.
    const auto members = _conditionList;
    for (const auto& member : members)
        member->ForceEndCondition(true);
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Mix::Copy() const
{
    auto copy = CopyRestarted(*this);
    // Emptied before refilling, so the new bundle holds only copies; a member shared by both would
    // end with either of them.
    copy->_conditionList.clear();
    for (const auto& member : _conditionList)
        copy->_conditionList.push_back(member->Copy());
    return copy;
}
