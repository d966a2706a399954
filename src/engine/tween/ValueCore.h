#pragma once
// A tween of one value through a getter and a setter.

#include <functional>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween::detail
{

/// Tweens a value of type T (float, Vector2, Vector3, Color) from the getter's value at the
/// start to `end`; steps go to the setter. Eased progress outside [0, 1] (back, elastic)
/// overshoots the ends.
template <typename T>
class ValueCore : public TweenCore
{
public:
    ValueCore(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end)
    {
    }

protected:
    void Begin() override
    {
        if (_getter)
            _start = _getter();
    }
    void ApplyProgress(float eased) override
    {
        if (_setter)
            _setter(Lerp(_start, _end, eased));
    }

private:
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    template <typename V>
    static V Lerp(V a, V b, float t)
    {
        return V::Lerp(a, b, t);
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end{};
};

} // namespace engine::tween::detail
