#include "lobby/UILobby_GameEvent_List.h"

#include "lobby/UILobby_GameEvent_ListParts.h"

using namespace lobby_game_event;

void UILobby_GameEvent_List::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    SendMessage(MessageID::Request_GameEvent_List);
}

void UILobby_GameEvent_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_GameEvent_List);
}

void UILobby_GameEvent_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_GameEvent_List)
        SetListInfo(data.As<std::vector<EventController::GameEventInfo>>().get());
}

void UILobby_GameEvent_List::SetListInfo(const std::vector<EventController::GameEventInfo>* events)
{
    DataList items;
    if (events != nullptr)
        for (const auto& event : *events)
            if (TextsOf(event.EventInfo.type) != nullptr && event.IsActive())
                items.emplace_back(std::make_shared<EventController::GameEventInfo>(event));
    CreateSlots(std::move(items));
}

void UILobby_GameEvent_List::CreateSlots(DataList items)
{
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(items));
}
