#pragma once
// The beach wallpaper, a seasonal one.

#include "lobby/LobbyBackground_Seasonal.h"

class LobbyBackground_Beach final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Beach"; }
};
