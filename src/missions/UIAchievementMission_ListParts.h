#pragma once
// Shared by the stage-mission list and its get-all button: which replies are stage-mission claims, and
// whether an id is among those claimed.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "net/PacketID.h"

namespace stage_mission_detail
{

inline bool IsStageMissionClaim(Network::PacketID id)
{
    return id == Network::PacketID::StageMission || id == Network::PacketID::StageMissions;
}

inline bool Holds(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace stage_mission_detail
