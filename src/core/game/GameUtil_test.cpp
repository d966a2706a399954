#include "core/game/GameUtil.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using namespace std::chrono_literals;
using DateTime = GameDefine::DateTime;

DateTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss = 0)
{
    return date::sys_days(date::year(y) / date::month(m) / date::day(d)) + std::chrono::hours(hh) +
           std::chrono::minutes(mm) + std::chrono::seconds(ss);
}

// The device sits in UTC-5 at 2021-03-01 03:30 UTC, on a clock the test moves by hand.
class ServerClockTest : public engine::testing::EngineTest
{
protected:
    ServerClockTest()
    {
        engine::Time::SetUtcClock([this] { return utcNow; });
        engine::Time::SetLocalOffset(-5h);
        GameDefine::Instance().ServerSetting = {};
        GameDefine::Instance().ServerSettingUpdateTime = {};
        GameDefine::Instance().ServerDateTime_LastSync = {};
    }
    ~ServerClockTest() override { GameDefine::Instance().ServerSetting = {}; }

    void Sync(std::string date)
    {
        GameDefine::Instance().ServerSetting.server_date = std::move(date);
        GameUtil::UpdateServerTime();
    }

    DateTime utcNow = At(2021, 3, 1, 3, 30);
};

TEST_F(ServerClockTest, BeforeAnySyncTheServerClockIsTheLocalClock)
{
    EXPECT_EQ(GameUtil::GetServerTime(), At(2021, 2, 28, 22, 30));
}

TEST_F(ServerClockTest, ServerDatesAndFallbacks)
{
    const struct
    {
        const char* serverDate;
        DateTime expected; // the server clock right after the sync
    } cases[] = {
        // The wall clock written, in the server's own zone, whatever the device's zone.
        {"2021-03-01T10:00:00+09:00", At(2021, 3, 1, 10, 0)},
        {"2021-03-01 10:00:00.250+0900", At(2021, 3, 1, 10, 0) + 250ms},
        {"2021-03-01T10:00:00Z", At(2021, 3, 1, 10, 0)},
        {"2021-03-01T10:00:00", At(2021, 3, 1, 10, 0)},
        // Empty: the device's local time.
        {"", At(2021, 2, 28, 22, 30)},
        // Unparsable with "+hours:" in it: the device's UTC plus those hours.
        {"Mon 1 Mar 2021 10:00 +09:00", At(2021, 3, 1, 12, 30)},
        // Unparsable, and the hours are no number or the last ':' is before the '+': local.
        {"2021-02-30T10:00:00+09:00", At(2021, 3, 1, 12, 30)},
        {"garbage +x9:00", At(2021, 2, 28, 22, 30)},
        {"10:00 +9", At(2021, 2, 28, 22, 30)},
        {"+09:00", At(2021, 2, 28, 22, 30)},
    };
    for (const auto& c : cases)
    {
        Sync(c.serverDate);
        EXPECT_EQ(GameUtil::GetServerTime(), c.expected) << c.serverDate;
    }
}

TEST_F(ServerClockTest, AdvancesWithTheDeviceClock)
{
    Sync("2021-03-01T10:00:00+09:00");
    utcNow += 90s;
    EXPECT_EQ(GameUtil::GetServerTime(), At(2021, 3, 1, 10, 1, 30));
    // Moving the device clock forward by an hour moves the server clock with it.
    utcNow += 1h;
    EXPECT_EQ(GameUtil::GetServerTime(), At(2021, 3, 1, 11, 1, 30));
}

TEST(GameDefine, VersionLabels)
{
    EXPECT_EQ(GameDefine::VersionLabel(1), "v1.23.0 kqmB");
    EXPECT_EQ(GameDefine::VersionLabel(10), "v1.23.0 kqmA");
    EXPECT_EQ(GameDefine::VersionLabel(0), "v1.23.0 kqm");
    EXPECT_EQ(GameDefine::VersionLabel(2), "v1.23.0 kqm");
}

} // namespace
