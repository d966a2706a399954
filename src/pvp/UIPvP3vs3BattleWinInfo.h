#pragma once

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// The banner of the rounds already fought, in the battle: shown for a 3v3 round only.
class UIPvP3vs3BattleWinInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<engine::GameObject>> AllyWins;
    std::vector<engine::Ref<engine::GameObject>> EnemyWins;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
