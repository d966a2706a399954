/*
 * Takes Data_PvPSeasonInfo through two seasons on a clock that the tests set by hand. The fixture
 * ties the engine's clock to utcNow and puts the device five hours behind universal time, so clock
 * positions are written with Utc and expected dates with Local. A test moves time by assigning
 * utcNow and asking the same object again, which remembers the season in force.
 */
#include "model/Data_PvPSeasonInfo.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Pvp_info.h"
#include "tables/Table_Skill_info_pvp.h"

namespace
{

using namespace std::chrono_literals;
using DateTime = GameDefine::DateTime;

DateTime Utc(unsigned month, unsigned day, int hour = 0)
{
    return date::sys_days(date::year(2026) / date::month(month) / date::day(day)) + std::chrono::hours(hour);
}

// The device sits in UTC-5: every season date reads 5 hours earlier on its clock.
DateTime Local(unsigned month, unsigned day, int hour = 0)
{
    return Utc(month, day, hour) - 5h;
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<const Table_Skill_info_pvp>>& skills)
{
    std::vector<int32_t> ids;
    for (const auto& skill : skills)
        ids.push_back(skill->DataID);
    return ids;
}

class DataPvPSeasonInfoTest : public engine::testing::EngineTest
{
protected:
    DataPvPSeasonInfoTest()
    {
        // The lambda reads utcNow when it is called, so assigning the member is enough to move the
        // clock.
        engine::Time::SetUtcClock([this] { return utcNow; });
        engine::Time::SetLocalOffset(-5h);
        // Not loaded yet: a test sets its season rows first and then calls Load for both tables.
        tables.Set<Table_Skill_info_pvp>("id\n9001\n9002\n9003\n9004\n");
    }

    // S1 runs in the first quarter, S2 in the second; a row without dates lies between.
    void TwoSeasons()
    {
        // S2 ends at 09:00 in a zone nine hours ahead, which is midnight universal time on 1 July
        // and 19:00 on 30 June on the device.
        tables.Set<Table_Pvp_info>("rb_id,rbskill_1,rbskill_2,rbskill_3,rb_startdate,rb_enddate\n"
                                   "1,9001,9002,0,2026-01-01T00:00:00+00:00,2026-03-31T00:00:00+00:00\n"
                                   "9,9004,0,0,,\n"
                                   "2,9003,9009,9004,2026-04-01 00:00:00,2026-07-01T09:00:00+09:00\n");
        tables.Load();
    }

    DateTime utcNow = Utc(2, 1);
    model_testing::FixtureTables tables;
};

TEST_F(DataPvPSeasonInfoTest, RunningSeasonAndTheNextOne)
{
    TwoSeasons();
    Data_PvPSeasonInfo seasons;
    EXPECT_TRUE(seasons.UpdateInfo());
    EXPECT_EQ(seasons.SeasonStartDate, Local(1, 1));
    EXPECT_EQ(seasons.SeasonEndDate, Local(3, 31));
    EXPECT_EQ(seasons.SeasonMaintenanceEndDate, Local(4, 1)) << "the break ends when S2 starts";
    EXPECT_EQ(seasons.NextSeasonStartDate, Local(4, 1)) << "a date without a zone is universal time";
    EXPECT_EQ(seasons.NextSeasonEndDate, Local(7, 1));
    EXPECT_EQ(Ids(seasons.PvPBuffTables), (std::vector<int32_t>{9001, 9002}));
    EXPECT_EQ(Ids(seasons.NextPvPBuffTables), (std::vector<int32_t>{9003, 9004})) << "9009 has no row";
    EXPECT_FALSE(seasons.IsMaintenance());
}

TEST_F(DataPvPSeasonInfoTest, EndedSeasonStaysInForceThroughTheBreak)
{
    TwoSeasons();
    Data_PvPSeasonInfo seasons;
    // Makes the object remember S1 on 1 February. Without this call the break would find no
    // remembered season and take S2, as the next test shows.
    seasons.UpdateInfo();
    utcNow = Utc(3, 31, 12);
    EXPECT_TRUE(seasons.IsMaintenance());
    EXPECT_EQ(seasons.SeasonEndDate, Local(3, 31)) << "S1 is still the season in force";
    EXPECT_EQ(seasons.SeasonMaintenanceEndDate, Local(4, 1));

    utcNow = Utc(4, 1, 1);
    EXPECT_FALSE(seasons.IsMaintenance());
    EXPECT_EQ(seasons.SeasonStartDate, Local(4, 1));
    EXPECT_EQ(seasons.SeasonMaintenanceEndDate, Local(7, 1)) << "no season after S2: the break ends with S2";
    EXPECT_TRUE(seasons.NextPvPBuffTables.empty());
    EXPECT_EQ(Ids(seasons.PvPBuffTables), (std::vector<int32_t>{9003, 9004}));
}

TEST_F(DataPvPSeasonInfoTest, ModelMadeDuringABreakTakesTheSeasonToCome)
{
    TwoSeasons();
    utcNow = Utc(3, 31, 12);
    Data_PvPSeasonInfo seasons;
    // A new object remembers nothing, so S2 serves both as the season in force and as the next
    // one, and the two start dates are equal.
    EXPECT_TRUE(seasons.UpdateInfo());
    EXPECT_EQ(seasons.SeasonStartDate, Local(4, 1));
    EXPECT_EQ(seasons.NextSeasonStartDate, Local(4, 1));
    EXPECT_TRUE(seasons.IsMaintenance()) << "the season in force has not started";
}

TEST_F(DataPvPSeasonInfoTest, TableWithoutUsableSeasons)
{
    tables.Set<Table_Pvp_info>("rb_id,rb_startdate,rb_enddate\n"
                               "1,,\n"
                               "2,2026-01-01,2026-02-01\n");
    tables.Load();
    engine::testing::LogRecorder log;
    Data_PvPSeasonInfo seasons;
    EXPECT_FALSE(seasons.UpdateInfo());
    EXPECT_EQ(seasons.SeasonEndDate, DateTime::min());
    // With no season in force the answer rests on SeasonEndDate <= now, which holds for the
    // initial minimum date.
    EXPECT_TRUE(seasons.IsMaintenance());
    // The rows are read twice, once by UpdateInfo and once inside IsMaintenance, with one line
    // each time. Row 1 has empty dates and is passed over silently.
    EXPECT_EQ(log.Count("Data_PvPSeasonInfo: unreadable dates of season 2", engine::LogType::Error), 2u);
}

} // namespace
