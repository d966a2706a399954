#pragma once
// The season checkers a stage battle adds to its scene: guild raid and tower.

#include "core/MessageListener.h"

/// The season checkers of the guild raid and the tower, as far as a battle uses them: the battle
/// scene adds one to its root and switches its automatic maintenance check on. Until the guild
/// and adventure-mode screens exist they only keep the switch.
class GuildRaidSeasonChecker : public MessageListener
{
public:
    void SetAutoMaintenanceCheck(bool on) { AutoMaintenanceCheck = on; }
    bool AutoMaintenanceCheck = false;
};

class TowerSeasonChecker : public MessageListener
{
public:
    void SetAutoMaintenanceCheck(bool on) { AutoMaintenanceCheck = on; }
    bool AutoMaintenanceCheck = false;
};
