#pragma once
// The season checker a stage battle adds to its scene for the guild raid.

#include "core/MessageListener.h"

/// The season checker of the guild raid, as far as a battle uses it: the battle scene adds one
/// to its root and switches its automatic maintenance check on. Until the guild screens exist it
/// only keeps the switch. (The tower's clock is added by the adventure modes' installer.)
class GuildRaidSeasonChecker : public MessageListener
{
public:
    void SetAutoMaintenanceCheck(bool on) { AutoMaintenanceCheck = on; }
    bool AutoMaintenanceCheck = false;
};
