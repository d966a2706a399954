#pragma once
// The two-period wallpaper drawn from the third atlas.

#include "lobby/LobbyBackground_02.h"

class LobbyBackground_03 final : public LobbyBackground_02
{
protected:
    const char* Atlas() const override { return "lobby_tap3"; }
};
