// The enhancement rate walk over the chosen materials, the per-material rate and the panel
// choice of the enhancement popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <map>
#include <vector>

#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "model/testing/ModelTables.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"

namespace
{

using Calcu = UICharacterInfo_Equipment_EnhanceCalcu;

class EquipmentEnhanceRate : public ::testing::Test
{
protected:
    EquipmentEnhanceRate()
    {
        // Material gold: 100 costs 10, 101 costs 20, 102 costs 40.
        tables.Set<Table_Item>("id,item_type,value1,value2\n100,6,500,10\n101,6,1000,20\n102,6,2000,40\n");
        tables.Load();
    }

    static Table_Enhancement Row(int gold, int successMaxCost, int baseRateCost)
    {
        // The cells follow the enhancement table's column order: level, gold, increase,
        // success_max_cost, base_rate_cost. Calculate gets the bonus as its own argument, so the
        // increase can stay 0.
        std::vector<std::string_view> cells{"0", "", "0", "", ""};
        // `cells` holds views, not copies, so these strings must be named and live until the row
        // has been read; a temporary from std::to_string would leave its view dangling.
        std::string g = std::to_string(gold), s = std::to_string(successMaxCost), b = std::to_string(baseRateCost);
        cells[1] = g;
        cells[3] = s;
        cells[4] = b;
        TableRowReader reader(cells);
        return Table_Enhancement(reader);
    }

    static InputEnhanceData Chosen(std::map<int32_t, int32_t> counts, std::map<int32_t, float> rates)
    {
        InputEnhanceData record;
        // Reset puts 100, 101 and 102 into the map at 0, so a material missing from `counts` is
        // still present with no pieces.
        record.Reset();
        for (auto [id, count] : counts)
            (*record._AddEnhance)[id] = count;
        record._EnhanceRate = std::move(rates);
        return record;
    }

    model_testing::FixtureTables tables;
};

// Lets floats be compared by representation, so a result that is off only in its last bit fails,
// and even 0.0 and -0.0 differ.
uint32_t Bits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The rate is value1 / successMaxCost * 100, held between 0.01 and 100 and rounded: 1234 / 7000
// gives 17.628..., so 17.63. A value1 of 0 is lifted to 0.01, while a cost of 0 is a case of its
// own and gives a plain 0.
TEST_F(EquipmentEnhanceRate, MaterialRateIsSinglePrecisionClampedAndRoundedToTwoDecimals)
{
    struct Case
    {
        int value1, successMaxCost;
        float expected;
    };
    const Case cases[] = {
        {20000, 10000, 100.0f},  // worth more than 100 %
        {1, 100000, 0.01f},       // worth less than 0.01 %
        {1, 3, 33.33f},           // 33.333... rounded down
        {2, 3, 66.67f},           // 66.666... rounded up
        {500, 10000, 5.0f},
        {1234, 7000, 17.63f},     // 17.628...
        {7, 1100, 0.64f},         // 0.636...
        {0, 10000, 0.01f},
        {10, 0, 0.0f},            // a row without a cost gives nothing
    };
    for (const Case& c : cases)
    {
        const float rate = Calcu::MaterialRate(c.value1, c.successMaxCost);
        EXPECT_EQ(Bits(rate), Bits(c.expected)) << c.value1 << "/" << c.successMaxCost << " gave " << rate;
    }
}

TEST_F(EquipmentEnhanceRate, BaseAndBonusTextDropsTrailingZeros)
{
    EXPECT_EQ(Calcu::RateText({60.0f, 55.5f, 4.5f}), "55.5(+4.5)%");
    EXPECT_EQ(Calcu::RateText({10.0f, 10.0f, 0.0f}), "10(+0)%");
    // The first number, the total, is not printed. 0.125 is exact in binary, so it is a true tie
    // that has to go up to 0.13; rounding ties to even would print 0.12.
    EXPECT_EQ(Calcu::RateText({33.335f, 33.333f, 0.125f}), "33.33(+0.13)%");
}

TEST_F(EquipmentEnhanceRate, BaseBonusAndTotalAreComputedInSinglePrecision)
{
    auto record = Chosen({}, {});
    const auto outcome = Calcu::Calculate(Row(100, 7000, 1234), 321, 1000000, record);
    ASSERT_TRUE(outcome.computed);
    const float maxCost = 7000.0f;
    EXPECT_EQ(Bits(record.RatebendObj.BounsRate), Bits(321.0f / maxCost * 100.0f));
    EXPECT_EQ(Bits(record.RatebendObj.BaseRate), Bits(1234.0f / maxCost * 100.0f));
    // The points are added first, 1234 + 321 = 1555, and divided once; summing the two finished
    // percentages could differ in the last bit.
    EXPECT_EQ(Bits(record.RatebendObj.TotalRate), Bits(1555.0f / maxCost * 100.0f));
    EXPECT_EQ(record.UseGold, 100);
    EXPECT_FALSE(outcome.maxRate);
}

TEST_F(EquipmentEnhanceRate, TotalAlreadyAtTheCapTrimsEveryCount)
{
    auto record = Chosen({{100, 3}, {101, 2}, {102, 1}}, {{100, 5.0f}, {101, 10.0f}, {102, 20.0f}});
    // 9000 base points and 1000 bonus points fill the 10000 before any piece is taken. The counts
    // drop to 0 but their keys stay, and only the row's 100 gold is charged.
    const auto outcome = Calcu::Calculate(Row(100, 10000, 9000), 1000, 1000000, record);
    EXPECT_TRUE(outcome.maxRate);
    EXPECT_TRUE(outcome.pressUnlock);
    EXPECT_EQ(*record._AddEnhance, (std::map<int32_t, int32_t>{{100, 0}, {101, 0}, {102, 0}}));
    EXPECT_EQ(record.RatebendObj.TotalRate, 100.0f);
    EXPECT_EQ(record.RatebendObj.BaseRate, 90.0f);
    EXPECT_EQ(record.UseGold, 100);
}

TEST_F(EquipmentEnhanceRate, CapReachedInsideMaterial101TrimsTheRestAnd100)
{
    // Base 50 %: one 102 piece gives 70, the second 101 piece reaches 100.
    auto record = Chosen({{100, 4}, {101, 5}, {102, 1}}, {{100, 5.0f}, {101, 15.0f}, {102, 20.0f}});
    // The walk takes the rates from the record: 101 counts 15 here, although its table value would
    // give 10. Gold still comes from the table. The pieces raise the base rate, not the bonus.
    const auto outcome = Calcu::Calculate(Row(100, 10000, 5000), 0, 1000000, record);
    EXPECT_TRUE(outcome.maxRate);
    EXPECT_TRUE(outcome.pressUnlock);
    EXPECT_EQ(*record._AddEnhance, (std::map<int32_t, int32_t>{{100, 0}, {101, 2}, {102, 1}}));
    EXPECT_EQ(record.UseGold, 100 + 40 + 2 * 20);
    EXPECT_EQ(record.RatebendObj.TotalRate, 100.0f);
    EXPECT_EQ(record.RatebendObj.BaseRate, 100.0f);
}

TEST_F(EquipmentEnhanceRate, GoldMustCoverThePieceAboutToBeTaken)
{
    struct Case
    {
        int goldHeld;
        int expected100;
        bool goldShort;
    };
    // Row gold 100, three pieces of 100 at 10 gold each: 130 pays all three.
    const Case cases[] = {
        {130, 3, false}, // exactly the row's gold and every piece
        {129, 2, true},  // one short: the third piece is left out, the cost never passes the gold
        {110, 1, true},
        {109, 0, true},
    };
    for (const Case& c : cases)
    {
        auto record = Chosen({{100, 3}}, {{100, 5.0f}});
        // With a base of 10 % and 5 % a piece the total stays at 25 % or less, so only gold can
        // stop this walk. At 129, two pieces make 120 and a third would make 130.
        const auto outcome = Calcu::Calculate(Row(100, 10000, 1000), 0, c.goldHeld, record);
        EXPECT_EQ((*record._AddEnhance)[100], c.expected100) << c.goldHeld;
        EXPECT_EQ(outcome.goldShort, c.goldShort) << c.goldHeld;
        EXPECT_LE(record.UseGold, std::max(c.goldHeld, 100)) << c.goldHeld;
    }
}

TEST_F(EquipmentEnhanceRate, GoldShortageEndsTheWalkForTheLowerMaterials)
{
    // 102 costs 40: 100 + 40 fits in 150, a second does not; 101 and 100 get nothing after it.
    auto record = Chosen({{100, 2}, {101, 2}, {102, 2}}, {{100, 1.0f}, {101, 1.0f}, {102, 1.0f}});
    const auto outcome = Calcu::Calculate(Row(100, 10000, 1000), 0, 150, record);
    EXPECT_TRUE(outcome.goldShort);
    // A piece of 100 costs 10 and would fit exactly into the 150, yet its count is 0: a shortage
    // stops the walk instead of passing on to cheaper materials.
    EXPECT_EQ(*record._AddEnhance, (std::map<int32_t, int32_t>{{100, 0}, {101, 0}, {102, 1}}));
    EXPECT_EQ(record.UseGold, 140);
}

TEST_F(EquipmentEnhanceRate, ResetKeepsTheSharedMapObject)
{
    InputEnhanceData record;
    const auto shared = record._AddEnhance;
    (*shared)[100] = 7;
    (*shared)[5] = 1;
    record.UseGold = 90;
    record.Reset();
    // Same object, not just equal contents: whoever holds a copy of the pointer must see the
    // reset. The stray key 5 is erased and the three material keys are back at 0.
    EXPECT_EQ(record._AddEnhance, shared);
    EXPECT_EQ(*shared, (std::map<int32_t, int32_t>{{100, 0}, {101, 0}, {102, 0}}));
    EXPECT_EQ(record.UseGold, 0);
}

TEST_F(EquipmentEnhanceRate, PanelChoiceLooksTheCapRowUpByStepId)
{
    tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement\n"
                                  "0,20,5\n1,30,8\n2,40,10\n3,50,10\n");
    tables.Load();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Advancement>().ToVector();
    struct Case
    {
        bool isMax;
        int level, awaken;
        EquipmentEnhancePanel expected;
    };
    using P = EquipmentEnhancePanel;
    // Growth takes precedence over her level: at step 2 she is at level 10, well under 40, but
    // steps 2 and 3 both cap the piece at 10, so levelling could not help.
    const Case cases[] = {
        {false, 1, 0, P::Normal},
        {true, 10, 0, P::LevelUp},   // below the cap levels of step 0: levelling her up helps
        {true, 20, 0, P::Material},  // at her level cap: the next awakening raises the piece's cap
        {true, 35, 1, P::Material},
        {true, 10, 2, P::Growth},    // no step after 2 raises the piece's cap
        {true, 10, 3, P::Growth},
        {true, 10, 9, P::Material},  // a step past the table's end: no out-of-range row read
        {true, 10, -1, P::Material},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calcu::ChoosePanel(c.isMax, c.level, c.awaken, rows), c.expected)
            << c.isMax << " " << c.level << " " << c.awaken;

    // A first row already above the current cap has no row before it.
    tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement\n5,30,8\n0,20,5\n");
    tables.Load();
    const auto shuffled = Table_Manager::Instance().GetDataList<Table_Advancement>().ToVector();
    // With the rows in order, level 1 would mean LevelUp, as level 10 does above. Here the row
    // with the higher cap, id 5, comes first, so no row before it can supply a level cap and the
    // choice falls to Material.
    EXPECT_EQ(Calcu::ChoosePanel(true, 1, 0, shuffled), P::Material);
}

} // namespace
