/*
 * Runs a table of reader results through Battery::Level, covering a missing reader, an unknown
 * level, in-range levels, both clamped ends and NaN.
 */
#include "platform/Battery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace
{

TEST(Battery, AnUnknownLevelReadsAsFullAndKnownOnesStayInRange)
{
    struct Case
    {
        const char* what;
        // False installs no reader at all, unlike a reader that returns nullopt.
        bool reader;
        std::optional<float> reported;
        float level;
    };
    const std::vector<Case> cases = {
        {"no reader", false, std::nullopt, 1.0f},
        {"unknown", true, std::nullopt, 1.0f},
        {"half", true, 0.5f, 0.5f},
        {"empty", true, 0.0f, 0.0f},
        {"above full", true, 1.5f, 1.0f},
        {"below empty", true, -0.2f, 0.0f},
        {"not a number", true, std::nanf(""), 1.0f},
    };
    for (const Case& c : cases)
    {
        if (c.reader)
            platform::Battery::SetReader([r = c.reported] { return r; });
        else
            platform::Battery::SetReader(nullptr);
        EXPECT_FLOAT_EQ(platform::Battery::Level(), c.level) << c.what;
    }
    // The reader is process-wide state, so it is removed before other tests run.
    platform::Battery::SetReader(nullptr);
}

} // namespace
