#pragma once
// The battle HUD's canvas switch.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// Hides the HUD and its world-space camera together on Call_Battle_HideCanvas (the battle
/// team's finish action begins) and shows both again on Call_Battle_ShowCanvas.
class UIBattleCanvas : public MessageListener
{
public:
    engine::Ref<engine::GameObject> UI;
    engine::Ref<engine::GameObject> WorldCamera;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
