// The enchantment rules: which rows a piece lists and in what order, the rate and its texts,
// the gold of the chosen scrolls, the request and the lock text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroine/EnchantRules.h"
#include "heroine/EquipmentFixture.h"
#include "model/Data_Equipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "tables/Table_Manager.h"

namespace
{

class EnchantRulesTest : public heroine_testing::EquipmentTest
{
protected:
    EnchantRulesTest()
    {
        UseTexts({{"KO", "ui_awken_limit_enchant\tOpens at awakening {0}\n"}});
        // Pieces 11 (part 1) and 12 (part 2). Type 1: 1 fits every part, 2 only part 2, 3 only
        // part 1; type 2: 4 every part. Row 5 reaches 100 % by itself, row 6 is 99.9 %.
        EnchantTables("id,enchant_type,enchant_parts,enchant_price,success_max_cost,base_rate_cost\n"
                      "1,1,0,500,10,8\n2,1,2,500,10,8\n3,1,1,500,10,8\n4,2,0,500,10,8\n"
                      "5,1,0,500,1000,1000\n6,1,0,500,1000,999\n");
        Heroines({Equipped(Hero(1, 1, 30), 0, 0, 3)});
    }

    std::vector<int32_t> Ids(int32_t slot, int32_t type) const
    {
        std::vector<int32_t> ids;
        for (const auto& info : enchant_rules::ListFor(*Heroine(1)->GetEquipment(slot), *player, type))
            ids.push_back(info.EnchantTableData->id);
        return ids;
    }
    const Table_Enchant& Row(int32_t id) const { return *Table_Manager::Instance().GetData<Table_Enchant>(id); }
};

TEST_F(EnchantRulesTest, APieceListsTheRowsOfItsPartAndOfEveryPartOwnedFirst)
{
    // Piece 11 (part 1): 1 and 3 owned, 5 and 6 not; piece 12 (part 2): 1 owned, then 2, 5, 6.
    EXPECT_EQ(Ids(0, 1), (std::vector<int32_t>{1, 3, 5, 6}));
    EXPECT_EQ(Ids(1, 1), (std::vector<int32_t>{1, 2, 5, 6}));
    EXPECT_EQ(Ids(1, 2), (std::vector<int32_t>{4}));
    const auto list = enchant_rules::ListFor(*Heroine(1)->GetEquipment(0), *player, 1);
    EXPECT_TRUE(list[1].Applied) << "piece 11 carries enchantment 3";
    EXPECT_FALSE(list[0].Applied);
    EXPECT_FALSE(list[0].Unacquired);
    EXPECT_TRUE(list[2].Unacquired);
}

TEST_F(EnchantRulesTest, RateAndItsTexts)
{
    struct Case
    {
        const char* name;
        int32_t row;
        enchant_rules::Chosen chosen;
        const char* text;
        bool capped;
    };
    const Case cases[] = {
        {"base equal to the maximum", 5, {}, "+100%", true},
        {"99.9 rounds down", 6, {}, "+99%", false},
        {"80 and two scrolls of 2 points", 1, {{201, {2, enchant_rules::ScrollRate(2, Row(1))}}}, "+100%", true},
        {"80 and one scroll of 1 point", 1, {{200, {1, enchant_rules::ScrollRate(1, Row(1))}}}, "+90%", false},
    };
    for (const Case& c : cases)
    {
        bool capped = false;
        const float total = enchant_rules::TotalRate(Row(c.row), c.chosen, &capped);
        EXPECT_EQ(enchant_rules::RateText(total), c.text) << c.name;
        EXPECT_EQ(capped, c.capped) << c.name;
    }
    // A scroll worth more than the row's maximum shows 100 with one decimal.
    EXPECT_EQ(enchant_rules::ScrollRateText(enchant_rules::ScrollRate(30, Row(1))), "100.0%");
    EXPECT_EQ(enchant_rules::ScrollRateText(enchant_rules::ScrollRate(1, Row(1))), "10.0%");
}

TEST_F(EnchantRulesTest, CostAndRequest)
{
    EXPECT_EQ(enchant_rules::Cost(Row(1), {{200, 2}, {202, 1}}), 500 + 20 + 30);
    const auto packet = enchant_rules::Request(1, *Heroine(1)->GetEquipment(1), Row(4), {{200, 0}, {201, 3}});
    const auto& body = *packet->RequestData();
    EXPECT_EQ(body.enchant_id, 4);
    EXPECT_EQ(body.enchant_type, 2);
    EXPECT_EQ(body.part, 2);
    ASSERT_EQ(body.items.size(), 1u) << "a scroll counted 0 is left out";
    EXPECT_EQ(body.items[0].item_id, 201);
    EXPECT_EQ(body.items[0].quantity, 3);
    EXPECT_EQ(packet->WebPath, "/heroes/1/equipment/enchant");
    EXPECT_EQ(enchant_rules::LockText(), "Opens at awakening 2");
}

} // namespace
