/*
 * Combines a pause count with stored speeds and writes the result to the engine time scale.
 * SetSpeed and Lock write only the engine value, so the stored state can bring the speed back
 * later.
 */
#include "core/TimeManager.h"

#include "engine/Engine.h"
#include "engine/Time.h"

TimeManager::State& TimeManager::Current() { return engine::Engine::CurrentLocal<State>(); }

void TimeManager::Pause()
{
    ++Current()._timeRef;
    engine::Time::SetTimeScale(0.0f);
}

void TimeManager::Resume()
{
    State& s = Current();
    --s._timeRef;
    // An unmatched Resume takes the count from 0 to -1; without the reset to 0 the next Pause
    // would only reach 0 and IsPause would say false.
    if (s._timeRef < 1)
    {
        s._timeRef = 0;
        engine::Time::SetTimeScale(s._currentTimeScale);
    }
}

void TimeManager::SetBaseSpeed(float speed)
{
    State& s = Current();
    s._timeRef = 0;
    s._currentTimeScale = speed;
    s._baseTimeScale = speed;
    engine::Time::SetTimeScale(speed);
}

void TimeManager::SetBaseSpeedKeepPause(float speed)
{
    State& s = Current();
    s._currentTimeScale = speed;
    s._baseTimeScale = speed;
    // Under an open pause only the stored speeds change; Resume applies them.
    if (s._timeRef < 1)
        engine::Time::SetTimeScale(speed);
}

void TimeManager::SetOrigin() { SetBaseSpeed(1.0f); }

void TimeManager::SetNormal()
{
    State& s = Current();
    s._timeRef = 0;
    s._currentTimeScale = s._baseTimeScale;
    engine::Time::SetTimeScale(s._currentTimeScale);
}

void TimeManager::SetNormalKeepPause() { SetBaseSpeedKeepPause(Current()._baseTimeScale); }

void TimeManager::SetSpeed(float speed) { engine::Time::SetTimeScale(speed); }

void TimeManager::Lock() { engine::Time::SetTimeScale(0.0f); }

bool TimeManager::IsPause() { return Current()._timeRef > 0; }

bool TimeManager::IsFast() { return engine::Time::TimeScale() > 1.0f; }

float TimeManager::CurrentTimeScale() { return Current()._currentTimeScale; }
