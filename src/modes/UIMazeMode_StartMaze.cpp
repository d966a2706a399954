/*
 * Shows what a start costs and sends that cost when clicked. The user data and the event list
 * arrive independently, the list after the request made in Start. Each is stored and followed by
 * Redraw, which combines them into the texts and _needHeart, so either may come first. The click
 * sends the stored _needHeart instead of working it out again.
 */
#include "modes/UIMazeMode_StartMaze.h"

#include <string>
#include <vector>

#include "core/Type_GameEvent.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "modes/UIMazeMode.h"
#include "team/UITeamTap.h"
#include "modes/UIMazeMode_Buttons.h"

using ID = MessageID;
using kit::SetText;
using kit::Show;

int32_t UIMazeMode_StartMaze::HeartsNeeded(int32_t base, const Game_events* event)
{
    return event ? GameUtil_Rules::CalculatEventValue(base, event) : base;
}

void UIMazeMode_StartMaze::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    Show(EventFace, false);
}

void UIMazeMode_StartMaze::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Response_GameEvent_List);
}

void UIMazeMode_StartMaze::Start()
{
    UIButtonBase::Start();
    SendMessage(ID::Request_GameEvent_List);
}

void UIMazeMode_StartMaze::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Response_GameEvent_List)
        return;
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    // An unreadable payload leaves the former event in force.
    if (!events)
        return;
    // The last running heart discount of the list holds.
    std::shared_ptr<Game_events> found;
    // The event is copied, so it stays valid after the message's list is gone.
    for (const auto& event : *events)
        if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduce) && event.IsActive())
            found = std::make_shared<Game_events>(event.EventInfo);
    // Assigned even when null, so a list without a running discount brings back the normal price.
    _event = std::move(found);
    Redraw();
}

void UIMazeMode_StartMaze::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(std::move(userData));
    Redraw();
}

void UIMazeMode_StartMaze::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Redraw();
}

void UIMazeMode_StartMaze::Redraw()
{
    const auto& maze = _userData ? _userData->MazeData() : nullptr;
    // Without maze data the widgets and _needHeart keep their last values; _needHeart starts at 0.
    if (!maze)
        return;
    const int32_t base = maze->NeedHeart();
    // A base of 10 under a 30 percent event gives 7.
    _needHeart = HeartsNeeded(base, _event.get());
    Show(EventFace, _event != nullptr);
    Show(NormalFace, _event == nullptr);
    // The texts of both faces are filled whichever face is shown; the event face has the full
    // price next to the reduced one.
    SetText(TMP_Heart, GameUtil::ToHeartText(base));
    SetText(TMP_EventBefore, GameUtil::ToHeartText(base));
    SetText(TMP_EventHeart, GameUtil::ToHeartText(_needHeart));
    const bool cleared = UIMazeMode::AllCleared(*maze);
    Show(Dim, cleared);
    Show(TicketCost, !cleared);
}

void UIMazeMode_StartMaze::OnClickImpl() { SendMessage(ID::Event_Maze_OnClick_StartMaze, _needHeart); }
