#pragma once
// A message wrapped inside another one, to be sent later by whoever receives the wrapper.

#include <utility>

#include "core/MessageID.h"
#include "engine/Payload.h"

/// The payload of Call_Message_Delay (the bus runner posts the inner message one frame later),
/// Call_UI_MessageAfterPush (sent once the next pushed screen exists) and
/// Call_Scene_MesssageAfterLoad (sent once the next scene has loaded). Travels as a
/// std::shared_ptr<Msg_DeliveryData>.
struct Msg_DeliveryData
{
    Msg_DeliveryData(MessageID sendMessageID, engine::Payload sendMessageData)
        : SendMessageID(sendMessageID), SendMessageData(std::move(sendMessageData))
    {
    }

    MessageID SendMessageID;
    engine::Payload SendMessageData; // may be empty
};
