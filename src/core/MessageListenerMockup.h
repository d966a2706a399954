#pragma once
// A listener that takes part in nothing.

#include "core/MessageListener.h"

/// A MessageListener that subscribes to nothing and ignores whatever it is sent; scene objects
/// and screen templates may carry it where a listener is expected.
class MessageListenerMockup : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
