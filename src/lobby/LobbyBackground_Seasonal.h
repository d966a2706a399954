#pragma once
// The seasonal wallpapers: a whole sub-wallpaper per period, the template
// "LobbyBackground_" + kind + "Afternoon" or "Night".

#include <cstdint>

#include "lobby/LobbyBackground_Base.h"

/// The seasonal wallpapers: a whole sub-wallpaper per period, the template
/// "LobbyBackground_" + kind + "Afternoon" or "Night".
class LobbyBackground_Seasonal : public LobbyBackground_Base
{
public:
    float ChangeDuration = 1.0f;
    int32_t AfternoonTime = 6;
    int32_t NightTime = 18;

    int32_t GetNextHour(Type_LobbyDay day) const override;
    void HideImpl() override;
    void ChangeDay(Type_LobbyDay day) override;
    void UpdateDayRange(int32_t hour) override;
    void ShowDayObjects(Type_LobbyDay day) override;
    engine::GameObject* Current() const;

protected:
    void Prepare() override;
    virtual const char* Kind() const = 0;

private:
    engine::Routine ReplaceLater(float delay, Type_LobbyDay day);
    void Replace(Type_LobbyDay day);
    engine::Ref<engine::GameObject> _current;
};
