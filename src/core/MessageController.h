#pragma once
// The bus runner: deferred and delayed deliveries run as its routines.

#include "core/MessageListener.h"

/// Carries the bus's deferred and delayed deliveries as routines; registers itself with the
/// bus when it wakes (a later runner replaces an earlier one). Pending deliveries end with it.
/// It belongs on an object of the first scene, which stays loaded for the whole run.
/// It also unwraps Call_Message_Delay: the inner Msg_DeliveryData message is posted deferred,
/// with the runner as sender, so it arrives one frame after the wrapper.
class MessageController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
