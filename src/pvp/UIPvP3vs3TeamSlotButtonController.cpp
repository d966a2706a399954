/*
 * Judges presses on the 3v3 column and turns a drag into a new team index. The selection messages
 * keep the edited kind and slot current, and a press message is then judged against them: it
 * either starts a hold in _drag or goes back out as a click message for the button to answer.
 * Update advances the hold once a frame and hands over to Release when it ends. A selection must
 * therefore arrive before the press that depends on it.
 */
#include "pvp/UIPvP3vs3TeamSlotButtonController.h"

#include "engine/GameObject.h"
#include "model/TutorialDataManager.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3TeamSlot_Button_Team.h"
#include "pvp/UIPvP3vs3TeamSlotsParts.h"
#include "tables/Table_Tutorial.h"
#include "ui/UICommonContentNotice.h"

using pvp3_team_slots_parts::ObjectPayload;

namespace
{

using ObjectRef = engine::Ref<engine::GameObject>;

} // namespace

void UIPvP3vs3TeamSlotButtonController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Indexed by place, 55 units apart: index 0 rests at MaxPosY and index 2 at MinPosY.
    _drag.Places = {{0.0f, 55.0f}, {0.0f, 0.0f}, {0.0f, -55.0f}};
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
            // A kind other than 0 or 1 leaves Order empty, while Placed keeps the buttons of the
            // last valid kind.
            _drag.Order.clear();
            if (*kind == 0 || *kind == 1)
            {
                _drag.Placed = *kind == 0 ? AttackButtons : DefenseButtons;
                _drag.Order = _drag.Placed;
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
            // The step moves on when the teams packet arrives, not when the button is let go.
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
    // A button the edited kind's order lacks counts at the held button's place: none when
    // nothing is held, so that its press is a tap.
    const int32_t found = _drag.IndexOf(button);
    const int32_t index = found >= 0 ? found : _drag.CurrentIndex();
    // With slot 1 being edited, a press on the button at index 1 starts a hold, while one at index
    // 2 goes on to the click message.
    if (index == _currentTeamSlot)
    {
        _drag.Hold(button, index);
        return;
    }
    // A press on another team's button is a tap: it selects that team.
    SendMessage(MessageID::Event_PvP3vs3Team_Click_TeamSlotButton, ObjectPayload(&button->GameObject()));
    _drag.End();
}

void UIPvP3vs3TeamSlotButtonController::Update()
{
    MessageListener::Update();
    if (_drag.Frame(MoveDelay, MinPosY, MaxPosY, CheckChanageSpace))
        Release();
}

void UIPvP3vs3TeamSlotButtonController::Release()
{
    // The indices are read before End. The message carries the new index alone, so a button taken
    // from 0 to 2 sends 2, and the listener must know which team was being edited.
    _drag.Settle();
    if (_drag.OriginIndex() != _drag.CurrentIndex())
        SendMessageImmediate(MessageID::Event_PvP3vs3Team_Changed_TeamSlotButton, _drag.CurrentIndex());
    _drag.End();
}
