/*
 * Links one window to the back key through messages matched by object name. A push is answered
 * with a registration and the back key's message with a pop.
 */
#include "ui/UIBackBase.h"

#include <string>

#include "engine/GameObject.h"

void UIBackBase::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_UI_Push);
    AddListener(MessageID::Call_UI_Pop);
    AddListener(MessageID::Call_BackKey_Back);
}

void UIBackBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    const std::string* name = data.As<std::string>();
    if (name == nullptr || *name != GameObject().Name())
        return;
    switch (msgID)
    {
    case MessageID::Call_UI_Push:
        SendMessage(MessageID::Call_BackKey_Register, GameObject().Name());
        break;
    // Only posts the pop; the unregistration follows when that pop arrives here as a message of
    // its own.
    case MessageID::Call_BackKey_Back:
        SendMessage(MessageID::Call_UI_Pop, GameObject().Name());
        break;
    case MessageID::Call_UI_Pop:
        SendMessage(MessageID::Call_BackKey_Unregister, GameObject().Name());
        break;
    default:
        break;
    }
}
