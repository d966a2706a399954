#pragma once
// The Halloween wallpaper, a seasonal one.

#include "lobby/LobbyBackground_Seasonal.h"

class LobbyBackground_Halloween final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Halloween"; }
};
