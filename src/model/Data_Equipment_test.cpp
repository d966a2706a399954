#include "model/Data_Equipment.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Equipment.h"

namespace
{

using Stat = Type_Attribution;

class DataEquipmentTest : public ::testing::Test
{
protected:
    DataEquipmentTest()
    {
        tables.Set<Table_Character>("id,grade,item1_eqip,item2_eqip\n"
                                    "1,1,100,101\n");
        tables.Set<Table_Equipment>("id,equip_name,attribution1,attribution2,attribution3,attribution1_value,"
                                    "attribution2_value,attribution3_value\n"
                                    "100,eq_sword,1,0,4,100,55,10\n"
                                    "101,eq_shield,1,1,0,50,20,0\n");
        tables.Set<Table_Enhancement>("enhancement_level,increase_percent\n"
                                      "1,1000\n"
                                      "2,9999\n"
                                      "2,2550\n"); // the last row of a level counts
        tables.Set<Table_Enchant>("id,enchant_name,attribution1,attribution1_value,attribution2,attribution2_value,"
                                  "attribution3,attribution3_value,attribution4,attribution4_value\n"
                                  "5,en_sharp,1,30,0,99,4,7,1,2\n"
                                  "6,en_stout,2,40,,,,,,\n");
        tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement\n"
                                      "0,20,5\n"
                                      "1,40,10\n");
        tables.Load();
        tables.UseTexts("eq_sword\tSword\nen_sharp\tSharp\nen_stout\tStout\n");
        heroine = std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(1));
    }

    std::shared_ptr<Data_Equipment> Piece(int32_t slot) const { return heroine->GetEquipment(slot); }

    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_Character_Valkyrie> heroine;
};

TEST_F(DataEquipmentTest, EnhancementRaisesBaseValuesRoundedUp)
{
    const struct
    {
        int32_t level;
        int32_t attack, hp; // sword: attack 100, HP 10 (the attribute of type 0 adds nothing)
    } cases[] = {
        {0, 100, 10},  // no enhancement row: the values as they stand
        {1, 110, 11},  // 10 %
        {2, 126, 13},  // 25.5 % : 25.5 and 2.55 rounded up
        {9, 100, 10},
    };
    for (const auto& c : cases)
    {
        auto sword = Piece(0);
        sword->SetLevel(c.level);
        EXPECT_EQ(sword->GetValue(Stat::Attack), c.attack) << c.level;
        EXPECT_EQ(sword->GetValue(Stat::HP), c.hp) << c.level;
        EXPECT_EQ(sword->GetValue(Stat::None), 0) << c.level;
    }
}

TEST_F(DataEquipmentTest, ValuesStayEmptyUntilFirstSetAndNegativeInputsChangeNothing)
{
    auto sword = Piece(0);
    EXPECT_EQ(sword->GetValue(Stat::Attack), 0);
    sword->SetLevel(-1);
    EXPECT_EQ(sword->GetValue(Stat::Attack), 0);
    sword->SetLevel(0);
    EXPECT_EQ(sword->GetValue(Stat::Attack), 100);
    sword->SetEnchant(5, -1);
    EXPECT_EQ(sword->Enchant1, 0);
    sword->SetUpgradeBonusRate(-3);
    sword->SetUpgradeBonusRate(40);
    sword->SetUpgradeBonusRate(-3);
    EXPECT_EQ(sword->UpgradeBonusRate, 40);
}

TEST_F(DataEquipmentTest, EnchantmentsAreFlatAndKeptApart)
{
    auto sword = Piece(0);
    sword->SetLevel(2);
    sword->SetEnchant(5, 0);
    // Base 126; the enchantment's attack 30 and 2 are not raised.
    EXPECT_EQ(sword->GetValue(Stat::Attack), 158);
    EXPECT_EQ(sword->GetValue_OnlyEquipment(Stat::Attack), 126);
    EXPECT_EQ(sword->GetValue_OnlyEnchant(Stat::Attack), 32);
    EXPECT_EQ(sword->GetValue(Stat::HP), 13 + 7);
    EXPECT_EQ(sword->GetEnchant(1), nullptr);
    EXPECT_EQ(sword->GetEnchant(2), nullptr);
    // Two base attributes naming the same stat add up.
    auto shield = Piece(1);
    shield->SetLevel(0);
    EXPECT_EQ(shield->GetValue(Stat::Attack), 70);
    // An enchantment id without a row contributes nothing.
    sword->SetEnchant(77, 6);
    EXPECT_EQ(sword->GetValue_OnlyEnchant(Stat::Attack), 0);
    EXPECT_EQ(sword->GetValue(Stat::Physics_Defence), 40);
}

TEST_F(DataEquipmentTest, NameJoinsTheEnchantmentNames)
{
    auto sword = Piece(0);
    EXPECT_EQ(sword->Name(), "Sword");
    sword->SetEnchant(5, 0);
    EXPECT_EQ(sword->Name(), "<color=#FF9955>Sharp</color> Sword");
    sword->SetEnchant(5, 6);
    EXPECT_EQ(sword->Name(), "<color=#FF9955>Sharp</color> <color=#E86071>Stout</color> Sword");
    sword->SetEnchant(0, 6);
    EXPECT_EQ(sword->GetEnchantName(0), "");
    EXPECT_EQ(sword->Name(), "<color=#E86071>Stout</color> Sword");
}

TEST_F(DataEquipmentTest, TheCapFollowsTheOwnersAwakening)
{
    auto sword = Piece(0);
    sword->SetLevel(5);
    EXPECT_TRUE(sword->IsMaxLevel());
    heroine->Awaken = 1;
    EXPECT_FALSE(sword->IsMaxLevel());
    heroine->Awaken = 9; // no row for the step
    EXPECT_FALSE(sword->IsMaxLevel());
    EXPECT_EQ(sword->ValkyrieData(), heroine.get());
    heroine.reset();
    EXPECT_EQ(sword->ValkyrieData(), nullptr);
    EXPECT_FALSE(sword->IsMaxLevel());
}

} // namespace
