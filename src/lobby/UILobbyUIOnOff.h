#pragma once
// The button that brings the lobby's HUD back, shown while the HUD is away.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// Switches OnButton on when the HUD is hidden by its button and off when it comes back.
class UILobbyUIOnOff : public MessageListener
{
public:
    engine::Ref<engine::GameObject> OnButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
