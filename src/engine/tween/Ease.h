#pragma once
// Easing curves of tweens.

#include <cstdint>

namespace engine::tween
{

/// The easing curve of a tween. The numbers are stable: game data and graph inputs carry
/// them as plain integers (0 the default curve, 1 linear, then each curve in its in, out and
/// in-out form).
enum class Ease : int32_t
{
    Unset = 0, // the default curve: OutQuad
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

/// The curve used for Ease::Unset and for numbers outside the enumeration.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased progress at `t` (0 to 1, clamped): 0 at 0 and 1 at 1; elastic and back curves
/// leave [0, 1] in between.
float Evaluate(Ease ease, float t);

/// An ease from a stored integer; unknown values give the default curve.
Ease EaseFromInt(int32_t value);

} // namespace engine::tween
