#include "core/TimeManager.h"

#include "engine/Time.h"

void TimeManager::Pause()
{
    ++_timeRef;
    engine::Time::SetTimeScale(0.0f);
}

void TimeManager::Resume()
{
    --_timeRef;
    if (_timeRef < 1)
    {
        _timeRef = 0;
        engine::Time::SetTimeScale(_currentTimeScale);
    }
}

void TimeManager::SetBaseSpeed(float speed)
{
    _timeRef = 0;
    _currentTimeScale = speed;
    _baseTimeScale = speed;
    engine::Time::SetTimeScale(speed);
}

void TimeManager::SetOrigin() { SetBaseSpeed(1.0f); }

void TimeManager::SetNormal()
{
    _timeRef = 0;
    _currentTimeScale = _baseTimeScale;
    engine::Time::SetTimeScale(_currentTimeScale);
}

void TimeManager::SetSpeed(float speed) { engine::Time::SetTimeScale(speed); }

void TimeManager::Lock() { engine::Time::SetTimeScale(0.0f); }

bool TimeManager::IsPause() { return _timeRef > 0; }

bool TimeManager::IsFast() { return engine::Time::TimeScale() > 1.0f; }

float TimeManager::CurrentTimeScale() { return _currentTimeScale; }
