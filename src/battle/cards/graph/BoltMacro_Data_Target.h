#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/cards/graph/BoltMacro_Data_Base.h"
#include "battle/cards/graph/Type_SkillEditor.h"
#include "engine/Ref.h"

class BattleCharacter;

/// An ordered list of battle units, the currency of the graph operations. It may hold a unit
/// twice and may hold a missing unit (a handle that reads null).
class BoltMacro_Data_Target : public BoltMacro_Data_Base
{
public:
    using Ptr = std::shared_ptr<BoltMacro_Data_Target>;

    BoltMacro_Data_Target() = default;
    explicit BoltMacro_Data_Target(BattleCharacter* character);
    explicit BoltMacro_Data_Target(const std::vector<BattleCharacter*>& characters);
    explicit BoltMacro_Data_Target(const BoltMacro_Data_Target& target) = default;
    BoltMacro_Data_Target& operator=(const BoltMacro_Data_Target&) = delete;

    std::vector<engine::Ref<BattleCharacter>>& CharacterList() { return _characterList; }
    const std::vector<engine::Ref<BattleCharacter>>& CharacterList() const { return _characterList; }
    /// The first unit; null for an empty list.
    BattleCharacter* Character() const;
    int32_t Count() const { return static_cast<int32_t>(_characterList.size()); }
    bool IsExistence(BattleCharacter* character) const;
    void Add(BattleCharacter* character);
    /// Removes the first entry of the unit, if any.
    void Remove(BattleCharacter* character);
    void Sort(Type_SkillEditor_SortType type);
    /// Keeps the first `count` entries (clamped to the list).
    void RemoveRange(int32_t count);
    /// The entry at `index`; null outside the list.
    BattleCharacter* GetCharacter(int32_t index) const;

    // Read-outs of a list of exactly one unit.
    /// Awaken gauge points; -1 otherwise.
    static int32_t GetAwakenGage(const Ptr& target);
    /// Conditions on the unit, switch forms and members of mixed conditions left out; 0
    /// otherwise.
    static int32_t GetConditionCount(const Ptr& target, Type_SkillEditor_ConditionCount type);
    /// A stat of the unit's model; -1 otherwise.
    static int32_t GetStat(const Ptr& target, Type_SkillEditor_StatType statType,
                           Type_SkillEditor_Attribution stat);
    /// Level, group or slot of the unit; -1 otherwise.
    static int32_t GetInfo(const Ptr& target, Type_SkillEditor_CharacterInfo infoType);

private:
    std::vector<engine::Ref<BattleCharacter>> _characterList;
};
