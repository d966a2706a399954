#pragma once
// Saved teams and owned formations.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_TeamInfo(X) \
    X(std::string, name, "") \
    X(int32_t, formation_id, 0) \
    X(std::vector<int32_t>, hero_ids, {}) \
    X(int32_t, leader_hero_id, 0) \
    X(int32_t, attack_power, 0)

#define GC_MEMBERS_FormationInfo(X) \
    X(int32_t, formation_id, 0) \
    X(int32_t, level, 0) \
    X(int32_t, exp, 0)
// clang-format on

/// A saved team: its formation, the heroine of each slot in slot order (0 for an empty slot)
/// and its leader. Read from the login and arena replies and written by the team save call.
struct TeamInfo
{
    GC_RECORD(TeamInfo, GC_MEMBERS_TeamInfo);
};

/// A formation the player owns, with its level and experience.
struct FormationInfo
{
    GC_RECORD(FormationInfo, GC_MEMBERS_FormationInfo);
};

} // namespace Network
