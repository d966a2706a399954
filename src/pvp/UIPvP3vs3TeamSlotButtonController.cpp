#include "pvp/UIPvP3vs3TeamSlotButtonController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "model/TutorialDataManager.h"
#include "pvp/PvPRowDrag.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3TeamSlot_Button_Team.h"
#include "pvp/UIPvP3vs3TeamSlotsParts.h"
#include "tables/Table_Tutorial.h"
#include "ui/UICommonContentNotice.h"

using pvp3_team_slots_parts::ObjectPayload;

namespace
{

using ButtonRef = engine::Ref<UIPvP3vs3TeamSlot_Button_Team>;

using ObjectRef = engine::Ref<engine::GameObject>;

void SetPos(UIPvP3vs3TeamSlot_Button_Team& button, engine::Vector2 position)
{
    engine::ui::RectTransform::Of(button.GameObject()).SetAnchoredPosition(position);
}

} // namespace

void UIPvP3vs3TeamSlotButtonController::AwakeImpl()
{
    MessageListener::AwakeImpl();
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
    if (found != _checkButtons.end())
        _currentIndex = static_cast<int32_t>(found - _checkButtons.begin());
    _originIndex = _currentIndex;
    if (_currentIndex == _currentTeamSlot)
    {
        _moveCheck = true;
        _moving = false;
        _moveCheckTime = 0.0f;
        button->GameObject().SetAsLastSibling();
        return;
    }
    // A press on another team's button is a tap: it selects that team.
    SendMessage(MessageID::Event_PvP3vs3Team_Click_TeamSlotButton, ObjectPayload(&button->GameObject()));
    _currentMoveButton = {};
    _currentIndex = -1;
}

void UIPvP3vs3TeamSlotButtonController::Update()
{
    MessageListener::Update();
    if (!_currentMoveButton)
        return;
    if (!engine::Input::PointerHeld())
    {
        Release();
        return;
    }
    if (_moving)
        Follow();
    if (_moveCheck)
    {
        _moveCheckTime += engine::Time::UnscaledDeltaTime();
        if (_moveCheckTime > MoveDelay)
        {
            _moveCheck = false;
            _moving = true;
            _prePosition = engine::Input::PointerPosition();
        }
    }
}

void UIPvP3vs3TeamSlotButtonController::Release()
{
    PlaceButtons(_currentButtons);
    for (const auto& button : _currentButtons)
        if (button)
            button->GameObject().SetAsLastSibling();
    _checkButtons = _currentButtons;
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
    pvp_drag::Follow(_checkButtons, _currentIndex, _prePosition, MinPosY, MaxPosY, CheckChanageSpace, _buttonPos);
}

void UIPvP3vs3TeamSlotButtonController::PlaceButtons(const std::vector<ButtonRef>& order)
{
    for (size_t k = 0; k < order.size() && k < _buttonPos.size(); ++k)
        if (auto* button = order[k].Get())
            SetPos(*button, _buttonPos[k]);
}
