#pragma once
// The owner of one unit's status conditions.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BattleConditionHost.h"
#include "records/Type_Text.h"
#include "core/EnumDictionary.h"
#include "core/Type_Attribution.h"
#include "core/Type_Condition.h"
#include "engine/Ref.h"

class BattleCharacter;
class BattleCharacterController;
class CharacterCondition_Base;
class CharacterCondition_Mix;
class CharacterCondition_Shield;
class Msg_BattleCharacterCondition;
class Msg_BattleCharacterCondition_Mix;
class Table_Condition_info;
class Table_Maze_random_buff;

/// The status conditions of one unit, a component of every unit template. Requests arrive on
/// the bus (every controller hears every request and only the target's acts): the gate
/// refuses them on a dead unit, under a divine shield or an immunity; conditions stack by
/// name and form, tick at team-turn ends in the order they were added, and leave through the
/// removal queue. The controller also recomputes the unit's condition stats and holds the
/// guild raid and maze buffs.
///
/// Conditions announce themselves at once on the bus, and listeners re-enter the controller
/// from those events: turn ticks walk a copy of the input-order list, removals go through the
/// queue, and CheckRemoveCondition re-reads the collections each time.
class BattleCharacterConditionController : public BattleConditionHost
{
public:
    using ConditionPtr = std::shared_ptr<CharacterCondition_Base>;

    BattleCharacterConditionController();
    ~BattleCharacterConditionController() override;

    /// The unit's display name in log lines (empty without a unit or model).
    static std::string UnitName(const BattleCharacter* unit);

    void Set(BattleCharacter* character, BattleCharacterController* characterController) override;
    BattleCharacter* Character() const { return _character.Get(); }

    // Queries ---------------------------------------------------------------------------
    bool IsInvincibility() const { return HasCondition(Type_Condition::shield_devine); }
    /// The registered conditions in the name map's order.
    std::vector<ConditionPtr> ConditionDic() const { return _conditionDic.Values(); }
    ConditionPtr FindCondition(const std::string& name) const { return _conditionDic.Find(name); }
    /// A switched-on Switch-form or not-ended condition of the type, or a maze member of it.
    bool HasCondition(Type_Condition type) const override;
    bool HasConditionKind(Type_ConditionKind kind) const override;
    std::vector<ConditionPtr> GetConditionByType(Type_Condition type) const;
    std::vector<ConditionPtr> GetConditionByKind(Type_ConditionKind kind) const;
    /// Every registered shield of the type in order of addition, ended ones included; none
    /// when the type has no list.
    std::optional<std::vector<std::shared_ptr<CharacterCondition_Shield>>>
    GetShield(Type_Condition type) const;
    int32_t GetConditionValue(Type_Condition type) const override;
    ShieldValue GetConditionValue_Shield(Type_Condition type) const override;
    /// The name of a not-ended condition of immunity class 3 (all) or 2 (part).
    std::optional<std::string> HasAllImmunity() const;
    std::optional<std::string> HasPartImmunity() const;
    std::shared_ptr<const Table_Condition_info> GetConditionTableData(Type_Condition type) const;
    std::string GetCreateConditionName(Type_Condition type) const;
    std::string GetCreateSubConditionName(Type_Condition type);
    const std::vector<ConditionPtr>& MazeConditions() const { return _mazeConditions; }

    // Operations ------------------------------------------------------------------------
    void ActivationCondition(Type_Condition type) override;
    /// Queues every condition of the type, then CheckRemoveCondition.
    void RemoveCondition(Type_Condition type) override;
    /// Only queues it.
    void RemoveCondition(const ConditionPtr& condition);
    /// Ends and removes the queued and the ended conditions.
    void CheckRemoveCondition();
    /// Ends and queues every condition that is not of Switch form; they leave at the next
    /// CheckRemoveCondition.
    void RemoveAllConditions();
    /// The gate of ordinary requests.
    void SetCondition(const std::shared_ptr<Msg_BattleCharacterCondition>& request);
    /// The condition of the request's group, or null (logged) for a group without a kind.
    ConditionPtr CreateCondition(const Msg_BattleCharacterCondition& request);
    /// Registers and starts a condition under the stacking rules of its form.
    void AddCondition(ConditionPtr condition, const std::optional<std::string>& startStringKey);
    /// Registers and starts a member of a mixed condition under a "sub_" name.
    void AddSubCondition(const ConditionPtr& member);

    // Stats and mode buffs ----------------------------------------------------------------
    /// Refills the condition, maze and guild raid layers of the unit's model.
    void UpdateCharacterStat();
    /// Creates the maze buff of the request's name or raises the one held.
    std::shared_ptr<CharacterCondition_Mix> ApplyMazeBuff(const Msg_BattleCharacterCondition_Mix& request);
    /// Keeps the first rate a stat gets.
    void AddGuildStat(Type_Attribution attribution, int32_t value);

    // Texts and effects -------------------------------------------------------------------
    void ShowText(const std::string& key, BattleCharacter* target, bool force);
    void ShowText(const std::string& key, BattleCharacter* target, Type_Text valueTextType, bool force);
    void ShowText(const std::string& key, Type_Text valueTextType, int32_t value, BattleCharacter* target,
                  bool force);
    /// The resist effect at the unit's body bone (animated units only).
    void ShowResistFx();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    /// Conditions by unique name, enumerated in insertion order, a freed slot taken by the
    /// next insertion (the order the condition queries and clears walk).
    class NameMap
    {
    public:
        ConditionPtr Find(const std::string& name) const;
        void Set(const std::string& name, ConditionPtr condition);
        /// Removes the entry when it holds exactly `condition`.
        void Remove(const std::string& name, const CharacterCondition_Base* condition);
        void Clear();
        bool Empty() const { return _index.empty(); }
        std::vector<ConditionPtr> Values() const;

    private:
        std::vector<ConditionPtr> _slots;
        std::vector<size_t> _free;
        std::unordered_map<std::string, size_t> _index;
    };

    void BuildConditionTable();
    void ApplyMazeBuffRow(const Table_Maze_random_buff& row, int32_t value, bool start);
    void OnTurnEnd();
    void OnDead(BattleCharacter* dead);

    engine::Ref<BattleCharacter> _character;
    BattleCharacterController* _characterController = nullptr; // lives as long as the battle scene
    NameMap _conditionDic;
    Tessik::EnumDictionary<Type_Condition, std::shared_ptr<const Table_Condition_info>>
        _conditionTableDataDic;
    Tessik::EnumDictionary<Type_Condition, std::vector<ConditionPtr>> _conditionListDic;
    std::vector<ConditionPtr> _conditionRemoveList;
    std::vector<ConditionPtr> _conditionUpdateList;
    std::vector<ConditionPtr> _conditionInputOrderList;
    std::map<std::string, std::shared_ptr<CharacterCondition_Mix>> _mazeMixConditions;
    std::vector<ConditionPtr> _mazeConditions;
    Tessik::EnumDictionary<Type_Attribution, int32_t> _guildStatValues;
    int32_t _index = 0;
    bool _leaderSkillApplying = false;
    bool _leaderSkillTextShowed = true;
    std::string _leaderSkillNameKey;
};
