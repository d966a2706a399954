#pragma once
// A team renamed.

#include <cstdint>
#include <string>

/// A team renamed (Call_Team_ChangeTeamName). Travels as a
/// std::shared_ptr<Msg_User_ChangedTeamName>.
struct Msg_User_ChangedTeamName
{
    int32_t TeamIndex = 0;
    std::string TeamName;
};
