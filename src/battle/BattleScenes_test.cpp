// The stage battle scene's factory and its installers.

#include <gtest/gtest.h>

#include "battle/BattleCharacterController_Stage.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleScenes.h"
#include "battle/BattleStageDirectionController.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/testing/EngineFixture.h"

namespace
{

class BattleScenesTest : public engine::testing::EngineTest
{
protected:
    ~BattleScenesTest() override { BattleScenes::ClearInstallers(); }
};

// Installers run once per build, after the battle's own pieces, in the order their subsystems
// first set them; setting one again replaces it in its place.
TEST_F(BattleScenesTest, InstallersAddToTheBuiltSceneInTheirOrder)
{
    std::vector<std::string> ran;
    BattleSceneParts seen;
    BattleScenes::SetInstaller("cards", [&](BattleSceneParts&) { ran.push_back("cards, first"); });
    BattleScenes::SetInstaller("view", [&](BattleSceneParts& parts) {
        ran.push_back("view");
        seen = parts;
    });
    BattleScenes::SetInstaller("cards", [&](BattleSceneParts&) { ran.push_back("cards"); });
    BattleScenes::Register(*engine);
    engine::Scene* scene = engine->LoadScene("BattleStageScene", false);
    ASSERT_NE(scene, nullptr);

    EXPECT_EQ(ran, (std::vector<std::string>{"cards", "view"}));
    EXPECT_EQ(seen.Scene, SceneName::BattleStageScene);
    ASSERT_NE(seen.Root, nullptr);
    EXPECT_EQ(seen.Root->Name(), "BattleStageScene");
    ASSERT_NE(seen.Registry, nullptr);
    EXPECT_EQ(seen.Registry->Ally.Get(), seen.AllyTeam);
    EXPECT_EQ(seen.Registry->Monster.Get(), seen.MonsterTeam);
    ASSERT_NE(seen.Direction, nullptr);
    EXPECT_EQ(seen.Direction->ValkyrieTeam.Get(), seen.AllyTeam->TeamRoot.Get());
    EXPECT_EQ(seen.Direction->CameraTarget.Get(), seen.CameraTarget);
    EXPECT_NE(seen.StageScene, nullptr);
    EXPECT_NE(seen.PhaseDriver, nullptr);
    EXPECT_NE(seen.TargetMarks, nullptr);
    EXPECT_EQ(scene->RootCount(), 1u);
}

} // namespace
