// Where the battle units' figures come from: the character bundles the content pack ships,
// or the built-in folder.

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "battle/BattleUnitResources.h"
#include "resources/AssetBundleManager.h"
#include "resources/testing/BundleFolder.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"

namespace
{

// A figure whose width tells where it was read from.
std::string Figure(int width)
{
    // The doubled braces are fmt escapes for single ones, so Figure(2) gives JSON whose bounds
    // have "width": 2, with one root bone and a looping one-second "Idle".
    return fmt::format(R"({{"bounds": {{"x": 0, "y": 0, "width": {}, "height": 1}}, "bones": [{{"name": "root"}}],)"
                       R"( "animations": [{{"name": "Idle", "duration": 1.0, "loop": true}}]}})",
                       width);
}

// The two widths must differ from each other, as the bounds check tells the sources apart by them,
// and from 0, which stands for no figure in the cases below.
constexpr int BuiltInWidth = 1;
constexpr int BundleWidth = 2;

class BattleUnitResourcesTest : public engine::testing::EngineTest
{
protected:
    BattleUnitResourcesTest()
    {
        // Data cached by an earlier test could answer a load here and hide which place this one
        // reads from.
        engine::skeleton::SkeletonData::ClearCache();
        bundles.Write("hero", {{"sd_ally_hero_normal_SkeletonData.json", Figure(BundleWidth)},
                               {"sd_ally_hero_normal_wing_SkeletonData.json", Figure(BundleWidth)}});
        // The arm lies beside the body: as a sub-model "sd_enemy_blob_arm" loses its prefix and
        // its last piece, which leaves the bundle "blob".
        bundles.Write("blob", {{"sd_enemy_blob_SkeletonData.json", Figure(BundleWidth)},
                               {"sd_enemy_blob_arm_SkeletonData.json", Figure(BundleWidth)}});
        // No bundle "duo" is written, so this figure can come from the built-in folder alone.
        tables.WriteText("Characters/duo/sd_ally_duo_normal_SkeletonData.json", Figure(BuiltInWidth));
        AssetBundleManager::Instance().Init({});
    }

    // Members are built before the constructor body runs, so both folders exist when it writes to
    // them.
    model_testing::FixtureTables tables;
    boot_testing::BundleFolder bundles{"gc_battle_unit_resources"};
};

TEST_F(BattleUnitResourcesTest, FiguresComeFromTheirCharactersBundleOrTheBuiltInFolder)
{
    struct Case
    {
        const char* name;
        bool sub;
        int width; // 0: no figure
    };
    const Case cases[] = {
        {"sd_ally_hero_normal", false, BundleWidth},
        {"sd_ally_hero_normal_wing", true, BundleWidth},
        {"sd_enemy_blob", false, BundleWidth},
        {"sd_enemy_blob_arm", true, BundleWidth}, // a sub-model lies in its master's bundle
        {"sd_ally_duo_normal", false, BuiltInWidth},
        {"sd_ally_ghost_normal", false, 0},       // no such bundle
        {"sd_enemy_blob_tail", true, 0},          // the bundle lacks it
        {"sd_enemy_blob_arm", false, 0},          // not a sub-model: the bundle "blob_arm"
        {"hero_normal", false, 0},                // not a figure name
    };
    // The parent is new for each case, so the child count of a failing case cannot include an
    // earlier figure.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} sub {}", c.name, c.sub));
        engine::GameObject* parent = engine::GameObject::Create("CharacterRoot");
        engine::GameObject* figure = BattleUnitResources::GetSpineCharacter(c.name, c.sub, parent);
        if (c.width == 0)
        {
            EXPECT_EQ(figure, nullptr);
            // A failed load must not leave a half-built child behind.
            EXPECT_EQ(parent->ChildCount(), 0u);
            continue;
        }
        // Stops the whole test, not just this case, because the lines below dereference the
        // figure.
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->Parent(), parent);
        EXPECT_EQ(figure->Name(), c.name);
        auto* animation = figure->GetComponent<engine::skeleton::SkeletonAnimation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_FLOAT_EQ(animation->Bounds().width, static_cast<float>(c.width));
    }
}

} // namespace
