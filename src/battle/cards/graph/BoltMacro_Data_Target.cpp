/*
 * Holds an ordered list of unit handles that graph operations fill, sort, shorten and read. The
 * editing methods all change the same list in place, so their order matters: sorting by low HP and
 * then keeping two entries gives the two weakest units, while the reverse only orders the first
 * two. The static read-outs also accept a null list and go through OnlyUnit, which requires
 * exactly one entry.
 */
#include "battle/cards/graph/BoltMacro_Data_Target.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterConditionController.h"
#include "battle/CharacterCondition_Base.h"
#include "core/Type_Attribution.h"
#include "core/Type_Condition.h"
#include "model/Data_Character.h"

// A null unit still makes an entry, so the list counts 1 and GetStat answers 0 for it, not the -1
// of an empty list.
BoltMacro_Data_Target::BoltMacro_Data_Target(BattleCharacter* character)
{
    _characterList.emplace_back(character);
}

BoltMacro_Data_Target::BoltMacro_Data_Target(const std::vector<BattleCharacter*>& characters)
{
    for (BattleCharacter* character : characters)
        _characterList.emplace_back(character);
}

BattleCharacter* BoltMacro_Data_Target::Character() const
{
    // Null can mean an empty list or a first entry whose unit is gone; Count tells the two apart.
    return _characterList.empty() ? nullptr : _characterList.front().Get();
}

// Units are compared by identity. Passing null asks whether the list holds a missing unit.
bool BoltMacro_Data_Target::IsExistence(BattleCharacter* character) const
{
    return std::any_of(_characterList.begin(), _characterList.end(),
                       [character](const engine::Ref<BattleCharacter>& unit)
                       { return unit.Get() == character; });
}

// Nothing checks for duplicates, and Remove takes out one entry at a time, so a unit added twice
// has to be removed twice.
void BoltMacro_Data_Target::Add(BattleCharacter* character)
{
    _characterList.emplace_back(character);
}

void BoltMacro_Data_Target::Remove(BattleCharacter* character)
{
    auto it = std::find_if(_characterList.begin(), _characterList.end(),
                           [character](const engine::Ref<BattleCharacter>& unit)
                           { return unit.Get() == character; });
    if (it != _characterList.end())
        _characterList.erase(it);
}

void BoltMacro_Data_Target::Sort(Type_SkillEditor_SortType type)
{
    auto by = [this](auto key, bool lowFirst)
    {
        // A missing unit compares equal to every unit: it keeps its place among its equals.
        std::stable_sort(_characterList.begin(), _characterList.end(),
                         [&](const engine::Ref<BattleCharacter>& a, const engine::Ref<BattleCharacter>& b)
                         {
                             if (!a || !b)
                                 return false;
                             // High-first order swaps the operands instead of reversing the
                             // result, so ties keep their list order both ways. With A at 50, B at
                             // 80 and C at 50, low first gives A, C, B and high first gives B, A,
                             // C.
                             return lowFirst ? key(*a) < key(*b) : key(*b) < key(*a);
                         });
    };
    auto hp = [](const BattleCharacter& unit)
    {
        return static_cast<float>(unit.CurrentHp());
    };
    auto hpRate = [](const BattleCharacter& unit)
    {
        return unit.CurrentHpRate();
    };
    auto gauge = [](const BattleCharacter& unit)
    {
        return static_cast<float>(unit.AwakenGage());
    };
    switch (type)
    {
    case Type_SkillEditor_SortType::SortType_HP_Low:
        by(hp, true);
        break;
    case Type_SkillEditor_SortType::SortType_HP_Hight:
        by(hp, false);
        break;
    case Type_SkillEditor_SortType::SortType_HP_Rate_Low:
        by(hpRate, true);
        break;
    case Type_SkillEditor_SortType::SortType_HP_Rate_Hight:
        by(hpRate, false);
        break;
    case Type_SkillEditor_SortType::SortType_Awaken_Gage_Low:
        by(gauge, true);
        break;
    case Type_SkillEditor_SortType::SortType_Awaken_Gage_Hight:
        by(gauge, false);
        break;
    // An unlisted sort type leaves the order as it is.
    default:
        break;
    }
}

void BoltMacro_Data_Target::RemoveRange(int32_t count)
{
    // A negative count leaves the list whole, while 0 empties it. With five entries, 3 keeps the
    // first three and 7 keeps all five.
    if (count < 0 || count >= Count())
        return;
    _characterList.resize(static_cast<size_t>(count));
}

BattleCharacter* BoltMacro_Data_Target::GetCharacter(int32_t index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return _characterList[static_cast<size_t>(index)].Get();
}

namespace
{
/// The list's only unit; null when the list is missing or does not hold exactly one entry.
BattleCharacter* OnlyUnit(const BoltMacro_Data_Target::Ptr& target, bool& single)
{
    // The flag is needed because null alone is ambiguous: it is also returned for a proper
    // one-entry list whose unit is missing. Callers use it to choose between -1 and 0.
    single = target && target->Count() == 1;
    return single ? target->Character() : nullptr;
}
} // namespace

int32_t BoltMacro_Data_Target::GetAwakenGage(const Ptr& target)
{
    bool single = false;
    BattleCharacter* unit = OnlyUnit(target, single);
    if (!single)
        return -1;
    return unit != nullptr ? unit->AwakenGage() : 0;
}

int32_t BoltMacro_Data_Target::GetConditionCount(const Ptr& target, Type_SkillEditor_ConditionCount type)
{
    bool single = false;
    BattleCharacter* unit = OnlyUnit(target, single);
    // The flag is not consulted here, since a wrong list and a missing unit both count as 0.
    if (unit == nullptr)
        return 0;
    auto* conditions = unit->GetComponent<BattleCharacterConditionController>();
    if (conditions == nullptr)
        return 0;
    std::vector<Type_ConditionKind> kinds;
    switch (type)
    {
    case Type_SkillEditor_ConditionCount::all:
        // Asking for all includes conditions that are neither buff nor debuff, so the result can
        // exceed the sum of the two other counts.
        kinds = {Type_ConditionKind::None, Type_ConditionKind::Buff, Type_ConditionKind::Debuff};
        break;
    case Type_SkillEditor_ConditionCount::debuff:
        kinds = {Type_ConditionKind::Debuff};
        break;
    case Type_SkillEditor_ConditionCount::buff:
        kinds = {Type_ConditionKind::Buff};
        break;
    // An unlisted type leaves the kinds empty, so the loop below counts nothing.
    default:
        break;
    }
    int32_t count = 0;
    for (Type_ConditionKind kind : kinds)
        for (const auto& condition : conditions->GetConditionByKind(kind))
            if (condition && !condition->IsSwitchType() && !condition->IsSubCondition())
                ++count;
    return count;
}

int32_t BoltMacro_Data_Target::GetStat(const Ptr& target, Type_SkillEditor_StatType statType,
                                       Type_SkillEditor_Attribution stat)
{
    bool single = false;
    BattleCharacter* unit = OnlyUnit(target, single);
    if (!single)
        return -1;
    if (unit == nullptr || !unit->Data())
        return 0;
    const Data_Character& model = *unit->Data();
    // The value is carried over by number, so the graph enum and the model enum must keep the same
    // numbers for each stat.
    const auto attribution = static_cast<Type_Attribution>(static_cast<int32_t>(stat));
    switch (statType)
    {
    case Type_SkillEditor_StatType::StatType_Current:
        // The rate is returned in ten-thousandths, rounded up: 0.25 gives 2500, and 0.00001 gives
        // 1, so a unit with a sliver of HP does not read as 0.
        if (stat == Type_SkillEditor_Attribution::Attribution_HPRate)
            return static_cast<int32_t>(std::ceil(unit->CurrentHpRate() * 10000.0));
        // Current HP is a field of the model and not one of its computed stats, so it is read
        // before the general lookup.
        if (stat == Type_SkillEditor_Attribution::Attribution_HP)
            return model.CurrentHp;
        return model.GetCurrentStat(attribution);
    case Type_SkillEditor_StatType::StatType_InGame:
        return model.GetInGameStat(attribution);
    case Type_SkillEditor_StatType::StatType_UI:
        return model.GetUIStat(attribution);
    default:
        return 0;
    }
}

int32_t BoltMacro_Data_Target::GetInfo(const Ptr& target, Type_SkillEditor_CharacterInfo infoType)
{
    bool single = false;
    BattleCharacter* unit = OnlyUnit(target, single);
    if (!single)
        return -1;
    if (unit == nullptr)
        return 0;
    switch (infoType)
    {
    case Type_SkillEditor_CharacterInfo::CharacterInfo_Level:
        // Only the level comes from the model and needs the data check; group and slot are stored
        // on the unit itself.
        return unit->Data() ? unit->Data()->Level : 0;
    case Type_SkillEditor_CharacterInfo::CharacterInfo_GroupID:
        return unit->GroupID;
    case Type_SkillEditor_CharacterInfo::CharacterInfo_SlotIndex:
        return unit->SlotIndex;
    default:
        return 0;
    }
}
