#pragma once
// The heroine and skin chosen for the lobby.

#include <cstdint>

/// The heroine and skin chosen for the lobby (Event_LobbyChange_Click_SelectionValkyrie). Travels
/// as a std::shared_ptr<Msg_LobbyCharacterSelection>.
struct Msg_LobbyCharacterSelection
{
    int32_t ID = 0;
    int32_t Skin = 0;
};
