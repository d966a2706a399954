/*
 * Changes screens in two steps joined by _pendingWorld: a click stores the world and asks for the
 * curtain, and the message that the curtain is shown, handled in OnMessage, opens the stage
 * window. Zero means that no choice is waiting.
 */
#include "stage/UIWorld.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_Window.h"

void UIWorld::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_ChangeAction_Showed);
}

void UIWorld::Start()
{
    SendMessage(MessageID::Call_ChangeAction_Hide);
}

void UIWorld::OnClickWorld(int32_t worldID)
{
    // A click made while a choice waits is dropped, so the first one stands.
    if (_pendingWorld != 0)
        return;
    _pendingWorld = worldID;
    SendMessage(MessageID::Call_ChangeAction_Show);
}

void UIWorld::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_ChangeAction_Showed || _pendingWorld == 0)
        return;
    auto info = std::make_shared<UIStage_List::WorldInfo>();
    info->WorldID = _pendingWorld;
    _pendingWorld = 0;
    SendMessage(MessageID::Call_UI_Push, std::string(UIStage_Window::WindowName));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, info));
}
