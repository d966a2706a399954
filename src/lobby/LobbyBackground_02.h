#pragma once
// The two-period wallpapers: night from NightTime to AfternoonTime, afternoon between.

#include <cstdint>

#include "lobby/LobbyBackground_Base.h"

/// The two-period wallpapers: night from NightTime to AfternoonTime, afternoon between.
class LobbyBackground_02 : public LobbyBackground_Base
{
public:
    float ChangeDuration = 1.0f;
    int32_t AfternoonTime = 6;
    int32_t NightTime = 18;
    LobbyObjectList Afternoon, Night, MorningToAfternoon, EveningToNight, FromAfternoon, FromNight;

    int32_t GetNextHour(Type_LobbyDay day) const override;
    void HideImpl() override;
    void ChangeDay(Type_LobbyDay day) override;
    void UpdateDayRange(int32_t hour) override;
    void ShowDayObjects(Type_LobbyDay day) override;

protected:
    void Prepare() override;
    virtual const char* Atlas() const { return "lobby_tap1"; }
};
