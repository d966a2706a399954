/*
 * Runs the life of a status condition: it takes its texts, resources and type from a table row,
 * then starts, ticks, acts and ends, and announces these steps on the message bus. Public steps
 * hold the shared order and guards and call a virtual Impl for what a kind does. Two flags steer
 * the end: _isEnd marks the condition as over, and _unappliedCondition records that the end
 * effects have run. Messages are delivered immediately, so a listener may change either flag
 * before a send returns.
 */
#include "battle/CharacterCondition_Base.h"

#include <charconv>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterConditionController.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "model/Data_Character.h"
#include "model/ModelMath.h"
#include "tables/Table_Condition_info.h"

namespace
{

/// The skill types of a row's '#'-joined column. A piece that is no integer is skipped with
/// one error line: downloaded tables never stop a battle.
std::vector<int32_t> ReadBlockSkillTypes(const Table_Condition_info& row)
{
    std::vector<int32_t> types;
    if (row.block_condition_skill_type.empty())
        return types;
    // For example "1#x#3" gives 1 and 3 and logs one error for "x".
    for (std::string_view piece : ModelMath::Split(row.block_condition_skill_type, '#'))
    {
        int32_t value = 0;
        const char* end = piece.data() + piece.size();
        const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
        // Both tests are needed: from_chars reports no error for "2a", it just stops at the 'a',
        // and an empty piece fails through ec.
        if (ec != std::errc() || ptr != end)
        {
            engine::Log::Error(fmt::format("condition : {} block_condition_skill_type \"{}\" is no number",
                                           row.condition_enum_name, piece));
            continue;
        }
        types.push_back(value);
    }
    return types;
}

// Gives callers that return a reference an empty string that outlives the call.
const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

} // namespace

CharacterCondition_Base::CharacterCondition_Base(
    std::string conditionName, BattleCharacterConditionController* conditionController,
    std::shared_ptr<const Table_Condition_info> conditionTableData, Type_ConditionGroup conditionGroup,
    BattleCharacter* target, BattleCharacter* caster, bool isSwitch, bool isOverLap)
    : _conditionGroup(conditionGroup), _target(target), _caster(caster),
      _conditionName(std::move(conditionName)), _conditionController(conditionController),
      _conditionTableData(std::move(conditionTableData))
{
    // Without a row the members keep their defaults: type none, empty texts and no blocked skill
    // types.
    if (const Table_Condition_info* row = _conditionTableData.get())
    {
        _conditionType = GameUtil::StringToConditionType(row->condition_enum_name);
        _conditionIconName = row->ui_icon_resource_name;
        _conditionUINameKey = row->skill_text_stirng;
        // The start text begins as the name key; SetStartStringKey and SetOverlap can change it
        // later.
        _conditionStartStringKey = row->skill_text_stirng;
        // This member holds the looked-up text, while the name above stays a key that is resolved
        // when it is shown or logged.
        _conditionUIInfo = TextManager::Instance().GetText(row->skill_text_expl);
        _resource_start_name = row->resource_start_name;
        _resource_play_name = row->resource_play_name;
        _resource_play_name_2 = row->resource_play_name_2;
        _resource_end_name = row->resource_end_name;
        _resource_end_timming = row->resource_end_timming;
        _blockSkillTypeList = ReadBlockSkillTypes(*row);
    }
    // Overlap wins when both flags are set, and such a condition is then no Switch form for
    // EndCondition.
    _conditionForm = isOverLap  ? Type_ConditionForm::Overlap
                     : isSwitch ? Type_ConditionForm::Switch
                                : Type_ConditionForm::None;
    const char* form = _conditionForm == Type_ConditionForm::Overlap  ? " [형태]: 중첩"
                       : _conditionForm == Type_ConditionForm::Switch ? " [형태]: 스위치"
                                                                      : " [형태]: 일반";
    LogManager::Instance().GameLog(LogManager::Tag::CONDITION_READY,
                                   BattleCharacterConditionController::UnitName(target) + form);
}

CharacterCondition_Base::~CharacterCondition_Base() = default;

Type_ConditionKind CharacterCondition_Base::ConditionKind() const
{
    return _conditionTableData ? static_cast<Type_ConditionKind>(_conditionTableData->condition_type)
                               : Type_ConditionKind::None;
}

bool CharacterCondition_Base::IsAllImmunity() const
{
    // The column holds one number, so a row is immune to all (3) or to part (2), never both.
    return _conditionTableData && _conditionTableData->immun_condition == 3;
}

bool CharacterCondition_Base::IsPartImmunity() const
{
    return _conditionTableData && _conditionTableData->immun_condition == 2;
}

bool CharacterCondition_Base::IsScaleLock() const
{
    return _conditionTableData && _conditionTableData->scale_change_lock == 1;
}

// shared_from_this throws unless a shared_ptr already owns the condition, so no event can be sent
// from a constructor or for a condition on the stack.
engine::Payload CharacterCondition_Base::Self()
{
    return engine::Payload(shared_from_this());
}

void CharacterCondition_Base::Send(MessageID messageId)
{
    MessageManager::SendMessageImmediate(messageId, Self());
}

const std::string& CharacterCondition_Base::TimmingTextKey() const
{
    return _conditionTableData ? _conditionTableData->timming_text_string : EmptyText();
}

// The start text is shown before the start effect, so it precedes any text that the effect shows,
// such as a healing value.
void CharacterCondition_Base::Start()
{
    // Every controller sees the condition before it takes effect (one provoker per side).
    Send(MessageID::Event_Battle_ConditionOverlapCheck);
    ShowStartText();
    StartCondition();
}

void CharacterCondition_Base::StartCondition()
{
    LogManager::Instance().GameLog_ConditionBegin(BattleCharacterConditionController::UnitName(Target()),
                                                  TextManager::Instance().GetText(_conditionUINameKey),
                                                  _conditionType,
                                                  BattleCharacterConditionController::UnitName(Caster()));
    StartConditionImpl();
    // Sent even when the start effect has already ended the condition: an instant recovery sends
    // Unapplied and Activation first and this one last.
    Send(MessageID::Event_Battle_ConditionAppy);
}

void CharacterCondition_Base::ShowStartText()
{
    if (_conditionStartStringKey != "none")
        ShowText(_conditionStartStringKey);
}

void CharacterCondition_Base::TurnStart()
{
    if (!_isEnd)
        TurnStartImpl();
}

// The ended flag is read again after the send because the kind's step or a listener may have set
// it. With _isEnd set, EndCondition goes through for a Switch form too, and listeners get the
// turn-end event before the unapplied one.
void CharacterCondition_Base::TurnEnd()
{
    if (_isEnd)
        return;
    TurnEndImpl();
    Send(MessageID::Event_Battle_ConditionTurnEnd);
    if (_isEnd)
        EndCondition(false);
}

void CharacterCondition_Base::Activation()
{
    if (_isEnd)
        return;
    // The kind acts before the event goes out, so listeners see the result; a kind that returns
    // false stays silent.
    if (ActivationImpl())
        Send(MessageID::Event_Battle_ConditionActivation);
}

// Other forms are marked ended here, while a Switch form must have been marked by SetEnd. The
// second flag makes the end effects run once: after SetEnd(true, false), a first call sends
// Unapplied and a second returns early.
void CharacterCondition_Base::EndCondition(bool overlap)
{
    if (!IsSwitchType())
        _isEnd = true;
    else if (!_isEnd)
        return; // a passive ends only after SetEnd
    if (_unappliedCondition)
        return;
    // Set before the effects and the send, so that a listener calling EndCondition again does not
    // run them twice.
    _unappliedCondition = true;
    EndConditionImpl(overlap);
    Send(MessageID::Event_Battle_ConditionUnapplied);
    LogManager::Instance().GameLog_ConditionEnd(BattleCharacterConditionController::UnitName(Target()),
                                                _conditionName, _conditionType);
}

// A member of a mixed condition ignores this unless the mix itself is ending, so it cannot be
// removed apart from its mix.
void CharacterCondition_Base::ForceEndCondition(bool mixEnd)
{
    if (_isSubCondition && !mixEnd)
        return;
    EndCondition(false);
}

bool CharacterCondition_Base::SetOn(bool on)
{
    if (on == _isOn)
        return false;
    // Changed before the send, so listeners already read the new state.
    _isOn = on;
    if (on)
    {
        // Switching on arms the end effects again. Switching off leaves this flag alone, so ending
        // a condition that is off still runs them.
        _unappliedCondition = false;
        Send(MessageID::Event_Battle_ConditionAppy);
    }
    else
    {
        Send(MessageID::Event_Battle_ConditionUnapplied);
    }
    LogManager::Instance().GameLog(
        LogManager::Tag::CONDITION,
        fmt::format("{} [스위치 변경] {} /{} - {}", BattleCharacterConditionController::UnitName(Target()),
                    on ? "True" : "False", _conditionName, std::string(EnumToString(_conditionType))));
    return true;
}

// Only sets or clears the mark; no event is sent and no end effect runs until EndCondition is
// called.
void CharacterCondition_Base::SetEnd(bool end, bool mixEnd)
{
    if (_isSubCondition && !mixEnd)
        return;
    _isEnd = end;
}

void CharacterCondition_Base::SetStartStringKey(const std::optional<std::string>& key)
{
    _conditionStartStringKey = key && !key->empty() ? *key : _conditionUINameKey;
}

void CharacterCondition_Base::SetOverlap(const std::string& conditionName, const std::string& conditionInfo,
                                         const std::string& conditionIcon)
{
    if (!conditionName.empty())
    {
        // Both keys change together, so the start text and the displayed name of a mixed condition
        // agree.
        _conditionStartStringKey = conditionName;
        _conditionUINameKey = conditionName;
    }
    if (!conditionInfo.empty())
        _conditionUIInfo = conditionInfo;
    if (!conditionIcon.empty())
        _conditionIconName = conditionIcon;
}

void CharacterCondition_Base::ShowText(const std::string& key)
{
    // Members stay silent so that a mixed condition shows one text, and the controller reference
    // may be null.
    if (!_isSubCondition && Controller() != nullptr)
        Controller()->ShowText(key, Target(), false);
}

void CharacterCondition_Base::ShowText(const std::string& key, Type_Text valueTextType)
{
    if (!_isSubCondition && Controller() != nullptr)
        Controller()->ShowText(key, Target(), valueTextType, false);
}

void CharacterCondition_Base::ShowText(const std::string& key, Type_Text valueTextType, int32_t value)
{
    if (!_isSubCondition && Controller() != nullptr)
        Controller()->ShowText(key, valueTextType, value, Target(), false);
}

std::shared_ptr<CharacterCondition_Base> CharacterCondition_Base::Copy() const
{
    // The copy constructor is protected, so make_shared cannot reach it. The copy takes over the
    // current flags and counter and shares the table row, but has an owner of its own.
    return std::shared_ptr<CharacterCondition_Base>(new CharacterCondition_Base(*this));
}

std::string CharacterCondition_Base::GetValueString() const
{
    return fmt::format("{} {} {} on:{} end:{}", _conditionName, std::string(EnumToString(_conditionType)),
                       std::string(EnumToString(_conditionForm)), _isOn, _isEnd);
}

std::shared_ptr<Data_Character> CharacterCondition_Base::ModelOf(BattleCharacter* unit)
{
    // The null test lets callers pass Target() or Caster() directly, even when that unit is
    // missing.
    return unit != nullptr ? unit->Data() : nullptr;
}

std::string CharacterCondition_Base::WithValue(const std::string& description, int32_t value)
{
    return fmt::format("{} value:{}", description, value);
}
