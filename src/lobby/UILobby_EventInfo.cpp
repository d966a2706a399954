#include "lobby/UILobby_EventInfo.h"

#include <string>

#include "core/Type_GameEvent.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "model/EventController.h"

namespace
{

bool IsGameEventType(int32_t type)
{
    for (const auto& entry : EnumEntries<Type_GameEvent>())
        if (static_cast<int32_t>(entry.value) == type)
            return true;
    return false;
}

} // namespace

void UILobby_EventInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    SendMessage(MessageID::Request_GameEvent_List);
}

void UILobby_EventInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_GameEvent_List);
    engine::Ref<UILobby_EventInfo> self = this;
    for (const auto& button : EventButtons)
        if (button)
            button->OnClick().AddListener([self] {
                if (self)
                    self->SendMessage(MessageID::Call_UI_Push_Popup, GameEventPopup);
            });
    for (const auto& marker : Events)
        if (marker)
            marker->SetActive(false);
}

void UILobby_EventInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_GameEvent_List)
        return;
    for (const auto& marker : Events)
        if (marker)
            marker->SetActive(false);
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    const bool any = events && !events->empty();
    if (EventUI)
        EventUI->SetActive(any);
    if (!any)
        return;
    for (const auto& event : *events)
    {
        const int32_t type = event.EventInfo.type;
        if (!IsGameEventType(type) || !event.IsActive())
            continue;
        const auto index = static_cast<size_t>(type - 1);
        if (index < Events.size() && Events[index])
            Events[index]->SetActive(true);
    }
}
