/*
 * Steps a season checker through a fixed calendar of 2021 and checks the season in force, the
 * break flag and the stored dates. The fixture feeds the engine a clock that reads `utcNow`, so a
 * test moves time by assigning that field and then calling the checker again. Expected dates go
 * through `Local`, because the checker stores dates on the device clock. Tests that keep one
 * checker across several times also cover what it remembers between calls.
 */
#include "model/Data_GuildRaidSeasonInfo.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Guild_raid_season_info.h"

namespace
{

using namespace std::chrono_literals;
using DateTime = GameDefine::DateTime;

DateTime Utc(unsigned m, unsigned d, int hh = 0)
{
    return date::sys_days(date::year(2021) / date::month(m) / date::day(d)) + std::chrono::hours(hh);
}

// Season dates are written without a zone, so they are universal time; the device sits in
// UTC-5, where every date shows 5 hours earlier.
DateTime Local(unsigned m, unsigned d, int hh = 0)
{
    return Utc(m, d, hh) - 5h;
}

class DataGuildRaidSeasonInfoTest : public engine::testing::EngineTest
{
protected:
    // The clock lambda captures the fixture and reads `utcNow` at each call, so a later assignment
    // takes effect at once. Row 9 has an empty start date and must drop out without disturbing
    // seasons 1 to 3; season 3 names its zone, the others do not.
    DataGuildRaidSeasonInfoTest()
    {
        engine::Time::SetUtcClock([this] { return utcNow; });
        engine::Time::SetLocalOffset(-5h);
        tables.Set<Table_Guild_raid_season_info>("id,start_date,end_date\n"
                                                 "1,2021-03-01 00:00:00,2021-03-10 00:00:00\n"
                                                 "9,,2021-03-12 00:00:00\n"
                                                 "2,2021-03-15 00:00:00,2021-03-25 00:00:00\n"
                                                 "3,2021-04-01T00:00:00Z,2021-04-10T00:00:00Z\n");
        tables.Load();
    }

    model_testing::FixtureTables tables;
    DateTime utcNow = Utc(2, 20);
};

// One season checker through the weeks: the season in force is kept from call to call.
TEST_F(DataGuildRaidSeasonInfoTest, TheSeasonsInTurnWithTheirBreaks)
{
    // The steps depend on their order: on March 12 no span holds the time, and season 1 is still
    // reported because the earlier steps put it in force.
    const struct
    {
        DateTime utc;
        bool inForce, maintenance;
        DateTime start, end, breakEnd; // device local
    } steps[] = {
        // Before the first season, the first to come stands in: a break until it starts.
        {Utc(2, 20), true, true, Local(3, 1), Local(3, 10), Local(3, 1)},
        {Utc(3, 1), true, false, Local(3, 1), Local(3, 10), Local(3, 15)},
        {Utc(3, 5), true, false, Local(3, 1), Local(3, 10), Local(3, 15)},
        // Season 1 is over: it stays in force and reports the break until season 2.
        {Utc(3, 12), true, true, Local(3, 1), Local(3, 10), Local(3, 15)},
        {Utc(3, 15), true, false, Local(3, 15), Local(3, 25), Local(4, 1)},
        // The last season: its break ends at its own end.
        {Utc(4, 5), true, false, Local(4, 1), Local(4, 10), Local(4, 10)},
        {Utc(4, 20), true, true, Local(4, 1), Local(4, 10), Local(4, 10)},
    };
    Data_GuildRaidSeasonInfo season;
    for (const auto& step : steps)
    {
        utcNow = step.utc;
        const std::string label = date::format("%F %T", step.utc);
        EXPECT_EQ(season.UpdateDate(), step.inForce) << label;
        // `IsMaintenance` runs `UpdateDate` again, so each step also shows that a second update at
        // the same moment changes nothing.
        EXPECT_EQ(season.IsMaintenance(), step.maintenance) << label;
        EXPECT_EQ(season.SeasonStartDate, step.start) << label;
        EXPECT_EQ(season.SeasonEndDate, step.end) << label;
        EXPECT_EQ(season.SeasonMaintenanceEndDate, step.breakEnd) << label;
    }
}

// With no season remembered, the one to come is both the season in force and the next one, so its
// start on March 15 serves as season start and as end of the break.
TEST_F(DataGuildRaidSeasonInfoTest, AFreshCheckerInABreakTakesTheComingSeason)
{
    utcNow = Utc(3, 12);
    Data_GuildRaidSeasonInfo season;
    EXPECT_TRUE(season.UpdateDate());
    EXPECT_EQ(season.SeasonStartDate, Local(3, 15));
    EXPECT_EQ(season.SeasonMaintenanceEndDate, Local(3, 15));
    EXPECT_TRUE(season.IsMaintenance());
}

// On May 1 all three seasons are over and a new checker remembers none, so the dates stay at the
// epoch. That end lies before now, which makes `IsMaintenance` true.
TEST_F(DataGuildRaidSeasonInfoTest, NoSeasonLeftKeepsTheEarlierDates)
{
    utcNow = Utc(5, 1);
    Data_GuildRaidSeasonInfo season;
    EXPECT_FALSE(season.UpdateDate());
    EXPECT_EQ(season.SeasonEndDate, DateTime{});
    EXPECT_TRUE(season.IsMaintenance());
}

TEST_F(DataGuildRaidSeasonInfoTest, RemainingMinutesRoundUp)
{
    // This is 30 seconds before season 1 ends, so half a minute rounds up to 1. Season 2 starts
    // five days after that end: 5 * 1440 + 1 = 7201 minutes.
    utcNow = Utc(3, 9, 23) + 59min + 30s;
    Data_GuildRaidSeasonInfo season;
    ASSERT_TRUE(season.UpdateDate());
    EXPECT_EQ(season.SeasonReminingMinute(), 1);
    EXPECT_EQ(season.NewSeasonReminingMinute(), 5 * 1440 + 1);
    utcNow += 1min;
    // Now 30 seconds past the stored end: minus half a minute rounds up to 0.
    EXPECT_EQ(season.SeasonReminingMinute(), 0);
}

TEST_F(DataGuildRaidSeasonInfoTest, ASeasonWithUnreadableDatesIsSkipped)
{
    tables.Set<Table_Guild_raid_season_info>("id,start_date,end_date\n"
                                             "1,first of march,2021-03-10 00:00:00\n"
                                             "2,2021-03-15 00:00:00,2021-03-25 00:00:00\n");
    tables.Load();
    utcNow = Utc(3, 5);
    Data_GuildRaidSeasonInfo season;
    EXPECT_TRUE(season.UpdateDate());
    EXPECT_EQ(season.SeasonStartDate, Local(3, 15));
    EXPECT_TRUE(season.IsMaintenance());
    // The rows were read twice, by `UpdateDate` and again inside `IsMaintenance`, yet the bad row
    // is reported at the first pass alone.
    EXPECT_EQ(log.Count("season 1 has no readable dates", engine::LogType::Error), 1u);
}

} // namespace
