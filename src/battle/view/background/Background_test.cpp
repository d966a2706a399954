// The scrolling background: the list read defensively, the first row, growth as the camera
// advances (bounded), the last layer during awakening actions, sparkles and shadows.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "battle/BattleCharacterValkyrie.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/background/BattleBackgroundTemplates.h"
#include "battle/view/background/BattleObjectAlphaByBlackScreen.h"
#include "battle/view/background/BattleShadow.h"
#include "battle/view/background/BattleShadowController.h"
#include "battle/view/background/BattleStageBackgroundEffect_Shine.h"
#include "battle/view/background/BattleStageBackgroundLayer.h"
#include "battle/view/background/BattleStageBackgroundLayerController.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/testing/MemoryAssetBundle.h"
#include "model/Data_Stage.h"

namespace
{

using ID = MessageID;
using namespace battle_testing;

// Two layers: the far one with two pieces to draw from, the near one with one.
constexpr std::string_view List = R"({"ResourceList": [
  {"StageName": "map_a", "LayerName": "Far", "ResourceList": ["far_1", "far_2"]},
  {"StageName": "map_a", "LayerName": "Near", "ResourceList": ["near_1"]},
  {"StageName": "map_a", "LayerName": "Far", "ResourceList": ["never"]},
  {"StageName": "map_far_only", "LayerName": "Far", "ResourceList": ["far_1"]},
  {"StageName": "map_escape", "LayerName": "Far", "ResourceList": ["../far_1"]},
  {"StageName": "map_escape", "LayerName": "Near", "ResourceList": ["near_1"]}]})";

class BackgroundTest : public BattleTest
{
protected:
    BackgroundTest()
    {
        for (const char* name : {"far_1", "far_2", "near_1"})
            engine::Templates::Register(std::string("Backgrounds/") + name, [](engine::GameObject& root) {
                root.AddComponent<BattleStageBackgroundLayer>()->Width = 20.0f;
                engine::GameObject::Create("Picture", &root);
                engine::GameObject::Create("Shine", &root);
            });
        // A piece without its layer component cannot join a row.
        engine::Templates::Register("Backgrounds/never", [](engine::GameObject& root) {
            engine::GameObject::Create("Picture", &root);
        });
        SetList(List);
    }
    ~BackgroundTest() override { ResourceLoad::SetDataBundle(nullptr); }

    static void SetList(std::string_view text)
    {
        std::map<std::string, std::string, std::less<>> texts;
        if (!text.empty())
            texts.emplace("BackgroundList", std::string(text));
        ResourceLoad::SetDataBundle(std::make_shared<engine::testing::MemoryAssetBundle>(std::move(texts)));
    }

    /// The controller with two layer nodes ("Far", "Near") and a camera each, built inactive
    /// and woken once its references are set, as its scene builds it.
    BattleStageBackgroundLayerController* Make()
    {
        engine::GameObject* object = engine::GameObject::Create("Background");
        object->SetActive(false);
        auto* controller = object->AddComponent<BattleStageBackgroundLayerController>();
        int layer = 8;
        for (const char* name : {"Far", "Near"})
        {
            engine::GameObject* node = engine::GameObject::Create(name, object);
            node->SetLayer(layer++);
            controller->LayerList.emplace_back(node);
            auto* camera = engine::GameObject::Create(std::string(name) + "Camera", rig)->AddComponent<engine::Camera>();
            controller->ParallaxCameraList.emplace_back(camera);
        }
        object->SetActive(true);
        return controller;
    }
    static void StageReady(const char* map)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = std::make_shared<Data_Stage>();
        ready->StageData->MapName = map;
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    }
    static std::vector<float> Xs(const BattleStageBackgroundLayerController& controller, size_t layer)
    {
        std::vector<float> xs;
        for (const BattleStageBackgroundLayer* piece : controller.Pieces(layer))
            xs.push_back(piece->GameObject().Transform().LocalPosition().x);
        return xs;
    }
    void CameraTo(float x)
    {
        rig->Transform().SetPosition({x, 0.0f, 0.0f});
        RunFrames(1);
    }

    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
};

TEST_F(BackgroundTest, ARowStartsLeftOfTheOriginAndGrowsTwoPiecesWhenTheCameraNearsItsEnd)
{
    rig->Transform().SetPosition({-10.0f, 0.0f, 0.0f});
    BattleStageBackgroundLayerController* controller = Make();
    RunFrames(1);
    StageReady("map_a");
    RunFrames(1);
    for (size_t layer : {0u, 1u})
        EXPECT_EQ(Xs(*controller, layer), (std::vector<float>{-20.0f, 0.0f, 20.0f})) << layer;
    EXPECT_FLOAT_EQ(controller->CheckX(), 20.0f - 25.0f);
    // The first entry for (map, layer) holds: "never" of the later entry is never drawn.
    for (const BattleStageBackgroundLayer* piece : controller->Pieces(0))
        EXPECT_TRUE(piece->GameObject().Name().starts_with("far_")) << piece->GameObject().Name();
    // Pieces take their layer's render layer and darken with the black screen.
    const BattleStageBackgroundLayer* near = controller->Pieces(1).front();
    EXPECT_EQ(near->GameObject().GetChild(0)->Layer(), 9);
    EXPECT_EQ(near->GameObject().GetComponent<BattleObjectAlphaByBlackScreen>()->RenderObjectCount(), 2u);
    EXPECT_EQ(near->LayerName, "Near");

    CameraTo(-5.0f); // not past the check line yet
    EXPECT_EQ(Xs(*controller, 1).size(), 3u);
    CameraTo(-4.0f);
    EXPECT_EQ(Xs(*controller, 0), (std::vector<float>{-20.0f, 0.0f, 20.0f, 40.0f, 60.0f}));
    EXPECT_EQ(Xs(*controller, 1), (std::vector<float>{-20.0f, 0.0f, 20.0f, 40.0f, 60.0f}));
    EXPECT_FLOAT_EQ(controller->CheckX(), 35.0f);
}

TEST_F(BackgroundTest, ALongBattleKeepsABoundedRowAndARowWithoutCheckPiecesNeverGrows)
{
    BattleStageBackgroundLayerController* controller = Make();
    RunFrames(1);
    StageReady("map_a");
    for (int step = 0; step < 200; ++step)
        CameraTo(static_cast<float>(step));
    ASSERT_FALSE(Xs(*controller, 0).empty());
    ASSERT_FALSE(Xs(*controller, 1).empty());
    EXPECT_GT(Xs(*controller, 0).back(), 199.0f + 25.0f - 40.0f);
    EXPECT_LE(Xs(*controller, 0).size(), 6u);
    EXPECT_LE(Xs(*controller, 1).size(), 6u);
    // Every piece left in the row is near the camera.
    for (float x : Xs(*controller, 1))
        EXPECT_GE(x, 199.0f - 15.0f - 20.0f);

    // The check layer (the last) has nothing for this map: its check line stays at 25, and the
    // far layer does not grow every frame after the camera passes it.
    rig->Transform().SetPosition({0.0f, 0.0f, 0.0f});
    BattleStageBackgroundLayerController* farOnly = Make();
    RunFrames(1);
    StageReady("map_far_only");
    for (int step = 0; step < 40; ++step)
        CameraTo(30.0f + static_cast<float>(step));
    EXPECT_EQ(farOnly->Pieces(1).size(), 0u);
    EXPECT_FLOAT_EQ(farOnly->CheckX(), 25.0f);
}

TEST_F(BackgroundTest, ABadListOrAnEscapingPieceNameLaysOutNothingForIt)
{
    struct Case
    {
        std::string_view list;
        const char* map;
        size_t far, near;
        size_t errors; // error lines written
    };
    const Case cases[] = {
        {"", "map_a", 0, 0, 0},                     // no list in the bundle: nothing, quietly
        {"{not json", "map_a", 0, 0, 1},            // a bad list: an empty one and one error line
        {R"({"ResourceList": 7})", "map_a", 0, 0, 1},
        {List, "map_b", 0, 0, 0},                   // a map the list does not name
        {List, "map_escape", 0, 5, 5},              // a piece name that leaves its folder: refused at each draw
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.map + std::string(" ") + std::string(c.list.substr(0, 10)));
        SetList(c.list);
        log.Clear();
        BattleStageBackgroundLayerController* controller = Make();
        RunFrames(1);
        StageReady(c.map);
        RunFrames(1);
        EXPECT_EQ(controller->Pieces(0).size(), c.far);
        EXPECT_EQ(controller->Pieces(1).size(), c.near);
        EXPECT_EQ(log.Count("", engine::LogType::Error), c.errors);
        controller->GameObject().Destroy();
        RunFrames(1);
    }
}

TEST_F(BackgroundTest, TheLastLayerLeavesDuringAnAwakeningActionAndTheDeveloperToolNamesABackground)
{
    BattleStageBackgroundLayerController* controller = Make();
    RunFrames(1);
    controller->CreateBackground("map_a");
    ASSERT_EQ(controller->Pieces(1).size(), 3u);
    Send(ID::Event_Battle_SkillAwakenActionBegin);
    for (const BattleStageBackgroundLayer* piece : controller->Pieces(1))
        EXPECT_FALSE(piece->GameObject().ActiveSelf());
    for (const BattleStageBackgroundLayer* piece : controller->Pieces(0))
        EXPECT_TRUE(piece->GameObject().ActiveSelf());
    Send(ID::Event_Battle_SkillAwakenActionEnd);
    for (const BattleStageBackgroundLayer* piece : controller->Pieces(1))
        EXPECT_TRUE(piece->GameObject().ActiveSelf());

    // Background pieces are never kept out of a darkening.
    auto show = std::make_shared<Msg_BattleBlackScreen>();
    show->CheckDic.emplace_back(&controller->GameObject(), true);
    Send(ID::Call_Battle_ShowBlackScreen, engine::Payload(show));
    EXPECT_FALSE(controller->Pieces(0).front()->GameObject().GetChild(0)->ActiveSelf());
}

TEST_F(BackgroundTest, SparklesTwinkleWhileActiveBetweenARandomOpacityAndItsHalf)
{
    engine::GameObject* sparkle = engine::GameObject::Create("Shine");
    auto* sprite = sparkle->AddComponent<engine::SpriteRenderer>();
    sparkle->AddComponent<BattleStageBackgroundEffect_Shine>();
    const float start = sprite->GetColor().a;
    EXPECT_GE(start, 0.3f);
    EXPECT_LE(start, 1.0f);
    float lowest = start;
    for (int frame = 0; frame < 240; ++frame)
    {
        RunFrames(1);
        lowest = std::min(lowest, sprite->GetColor().a);
        EXPECT_GE(sprite->GetColor().a, start * 0.5f - 1e-4f);
        EXPECT_LE(sprite->GetColor().a, start + 1e-4f);
    }
    EXPECT_NEAR(lowest, start * 0.5f, 0.02f);
    sparkle->SetActive(false);
    const float held = sprite->GetColor().a;
    RunFrames(30);
    EXPECT_EQ(sprite->GetColor().a, held);
}

TEST_F(BackgroundTest, HeroinesAndReadiedMonstersGetAShadowThatStaysOnTheGround)
{
    BattleBackgroundTemplates::Register();
    engine::GameObject::Create("Shadows")->AddComponent<BattleShadowController>()->ShadowObject =
        BattleBackgroundTemplates::Shadow;
    BattleCharacterValkyrie* heroine = Heroine();
    BattleCharacterMonster* monster = Monster(3, 500, false);
    RunFrames(1);
    Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(heroine));
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(monster)); // no shadow from this one
    ASSERT_EQ(heroine->ShadowPos->ChildCount(), 1u);
    EXPECT_EQ(monster->ShadowPos->ChildCount(), 0u);
    Send(ID::Call_Battle_CreateMonsterInfoMacro, BattleCharacter::ToPayload(monster));
    EXPECT_EQ(monster->ShadowPos->ChildCount(), 1u);

    engine::GameObject* shadow = heroine->ShadowPos->GetChild(0);
    shadow->Transform().SetLocalPosition({0.3f, 0.7f, 0.2f});
    RunFrames(1);
    EXPECT_EQ(shadow->Transform().LocalPosition(), (engine::Vector3{0.3f, 0.0f, 0.2f}));

    // A shadow darkens with every show, even one that keeps its unit.
    auto show = std::make_shared<Msg_BattleBlackScreen>();
    show->CheckDic.emplace_back(&heroine->GameObject(), true);
    Send(ID::Call_Battle_ShowBlackScreen, engine::Payload(show));
    EXPECT_FALSE(shadow->ActiveSelf());
    Send(ID::Call_Battle_HideBlackScreen, engine::Payload(std::make_shared<Msg_BattleBlackScreen>()));
    EXPECT_TRUE(shadow->ActiveSelf());
}

} // namespace
