#pragma once
// What the guild adds to the lobby scene and to the battle scenes.

#include <functional>

#include "core/MessageListener.h"

namespace engine
{
class Engine;
class Scene;
} // namespace engine

/// Waits on a stage battle scene for its ready record; for a guild raid stage it adds the
/// raid's season clock beside itself, with its automatic check on, once.
class GuildRaidBattleSeasonHook : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    bool _added = false;
};

namespace GuildInstaller
{

/// Sets the battle scenes' installer of the guild (a raid stage's battle gets the raid's
/// season clock) and registers the lobby scene again as `lobbyScene` followed by the raid's
/// season clock on the scene's root, which answers the raid screens.
void Install(engine::Engine& engine, std::function<void(engine::Scene&)> lobbyScene);

} // namespace GuildInstaller
