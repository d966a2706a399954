/*
 * Maps a tween's linear progress to eased progress. Evaluate clamps its input, settles both ends,
 * then picks a formula by curve; the power and bounce families go through shared helpers, the rest
 * are written in place. Nothing here holds state, so a result depends on the curve and t alone.
 * Back and elastic curves leave the 0 to 1 range on the way, so callers must accept such values.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween
{

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. Each later branch shifts t to the middle of its own arc,
// and the added constant is that arc's lowest point: the second arc's edges lie 0.5 / d1 from its
// middle, giving 0.25 + 0.75 = 1.
float OutBounceCurve(float t)
{
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1)
        return n1 * t * t;
    if (t < 2.0f / d1)
    {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1)
    {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// The power curves share one shape: in is t^n, out mirrors it, in-out joins both halves.
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
float InOutPower(float t, int n)
{
    // The factor 2^(n-1) makes the first half reach exactly 0.5 at the middle: for n = 3, 4 *
    // 0.125 = 0.5, where the second half takes over.
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) * 0.5f;
}

} // namespace

Ease EaseFromInt(int32_t value)
{
    // The range check relies on Unset and InOutFlash being the lowest and highest enumerators; a
    // new curve outside them would turn into the default.
    if (value < static_cast<int32_t>(Ease::Unset) || value > static_cast<int32_t>(Ease::InOutFlash))
        return DefaultEase;
    return static_cast<Ease>(value);
}

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (t <= 0.0f)
        return 0.0f;
    // Some formulas miss their ends, so this return matters: OutExpo alone would give 1 - 2^-10,
    // about 0.999, at t = 1.
    if (t >= 1.0f)
        return 1.0f;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * Pi * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
    case Ease::InFlash:
        return InPower(t, 2);
    case Ease::Unset:
    case Ease::OutQuad:
    case Ease::OutFlash:
        return OutPower(t, 2);
    case Ease::InOutQuad:
    case Ease::InOutFlash:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
    case Ease::InElastic:
    {
        constexpr float c4 = 2.0f * Pi / 3.0f;
        // The phase offset puts the sine at -1 when t = 1 (-0.75 * c4 is -Pi / 2), so the curve
        // runs into 1 at full swing.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
    }
    case Ease::OutElastic:
    {
        constexpr float c4 = 2.0f * Pi / 3.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    }
    case Ease::InOutElastic:
    {
        constexpr float c5 = 2.0f * Pi / 4.5f;
        // Both halves meet at 0.5: there the power is 1 and the sine is -1.
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) * 0.5f
                        : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) * 0.5f + 1.0f;
    }
    case Ease::InBack:
    {
        constexpr float c3 = BackOvershoot + 1.0f;
        return c3 * t * t * t - BackOvershoot * t * t;
    }
    case Ease::OutBack:
    {
        constexpr float c3 = BackOvershoot + 1.0f;
        const float u = t - 1.0f;
        return 1.0f + c3 * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack:
    {
        // Each half is scaled by 0.5, which would halve the swing; the larger overshoot keeps the
        // dip near -0.1.
        constexpr float c2 = BackOvershoot * 1.525f;
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) * 0.5f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) * 0.5f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounceCurve(1.0f - t);
    case Ease::OutBounce:
        return OutBounceCurve(t);
    case Ease::InOutBounce:
        // Each half runs the bounce at double speed and half height: t = 0.25 evaluates
        // OutBounceCurve(0.5) = 0.765625 and returns about 0.117.
        return t < 0.5f ? (1.0f - OutBounceCurve(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounceCurve(2.0f * t - 1.0f)) * 0.5f;
    case Ease::Flash:
        // The flash curves take no period or overshoot here, so each reduces to the plain
        // curve of its shape.
        return t;
    }
    // Reached by values that match no case; they ease like Unset.
    return OutPower(t, 2);
}

} // namespace engine::tween
