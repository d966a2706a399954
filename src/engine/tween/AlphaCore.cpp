/*
 * Blends alpha from the value read in Begin to the end value: from 1 to 0, an eased 0.25 gives
 * 0.75. Eased values outside 0 to 1 overshoot.
 */
#include "engine/tween/AlphaCore.h"

#include <utility>

namespace engine::tween::detail
{

AlphaCore::AlphaCore(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(endAlpha)
{
}

void AlphaCore::Begin()
{
    if (_getter)
        _start = _getter().a;
}

void AlphaCore::ApplyProgress(float eased)
{
    if (!_getter || !_setter)
        return;
    Color c = _getter();
    c.a = _start + (_end - _start) * eased;
    _setter(c);
}

} // namespace engine::tween::detail
