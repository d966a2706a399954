#pragma once
// The condition requests of the battle: Call_Battle_SetCharacterContition carries one of the
// records of this tree (the unit's condition controller builds the condition of the record's
// group), Call_Battle_SetCharacterContition_Off a `Msg_BattleCharacterCondition_Off`. Beside
// them the effect, text and mode-buff records of conditions.
//
// Every constructor takes the target before the caster, although the record lists the caster
// first; the order is shared by every caller that builds these records.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Type_Condition.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class BattleCharacter;
class Table_Guild_buff_info;
class Table_Maze_random_buff;

/// The root of the condition requests: a condition that identifies itself on the unit by its
/// name. A null start key shows no text.
class Msg_BattleCharacterCondition : public engine::PayloadObject
{
public:
    Msg_BattleCharacterCondition(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                 engine::Ref<BattleCharacter> caster, std::optional<std::string> startKey);

    std::string ConditionName;
    Type_Condition ConditionType = Type_Condition::none;
    engine::Ref<BattleCharacter> Caster;
    engine::Ref<BattleCharacter> Target;
    std::optional<std::string> StartStringKey;

    /// Whether the condition type belongs to `group`. No record overrides it.
    virtual bool HasConditionGroup(Type_ConditionGroup group) const;
};

class Msg_BattleCharacterCondition_Duration : public Msg_BattleCharacterCondition
{
public:
    Msg_BattleCharacterCondition_Duration(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                          engine::Ref<BattleCharacter> caster, int32_t turn,
                                          std::optional<std::string> startKey);

    int32_t Turn = 0; // turns the condition lasts
};

class Msg_BattleCharacterCondition_Switch : public Msg_BattleCharacterCondition_Duration
{
public:
    Msg_BattleCharacterCondition_Switch(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                        engine::Ref<BattleCharacter> caster, bool isSwitch, int32_t turn,
                                        std::optional<std::string> startKey);

    bool Switch = false; // on until switched off
};

class Msg_BattleCharacterCondition_Overlap : public Msg_BattleCharacterCondition_Duration
{
public:
    Msg_BattleCharacterCondition_Overlap(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                         engine::Ref<BattleCharacter> caster, bool overlap, int32_t turn,
                                         std::optional<std::string> startKey);

    bool Overlap = false; // the condition stacks
};

/// Stun, freezing, hex and the other control conditions.
class Msg_BattleCharacterCondition_Control : public Msg_BattleCharacterCondition_Switch
{
public:
    using Msg_BattleCharacterCondition_Switch::Msg_BattleCharacterCondition_Switch;
};

class Msg_BattleCharacterCondition_Stat : public Msg_BattleCharacterCondition_Switch
{
public:
    Msg_BattleCharacterCondition_Stat(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                      engine::Ref<BattleCharacter> caster, int32_t value, bool isSwitch, int32_t turn,
                                      std::optional<std::string> startKey);

    int32_t Value = 0;
};

class Msg_BattleCharacterCondition_Additive : public Msg_BattleCharacterCondition_Switch
{
public:
    Msg_BattleCharacterCondition_Additive(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                          engine::Ref<BattleCharacter> caster, int32_t value, bool isSwitch,
                                          int32_t turn, std::optional<std::string> startKey);

    int32_t Value = 0;
};

class Msg_BattleCharacterCondition_Immun : public Msg_BattleCharacterCondition_Switch
{
public:
    Msg_BattleCharacterCondition_Immun(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                       engine::Ref<BattleCharacter> caster, bool isSwitch, int32_t turn,
                                       Type_Condition targetCondition, std::optional<std::string> startKey);

    Type_Condition TargetCondition = Type_Condition::none; // the kind the unit becomes immune to
};

/// A rule change (card counts, gauge maximum); it has no turns of its own.
class Msg_BattleCharacterCondition_Rule : public Msg_BattleCharacterCondition_Switch
{
public:
    Msg_BattleCharacterCondition_Rule(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                      engine::Ref<BattleCharacter> caster, bool isSwitch, int32_t value,
                                      std::optional<std::string> startKey);

    int32_t Value = 0;
};

class Msg_BattleCharacterCondition_Dot : public Msg_BattleCharacterCondition_Overlap
{
public:
    Msg_BattleCharacterCondition_Dot(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                     engine::Ref<BattleCharacter> caster, int32_t value, bool overlap, bool isSwitch,
                                     int32_t turn, std::optional<std::string> startKey);

    int32_t Value = 0; // per turn
    bool Switch = false;
};

class Msg_BattleCharacterCondition_Shield : public Msg_BattleCharacterCondition_Duration
{
public:
    Msg_BattleCharacterCondition_Shield(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                        engine::Ref<BattleCharacter> caster, int32_t shieldHp, int32_t turn,
                                        std::optional<std::string> startKey);

    int32_t ShieldHp = 0;
};

class Msg_BattleCharacterCondition_Posture : public Msg_BattleCharacterCondition_Duration
{
public:
    Msg_BattleCharacterCondition_Posture(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                         engine::Ref<BattleCharacter> caster, int32_t value, int32_t turn,
                                         std::optional<std::string> startKey);

    int32_t Value = 0;
};

/// A bundle of member conditions shown as one (a mode buff, a combined skill effect).
class Msg_BattleCharacterCondition_Mix : public Msg_BattleCharacterCondition_Duration
{
public:
    Msg_BattleCharacterCondition_Mix(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                     engine::Ref<BattleCharacter> caster, int32_t turn, std::string overlapName,
                                     std::string overlapInfo, std::string overlapIcon,
                                     std::optional<std::string> startKey);

    std::string OverlapName;
    std::string OverlapInfo;
    std::string OverlapIcon;
    std::vector<std::shared_ptr<Msg_BattleCharacterCondition>> ConditionDataList;

    /// Appends a member of `condition`'s group, with the bundle's caster, target and turns,
    /// no name and no start key. The groups without a member record (PvPDot, Rule, Mix,
    /// None) write "Condition Error:" and the type's name to the game log and add nothing.
    void Add(Type_Condition condition, int32_t value);
    /// The members of `group`, in the order they were added.
    std::vector<std::shared_ptr<Msg_BattleCharacterCondition>> GetConditions(Type_ConditionGroup group) const;
};

class Msg_BattleCharacterCondition_Attack : public Msg_BattleCharacterCondition
{
public:
    Msg_BattleCharacterCondition_Attack(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                        engine::Ref<BattleCharacter> caster, int32_t value,
                                        std::optional<std::string> startKey);

    int32_t Value = 0;
};

/// A one-off change (recovery, gauge, card rank).
class Msg_BattleCharacterCondition_Change : public Msg_BattleCharacterCondition
{
public:
    Msg_BattleCharacterCondition_Change(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                        engine::Ref<BattleCharacter> caster, int32_t value,
                                        std::optional<std::string> startKey);

    int32_t Value = 0;
};

class Msg_BattleCharacterCondition_Clear : public Msg_BattleCharacterCondition
{
public:
    Msg_BattleCharacterCondition_Clear(std::string name, Type_Condition type, engine::Ref<BattleCharacter> target,
                                       engine::Ref<BattleCharacter> caster, Type_Condition targetCondition,
                                       std::optional<std::string> startKey);

    Type_Condition TargetCondition = Type_Condition::none; // the kind to remove
};

/// Switches the named condition off; its type is always none and it shows no text.
class Msg_BattleCharacterCondition_Off : public Msg_BattleCharacterCondition
{
public:
    Msg_BattleCharacterCondition_Off(std::string name, engine::Ref<BattleCharacter> target,
                                     engine::Ref<BattleCharacter> caster);
};

/// Call_Battle_SetCharacterContitionFx.
class Msg_BattleCharacterConditionFx : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Target;
    std::string ConditionName;
    std::string CharacterFxName;
};

/// Call_Battle_GuildRaid_ApplyBuff.
class Msg_BattleGuildRaidCondition : public engine::PayloadObject
{
public:
    std::shared_ptr<const Table_Guild_buff_info> Table;
};

/// Call_Battle_Maze_ApplyBuff.
class Msg_BattleMazeCondition : public engine::PayloadObject
{
public:
    std::shared_ptr<const Table_Maze_random_buff> Table;
    int32_t Value = 0; // its level or amount
};
