#include "events/UIEvent_List_Tap.h"

#include "model/Data_EventBase.h"
#include "model/EventController.h"

void UIEvent_List_Tap::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_Event_List);
}

void UIEvent_List_Tap::Start()
{
    UIListVertical::Start();
    SendMessage(MessageID::Request_Event_List);
}

void UIEvent_List_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Event_List)
        return;
    // A single tab's answer (asked for by a panel) is not the list's.
    const auto tabs = data.As<EventController::TabMap>();
    if (!tabs)
        return;
    DataList shown;
    int32_t index = 0;
    for (const auto& [id, tab] : tabs->Entries())
    {
        auto entry = std::make_shared<EventInfo>();
        entry->Index = index++;
        entry->Data_Event = tab;
        entry->UserData = _userData;
        if (tab && tab->IsActive())
            shown.emplace_back(std::move(entry));
    }
    Reset();
    const bool any = !shown.empty();
    const int32_t first = any ? shown.front().As<EventInfo>()->Index : 0;
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(shown));
    // The first listed tab opens: when the first tab of the map is hidden (a goal event
    // fully claimed) the next one stands in, rather than an empty window.
    if (any)
        SendMessage(MessageID::Event_Event_Tab_Change, engine::Payload(first));
}
