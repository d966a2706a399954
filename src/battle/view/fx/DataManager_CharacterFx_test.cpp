/*
 * Checks the effect store by loading short texts and comparing the parsed entries, the error log
 * and the saved text. The last test goes through a bundle folder instead, to show when files are
 * really read. All tests work on the one shared store, which the fixture empties around each of
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/view/fx/DataManager_CharacterFx.h"
#include "resources/testing/BundleFolder.h"
#include "engine/testing/EngineFixture.h"

namespace
{
using Placement = Data_Character_Fx::Type_Placement;

class CharacterFxDataTest : public engine::testing::EngineTest
{
protected:
    // The store is a singleton that outlives the test, so leftover rows would be appended to by
    // the next Load. Clearing in the destructor keeps them from other fixtures too.
    CharacterFxDataTest() { store.Clear(); }
    ~CharacterFxDataTest() override { store.Clear(); }
    DataManager_CharacterFx& store = DataManager_CharacterFx::Instance();
};

TEST_F(CharacterFxDataTest, TheExampleRowParsesToExactlyItsEntry)
{
    // The row has just the 16 required fields, so attach type and order take their default 0. The
    // "\r\n" ending must not spoil the last scale number.
    store.Load("hero", "Skill_1,1,3,cd_hit_common_resist,12,1,Fix_Body,0,0.5,0,0,0,90,1,1,1\r\n");
    ASSERT_TRUE(store.HasData("hero", "Skill_1"));
    // HasData is asserted first because GetData would create a missing entry. The 0 passed here
    // does not matter: the placement stays the 1 from the row, Special.
    const auto entry = store.GetData("hero", "Skill_1", 0);
    EXPECT_EQ(entry->PlacementType, Placement::Special);
    ASSERT_EQ(entry->FxInfoList.size(), 1u);
    const auto& row = *entry->FxInfoList[0];
    EXPECT_EQ(row.ID, 3);
    EXPECT_EQ(row.FxName, "cd_hit_common_resist");
    EXPECT_EQ(row.ActiveFrame, 12);
    EXPECT_EQ(row.LocalType, Data_Character_Fx::Type_Local::Bone);
    EXPECT_EQ(row.BoneName, "Fix_Body");
    EXPECT_EQ(row.Position, (engine::Vector3{0, 0.5f, 0}));
    EXPECT_EQ(row.Rotation, (engine::Vector3{0, 0, 90}));
    EXPECT_EQ(row.Scale, engine::Vector3::One());
    EXPECT_EQ(row.AttatchType, Data_Character_Fx::Type_Attach::Keep_StartPosition);
    EXPECT_EQ(row.OrderNum, 0);
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

TEST_F(CharacterFxDataTest, PlacementIsTheLastRowsAndAnythingElseIsTrackZero)
{
    struct Case
    {
        const char* rows;
        Placement placement;
    };
    // Two rows of one animation with placements 2 then 0 end as Track0, and 0 then 2 as Always;
    // the unknown value 7 becomes Track0.
    const Case cases[] = {
        {"A,2,1,fx,0,0,,0,0,0,0,0,0,1,1,1\nA,0,2,fx,0,0,,0,0,0,0,0,0,1,1,1\n", Placement::Track0},
        {"A,7,1,fx,0,0,,0,0,0,0,0,0,1,1,1\n", Placement::Track0},
        {"A,0,1,fx,0,0,,0,0,0,0,0,0,1,1,1\nA,2,2,fx,0,0,,0,0,0,0,0,0,1,1,1\n", Placement::Always},
    };
    for (const Case& c : cases)
    {
        // Needed for each case, as all of them load the same figure and animation.
        store.Clear();
        store.Load("hero", c.rows);
        EXPECT_EQ(store.GetData("hero", "A", 0)->PlacementType, c.placement) << c.rows;
    }
}

TEST_F(CharacterFxDataTest, BadRowsAreSkippedWithOneLinePerFile)
{
    // Too few fields, a frame that is no number, a position with a comma decimal: skipped;
    // trailing spaces are not trimmed from a text field; the optional fields are read.
    store.Load("hero", "A,0,1,fx,0,0,,0,0,0,0,0,0,1,1\n"
                       "A,0,2,fx,x,0,,0,0,0,0,0,0,1,1,1\n"
                       "\n"
                       "A,0,3,fx ,0,2,bone ,1.5,0,0,0,0,0,1,1,1,2,7,extra\n"
                       "A,0,4,fx,0,0,,1;5,0,0,0,0,0,1,1,1\n");
    // Row 1 has 15 fields, row 2 has "x" as its frame and row 5 has "1;5" as a position. The blank
    // row 3 is not reported but still counts, which makes the last bad row number 5.
    EXPECT_EQ(log.Count("CharacterFx hero: rows 1, 2, 5 skipped", engine::LogType::Error), 1u);
    const auto entry = store.GetData("hero", "A", 0);
    ASSERT_EQ(entry->FxInfoList.size(), 1u);
    const auto& row = *entry->FxInfoList[0];
    EXPECT_EQ(row.FxName, "fx ");
    EXPECT_EQ(row.BoneName, "bone ");
    EXPECT_EQ(row.Position.x, 1.5f);
    // The good row has 19 fields: field 16 gives attach type 2, field 17 gives order 7, and
    // "extra" is ignored.
    EXPECT_EQ(row.AttatchType, Data_Character_Fx::Type_Attach::World);
    EXPECT_EQ(row.OrderNum, 7);
    EXPECT_EQ(store.GetFxCount("hero"), 1);
}

TEST_F(CharacterFxDataTest, TheSaveTextWritesEighteenFieldsAndReadsBack)
{
    store.Load("hero", "Skill_1,1,3,fx_a,12,1,Fix_Body,0,0.5,-12.25,0,0,90,1,1,1\n"
                       "Skill_2,0,1,fx_b,0,4,,0.1,0,0,0,0,0,2,2,1,3,5\n");
    const std::string text = store.GetSaveText("hero");
    // The 16-field row comes back with ",0,0" added, while the 18-field row is unchanged.
    EXPECT_EQ(text, "Skill_1,1,3,fx_a,12,1,Fix_Body,0,0.5,-12.25,0,0,90,1,1,1,0,0\n"
                    "Skill_2,0,1,fx_b,0,4,,0.1,0,0,0,0,0,2,2,1,3,5\n");
    // Reload drops the figure first; a plain Load would double the rows and the texts would
    // differ.
    store.Reload("hero", text);
    EXPECT_EQ(store.GetSaveText("hero"), text);
    EXPECT_EQ(store.GetSaveText("nobody"), "");
    EXPECT_FALSE(store.HasData("", "Skill_1"));
    EXPECT_FALSE(store.HasData("hero", "Skill_3"));
    EXPECT_EQ(store.GetDataByCharacterSDName("nobody"), nullptr);
}

TEST_F(CharacterFxDataTest, InitReadsTheBundleOnceAndReloadReadsItAgain)
{
    boot_testing::BundleFolder folder("character_fx");
    AssetBundleManager::Instance().Init({});
    folder.Write("data", {{"fx/hero.txt", "Skill_1,0,1,fx_a,0,0,,0,0,0,0,0,0,1,1,1\n"},
                          {"other/hero.txt", "Skill_9,0,1,fx_z,0,0,,0,0,0,0,0,0,1,1,1\n"}});
    store.Init();
    EXPECT_TRUE(store.HasData("hero", "Skill_1"));
    EXPECT_FALSE(store.HasData("hero", "Skill_9")); // not in a folder "fx"

    folder.Write("data", {{"fx/hero.txt", "Skill_2,0,1,fx_b,0,0,,0,0,0,0,0,0,1,1,1\n"}});
    AssetBundleManager::Instance().UnloadAllAssetBunles();
    // The file now holds Skill_2, but the store is not empty, so Init leaves the old data in
    // place. Only the Reload below takes up the new content.
    store.Init();
    EXPECT_TRUE(store.HasData("hero", "Skill_1"));
    EXPECT_FALSE(store.HasData("hero", "Skill_2"));
    store.Reload();
    EXPECT_FALSE(store.HasData("hero", "Skill_1"));
    EXPECT_TRUE(store.HasData("hero", "Skill_2"));
    EXPECT_EQ(store.GetCharacterNameList(), std::vector<std::string>{"hero"});
}

} // namespace
