/*
 * Holds the hours and object lists a template fills in for a wallpaper with five periods.
 */
#pragma once
// The five-period wallpaper.

#include <cstdint>

#include "lobby/LobbyBackground_Base.h"

class LobbyBackgroundObjectSunMoon;

/// The five-period wallpaper.
class LobbyBackground_01 : public LobbyBackground_Base
{
public:
    // Seconds for which the transition lists show before the list of the new period replaces them.
    float ChangeDuration = 1.0f;
    int32_t DawnTime = 4;
    int32_t MorningTime = 7;
    int32_t AfternoonTime = 11;
    int32_t EveningTime = 17;
    int32_t NightTime = 20;
    LobbyObjectList Dawn, Morning, Afternoon, Evening, Night;
    // Shown while a change runs, picked by the period being entered.
    LobbyObjectList NightToDawn, DawnToMorning, MorningToAfternoon, AfternoonToEvening, EveningToNight;
    // Shown during the same time, picked by the period being left.
    LobbyObjectList FromDawn, FromMorning, FromAfternoon, FromEvening, FromNight;

    int32_t GetNextHour(Type_LobbyDay day) const override;
    void StartImpl() override;
    void HideImpl() override;
    void ChangeDay(Type_LobbyDay day) override;
    void UpdateDayRange(int32_t hour) override;
    void ShowDayObjects(Type_LobbyDay day) override;
    LobbyBackgroundObjectSunMoon* SunMoon() const;

protected:
    void Prepare() override;

private:
    const LobbyObjectList* PeriodList(Type_LobbyDay day) const;
    // Empty until StartImpl finds such a part, so users have to check it.
    engine::Ref<LobbyBackgroundObjectSunMoon> _sunmoonTransform;
};
