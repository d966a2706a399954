/*
 * Hands out the fixed camera's node over the message bus: each request makes a new shared
 * engine::Ref to the node, and the reply reaches whoever listens for the response.
 */
#include "battle/view/camera/BattleFixCamera.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"

void BattleFixCamera::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Request_Battle_FixCamera);
}

void BattleFixCamera::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Request_Battle_FixCamera)
        SendMessage(MessageID::Response_Battle_FixCamera, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&GameObject())));
}
