#include "model/Data_TowerSeasonInfo.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "game/GameUtil.h"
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

// The device sits in UTC-5 and the server's clock runs in another zone: the season dates
// are server moments carried over to the device's clock.
class DataTowerSeasonInfoTest : public engine::testing::EngineTest
{
protected:
    DataTowerSeasonInfoTest()
    {
        engine::Time::SetUtcClock([this] { return utcNow; });
        engine::Time::SetLocalOffset(-5h);
    }
    ~DataTowerSeasonInfoTest() override
    {
        GameDefine::Instance().ServerSettingUpdateTime = {};
        GameDefine::Instance().ServerDateTime_LastSync = {};
    }

    void SetServerTime(DateTime server)
    {
        GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
        GameDefine::Instance().ServerDateTime_LastSync = server;
    }

    DateTime utcNow = At(2021, 3, 1, 3, 30);
};

TEST_F(DataTowerSeasonInfoTest, TheSeasonEndsOnThursdayAtTen)
{
    const struct
    {
        DateTime server; // 2021-03-04 is a Thursday
        int32_t remaining, newSeason;
        bool maintenance;
    } cases[] = {
        {At(2021, 3, 2, 15, 0), 2580, 2590, false},          // Tuesday 15:00: 1 day 19 hours
        {At(2021, 3, 4, 9, 0), 60, 70, false},               // Thursday before the end
        {At(2021, 3, 4, 9, 58, 30), 2, 12, false},           // 90 s left gives 2
        {At(2021, 3, 4, 10, 0), 0, 10, true},                // the end itself: the break begins
        {At(2021, 3, 4, 10, 5), -5, 5, true},                // in the break
        {At(2021, 3, 4, 10, 9, 59), -9, 1, true},
        {At(2021, 3, 4, 10, 10), 7 * 1440 - 10, 7 * 1440, false}, // break over: next Thursday
        {At(2021, 3, 5, 10, 0), 6 * 1440, 6 * 1440 + 10, false},  // Friday: 6 days
        {At(2021, 3, 6, 10, 0), 5 * 1440, 5 * 1440 + 10, false},  // Saturday: 5 days
        {At(2021, 3, 7, 10, 0), 4 * 1440, 4 * 1440 + 10, false},  // Sunday: 4 days
        {At(2021, 3, 3, 23, 59, 59), 601, 611, false},            // Wednesday night
    };
    for (const auto& c : cases)
    {
        SetServerTime(c.server);
        Data_TowerSeasonInfo season;
        season.UpdateDate();
        const std::string label = date::format("%F %T", c.server);
        EXPECT_EQ(season.SeasonReminingMinute(), c.remaining) << label;
        EXPECT_EQ(season.NewSeasonReminingMinute(), c.newSeason) << label;
        EXPECT_EQ(season.IsMaintenance(), c.maintenance) << label;
        EXPECT_EQ(season.SeasonStartDate, season.SeasonMaintenanceEndDate - date::days(7)) << label;
    }
}

TEST_F(DataTowerSeasonInfoTest, TheDatesAreOnTheDeviceClockAndAgeWithIt)
{
    SetServerTime(At(2021, 3, 4, 9, 55));
    Data_TowerSeasonInfo season;
    season.UpdateDate();
    // Device local time is 2021-02-28 22:30; the season ends 5 minutes later on that clock.
    EXPECT_EQ(season.SeasonEndDate, At(2021, 2, 28, 22, 35));
    EXPECT_EQ(season.SeasonMaintenanceEndDate, At(2021, 2, 28, 22, 45));

    utcNow += 7min; // no refresh: the stored dates are compared with the device clock
    EXPECT_TRUE(season.IsMaintenance());
    EXPECT_EQ(season.SeasonReminingMinute(), -2);
    EXPECT_EQ(season.NewSeasonReminingMinute(), 8);
    utcNow += 8min;
    EXPECT_TRUE(season.IsMaintenance()); // the break's last moment still counts
    utcNow += 1s;
    EXPECT_FALSE(season.IsMaintenance());
}

} // namespace
