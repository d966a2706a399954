/*
 * Turns a press on a team row into a drag, and a drop on another place into a new attack order
 * saved on the server. Press arms _drag, Update advances it frame by frame, and Release changes
 * the model and calls Save. The sent packet stays in _save until OnMessage sees its answer, which
 * is also where the input lock taken in Release is lifted.
 */
#include "pvp/UIReadyPvP3vs3TeamSlotController.h"

#include "engine/GameObject.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaUser.h"
#include "pvp/UIReadyPvP3vs3TeamSlot.h"
#include "tables/Table_Tutorial.h"
#include "team/UITeamWindow.h"

using ID = MessageID;

namespace
{

using ObjectRef = engine::Ref<engine::GameObject>;

} // namespace

void UIReadyPvP3vs3TeamSlotController::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The outer places equal MaxPosY and MinPosY, so a dragged row cannot pass them. Places are
    // 105 apart and the swap distance is 55, so a row leaving y 0 for a neighbour resting at 105
    // swaps once it is past 50, just short of the midpoint.
    _drag.Places = {{0.0f, 105.0f}, {0.0f, 0.0f}, {0.0f, -105.0f}};
    _drag.Placed = AllySlots;
    _drag.Order = AllySlots;
}

void UIReadyPvP3vs3TeamSlotController::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvP3vs3_Press_TeamSlot, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Call_Tutorial_PvP3vs3Drag2})
        AddListener(id);
}

void UIReadyPvP3vs3TeamSlotController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvP3vs3_Press_TeamSlot:
        if (const auto object = data.As<ObjectRef>(); object && object->Get())
            Press(object->Get()->GetComponent<UIReadyPvP3vs3TeamSlot>());
        break;
    case ID::Call_Tutorial_PvP3vs3Drag2:
        // The tutorial presses the first row itself, through the same path as a pointer press.
        if (!AllySlots.empty())
            Press(AllySlots.front().Get());
        break;
    case ID::Response_Net_Packet:
    case ID::Response_Net_Error:
    {
        // The answer is matched by packet identity, so replies to other requests pass by. The test
        // of _save comes first because a payload without a packet would otherwise equal an empty
        // _save.
        if (!_save || data.As<Network::Packet_Base>() != _save)
            break;
        _save = nullptr;
        SendMessageImmediate(ID::Call_InputEvent_Unlock);
        if (msgID == ID::Response_Net_Error)
        {
            // The model was reordered before the server agreed: its own order comes back at
            // once, so that the next start plays what the server holds.
            SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                                             std::make_shared<Network::Packet_GroupArenaUser>())));
        }
        auto& tutorials = TutorialDataManager::Instance();
        const auto step = tutorials.IsTutorialPlay ? tutorials.CurrentTutorial : nullptr;
        // The tutorial's drag step ends when the save is answered, not when the row is dropped; a
        // release in place sends no save and leaves the step open.
        if (step && step->touch_event_key == "3v3pvp_drag2")
            SendMessage(ID::Call_Tutorial_Next);
        break;
    }
    default: break;
    }
}

void UIReadyPvP3vs3TeamSlotController::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    PlaceRows();
    _drag.Order = _drag.Placed;
}

// Both lists restart from AllySlots, so the index found is also the index of the team in the
// model: pressing the third row holds index 2. A row that is not in AllySlots arms nothing.
void UIReadyPvP3vs3TeamSlotController::Press(UIReadyPvP3vs3TeamSlot* row)
{
    if (row == nullptr)
        return;
    _drag.Order = AllySlots;
    _drag.Placed = AllySlots;
    const int32_t index = _drag.IndexOf(row);
    if (index >= 0)
        _drag.Hold(row, index);
}

void UIReadyPvP3vs3TeamSlotController::Update()
{
    UIBase::Update();
    if (_drag.Frame(MoveDelay, MinPosY, MaxPosY, CheckChanageSpace))
        Release();
}

void UIReadyPvP3vs3TeamSlotController::Release()
{
    // Both indices are read before End closes the drag they belong to.
    const int32_t origin = _drag.OriginIndex();
    const int32_t current = _drag.CurrentIndex();
    _drag.End();
    // Places are compared, not pointer travel, so a row carried away and back again counts as
    // unmoved and sends nothing.
    if (origin == current)
    {
        _drag.Placed = AllySlots;
        _drag.Settle();
        return;
    }
    const auto pvp = _userData ? _userData->PvP3vs3Data() : nullptr;
    // This exit comes before the input lock, since without a save no answer would arrive to lift
    // it.
    if (!pvp)
    {
        PlaceRows();
        return;
    }
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    pvp->ChangeAttackTeamPosition(origin, current);
    Save();
}

// Sends the whole list in the model's present order rather than the single move, so the model has
// to be reordered first.
void UIReadyPvP3vs3TeamSlotController::Save()
{
    const auto pvp = _userData ? _userData->PvP3vs3Data() : nullptr;
    auto packet = std::make_shared<Network::Packet_GroupArenaTeams>("attack");
    if (pvp)
        for (const auto& team : pvp->AttackTeams)
            if (team)
                packet->RequestData()->teams.push_back(*UITeamWindow::CreateTeamInfo(*team));
    // Set before the immediate send, so that an answer arriving during the send is already
    // recognised.
    _save = packet;
    SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

void UIReadyPvP3vs3TeamSlotController::PlaceRows()
{
    _drag.Placed = AllySlots;
    _drag.PutBack();
}
