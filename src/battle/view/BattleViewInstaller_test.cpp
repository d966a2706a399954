// The presentation's installer: a stage scene gets the camera rig over the scene's camera, the
// fixed camera, the black screen and the background rows, each drawn by its own camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/hud/UIBattleStageStartAction.h"
#include "battle/view/hud/UIBattleFinishAction.h"
#include "battle/view/hud/UIBattle_TurnInfo_MyTurn.h"
#include "battle/view/hud/UIBattle_TurnInfo_EnemyTurn.h"
#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/cards/BattleCardsInstaller.h"
#include "battle/cards/CardTemplates.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/BattleViewInstaller.h"
#include "battle/view/background/BattleStageBackgroundLayer.h"
#include "battle/view/background/BattleStageBackgroundLayerController.h"
#include "battle/view/camera/BattleCameraController.h"
#include "battle/view/tutorial/UIAbnormalState.h"
#include "battle/view/tutorial/UIBattleTooltip.h"
#include "battle/view/detail/BattleDetailInfoController.h"
#include "battle/view/unit/BattleCharacterInfoBarController.h"
#include "resources/ResourceLoad.h"
#include "core/SceneName.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/testing/MemoryAssetBundle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "model/Data_Stage.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

class BattleViewInstallerTest : public BattleTest
{
protected:
    BattleViewInstallerTest()
    {
        ResourceLoad::SetDataBundle(std::make_shared<engine::testing::MemoryAssetBundle>(
            std::map<std::string, std::string, std::less<>>{
                {"BackgroundList", R"({"ResourceList": [
                   {"StageName": "map_world1", "LayerName": "Back", "ResourceList": ["bg_field_back_01"]},
                   {"StageName": "map_world1", "LayerName": "Front", "ResourceList": ["bg_field_front_01"]}]})"}}));
        BattleScenes::Register(*engine);
        BattleViewInstaller::Install();
        engine->LoadScene(EnumToString(SceneName::BattleStageScene), false);
        RunFrames(1);
    }
    ~BattleViewInstallerTest() override
    {
        BattleScenes::ClearInstallers();
        BattleUnitTemplates::ClearComponentHooks();
        ResourceLoad::SetDataBundle(nullptr);
    }

    static engine::GameObject* Find(const char* name)
    {
        for (engine::GameObject* root : engine::Engine::Current()->ActiveScene()->Roots())
            if (engine::GameObject* found = root->Name() == name ? root : root->FindInChildren(name))
                return found;
        return nullptr;
    }
};

TEST_F(BattleViewInstallerTest, TheSceneCameraRidesTheRigAndEachRowHasItsOwnCamera)
{
    engine::GameObject* shake = Find("CameraShake");
    ASSERT_NE(shake, nullptr);
    engine::GameObject* main = Find("Main Camera");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Parent(), shake);
    auto* inGame = main->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(inGame->OrthographicSize(), 3.6f);
    EXPECT_FALSE(inGame->Sees(BattleViewInstaller::BackLayer));
    EXPECT_FALSE(inGame->Sees(BattleViewInstaller::BlackScreenLayer));
    EXPECT_TRUE(inGame->Sees(16)); // the units
    const auto* controller = Find("BattleCameraController")->GetComponent<BattleCameraController>();
    EXPECT_EQ(controller->InGameCamera.Get(), inGame);
    EXPECT_EQ(controller->ShakeTranform.Get(), shake);
    EXPECT_FLOAT_EQ(controller->OriginOrthographicSize(), 3.6f);

    auto ready = std::make_shared<Msg_BattleStageReady>();
    ready->StageData = std::make_shared<Data_Stage>();
    ready->StageData->MapName = "map_world1";
    Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    const auto* background =
        Find("BattleStageBackgroundLayerController")->GetComponent<BattleStageBackgroundLayerController>();
    for (size_t layer : {0u, 1u})
    {
        const auto pieces = background->Pieces(layer);
        ASSERT_FALSE(pieces.empty()) << layer;
        const int drawn = pieces.front()->GameObject().GetChild(0)->Layer();
        EXPECT_EQ(drawn, layer == 0 ? BattleViewInstaller::BackLayer : BattleViewInstaller::FrontLayer);
        EXPECT_TRUE(background->ParallaxCameraList[layer]->Sees(drawn));
        EXPECT_FALSE(background->ParallaxCameraList[1 - layer]->Sees(drawn));
    }

    auto fade = std::make_shared<Msg_BattleBlackScreen>();
    fade->Rate = 0.5f;
    Send(ID::Call_Battle_BlackScreenFadeInOut, engine::Payload(fade));
    EXPECT_TRUE(Find("BlackScreen")->ActiveSelf());
}

TEST_F(BattleViewInstallerTest, AStageSceneCarriesTheOneTimeTooltipAndThePopupOfStatusEffectsCanBePushed)
{
    engine::GameObject* tooltip = Find("UIBattleTooltip");
    ASSERT_NE(tooltip, nullptr);
    EXPECT_NE(tooltip->GetComponent<UIBattleTooltip>(), nullptr);
    EXPECT_TRUE(engine::Templates::Exists(std::string("UI/") + UIAbnormalState::WindowName));
}

// The lifted unit and bar are drawn by the detail cameras alone, which are off until a detail
// opens; the hold reads the scene's own bars.
TEST_F(BattleViewInstallerTest, TheDetailHoldHasItsOwnCamerasForTheLiftedLayers)
{
    const auto* inGame = Find("Main Camera")->GetComponent<engine::Camera>();
    const auto* hold = Find("BattleDetailInfoController")->GetComponent<BattleDetailInfoController>();
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->BarController.Get(),
              Find("BattleCharacterInfoBarController")->GetComponent<BattleCharacterInfoBarController>());
    for (const int layer : {BattleDetailInfoController::DetailUnitLayer, BattleDetailInfoController::DetailInfoBarLayer})
        EXPECT_FALSE(inGame->Sees(layer)) << layer;
    EXPECT_TRUE(hold->DetailCamera->GetComponent<engine::Camera>()->Sees(BattleDetailInfoController::DetailUnitLayer));
    EXPECT_TRUE(
        hold->DetailUICamera->GetComponent<engine::Camera>()->Sees(BattleDetailInfoController::DetailInfoBarLayer));
    for (const auto* part : {&hold->DetailCamera, &hold->DetailUICamera, &hold->DetailUICanvas})
        EXPECT_FALSE((*part)->ActiveSelf());
}

/// The canvas an object is drawn on: its nearest ancestor (or itself) with a Canvas.
const engine::ui::Canvas* CanvasOf(engine::GameObject* object)
{
    for (; object != nullptr; object = object->Parent())
        if (const auto* canvas = object->GetComponent<engine::ui::Canvas>())
            return canvas;
    return nullptr;
}

// The loading cover, the direction, the banners, the cut-in player and the stage's tooltip are
// drawn on a canvas of their own over the HUD's, one that the canvas switch (which hides the HUD's while the finish
// plays) leaves alone; in every battle scene.
TEST_F(BattleViewInstallerTest, TheCoverDirectionBannersAndCutInDrawOverTheHudOnTheirOwnCanvas)
{
    for (const SceneName scene : {SceneName::BattleStageScene, SceneName::BattlePvPScene, SceneName::BattleMazeScene,
                                  SceneName::BattleTutorialScene})
    {
        SCOPED_TRACE(EnumToString(scene));
        engine->LoadScene(EnumToString(scene), false);
        RunFrames(1);
        const engine::ui::Canvas* hud = CanvasOf(Find("UIBattle_Button_Pause"));
        ASSERT_NE(hud, nullptr);
        const std::vector<engine::ui::Canvas*> order = engine::ui::UiSystem::RootCanvases();
        const auto hudAt = std::find(order.begin(), order.end(), hud);
        ASSERT_NE(hudAt, order.end());
        std::vector<const char*> pieces = {"UIBattleLoading", "UIBattleDirection", "UIBattleStageStartAction",
                                           "UIBattleFinishAction", "BattleCelAnimation"};
        if (scene == SceneName::BattleStageScene)
            pieces.push_back("UIBattleTooltip");
        for (const char* name : pieces)
        {
            engine::GameObject* piece = Find(name);
            ASSERT_NE(piece, nullptr) << name;
            const engine::ui::Canvas* canvas = CanvasOf(piece);
            ASSERT_NE(canvas, nullptr) << name;
            EXPECT_NE(canvas, hud) << name;
            EXPECT_EQ(canvas->GameObject().Name(), BattleViewInstaller::DirectionCanvasName) << name;
            EXPECT_GT(std::find(order.begin(), order.end(), canvas), hudAt) << name << " is drawn under the HUD";
        }
    }
}

// The tutorial battle's front canvases: the field's pieces a step brings in front of the
// overlay draw on a canvas of their own, over the HUD and the window stack (sorting order 0),
// and under the canvas the overlay itself moves onto.
TEST_F(BattleViewInstallerTest, TheTutorialsFrontPiecesDrawOnACanvasBetweenTheHudAndTheFrontOverlay)
{
    engine->LoadScene(EnumToString(SceneName::BattleTutorialScene), false);
    RunFrames(1);
    engine::GameObject* world = Find("FrontWorldCanvas");
    engine::GameObject* overlay = Find("FrontUICanvas");
    ASSERT_NE(world, nullptr);
    ASSERT_NE(overlay, nullptr);
    world->SetActive(true);
    overlay->SetActive(true);
    // An icon of a unit's bar, moved in front as the step moves it.
    engine::GameObject* icon = engine::GameObject::Create("Icon", world);
    RunFrames(1);
    const engine::ui::Canvas* hud = CanvasOf(Find("UIBattle_Button_Pause"));
    const engine::ui::Canvas* front = CanvasOf(icon);
    ASSERT_NE(front, nullptr) << "the moved piece is drawn on no canvas";
    EXPECT_EQ(&front->GameObject(), world);
    EXPECT_GT(front->SortingOrder(), 0);
    const engine::ui::Canvas* frontOverlay = CanvasOf(overlay);
    ASSERT_NE(frontOverlay, nullptr);
    const std::vector<engine::ui::Canvas*> order = engine::ui::UiSystem::RootCanvases();
    const auto at = [&order](const engine::ui::Canvas* canvas) { return std::find(order.begin(), order.end(), canvas); };
    ASSERT_NE(at(front), order.end());
    EXPECT_GT(at(front), at(hud));
    EXPECT_LT(at(front), at(frontOverlay));
}

/// Where `object` comes in the drawing walk of the tree under `root` (parents before their
/// children, siblings in order), or -1 when it is not in that tree.
int DrawIndex(const engine::GameObject& root, const engine::GameObject* object)
{
    int index = 0;
    const std::function<bool(const engine::GameObject&)> walk = [&](const engine::GameObject& node) {
        if (&node == object)
            return true;
        ++index;
        for (size_t i = 0; i < node.ChildCount(); ++i)
            if (walk(*node.GetChild(i)))
                return true;
        return false;
    };
    return walk(root) ? index : -1;
}

// The cards' popups (the card info window and the target choice) draw on the HUD's canvas
// after everything else on it: the units' info bars, with their HP and intent marks, and
// the turn HUD never cover a popup the player must answer. In a stage and in an arena battle.
TEST_F(BattleViewInstallerTest, TheCardsPopupsDrawOverTheUnitsInfoBarsAndTheHud)
{
    BattleScenes::ClearInstallers();
    RegisterCardTemplates();
    BattleCardsInstaller::Install();
    BattleViewInstaller::Install();
    for (const SceneName scene : {SceneName::BattleStageScene, SceneName::BattlePvPScene})
    {
        SCOPED_TRACE(EnumToString(scene));
        engine->LoadScene(EnumToString(scene), false);
        RunFrames(1);
        const engine::ui::Canvas* hud = CanvasOf(Find("UIBattle_Button_Pause"));
        ASSERT_NE(hud, nullptr);
        const engine::GameObject& tree = hud->GameObject();
        const int bars = DrawIndex(tree, Find("BattleCharacterInfoBarController"));
        const int texts = DrawIndex(tree, Find("BattleCharacterTextController"));
        const int turnHud = DrawIndex(tree, Find("UIBattle_Button_Pause"));
        const int hands = DrawIndex(tree, Find("UIBattleCardController_Ally"));
        ASSERT_GE(bars, 0);
        ASSERT_GE(hands, 0) << "the hands are not on the HUD's canvas";
        for (const char* popup : {"UIBattleTargetSelection", "UIBattleCardInfo"})
        {
            const int at = DrawIndex(tree, Find(popup));
            ASSERT_GE(at, 0) << popup << " is not on the HUD's canvas";
            EXPECT_GT(at, bars) << popup << " is drawn under the info bars";
            EXPECT_GT(at, texts) << popup << " is drawn under the floating texts";
            EXPECT_GT(at, turnHud) << popup << " is drawn under the HUD's buttons";
            EXPECT_GT(at, hands) << popup << " is drawn under the hands";
        }
    }
}

// The turn indicators stand where the opening banner stands: they stay clear while it shows
// and appear once it has left, in a stage and in an arena battle.
TEST_F(BattleViewInstallerTest, TheTurnIndicatorsAppearOnlyOnceTheOpeningBannerHasLeft)
{
    for (const SceneName scene : {SceneName::BattleStageScene, SceneName::BattlePvPScene})
    {
        SCOPED_TRACE(EnumToString(scene));
        engine->LoadScene(EnumToString(scene), false);
        RunFrames(1);
        engine::GameObject* banner = Find("UIBattleStageStartAction")->FindInChildren("Banner");
        ASSERT_NE(banner, nullptr);
        const auto alphas = [] {
            std::vector<float> out;
            for (const char* name : {"UIBattle_TurnInfo_MyTurn", "UIBattle_TurnInfo_EnemyTurn"})
                out.push_back(engine::ui::CanvasGroup::EffectiveAlpha(*Find(name)));
            return out;
        };
        // Into the banner's show, and past its end.
        RunFrames(150);
        EXPECT_TRUE(banner->ActiveSelf());
        EXPECT_EQ(alphas(), (std::vector<float>{0.0f, 0.0f}));
        RunFrames(120);
        EXPECT_FALSE(banner->ActiveSelf());
        EXPECT_EQ(alphas(), (std::vector<float>{1.0f, 1.0f}));
    }
}

} // namespace
