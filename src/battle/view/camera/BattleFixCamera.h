#pragma once
// The fixed battle camera's anchor.

#include "core/MessageListener.h"

/// Sits on the camera that neither zooms nor moves; its own node is the anchor that the units'
/// effects keep to when they must stay put on the screen. Answers Request_Battle_FixCamera with
/// Response_Battle_FixCamera (next frame), whose payload is that node.
class BattleFixCamera : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
