/*
 * Gives the wake, subscribe and receive hooks empty bodies, so messages have no effect.
 */
#include "core/MessageListenerMockup.h"

void MessageListenerMockup::AwakeImpl() {}

void MessageListenerMockup::AddMessageListener() {}

void MessageListenerMockup::OnMessage(MessageID /*msgID*/, MessageListener* /*sender*/,
                                      const engine::Payload& /*data*/)
{
}
