#pragma once
// Shows the heroine list's order.

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Shows the heroine list's order.
class UILobbyChange_Button_Order : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> Down;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};
