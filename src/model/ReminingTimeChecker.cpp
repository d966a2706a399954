#include "model/ReminingTimeChecker.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "model/ModelMath.h"

ReminingTimeChecker::ReminingTimeChecker(int32_t value, int32_t maxCount, int32_t intervalValue,
                                         int32_t intervalSecond, int32_t leftSecond)
    : _value(value), _maxValue(maxCount), _intervalSecond(intervalSecond), _intervalValue(intervalValue),
      _leftChargeSecond(leftSecond), _leftChargeDateTime(engine::Time::UtcNow())
{
}

ReminingTimeChecker::ReminingTimeChecker(int32_t leftSecond) : ReminingTimeChecker(0, 1, 1, 0, leftSecond) {}

int32_t ReminingTimeChecker::Value()
{
    UpdateValueCountAndLeftSeconds();
    return _value;
}

int32_t ReminingTimeChecker::RemainingTime()
{
    UpdateValueCountAndLeftSeconds();
    return _leftChargeSecond;
}

void ReminingTimeChecker::SetRemainingTime(int32_t second)
{
    _leftChargeSecond = second;
    _leftChargeDateTime = engine::Time::UtcNow();
}

void ReminingTimeChecker::SetValue(int32_t value)
{
    _value = value;
}

void ReminingTimeChecker::SetMax(int32_t max)
{
    if (max < 1)
    {
        engine::Log::Error(fmt::format("SetMax:{}", max));
        return;
    }
    _maxValue = max;
}

void ReminingTimeChecker::SpandValue()
{
    UpdateValueCountAndLeftSeconds();
    if (_value == 0)
        return;
    --_value;
    // Spending from exactly full starts regeneration now; from above the cap it waits.
    if (_maxValue == _value + 1)
        SetRemainingTime(_intervalSecond);
}

std::shared_ptr<ReminingTimeChecker> ReminingTimeChecker::Copy() const
{
    return std::make_shared<ReminingTimeChecker>(_value, _maxValue, _intervalValue, _intervalSecond,
                                                 _leftChargeSecond);
}

// Invariant: below the cap, the next gain falls _leftChargeSecond seconds after
// _leftChargeDateTime. The clock moves on by exactly the whole seconds counted, so the
// fraction of a second not yet counted is kept for the next catch-up instead of being lost;
// restarting the clock at "now" would make a counter read every frame run slow.
void ReminingTimeChecker::UpdateValueCountAndLeftSeconds()
{
    if (_value >= _maxValue)
        return;
    const auto now = engine::Time::UtcNow();
    // A clock set back gives a negative count: nothing happens until it passes the stored
    // time again.
    const int64_t elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - _leftChargeDateTime).count();
    if (elapsed < 1)
        return;

    int64_t gain = 0;
    if (elapsed < _leftChargeSecond)
    {
        _leftChargeSecond = static_cast<int32_t>(_leftChargeSecond - elapsed);
    }
    else
    {
        gain = _intervalValue;
        if (_intervalSecond >= 1)
        {
            const int64_t sinceFirstGain = elapsed - _leftChargeSecond;
            gain += (sinceFirstGain / _intervalSecond) * _intervalValue;
            _leftChargeSecond = static_cast<int32_t>(_intervalSecond - sinceFirstGain % _intervalSecond);
        }
    }

    const int64_t value = static_cast<int64_t>(_value) + gain;
    if (value >= _maxValue)
    {
        _value = _maxValue;
        _leftChargeSecond = _intervalSecond;
    }
    else
    {
        _value = ModelMath::ClampToInt(value);
    }
    _leftChargeDateTime += std::chrono::seconds(elapsed);
}
