// The stage battle scene's factory and its installers.

#include <gtest/gtest.h>

#include "battle/BattleCharacterController_PvP.h"
#include "battle/BattleCharacterController_Stage.h"
#include "battle/BattlePvPController.h"
#include "battle/BattlePvPDirectionController.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleScenes.h"
#include "battle/BattleStageDirectionController.h"
#include "battle/BattleTutorialController.h"
#include "battle/BattleTutorialDirectionController.h"
#include "engine/Camera.h"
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
    EXPECT_EQ(seen.Direction->ValkyrieTeam.Get(), &seen.AllyTeam->GameObject());
    EXPECT_EQ(seen.Direction->MonsterTeam.Get(), &seen.MonsterTeam->GameObject());
    // A scroll to a phase's spot takes the roots and the team's centre of moves along; the
    // heroines stand 1.6 left of their team's spot, the monsters as far right of theirs.
    seen.Direction->ValkyrieTeam->Transform().SetLocalPosition({22.4f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(seen.AllyTeam->TeamRoot->Transform().Position().x, 20.8f);
    EXPECT_FLOAT_EQ(seen.MonsterTeam->TeamRoot->Transform().Position().x, 1.6f);
    EXPECT_EQ(seen.AllyTeam->Transform().Position().x, 22.4f);
    EXPECT_EQ(seen.Direction->CameraTarget.Get(), seen.CameraTarget);
    EXPECT_NE(seen.StageScene, nullptr);
    EXPECT_NE(seen.PhaseDriver, nullptr);
    EXPECT_NE(seen.TargetMarks, nullptr);
    EXPECT_EQ(scene->RootCount(), 1u);
}

// The arena scene holds both heroine teams, no monster team, and its own scene, driver and
// staging wired to the spawner and the teams' roots.
TEST_F(BattleScenesTest, ArenaSceneHoldsBothHeroineTeams)
{
    BattleSceneParts seen;
    BattleScenes::SetInstaller("view", [&](BattleSceneParts& parts) { seen = parts; });
    BattleScenes::Register(*engine);
    ASSERT_NE(engine->LoadScene("BattlePvPScene", false), nullptr);

    EXPECT_EQ(seen.Scene, SceneName::BattlePvPScene);
    ASSERT_NE(seen.Root, nullptr);
    EXPECT_EQ(seen.Root->Name(), "BattlePvPScene");
    ASSERT_NE(dynamic_cast<BattleCharacterController_PvP*>(seen.Registry), nullptr);
    EXPECT_EQ(seen.MonsterTeam, nullptr);
    EXPECT_EQ(seen.OpposingTeam(), seen.EnemyTeam);
    EXPECT_EQ(seen.Registry->Enemy.Get(), seen.EnemyTeam);
    ASSERT_NE(seen.PvPDriver, nullptr);
    EXPECT_EQ(seen.PvPDriver->CharacterController, seen.Registry);
    ASSERT_NE(seen.PvPDirection, nullptr);
    EXPECT_EQ(seen.PvPDirection->AllyTeam.Get(), seen.AllyTeam->TeamRoot.Get());
    EXPECT_EQ(seen.PvPDirection->EnemyTeam.Get(), seen.EnemyTeam->TeamRoot.Get());
    EXPECT_LT(seen.AllyTeam->TeamRoot->Transform().LocalPosition().x, 0.0f);
    EXPECT_GT(seen.EnemyTeam->TeamRoot->Transform().LocalPosition().x, 0.0f);
    EXPECT_NE(seen.PvPScene, nullptr);
    EXPECT_EQ(seen.StageScene, nullptr);
    EXPECT_NE(seen.TargetMarks, nullptr);
}

// Every scene mirrors the side that faces the player's heroines: its units stand at the mirror
// image of their formation slots and face left.
TEST_F(BattleScenesTest, TheOpposingTeamsRootIsMirrored)
{
    BattleSceneParts seen;
    BattleScenes::SetInstaller("view", [&](BattleSceneParts& parts) { seen = parts; });
    BattleScenes::Register(*engine);
    for (const char* scene : {"BattleStageScene", "BattlePvPScene", "BattleMazeScene"})
    {
        SCOPED_TRACE(scene);
        seen = {};
        ASSERT_NE(engine->LoadScene(scene, false), nullptr);
        ASSERT_NE(seen.AllyTeam, nullptr);
        ASSERT_NE(seen.OpposingTeam(), nullptr);
        EXPECT_EQ(seen.AllyTeam->TeamRoot->Transform().LossyScale().x, 1.0f);
        const engine::Vector3 opposing = seen.OpposingTeam()->TeamRoot->Transform().LossyScale();
        EXPECT_EQ(opposing.x, -1.0f);
        EXPECT_EQ(opposing.y, 1.0f);
    }
}

// The tutorial scene holds the scripted battle's scene, driver and staging wired to the spawner,
// the heroines' team and the camera target, and front cameras and canvases that stay hidden
// until a step shows them; it has no phase driver.
TEST_F(BattleScenesTest, TutorialSceneHoldsItsScriptAndHiddenFrontLayers)
{
    BattleSceneParts seen;
    BattleScenes::SetInstaller("view", [&](BattleSceneParts& parts) { seen = parts; });
    BattleScenes::Register(*engine);
    ASSERT_NE(engine->LoadScene("BattleTutorialScene", false), nullptr);

    EXPECT_EQ(seen.Scene, SceneName::BattleTutorialScene);
    ASSERT_NE(seen.Root, nullptr);
    EXPECT_EQ(seen.Root->Name(), "BattleTutorialScene");
    EXPECT_EQ(seen.PhaseDriver, nullptr);
    EXPECT_EQ(seen.Direction, nullptr);
    ASSERT_NE(seen.TutorialScene, nullptr);
    ASSERT_NE(seen.TutorialDriver, nullptr);
    ASSERT_NE(seen.TutorialDirection, nullptr);
    EXPECT_EQ(seen.TutorialDriver->CharacterController.Get(), seen.Registry);
    EXPECT_EQ(seen.TutorialDriver->AllyTeam.Get(), seen.AllyTeam);
    EXPECT_EQ(seen.TutorialDirection->ValkyrieTeam.Get(), &seen.AllyTeam->GameObject());
    EXPECT_EQ(seen.TutorialDirection->MonsterTeam.Get(), &seen.MonsterTeam->GameObject());
    EXPECT_EQ(seen.TutorialDirection->CameraRoot.Get(), seen.CameraTarget);
    const BattleTutorialController& driver = *seen.TutorialDriver;
    for (const auto* front : {&driver.FrontWorldUICamera, &driver.FrontUICamera, &driver.FrontWorldCanvas,
                              &driver.FrontUICanvas})
    {
        ASSERT_TRUE(*front);
        EXPECT_FALSE((*front)->ActiveSelf()) << (*front)->Name();
    }
    EXPECT_EQ(driver.FrontWorldCanvas->Layer(), BattleTutorialController::FrontWorldLayer);
    EXPECT_EQ(driver.FrontUICanvas->Layer(), BattleTutorialController::FrontUILayer);
    EXPECT_TRUE(driver.FrontWorldUICamera->GetComponent<engine::Camera>()->Sees(BattleTutorialController::FrontWorldLayer));
    EXPECT_FALSE(driver.FrontWorldUICamera->GetComponent<engine::Camera>()->Sees(0));
}

} // namespace
