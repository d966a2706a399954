#pragma once
// The global switch of touch input to the UI.

#include "core/MessageListener.h"

/// Call_InputEvent_Lock switches all pointer input off, Call_InputEvent_Unlock on again. A
/// plain switch, not a counter: the last message wins.
class InputEventController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
