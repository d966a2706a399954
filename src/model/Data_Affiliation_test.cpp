/*
 * Runs the board on small tables whose sums can be checked by hand. The fixture loads the tables
 * and feeds each house row to a board of faction 1, so a test starts with runes 11, 12 and 13 on
 * page 1 and rune 21 on page 2, all at level 0. Tests then set levels, read totals, rates, rewards
 * and costs back, and count the error lines in the recorded log.
 */
#include "model/Data_Affiliation.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_House.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_House_type_cost.h"

namespace
{

using Stat = Type_Attribution;

class DataAffiliationTest : public ::testing::Test
{
protected:
    DataAffiliationTest()
    {
        // Rune 13 uses cost group 2 while the others share group 1. The position x of rune 21
        // cannot be parsed, which the Pos check relies on.
        tables.Set<Table_House>("id,affiliation,page_number,icon_file,attribution,attribution_value,percent,"
                                "position,house_type\n"
                                "11,1,1,rune_a,1,15,8000,1_1,1\n"
                                "12,1,1,rune_b,4,100,7000,3_2,1\n"
                                "13,1,1,rune_c,1,5,6000,2_2,2\n"
                                "21,1,2,rune_d,2,10,5000,x,1\n");
        // Group 1 stops at level 1, so a rune at level 4 finds no cost row.
        tables.Set<Table_House_type_cost>("house_type,house_lv,base_item_count,material_item_id,material_count,gold\n"
                                          "1,0,1,200,2,100\n"
                                          "1,1,2,201,3,200\n"
                                          "2,0,5,300,1,50\n");
        // The last two rows must add nothing. If the page 9 row were counted with 10000 as its
        // weakest level, attack would grow by 100 + 9999 * 20 = 200080.
        tables.Set<Table_House_step_bonus>("affiliation,page_number,attribution,attribution_value,addition_value\n"
                                           "1,1,1,100,20\n"
                                           "2,1,1,999,999\n" // another faction
                                           "1,9,1,100,20\n"); // a page without runes
        // Must come before the loop, which fills the board from the loaded rows.
        tables.Load();
        board = std::make_shared<Data_Affiliation>(1);
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_House>())
            board->AddRuneData(row);
    }

    void SetPage1(int32_t a, int32_t b, int32_t c)
    {
        // Each call recomputes the totals, so they match all three levels only after the last one.
        board->SetRuneLevel(11, a);
        board->SetRuneLevel(12, b);
        board->SetRuneLevel(13, c);
    }

    // Declared first, so it is built before the tables and the board and destroyed after them.
    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_Affiliation> board;
};

TEST_F(DataAffiliationTest, TotalsAndStepBonus)
{
    // The cases run in order on one board. The step from 7, 7, 7 down to 7, 3, 5 shows that totals
    // are rebuilt and not piled up: the weakest rune falls to 3, and the bonus from 220 to 100 + 2
    // * 20 = 140.
    const struct
    {
        int32_t a, b, c;
        int32_t attack, hp;
    } cases[] = {
        // rune 11: attack 15 per level; rune 12: HP 100; rune 13: attack 5. Step bonus of
        // page 1: attack 100 from a weakest rune at 1, + 20 per further level.
        {0, 0, 0, 0, 0},
        {4, 0, 1, 60 + 5, 0},        // one rune at 0: no step bonus
        {1, 1, 1, 15 + 5 + 100, 100},
        {7, 7, 7, 105 + 35 + 220, 700},
        {7, 3, 5, 105 + 25 + 140, 300},
    };
    for (const auto& c : cases)
    {
        SetPage1(c.a, c.b, c.c);
        EXPECT_EQ(board->GetStat(Stat::Attack), c.attack) << c.a << c.b << c.c;
        EXPECT_EQ(board->GetStat(Stat::HP), c.hp) << c.a << c.b << c.c;
    }
    // No row has id 99, so nothing is stored.
    EXPECT_FALSE(board->SetRuneLevel(99, 3));
}

TEST_F(DataAffiliationTest, PagesRatesAndRewards)
{
    EXPECT_EQ(board->MaxPage(), 2);
    EXPECT_EQ(board->GetRunes(1)->size(), 3u);
    EXPECT_EQ(board->GetRunes(5), nullptr);
    // One level short of full: the page rate stays below 1 and no reward is offered, yet the next
    // page is open because no rune is at 0.
    SetPage1(7, 7, 6);
    EXPECT_FLOAT_EQ(board->GetUpgradeRatePerPage(1), 20.0f / 21.0f);
    EXPECT_FALSE(board->EnableReward(1));
    EXPECT_TRUE(board->CheckNextPageEnable(1));
    // Page 2 has a rune, but it is still at level 0; page 5 has none at all. Both answer false.
    EXPECT_FALSE(board->CheckNextPageEnable(2));
    EXPECT_FALSE(board->CheckNextPageEnable(5));
    EXPECT_EQ(board->GetUpgradeRatePerPage(5), 0.0f);
    EXPECT_EQ(board->GetMinLevelByPage(5), 10000);
    SetPage1(7, 7, 7);
    EXPECT_TRUE(board->EnableReward(1));
    // The value 1 sets the lowest bit, which belongs to page 1.
    board->SetRewardedPages(1);
    EXPECT_FALSE(board->EnableReward(1));
}

TEST_F(DataAffiliationTest, RewardBits)
{
    // Binary 101: pages 1 and 3 are collected, page 2 is not.
    board->SetRewardedPages(5);
    const struct
    {
        int32_t page;
        bool rewarded;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}, {0, true}, {-3, true}, {31, false}, {32, true},
                 {40, true}};
    for (const auto& c : cases)
        EXPECT_EQ(board->CheckRewarded(c.page), c.rewarded) << c.page;
    // Bit 30 belongs to page 31, the last page that has one.
    board->SetRewardedPages(1 << 30);
    EXPECT_TRUE(board->CheckRewarded(31));
    // Pages 32 and 40 log one line each; 0 and -3 count as collected without a line.
    EXPECT_EQ(log.Count("has no reward bit", engine::LogType::Error), 2u);
}

TEST_F(DataAffiliationTest, RuneReadingsAndCosts)
{
    auto rune = board->GetRune(11);
    ASSERT_NE(rune, nullptr);
    // Written directly, so the board's totals do not follow. The readings below depend only on the
    // rune's own Level and row.
    rune->Level = 4;
    EXPECT_EQ(rune->Stat(), 60);
    EXPECT_EQ(rune->NextStat(), 75);
    EXPECT_EQ(rune->Attribution(), Stat::Attack);
    EXPECT_EQ(rune->IconFile(), "rune_a");
    EXPECT_EQ(rune->SuccessRate(), 8000);
    EXPECT_EQ(board->GetRune(12)->Pos(), engine::Vector2(2, 1));
    EXPECT_EQ(board->GetRune(21)->Pos(), engine::Vector2(0, 0));
    // Pos logs at each call that fails to parse, so the single call above leaves one line.
    EXPECT_EQ(log.Count("position \"x\"", engine::LogType::Error), 1u);

    // Level 4 has no cost row: zeros, and still the fixed first material.
    EXPECT_EQ(rune->UpgardeGold(), 0);
    EXPECT_EQ(rune->UpgardeMaterial1ID(), 110);
    EXPECT_EQ(rune->UpgardeMaterial1Count(), 0);
    EXPECT_EQ(rune->UpgardeMaterial2ID(), 0);
    rune->Level = 1;
    EXPECT_EQ(rune->UpgardeGold(), 200);
    EXPECT_EQ(rune->UpgardeMaterial1Count(), 2);
    EXPECT_EQ(rune->UpgardeMaterial2ID(), 201);
    EXPECT_EQ(rune->UpgardeMaterial2Count(), 3);
    // Rune 13 is still at level 0, so the level 0 row of group 2 applies.
    EXPECT_EQ(board->GetRune(13)->UpgardeGold(), 50); // its own cost group
    EXPECT_FALSE(rune->IsMaxLevel());
}

TEST_F(DataAffiliationTest, ARuneRowIsAddedOnce)
{
    // Row 11 is already there from the fixture, so the page keeps its three runes.
    board->AddRuneData(Table_Manager::Instance().GetData<Table_House>(11));
    EXPECT_EQ(board->GetRunes(1)->size(), 3u);
    EXPECT_EQ(log.Count("already on the board", engine::LogType::Error), 1u);
}

} // namespace
