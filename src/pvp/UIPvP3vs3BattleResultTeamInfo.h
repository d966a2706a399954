#pragma once

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// The round marks of the result: won or lost per round, rounds not fought lost.
class UIPvP3vs3BattleResultTeamInfo : public MessageListener
{
public:
    std::vector<engine::Ref<engine::GameObject>> Wins;
    std::vector<engine::Ref<engine::GameObject>> Loses;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
