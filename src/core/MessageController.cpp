/*
 * Makes the waking component the bus's runner, and reposts the message wrapped in a
 * Call_Message_Delay payload through the deferred path.
 */
#include "core/MessageController.h"

#include "core/Msg_DeliveryData.h"

void MessageController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    MessageManager::Instance().SetController(this);
}

void MessageController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Message_Delay);
}

void MessageController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Message_Delay)
        return;
    // As gives null for an empty payload or one of another type, so nothing is posted then.
    if (auto delivery = data.As<Msg_DeliveryData>())
        SendMessage(delivery->SendMessageID, delivery->SendMessageData);
}
