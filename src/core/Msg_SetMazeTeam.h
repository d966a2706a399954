#pragma once
// A heroine placed in a maze team slot.

#include <cstdint>

/// A heroine placed in a maze team slot (Call_Info_SetValkyrieMazeTeam). Travels as a
/// std::shared_ptr<Msg_SetMazeTeam>.
struct Msg_SetMazeTeam
{
    int32_t Index = 0;
    int32_t ValkyrieID = 0;
};
