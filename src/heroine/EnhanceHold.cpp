/*
 * Turns a held press into piece counts: Press arms it, Update waits out the delay and then hands
 * out steps, and Release or Reset disarms it.
 */
#include "heroine/EnhanceHold.h"

#include <algorithm>

void EnhanceHold::Press()
{
    _heldTime = 0.0f;
    _pressed = true;
}

int32_t EnhanceHold::Update(float deltaTime)
{
    if (!_pressed)
        return 0;
    _heldTime += deltaTime;
    if (!_repeating)
    {
        if (_heldTime > StartDelay)
        {
            _heldTime = 0.0f;
            _repeating = true;
            _level = 1;
        }
        return 0;
    }
    _stepTime += deltaTime;
    if (_stepTime >= StepTime)
    {
        _stepTime = 0.0f;
        _level = std::min(_level + 1, MaxLevel);
    }
    if (_heldTime <= Interval)
        return 0;
    _heldTime = 0.0f;
    // While repeating, `_level` stays within 1 to 5, so the index is 0 to 4.
    return Steps[static_cast<size_t>(_level - 1)];
}

int32_t EnhanceHold::Release()
{
    const int32_t tap = _pressed && !_repeating ? 1 : 0;
    Reset();
    return tap;
}

void EnhanceHold::Reset()
{
    _pressed = false;
    _repeating = false;
    _level = 0;
    _heldTime = 0.0f;
}
