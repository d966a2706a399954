#pragma once
// Shows the wallpaper list's order.

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Shows the wallpaper list's order.
class UILobbyChange_Button_BgOrder : public UIButtonBase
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
