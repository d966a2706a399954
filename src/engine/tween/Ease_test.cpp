/*
 * Checks Evaluate against a table of known values, its exact ends on each curve, and the fallback
 * of EaseFromInt for numbers with no curve.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine::tween
{
namespace
{

struct EaseCase
{
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, ValuesAtFixedPoints)
{
    // The halves of an in-out curve mirror each other: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at
    // 0.25, and 1 - 0.125 = 0.875 at 0.75.
    const EaseCase cases[] = {
        // ease               t      value
        {Ease::Linear,        0.3f,  0.3f},
        {Ease::Unset,         0.5f,  0.75f},      // the default is out-quad
        {Ease::OutQuad,       0.5f,  0.75f},
        {Ease::InQuad,        0.5f,  0.25f},
        {Ease::InOutQuad,     0.25f, 0.125f},
        {Ease::InOutQuad,     0.75f, 0.875f},
        {Ease::InCubic,       0.5f,  0.125f},
        {Ease::OutCubic,      0.5f,  0.875f},
        {Ease::OutSine,       0.5f,  0.70710677f},
        {Ease::InSine,        0.5f,  0.29289323f},
        {Ease::OutBack,       0.5f,  1.0876975f},  // overshoots
        {Ease::InBack,        0.5f,  -0.0876975f}, // pulls back first
        {Ease::OutBounce,     0.5f,  0.765625f},
        {Ease::OutExpo,       0.5f,  0.96875f},
        {Ease::InOutSine,     0.5f,  0.5f},
        {Ease::Linear,        -1.0f, 0.0f},        // clamped
        {Ease::OutQuad,       2.0f,  1.0f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Runs over the raw numbers 0 to 35, Unset included. A curve added after InOutFlash is not
    // covered until this bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e)
    {
        // Compared without a tolerance, so curves built on sines or powers must also hit 0 and 1
        // exactly.
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
}

TEST(EaseTest, StoredNumbersOutsideTheSetGiveTheDefault)
{
    EXPECT_EQ(EaseFromInt(27), Ease::OutBack);
    EXPECT_EQ(EaseFromInt(99), DefaultEase);
    EXPECT_EQ(EaseFromInt(-3), DefaultEase);
}

} // namespace
} // namespace engine::tween
