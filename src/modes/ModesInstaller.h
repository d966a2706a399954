#pragma once
// What the adventure modes add to the battle scenes.

#include "core/MessageListener.h"

/// Waits on a stage battle scene for its ready record; for a tower floor it adds the tower's
/// season clock beside itself and switches its automatic check on, once.
class TowerBattleSeasonHook : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    bool _added = false;
};

namespace ModesInstaller
{

/// Sets the battle scenes' installer of the adventure modes: the maze battle scene holds a maze
/// season clock (the scene switches its automatic check itself), and a stage battle of a tower
/// floor adds a tower season clock with its automatic check on once the floor's ready record
/// has come.
void Install();

} // namespace ModesInstaller
