#pragma once
// A message for the window pushed just before: the window stack holds it until that window is
// made and delivers it then, so a screen can push a popup and fill it in the same frame.

#include <memory>

#include "core/MessageListener.h"
#include "core/Msg_DeliveryData.h"

namespace kit
{

inline void AfterPush(MessageListener& sender, MessageID message, engine::Payload data = {})
{
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                engine::Payload(std::make_shared<Msg_DeliveryData>(message, std::move(data))));
}

} // namespace kit
