#pragma once
// The common base of the status conditions.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Type_Text.h"
#include "core/MessageID.h"
#include "core/Type_Condition.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class BattleCharacter;
class Data_Character;
class BattleCharacterConditionController;
class CharacterCondition_Mix;
class Table_Condition_info;

// Every constructor takes the common arguments of the base (name, controller, row, group,
// target, caster) and then its own, as the controller's CreateCondition hands them over.
#define GC_CONDITION_COMMON_PARAMS                                                                           \
    std::string conditionName, BattleCharacterConditionController *conditionController,                      \
        std::shared_ptr<const Table_Condition_info> conditionTableData, Type_ConditionGroup conditionGroup,  \
        BattleCharacter *target, BattleCharacter *caster
#define GC_CONDITION_PASS                                                                                    \
    std::move(conditionName), conditionController, std::move(conditionTableData), conditionGroup, target,    \
        caster

/// One status condition on one unit (its target), cast by one unit (its caster). The holder's
/// controller creates, registers, ticks and removes it; the condition announces its life on
/// the bus at once, with itself as payload: Event_Battle_ConditionOverlapCheck first in
/// Start, Event_Battle_ConditionAppy last in StartCondition and when switched on,
/// Event_Battle_ConditionActivation when its kind acted, Event_Battle_ConditionTurnEnd after
/// its turn-end step and Event_Battle_ConditionUnapplied once at its end and when switched
/// off. Listeners re-enter the controller from those events, so nothing here holds an
/// iterator across a send.
///
/// A condition without a table row has type none, kind None, no immunity class, no blocked
/// skill types and no texts.
class CharacterCondition_Base : public engine::PayloadObject,
                                public std::enable_shared_from_this<CharacterCondition_Base>
{
public:
    CharacterCondition_Base(std::string conditionName,
                            BattleCharacterConditionController* conditionController,
                            std::shared_ptr<const Table_Condition_info> conditionTableData,
                            Type_ConditionGroup conditionGroup, BattleCharacter* target,
                            BattleCharacter* caster, bool isSwitch, bool isOverLap);
    ~CharacterCondition_Base() override;

    // Readers ---------------------------------------------------------------------------
    Type_Condition ConditionType() const { return _conditionType; }
    Type_ConditionForm ConditionForm() const { return _conditionForm; }
    Type_ConditionGroup ConditionGroup() const { return _conditionGroup; }
    BattleCharacter* Target() const { return _target.Get(); }
    BattleCharacter* Caster() const { return _caster.Get(); }
    const std::string& ConditionName() const { return _conditionName; }
    bool IsOn() const { return _isOn; }
    bool IsSubCondition() const { return _isSubCondition; }
    bool IsEnd() const { return _isEnd; }
    void SetIsEnd(bool end) { _isEnd = end; }
    const std::string& ConditionStartStringKey() const { return _conditionStartStringKey; }
    const std::string& ConditionUINameKey() const { return _conditionUINameKey; }
    const std::string& ConditionUIInfo() const { return _conditionUIInfo; }
    const std::string& ConditionIconName() const { return _conditionIconName; }
    const std::string& Resource_start_name() const { return _resource_start_name; }
    const std::string& Resource_play_name() const { return _resource_play_name; }
    const std::string& Resource_play_name_2() const { return _resource_play_name_2; }
    const std::string& Resource_end_name() const { return _resource_end_name; }
    const std::string& Resource_end_timming() const { return _resource_end_timming; }
    const std::shared_ptr<const Table_Condition_info>& TableData() const { return _conditionTableData; }
    const std::vector<int32_t>& BlockSkillTypeList() const { return _blockSkillTypeList; }
    /// The row's kind (None without a row).
    Type_ConditionKind ConditionKind() const;
    bool IsAllImmunity() const;
    bool IsPartImmunity() const;
    bool IsSwitchType() const { return _conditionForm == Type_ConditionForm::Switch; }
    bool IsScaleLock() const;
    std::shared_ptr<CharacterCondition_Mix> ParentCondition() const { return _parentCondition.lock(); }

    // Life cycle ------------------------------------------------------------------------
    /// The overlap check event, the start text, then StartCondition.
    void Start();
    /// The begin log line, the kind's start effect, then Event_Battle_ConditionAppy.
    void StartCondition();
    /// Shows the start key unless it is "none" or empty.
    void ShowStartText();
    void TurnStart();
    void TurnEnd();
    /// Unless ended: the kind acts, and when it did, Event_Battle_ConditionActivation.
    void Activation();
    /// Ends the condition and runs its end effects once. A Switch-form condition ends only
    /// after SetEnd marked it.
    void EndCondition(bool overlap);
    void ForceEndCondition_Overlap() { EndCondition(true); }
    /// EndCondition(false), unless this is a member of a mixed condition and `mixEnd` is false.
    void ForceEndCondition(bool mixEnd);
    /// False when already so; else switches and announces it.
    bool SetOn(bool on);
    /// Marks the condition ended; a member follows only when its mixed condition ends it.
    virtual void SetEnd(bool end, bool mixEnd);
    /// Raises the stack counter by one and returns it: 1, 2, …
    int32_t GetOverlapCount() { return ++_overlapCount; }

    void SetConditionName(std::string name) { _conditionName = std::move(name); }
    void SetResourceStartName(std::string name) { _resource_start_name = std::move(name); }
    void SetSubCondition(bool sub) { _isSubCondition = sub; }
    /// The key, or the UI name key when it is null or empty.
    void SetStartStringKey(const std::optional<std::string>& key);
    /// Texts and icon of a mixed condition; empty arguments keep what is there.
    void SetOverlap(const std::string& conditionName, const std::string& conditionInfo,
                    const std::string& conditionIcon);
    void SetParentCondition(const std::shared_ptr<CharacterCondition_Mix>& parent)
    {
        _parentCondition = parent;
    }

    // Texts over the holder; members show none.
    void ShowText(const std::string& key);
    void ShowText(const std::string& key, Type_Text valueTextType);
    void ShowText(const std::string& key, Type_Text valueTextType, int32_t value);

    virtual std::shared_ptr<CharacterCondition_Base> Copy() const;
    /// A one-line description for debugging.
    virtual std::string GetValueString() const;

protected:
    CharacterCondition_Base(const CharacterCondition_Base&) = default;

    virtual void StartConditionImpl() {}
    virtual void EndConditionImpl(bool /*overlap*/) {}
    virtual void TurnStartImpl() {}
    virtual void TurnEndImpl() {}
    virtual bool ActivationImpl() { return false; }

    /// A unit's model (null without a unit).
    static std::shared_ptr<Data_Character> ModelOf(BattleCharacter* unit);
    /// A debug description with the condition's value.
    static std::string WithValue(const std::string& description, int32_t value);
    template <typename Kind> static std::shared_ptr<CharacterCondition_Base> CopyOf(const Kind& source)
    {
        return std::make_shared<Kind>(source);
    }

    /// The condition as the payload of its events.
    engine::Payload Self();
    void Send(MessageID messageId);
    BattleCharacterConditionController* Controller() const { return _conditionController.Get(); }
    /// The row's timing text key (empty without a row).
    const std::string& TimmingTextKey() const;

    int32_t _skillChain = 1;

private:
    Type_Condition _conditionType = Type_Condition::none;
    Type_ConditionForm _conditionForm = Type_ConditionForm::None;
    Type_ConditionGroup _conditionGroup = Type_ConditionGroup::None;
    engine::Ref<BattleCharacter> _target;
    engine::Ref<BattleCharacter> _caster;
    std::string _conditionName;
    bool _isOn = true;
    bool _isSubCondition = false;
    std::string _conditionStartStringKey;
    std::string _conditionUINameKey;
    std::string _conditionUIInfo;
    std::string _conditionIconName;
    std::string _resource_start_name;
    std::string _resource_play_name;
    std::string _resource_play_name_2;
    std::string _resource_end_name;
    std::string _resource_end_timming;
    engine::Ref<BattleCharacterConditionController> _conditionController;
    std::shared_ptr<const Table_Condition_info> _conditionTableData;
    std::weak_ptr<CharacterCondition_Mix> _parentCondition;
    bool _isEnd = false;
    bool _unappliedCondition = false;
    std::vector<int32_t> _blockSkillTypeList;
    int32_t _overlapCount = 0;
};
