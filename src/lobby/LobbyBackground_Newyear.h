#pragma once
// The New Year wallpaper, a seasonal one.

#include "lobby/LobbyBackground_Seasonal.h"

class LobbyBackground_Newyear final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Newyear"; }
};
