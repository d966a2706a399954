#pragma once
// A tween of the alpha of a colour, leaving its colour channels alone.

#include <functional>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween::detail
{

/// Tweens only the alpha of the getter's colour: each step reads the colour again, so a
/// tint changed during the fade is kept.
class AlphaCore : public TweenCore
{
public:
    AlphaCore(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha);

protected:
    void Begin() override;
    void ApplyProgress(float eased) override;

private:
    std::function<Color()> _getter;
    std::function<void(Color)> _setter;
    float _start = 1.0f;
    float _end = 0.0f;
};

} // namespace engine::tween::detail
