#pragma once
// The Christmas wallpaper, a seasonal one.

#include "lobby/LobbyBackground_Seasonal.h"

class LobbyBackground_Christmas final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Christmas"; }
};
