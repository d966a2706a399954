/*
 * Shows each period as a separate sub-wallpaper, instantiated from a template whose name joins the
 * kind and the period. _current holds the one on display, and Replace destroys it before making
 * the next. An immediate change goes through ShowDayObjects, an animated one through ReplaceLater
 * after ChangeDuration.
 */
#include "lobby/LobbyBackground_Seasonal.h"

#include <cctype>
#include <string>

#include "lobby/LobbyBackgroundParts.h"
#include "resources/ResourceLoad.h"

void LobbyBackground_Seasonal::Prepare()
{
    // The kind is lowered for the atlas name only; Replace uses it as written. "Beach" gives
    // "lobby_beach" here and "LobbyBackground_BeachNight" there.
    std::string kind = Kind();
    for (char& c : kind)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _atlasName = "lobby_" + kind;
    _dayDataList = TwoPeriods(AfternoonTime, NightTime);
}

int32_t LobbyBackground_Seasonal::GetNextHour(Type_LobbyDay day) const
{
    return TwoPeriodNextHour(day, AfternoonTime, NightTime);
}

engine::GameObject* LobbyBackground_Seasonal::Current() const
{
    return _current.Get();
}

void LobbyBackground_Seasonal::Replace(Type_LobbyDay day)
{
    if (_current)
        engine::GameObject::Destroy(_current.Get());
    _current = nullptr;
    const char* period = day == Type_LobbyDay::Afternoon ? "Afternoon" : day == Type_LobbyDay::Night ? "Night" : nullptr;
    // Any other period leaves the wallpaper without a sub-wallpaper, as the old one is already
    // gone.
    if (period == nullptr)
        return;
    if (const auto asset = ResourceLoad::GetLobbyBackground(std::string("LobbyBackground_") + Kind() + period))
    {
        // Placed under the drawn tree so that showing and hiding the wallpaper covers it, or under
        // the root if there is no such child.
        _current = asset->Instantiate(_background ? _background.Get() : &GameObject());
        if (_current)
            _current->SetLayerRecursively(GameObject().Layer());
    }
}

void LobbyBackground_Seasonal::ShowDayObjects(Type_LobbyDay day)
{
    // Even a forced SetDay keeps the present sub-wallpaper when the period is the same, which
    // avoids rebuilding it at each show.
    if (day == _lastDayType)
        return;
    Replace(day);
    _lastDayType = day;
}

engine::Routine LobbyBackground_Seasonal::ReplaceLater(float delay, Type_LobbyDay day)
{
    co_await engine::WaitSeconds(delay);
    Replace(day);
}

void LobbyBackground_Seasonal::ChangeDay(Type_LobbyDay day)
{
    if (day == _lastDayType)
        return;
    // Calls Replace later and not ShowDayObjects, which would return at once because _lastDayType
    // is already the new period by then.
    StartRoutine(ReplaceLater(ChangeDuration, day));
    _lastDayType = day;
}

void LobbyBackground_Seasonal::HideImpl()
{
    if (_current)
        engine::GameObject::Destroy(_current.Get());
    _current = nullptr;
}

void LobbyBackground_Seasonal::UpdateDayRange(int32_t hour)
{
    SetDay(TwoPeriodOfHour(hour, AfternoonTime, NightTime), false);
}
