#pragma once
// Ties a window to the back key by its object name.

#include "core/MessageListener.h"

/// Acts on the messages that carry its own object name: a push of that name registers it
/// with the back key, the back key's Call_BackKey_Back pops it, and a pop of that name
/// unregisters it (each posted). Messages naming anything else are passed by.
class UIBackBase : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
