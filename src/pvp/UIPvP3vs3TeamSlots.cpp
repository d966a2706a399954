/*
 * Runs both sides of the 3v3 column: buttons that draw a team and report presses, and the
 * controller that judges them. A press on the edited slot arms a hold; a press elsewhere returns
 * to the button as a click, and the button then sends the kind and slot messages that both classes
 * listen to. During a drag _checkButtons is the order as dragged and _currentButtons the order at
 * rest, and an index into either is also an index into _buttonPos. Release reports the new index
 * and restores the resting order, leaving the change of teams to the message's listeners.
 */
#include "pvp/UIPvP3vs3TeamSlots.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UITeamWindowRecords.h"
#include "pvp/PvPRowDrag.h"
#include "pvp/PvPWidgets.h"
#include "tables/Table_Tutorial.h"
#include "ui/UICommonContentNotice.h"
#include "ui/kit/Helpers.h"

namespace
{

using ButtonRef = engine::Ref<UIPvP3vs3TeamSlot_Button_Team>;
using ObjectRef = engine::Ref<engine::GameObject>;

/// The stored team of `kind` at `slot`; none when there is no such team.
std::shared_ptr<Data_Team_Valkyrie> StoredTeam(const std::shared_ptr<Data_User>& user, int32_t kind, int32_t slot)
{
    const auto pvp = user ? user->PvP3vs3Data() : nullptr;
    // Tested before the cast to size_t, where a negative slot would wrap to a huge index.
    if (!pvp || slot < 0)
        return nullptr;
    const auto& teams = kind == 0 ? pvp->AttackTeams : pvp->DefenseTeams;
    return static_cast<size_t>(slot) < teams.size() ? teams[static_cast<size_t>(slot)] : nullptr;
}

engine::Payload ObjectPayload(engine::GameObject* object)
{
    // Receivers read this back with As<ObjectRef>, so the type wrapped here and the type they ask
    // for must stay the same.
    return engine::Payload(std::make_shared<ObjectRef>(object));
}

void SetPos(UIPvP3vs3TeamSlot_Button_Team& button, engine::Vector2 position)
{
    engine::ui::RectTransform::Of(button.GameObject()).SetAnchoredPosition(position);
}

} // namespace

// The team button -----------------------------------------------------------------------------

void UIPvP3vs3TeamSlot_Button_Team::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    const std::string format = TextManager::Instance().GetText(TeamType == 0 ? "ui_attack_team_number"
                                                                             : "ui_defence_team_number");
    std::string label = std::to_string(TeamSlot + 1);
    if (!format.empty())
    {
        // A malformed format from the text table throws at run time; the label then falls back to
        // the unformatted text.
        try
        {
            label = fmt::format(fmt::runtime(format), TeamSlot + 1);
        }
        catch (const fmt::format_error&)
        {
            label = format;
        }
    }
    kit::SetText(TeamName1, label);
    kit::SetText(TeamName2, label);
    SetSelected(false);
}

void UIPvP3vs3TeamSlot_Button_Team::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_PvP3vs3Team_SelectedTeamSlot, MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot,
                         MessageID::Event_Team_UpdateTeamInfo, MessageID::Event_PvP3vs3Team_Click_TeamSlotButton})
        AddListener(id);
}

void UIPvP3vs3TeamSlot_Button_Team::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot:
        if (const auto* kind = data.As<int32_t>())
        {
            _currentTeamType = *kind;
            // The slot is not known yet, so each button of this kind lights up until the slot
            // message leaves one of them lit.
            SetSelected(*kind == TeamType);
        }
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot:
        // Both parts must match, since an attack and a defence button can share the same TeamSlot.
        if (const auto* index = data.As<int32_t>())
            SetSelected(*index == TeamSlot && _currentTeamType == TeamType);
        break;
    case MessageID::Event_Team_UpdateTeamInfo:
        if (const auto info = data.As<UITeamWindowRecords::TeamInfo>(); info && _enable)
            kit::SetText(Power, GameUtil::ToPowerText(info->Power()));
        CheckWarning();
        break;
    case MessageID::Event_PvP3vs3Team_Click_TeamSlotButton:
        // The click message reaches each listening button, and only the one whose own object it
        // names answers.
        if (const auto object = data.As<ObjectRef>(); object && object->Get() == &GameObject())
        {
            // Kind before slot: the slot handler relies on the _currentTeamType stored by the
            // first message.
            SendMessage(MessageID::Event_PvP3vs3Team_SelectedTeamSlot, TeamType);
            SendMessage(MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot, TeamSlot);
        }
        break;
    default:
        break;
    }
}

void UIPvP3vs3TeamSlot_Button_Team::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_userData && _userData->PvP3vs3Data())
        ShowStoredPower();
    CheckWarning();
}

void UIPvP3vs3TeamSlot_Button_Team::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_enable)
        ShowStoredPower();
    CheckWarning();
}

void UIPvP3vs3TeamSlot_Button_Team::OnPointerDown()
{
    SendMessageImmediate(MessageID::Event_PvP3vs3Team_Press_TeamSlotButton, ObjectPayload(&GameObject()));
}

void UIPvP3vs3TeamSlot_Button_Team::SetSelected(bool selected)
{
    _enable = selected;
    kit::Show(On, selected);
    kit::Show(Off, !selected);
}

void UIPvP3vs3TeamSlot_Button_Team::ShowStoredPower()
{
    const auto team = StoredTeam(_userData, TeamType, TeamSlot);
    // A slot without a stored team shows the text for a power of 0.
    kit::SetText(Power, GameUtil::ToPowerText(team ? team->Power() : 0));
}

void UIPvP3vs3TeamSlot_Button_Team::CheckWarning()
{
    UICommonContentNotice* notice = ContentNotice.Get();
    if (notice == nullptr)
        return;
    notice->SetForceVisible(true);
    bool warning = false;
    if (const auto pvp = _userData ? _userData->PvP3vs3Data() : nullptr)
    {
        const auto& teams = TeamType == 0 ? pvp->AttackTeams : pvp->DefenseTeams;
        // Without a team at this index there is nothing to warn about.
        if (TeamSlot >= 0 && static_cast<size_t>(TeamSlot) < teams.size())
        {
            const auto& team = teams[static_cast<size_t>(TeamSlot)];
            const auto valkyries = team ? team->Valkyries() : Data_Team_Heroine::ValkyrieList();
            // A null team warns without looking at the list. Otherwise one empty place is enough:
            // filled, null, filled gives true.
            warning = !team || std::any_of(valkyries.begin(), valkyries.end(), [](const auto& v) { return !v; });
        }
    }
    notice->SetVisibleWarning(warning);
}

// The controller ------------------------------------------------------------------------------

void UIPvP3vs3TeamSlotButtonController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Rest positions by index: 0 at y 55, 1 at 0 and 2 at -55, which matches the range from
    // MinPosY to MaxPosY.
    _buttonPos = {{0.0f, 55.0f}, {0.0f, 0.0f}, {0.0f, -55.0f}};
}

void UIPvP3vs3TeamSlotButtonController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_PvP3vs3Team_SelectedTeamSlot, MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot,
                         MessageID::Event_PvP3vs3Team_Press_TeamSlotButton, MessageID::Response_Net_Packet,
                         MessageID::Call_Tutorial_PvP3vs3Drag1})
        AddListener(id);
}

void UIPvP3vs3TeamSlotButtonController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot:
        if (const auto* kind = data.As<int32_t>())
        {
            _currentTeamType = *kind;
            // With a kind other than 0 or 1 no button can be found by Press, while _currentButtons
            // keeps the last valid kind for Release to lay out.
            _checkButtons.clear();
            if (*kind == 0 || *kind == 1)
            {
                _currentButtons = *kind == 0 ? AttackButtons : DefenseButtons;
                _checkButtons = _currentButtons;
            }
        }
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot:
        if (const auto* index = data.As<int32_t>())
            _currentTeamSlot = *index;
        break;
    case MessageID::Event_PvP3vs3Team_Press_TeamSlotButton:
        if (const auto object = data.As<ObjectRef>(); object && object->Get())
            Press(object->Get()->GetComponent<UIPvP3vs3TeamSlot_Button_Team>());
        break;
    case MessageID::Response_Net_Packet:
        if (pvp_ui::PacketIdOf(data) == Network::PacketID::GroupArenaTeams)
        {
            auto& tutorials = TutorialDataManager::Instance();
            const auto step = tutorials.IsTutorialPlay ? tutorials.CurrentTutorial : nullptr;
            if (step && step->touch_event_key == "3v3pvp_drag1")
                SendMessage(MessageID::Call_Tutorial_Next);
        }
        break;
    case MessageID::Call_Tutorial_PvP3vs3Drag1:
        // Goes through Press like a real one, so it becomes a hold or a tap depending on the slot
        // being edited.
        if (!AttackButtons.empty())
            Press(AttackButtons.front().Get());
        break;
    default:
        break;
    }
}

void UIPvP3vs3TeamSlotButtonController::Press(UIPvP3vs3TeamSlot_Button_Team* button)
{
    if (button == nullptr)
        return;
    _currentMoveButton = button;
    const auto found = std::find_if(_checkButtons.begin(), _checkButtons.end(),
                                    [button](const ButtonRef& b) { return b.Get() == button; });
    // A button missing from the list leaves _currentIndex alone. Release and a tap both reset it
    // to -1, so with nothing held such a press does not match a slot of 0 or more and counts as a
    // tap.
    if (found != _checkButtons.end())
        _currentIndex = static_cast<int32_t>(found - _checkButtons.begin());
    // Remembered so that Release can tell whether the drag moved the button to another place.
    _originIndex = _currentIndex;
    if (_currentIndex == _currentTeamSlot)
    {
        // Only arms the hold; the button does not follow until Update has counted past MoveDelay.
        _moveCheck = true;
        _moving = false;
        _moveCheckTime = 0.0f;
        button->GameObject().SetAsLastSibling();
        return;
    }
    // A press on another team's button is a tap: it selects that team.
    SendMessage(MessageID::Event_PvP3vs3Team_Click_TeamSlotButton, ObjectPayload(&button->GameObject()));
    // Without a held button Update returns early, so a tap never reaches Release.
    _currentMoveButton = {};
    _currentIndex = -1;
}

void UIPvP3vs3TeamSlotButtonController::Update()
{
    MessageListener::Update();
    if (!_currentMoveButton)
        return;
    // Letting go before the delay has passed also ends in Release, but the index has not changed
    // by then and no message is sent.
    if (!engine::Input::PointerHeld())
    {
        Release();
        return;
    }
    // Comes before the delay check, so the frame in which the delay runs out only records the
    // pointer and following begins one frame later. With frames of 0.03 s the timer reads 0.12 on
    // the fourth update, passing 0.1, and the fifth is the first to follow.
    if (_moving)
        Follow();
    if (_moveCheck)
    {
        // Unscaled time keeps the hold equally long when the game's time scale changes.
        _moveCheckTime += engine::Time::UnscaledDeltaTime();
        if (_moveCheckTime > MoveDelay)
        {
            _moveCheck = false;
            _moving = true;
            // Taken when the delay ends, not at the press, so pointer movement during the wait is
            // not part of the drag.
            _prePosition = engine::Input::PointerPosition();
        }
    }
}

void UIPvP3vs3TeamSlotButtonController::Release()
{
    // Uses the resting order, not the dragged one. If A of A, B, C was taken to index 2, the three
    // still return to 55, 0 and -55 as A, B, C, and only the message below tells of the move.
    PlaceButtons(_currentButtons);
    // Moving each to the end in turn rebuilds the sibling order that Press disturbed: A, C, B
    // becomes A, B, C.
    for (const auto& button : _currentButtons)
        if (button)
            button->GameObject().SetAsLastSibling();
    // Makes the next press look up its index in the resting order again.
    _checkButtons = _currentButtons;
    // Must come before the resets below, which would wipe the index it sends and the one
    // CurrentIndex() returns.
    if (_originIndex != _currentIndex)
        SendMessageImmediate(MessageID::Event_PvP3vs3Team_Changed_TeamSlotButton, _currentIndex);
    _moveCheck = false;
    _moving = false;
    _originIndex = -1;
    _currentIndex = -1;
    _currentMoveButton = {};
}

void UIPvP3vs3TeamSlotButtonController::Follow()
{
    // Works on _checkButtons and _currentIndex, so a swap during the drag shows up in both while
    // _currentButtons stays untouched.
    pvp_drag::Follow(_checkButtons, _currentIndex, _prePosition, MinPosY, MaxPosY, CheckChanageSpace, _buttonPos);
}

void UIPvP3vs3TeamSlotButtonController::PlaceButtons(const std::vector<ButtonRef>& order)
{
    // Stops at the shorter of the two lists, so a button beyond the known positions is not moved.
    // An empty reference is skipped but still uses up its place.
    for (size_t k = 0; k < order.size() && k < _buttonPos.size(); ++k)
        if (auto* button = order[k].Get())
            SetPos(*button, _buttonPos[k]);
}
