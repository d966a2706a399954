/*
 * Handles what the action slot bars share: which side's turn it is, how many slots the side has,
 * when input is blocked, and how the chosen cards are handed over. Messages drive it: a turn start
 * for the bar's own group recounts the slots and shows the window, while a start for another group
 * hides it. The group comes from the units subclasses add, so the group checks depend on
 * AddCharacter having run. Subclasses supply the slots themselves through the virtual methods.
 */
#include "battle/cards/UIBattleCardSlotController.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "records/Msg_BattleSkill.h"
#include "core/LogManager.h"
#include "core/Type_Condition.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Character.h"

// A new message needs both an entry here and a case in OnMessage, since only registered ids are
// added as listeners.
void UIBattleCardSlotController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_Battle_BeginTeamTurn, MessageID::Event_Battle_BeginTeamAction,
                         MessageID::Event_Battle_EndTeamAction, MessageID::Event_Battle_SeletAllSkillCards_Ready,
                         MessageID::Event_Battle_AutoPlay, MessageID::Event_PvPBattle_BeginBuffDirection,
                         MessageID::Event_PvPBattle_EndBuffDirection, MessageID::Request_Battle_GetEmptyCardSlot,
                         MessageID::Editor_AI_Battle_Go, MessageID::Event_Battle_GameResult_Success,
                         MessageID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

void UIBattleCardSlotController::Init()
{
    if (Window)
        Window->SetActive(false);
}

void UIBattleCardSlotController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A payload that holds no int32_t reads as -1, which keeps it from matching a side's group.
    const int32_t group = data.ValueOr<int32_t>(-1);
    switch (msgID)
    {
    case MessageID::Event_Battle_BeginTeamTurn:
        if (group == _groupID)
        {
            _enabled = true;
            _turnPlay = false;
            UpdateSlotCount();
            _slotAction = false;
            if (Window)
                Window->SetActive(true);
        }
        else
        {
            _enabled = false;
            if (Window)
            {
                // Running tweens on the window are stopped first, so that none goes on animating
                // it once hidden.
                engine::tween::KillTarget(Window.Get());
                Window->SetActive(false);
            }
            SetEnableInputBlock(true, false);
        }
        break;
    case MessageID::Event_Battle_BeginTeamAction:
        _turnPlay = true;
        if (group == _groupID)
        {
            // The block must go up before _slotAction is set, because from then on unforced calls
            // are ignored. The flag holds until the side's next turn start.
            SetEnableInputBlock(true, false);
            _slotAction = true;
        }
        break;
    case MessageID::Event_Battle_EndTeamAction:
        if (group == _groupID && Window)
            Window->SetActive(false);
        break;
    case MessageID::Event_Battle_SeletAllSkillCards_Ready:
        _turnPlay = true;
        break;
    case MessageID::Event_Battle_AutoPlay:
        _autoPlay = data.ValueOr<bool>(false);
        // Turning auto play on forces the block up, even during a slot action. Turning it off is
        // unforced: _autoPlay is already false here, but the block still stays as it is while
        // _slotAction is set.
        SetEnableInputBlock(_autoPlay, _autoPlay);
        break;
    case MessageID::Event_PvPBattle_BeginBuffDirection:
        SetEnableInputBlock(true, false);
        break;
    case MessageID::Event_PvPBattle_EndBuffDirection:
        SetEnableInputBlock(false, false);
        break;
    case MessageID::Request_Battle_GetEmptyCardSlot:
        if (group == _groupID)
        {
            auto answer = std::make_shared<Msg_BattleEmptySlot>();
            answer->CheckGroupID = _groupID;
            answer->EmptySlot = GetEmptySlotIndex();
            SendMessage(MessageID::Response_Battle_GetEmptyCardSlot, engine::Payload(answer));
        }
        break;
    case MessageID::Editor_AI_Battle_Go:
        if (_enabled)
            CheckSlotFullAndAction(true);
        break;
    case MessageID::Event_Battle_GameResult_Success:
    case MessageID::Event_Battle_GameResult_Failure:
        engine::GameObject::Destroy(&GameObject());
        break;
    default:
        break;
    }
}

void UIBattleCardSlotController::CheckSlotFullAndAction(bool /*forceCheck*/) {}

// Each unit gives one slot, plus the condition's value if it has card_select_add. Three units, one
// with value 2, give 1 + 1 + 3 = 5; a total of 10 is cut to MaxSlotCount, 8. No units give 0. The
// count is stored before the hook runs, so overrides can read it.
void UIBattleCardSlotController::UpdateSlotCount()
{
    int32_t count = 0;
    for (const auto& unit : _characters)
    {
        if (!unit)
            continue;
        if (unit->HasCondition(Type_Condition::card_select_add))
        {
            const int32_t value = unit->GetConditionValue(Type_Condition::card_select_add);
            count += 1 + value;
            LogManager::Instance().GameLog(
                LogManager::Tag::CONDITION,
                fmt::format("{} [카드 선택 개수 증가]: {}", unit->Data() ? unit->Data()->Name() : std::string(), value));
        }
        else
        {
            ++count;
        }
    }
    _maxSlotCount = std::min(count, MaxSlotCount);
    UpdateSlotCountImpl();
}

// An ignored call leaves _inputBlockShown alone too, so the flag keeps matching the last state
// applied.
void UIBattleCardSlotController::SetEnableInputBlock(bool enable, bool force)
{
    if (!InputBlock || (!force && (_slotAction || _autoPlay)))
        return;
    _inputBlockShown = enable;
    InputBlock->SetActive(enable);
}

void UIBattleCardSlotController::AddCharacter(BattleCharacter* unit)
{
    if (unit == nullptr)
        return;
    // The most recently added unit decides the group, so one bar must only receive units of one
    // side. Duplicates are not filtered: a unit added twice would count for two slots.
    _groupID = unit->GroupID;
    _characters.emplace_back(unit);
}

void UIBattleCardSlotController::RemoveCharacter(BattleCharacter* unit)
{
    std::erase_if(_characters, [unit](const engine::Ref<BattleCharacter>& entry) { return entry.Get() == unit; });
}

void UIBattleCardSlotController::PostSelection()
{
    SendMessageImmediate(MessageID::Event_Battle_SeletAllSkillCards_Ready);
    // The handle is tested when the delayed call fires, so a bar destroyed during the wait ends
    // the callback before any member is read.
    engine::Ref<UIBattleCardSlotController> self(this);
    // Game time: a paused game hands nothing over until time runs again.
    engine::tween::DelayedCall(SelectAllDelay,
                               [self]
                               {
                                   if (!self)
                                       return;
                                   auto selection = std::make_shared<Msg_BattleSeletAllSkillCards>();
                                   selection->GroupID = self->_groupID;
                                   selection->SelectionCardList = self->SelectionCards();
                                   self->SendMessage(MessageID::Event_Battle_SelectAllSkillCards,
                                                     engine::Payload(selection));
                               });
}
