#pragma once

#include "ui/UIListVertical.h"

/// The rows of the history, rebuilt whole from every history reply.
class UIPvP_History_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 591.0f;
    static constexpr float SlotStart_Y = -62.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 110.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
