// The shipped raid stages keep the three places that decide between guild coins and an
// entry ticket in agreement: the portraits, rows and start (by the row's entry item) and the
// shared battle-ready panel (by the stage's coin price).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "buildpaths/BuildPaths.h"
#include "engine/testing/EngineFixture.h"
#include "guild/UIGuild_Ready.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Manager.h"

namespace
{

class GuildRaidContentTest : public engine::testing::EngineTest
{
protected:
    GuildRaidContentTest()
    {
        std::ifstream in(std::filesystem::path(GC_SOURCE_DIR) / "content" / "tables" / "Guild_raid_info.csv",
                         std::ios::binary);
        const std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string header;
        for (const std::string& column : model_testing::ColumnNames<Table_Guild_raid_info>())
            header += (header.empty() ? "" : ",") + column;
        tables.Set<Table_Guild_raid_info>(header + "\n" + rows);
        tables.Load();
    }

    model_testing::FixtureTables tables;
};

TEST_F(GuildRaidContentTest, TheFirstStageOfASeasonCostsCoinsTheOthersATicketAndThePanelAgrees)
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_raid_info>();
    ASSERT_FALSE(rows.empty());
    std::map<int32_t, int32_t> levels; // season, levels so far
    for (const auto& row : rows)
    {
        const int32_t level = ++levels[row->id];
        SCOPED_TRACE(::testing::Message() << "season " << row->id << ", level " << level);
        const bool coins = guild_raid::PaidWithGuildCoin(*row);
        EXPECT_EQ(coins, level == 1) << "the lobby's portraits show coins for the first stage only";
        const Data_Stage_GuildRaid stage(level, row, "");
        EXPECT_EQ(coins, stage.NeedEnergy != 0) << "the ready panel prices coin stages by their coin cost";
        if (!coins)
            EXPECT_GT(row->enter_item_id, 0);
    }
}

} // namespace
