/*
 * Turns a wheel that carries the sun and moon by the local clock and switches each on or off by
 * the wheel's angle. SetImpl and ChangeDayImpl both go through UpdateDay, which places the wheel
 * at the period's hour and then hands over to the real time. Update repeats the real-time step
 * every half minute or so, except in the evening, when the wheel stands still.
 */
#include "lobby/LobbyBackgroundObjectSunMoon.h"

#include <chrono>

#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "lobby/LobbyBackground_01.h"

void LobbyBackgroundObjectSunMoon::Awake()
{
    _anglePerSecond = 360.0f / 86400.0f;
}

// Midnight is 0 and the angle falls through the day, so 06:00 is -90 and 18:00 is -270. Both
// bounds are exclusive: at exactly the hide or show angle the object is off.
void LobbyBackgroundObjectSunMoon::Turn(float angle)
{
    GameObject().Transform().SetLocalRotation(angle);
    if (Sun)
        Sun->SetActive(HideSun < angle && angle < ShowSun);
    if (Moon)
        Moon->SetActive(HideMoon < angle && angle < ShowMoon);
}

void LobbyBackgroundObjectSunMoon::UpdateCycleFromHour(int32_t hour)
{
    Turn(static_cast<float>(hour) / 24.0f * -360.0f);
}

void LobbyBackgroundObjectSunMoon::UpdateCycleFromMin(int32_t hour, int32_t /*minute*/)
{
    GameObject().Transform().SetLocalRotation(static_cast<float>(hour) / 24.0f * -360.0f);
}

void LobbyBackgroundObjectSunMoon::UpdateCycleFromRealTime()
{
    if (_currentDay == Type_LobbyDay::Evening)
    {
        GameObject().Transform().SetLocalRotation(EveningAngle);
        if (Sun)
            Sun->SetActive(true);
        return;
    }
    const auto local = engine::Time::LocalNow();
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    const double seconds = std::chrono::duration<double>(sinceMidnight).count();
    Turn(static_cast<float>(seconds / 86400.0 * -360.0));
}

void LobbyBackgroundObjectSunMoon::UpdateDay(Type_LobbyDay day)
{
    if (const auto* wallpaper = dynamic_cast<const LobbyBackground_01*>(Controller()))
    {
        struct Step
        {
            bool sun;
            bool moon;
            int32_t hour;
        };
        std::optional<Step> step;
        switch (day)
        {
        case Type_LobbyDay::Dawn: step = Step{false, false, wallpaper->DawnTime}; break;
        case Type_LobbyDay::Morning: step = Step{true, false, wallpaper->MorningTime}; break;
        case Type_LobbyDay::Afternoon: step = Step{true, false, wallpaper->AfternoonTime}; break;
        case Type_LobbyDay::Evening: step = Step{true, true, wallpaper->EveningTime}; break;
        case Type_LobbyDay::Night: step = Step{false, true, wallpaper->NightTime}; break;
        default: break;
        }
        if (step)
        {
            if (Sun)
                Sun->SetActive(step->sun);
            if (Moon)
                Moon->SetActive(step->moon);
            UpdateCycleFromHour(step->hour);
        }
    }
    // Stored before the real-time step, which reads it to choose the evening branch.
    _currentDay = day;
    UpdateCycleFromRealTime();
}

void LobbyBackgroundObjectSunMoon::SetImpl(Type_LobbyDay day)
{
    UpdateDay(day);
}

void LobbyBackgroundObjectSunMoon::ChangeDayImpl(Type_LobbyDay day, float /*duration*/)
{
    engine::tween::KillTarget(GameObject().Transform());
    UpdateDay(day);
}

void LobbyBackgroundObjectSunMoon::Update()
{
    const bool shown = (Sun && Sun->ActiveSelf()) || (Moon && Moon->ActiveSelf());
    // While both are hidden, or in the evening, the timer stands still; the next period change
    // places the wheel again.
    if (!shown || _currentDay == Type_LobbyDay::Evening)
        return;
    _checkSecond += engine::Time::DeltaTime();
    if (_checkSecond > _intervalSecond)
    {
        UpdateCycleFromRealTime();
        _checkSecond = 0.0f;
    }
}
