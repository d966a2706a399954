/*
 * Checks how the update time of a guild record is carried to the device clock, with the device set
 * nine hours ahead of universal time.
 */
#include "model/Data_GuildUser.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using namespace std::chrono_literals;

class DataGuildUserTest : public engine::testing::EngineTest
{
};

TEST_F(DataGuildUserTest, LastUpdateOnTheDeviceClock)
{
    engine::Time::SetLocalOffset(9h);
    // 01:00 at +01:00 is midnight universal time, so the device shows 09:00; the same hour marked
    // Z shows 10:00.
    const struct
    {
        const char* updated;
        std::optional<GameDefine::DateTime> expected;
    } cases[] = {
        {"2021-03-01T01:00:00Z", date::sys_days(date::year(2021) / 3 / 1) + 10h},
        {"2021-03-01T01:00:00+01:00", date::sys_days(date::year(2021) / 3 / 1) + 9h},
        {"2021-03-01T01:00:00", date::sys_days(date::year(2021) / 3 / 1) + 1h}, // no zone: as written
        {"yesterday", std::nullopt},
    };
    for (const auto& c : cases)
    {
        Network::GuildUser record;
        record.user_id = "u1";
        record.updated_at = c.updated;
        const Data_GuildUser user(record);
        EXPECT_EQ(user.LastTime(), c.expected) << c.updated;
    }
    // Of the four texts, the unreadable one alone logs a line.
    EXPECT_EQ(log.Count("is no date-time", engine::LogType::Error), 1u);
}

} // namespace
