#pragma once
// The thirteen kinds of status condition, one per condition group.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterCondition_Base.h"
#include "core/Type_Attack.h"

// Every constructor takes the common arguments of the base (name, controller, row, group,
// target, caster) and then its own, as the controller's CreateCondition hands them over.
#define GC_CONDITION_COMMON_PARAMS                                                                           \
    std::string conditionName, BattleCharacterConditionController *conditionController,                      \
        std::shared_ptr<const Table_Condition_info> conditionTableData, Type_ConditionGroup conditionGroup,  \
        BattleCharacter *target, BattleCharacter *caster

/// Damage and healing changes read by the damage pipeline; 0 while switched off.
class CharacterCondition_Additive : public CharacterCondition_Duration
{
public:
    CharacterCondition_Additive(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value, int32_t turn);
    int32_t Value() const { return IsOn() ? _value : 0; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    bool ActivationImpl() override { return true; }

private:
    int32_t _value = 0;
};

/// A boost that lasts until its holder's next skill action ends.
class CharacterCondition_Attack : public CharacterCondition_Base
{
public:
    CharacterCondition_Attack(GC_CONDITION_COMMON_PARAMS, int32_t value);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

private:
    int32_t _value = 0;
};

/// A one-off change (healing, gauge, card ranks, revival, sacrifice): acts at its start and
/// ends at once.
class CharacterCondition_Change : public CharacterCondition_Base
{
public:
    CharacterCondition_Change(GC_CONDITION_COMMON_PARAMS, int32_t value);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override { Activation(); }
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};

/// Ends the holder's buffs, debuffs or conditions of one type at its start, then itself.
/// Passives stay: EndCondition does not end a Switch-form condition.
class CharacterCondition_Clear : public CharacterCondition_Base
{
public:
    CharacterCondition_Clear(GC_CONDITION_COMMON_PARAMS, Type_Condition targetCondition);
    Type_Condition TargetCondition() const { return _targetCondition; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override { Activation(); }
    bool ActivationImpl() override;

private:
    Type_Condition _targetCondition = Type_Condition::none;
};

/// Stun, hex, freezing and the skill blocks.
class CharacterCondition_Control : public CharacterCondition_Duration
{
public:
    CharacterCondition_Control(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t turn);
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override;
    void EndConditionImpl(bool overlap) override;
    bool ActivationImpl() override;
};

/// Damage or healing at each turn end: the tick, then the count-down.
class CharacterCondition_Dot : public CharacterCondition_Duration
{
public:
    CharacterCondition_Dot(GC_CONDITION_COMMON_PARAMS, bool isOverlap, int32_t value, bool isSwitch,
                           int32_t turn);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void TurnEndImpl() override;
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};

/// Stops debuff requests (all of them, or of one type); activated, never used up.
class CharacterCondition_Immun : public CharacterCondition_Duration
{
public:
    CharacterCondition_Immun(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t turn,
                             Type_Condition targetCondition);
    Type_Condition TargetCondition() const { return _targetCondition; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    bool ActivationImpl() override;

private:
    Type_Condition _targetCondition = Type_Condition::none;
};

/// A bundle of member conditions shown as one. It counts the turns for its members and ends
/// them all when it ends; a member's SetEnd alone does not end it.
class CharacterCondition_Mix : public CharacterCondition_Duration
{
public:
    CharacterCondition_Mix(GC_CONDITION_COMMON_PARAMS, int32_t turn);

    const std::vector<std::shared_ptr<CharacterCondition_Base>>& Conditions() const { return _conditionList; }
    /// Makes `member` one of this bundle's.
    void AddSubCondition(const std::shared_ptr<CharacterCondition_Base>& member);
    /// Raises the first member of the type by `value` (nothing without one).
    void SetSubConditionValue(Type_Condition conditionType, int32_t value);
    /// The first member value above 0, as the condition detail shows it (percent for rates).
    int32_t Value() const;

    void SetEnd(bool end, bool mixEnd) override;
    std::shared_ptr<CharacterCondition_Base> Copy() const override;

protected:
    void EndConditionImpl(bool overlap) override;

private:
    std::vector<std::shared_ptr<CharacterCondition_Base>> _conditionList;
};

/// Reflect, provocation and sneak; the pose belongs to the unit.
class CharacterCondition_Posture : public CharacterCondition_Duration
{
public:
    CharacterCondition_Posture(GC_CONDITION_COMMON_PARAMS, int32_t value, int32_t turn);
    int32_t Value() const { return _value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    /// Back to Stand, unless a condition of the same name replaces this one.
    void EndConditionImpl(bool overlap) override;
    bool ActivationImpl() override { return true; }

private:
    int32_t _value = 0;
};

/// The arena's fatigue: a rate of maximum HP at each turn end, stacked, without a limit.
class CharacterCondition_PvPDot : public CharacterCondition_Duration
{
public:
    CharacterCondition_PvPDot(GC_CONDITION_COMMON_PARAMS, int32_t value);
    int32_t Value() const { return _value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void TurnEndImpl() override;
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};

/// A rule change (card counts, awaken gauge maximum), acting at its start. A raised gauge
/// maximum stays after the rule is gone.
class CharacterCondition_Rule : public CharacterCondition_Base
{
public:
    CharacterCondition_Rule(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value);
    int32_t Value() const { return _value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    void StartConditionImpl() override { Activation(); }
    bool ActivationImpl() override;

private:
    int32_t _value = 0;
};

/// A damage shield or the divine shield.
class CharacterCondition_Shield : public CharacterCondition_Duration
{
public:
    /// What one hit left: the part the shield took and the part that goes on.
    struct ShieldResult
    {
        int32_t defendValue = 0;
        int32_t unableDefendValue = 0;
    };

    CharacterCondition_Shield(GC_CONDITION_COMMON_PARAMS, int32_t hp, int32_t turn);
    int32_t ShieldHp() const { return _shieldHp; }
    int32_t ShieldMaxHp() const { return _shieldMaxHp; }

    /// One hit on a damage shield: it absorbs up to its HP and passes the rest on, shows what
    /// it took, and ends when emptied. A shield inside a mixed condition ends the whole mix
    /// on its first hit, whatever HP it has left.
    ShieldResult Damage_Shiled(const std::string& attackerName, Type_Attack attack, int32_t damage);

    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

protected:
    bool ActivationImpl() override;

private:
    int32_t _shieldHp = 0;
    int32_t _shieldMaxHp = 0;
};

/// A stat raise or lowering in ten-thousandths, counted by the stat recomputation.
class CharacterCondition_Stat : public CharacterCondition_Duration
{
public:
    CharacterCondition_Stat(GC_CONDITION_COMMON_PARAMS, bool isSwitch, int32_t value, int32_t turn);
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    std::shared_ptr<CharacterCondition_Base> Copy() const override;
    std::string GetValueString() const override;

private:
    int32_t _value = 0;
};

#undef GC_CONDITION_COMMON_PARAMS
