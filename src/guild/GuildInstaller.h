#pragma once
// What the guild adds to the battle scenes.

#include "core/MessageListener.h"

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

/// Sets the battle scenes' installer of the guild: a stage battle waits for its ready record
/// and, for a raid stage, adds the raid's season clock. (In the lobby scene the guild window
/// carries the clock the raid screens ask.)
void Install();

} // namespace GuildInstaller
