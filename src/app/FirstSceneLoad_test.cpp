/*
 * Loads the client's real first scene in a headless engine and checks what it leaves running: the
 * hand-over to the logo scene, the touch ripple, the registered scenes and the developer overlay.
 * Each test registers the scenes, loads one by name, finds its root object and then steps frames,
 * since messages, spawns and scene changes are observed over frames. The templates and the overlay
 * switch are static state, so the fixture and the overlay test put them back.
 */
#include "app/FirstScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/view/fx/TouchFxContoroller.h"
#include "boot/SceneController.h"
#ifdef GC_DEV_TOOLS
#include "devtools/GameDebugMode.h"
#endif
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "game/ObjectSpawnPool.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"
#include "lobby/LoginScene.h"
#include "lobby/UILoginNameInput.h"
#include "ui/UITemplates.h"
#include "user/UserController.h"

namespace
{

class FirstSceneLoadTest : public engine::testing::EngineTest
{
protected:
    FirstSceneLoadTest()
    {
        // Templates outlive a single engine, so leftovers of an earlier test go first. The UI
        // templates must be registered before the first scene loads: its build skips the UI root
        // when the template is missing, and the ripple then gets no camera.
        engine::Templates::Clear();
        engine::ui::InstallUi(*engine);
        RegisterUITemplates();
    }
    ~FirstSceneLoadTest() override { engine::Templates::Clear(); }
};

TEST_F(FirstSceneLoadTest, TheStartLoadsTheLogoSceneThroughTheCurtain)
{
    FirstScene::Register(*engine);
    ASSERT_NE(engine->LoadScene(FirstScene::Name, false), nullptr);
    engine::GameObject* root = engine->FindObjectByName(FirstScene::RootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetScene(), &engine->PersistentScene()) << "the first scene's root survives scene loads";
    // The recorder is made after the load, so it hears only what is sent from here on.
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>(std::vector<MessageID>{
        MessageID::Event_SceneChange_Start_ActionEnd, MessageID::Event_SceneChange_End,
        MessageID::Event_SceneChange_End_ActionEnd, MessageID::Event_Info_UserData});
    // The logo scene replaces the current one while the recorder still has to listen, so it moves
    // to the persistent scene as the root did.
    engine->DontDestroyOnLoad(&recorder->GameObject());

    auto* scenes = root->GetComponent<SceneController>();
    ASSERT_NE(scenes, nullptr);
    // Waiting for the last of the four messages means the list compared below is complete.
    ASSERT_TRUE(RunUntil(600, [&] { return recorder->Count(MessageID::Event_SceneChange_End_ActionEnd) > 0; }));
    ASSERT_NE(scenes->CurrentScene(), nullptr);
    EXPECT_EQ(scenes->CurrentScene()->Name(), "LogoScene");
    // The whole list is compared, so a repeated message or a different order fails as well as a
    // missing one.
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{MessageID::Event_SceneChange_Start_ActionEnd, MessageID::Event_Info_UserData,
                                      MessageID::Event_SceneChange_End, MessageID::Event_SceneChange_End_ActionEnd}))
        << "the curtain closed before the load and opened after it; the user-state controller hands the "
           "model out at once, inside the end's delivery";
    EXPECT_FALSE(scenes->IsLoading());
}

// The touch ripple lives on the first scene's lasting root: off until it is switched on, then
// a labelled effect at every tap, placed through the screen canvases' camera, gone after a
// second.
TEST_F(FirstSceneLoadTest, TapsRippleOnlyWhileTheTouchEffectIsSwitchedOn)
{
    FirstScene::Register(*engine);
    ASSERT_NE(engine->LoadScene(FirstScene::Name, false), nullptr);
    engine::GameObject* root = engine->FindObjectByName(FirstScene::RootName);
    ASSERT_NE(root, nullptr);
    engine::GameObject* touch = root->Find("TouchFx");
    ASSERT_NE(touch, nullptr);
    auto* ripple = touch->GetComponent<TouchFxContoroller>();
    auto* pool = touch->GetComponent<ObjectSpawnPool>();
    ASSERT_NE(ripple, nullptr);
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool, root->GetComponent<ObjectSpawnPool>()) << "the ripple has a pool of its own";
    ASSERT_NE(ripple->GlobalUICamera.Get(), nullptr);
    EXPECT_EQ(ripple->GlobalUICamera->GameObject().Name(), "Camera");

    const engine::Vector2 at{200.0f, 150.0f};
    // Press and release each get a frame of their own, so the game sees the pointer go down before
    // it comes up.
    const auto tap = [&] {
        engine::Input::PushPointerDown(at);
        RunFrames(1);
        engine::Input::PushPointerUp(at);
        RunFrames(1);
    };
    RunFrames(2);
    tap();
    // This first tap is the control: the same tap spawns a ripple once the effect has been
    // enabled.
    EXPECT_EQ(pool->SpawnCount(), 0) << "off until switched on";

    MessageManager::SendMessage(MessageID::Call_TouchFx_Enable);
    RunFrames(1);
    tap();
    ASSERT_EQ(pool->SpawnCount(), 1);
    // Index 0 exists because the count was asserted to be exactly 1; a failed assertion would have
    // left the test before this.
    engine::GameObject* shown = pool->SpawnList()[0];
    EXPECT_EQ(shown->Name(), TouchFxContoroller::ObjectName);
    // The tap is given in screen coordinates, so the expected place is the same point, at the
    // ripple's depth, taken through the camera that the scene wired in.
    EXPECT_EQ(shown->Transform().Position(),
              ripple->GlobalUICamera->ScreenToWorldPoint({at.x, at.y, TouchFxContoroller::ScreenDepth}));
    const auto* sprite = shown->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << "the ripple is drawn";
    {
        // Nearer to the screens' camera than their plane, it is drawn over every screen.
        auto backend = std::make_unique<engine::ui::testing::RecordingBackend>();
        // The engine takes ownership of the backend below, so this plain pointer is kept to read
        // the recorded calls while the engine still holds it.
        auto* drawn = backend.get();
        engine->SetRenderBackend(std::move(backend));
        RunFrames(1);
        // The name to look for among the recorded calls: the sprite's own, or its object's when no
        // sprite is set.
        const std::string name = sprite->Sprite().empty() ? sprite->GameObject().Name() : sprite->Sprite();
        std::vector<std::string> pictures;
        for (const auto& call : drawn->calls)
            if (call.kind == "rect" || call.kind == "image" || call.kind == "text")
                pictures.push_back(call.what);
        // With a single picture, being last would prove nothing about the order.
        ASSERT_GE(pictures.size(), 2u) << "the screens draw as well";
        EXPECT_EQ(pictures.back(), name) << "the ripple comes after the screens";
    }
    // Counting the frame drawn above, 63 frames have passed since the tap ended.
    RunFrames(62);
    EXPECT_EQ(pool->SpawnCount(), 0) << "given back after a second";

    MessageManager::SendMessage(MessageID::Call_TouchFx_Disable);
    RunFrames(1);
    // The pool was empty before this tap, so a count of zero afterwards means that nothing new was
    // spawned.
    tap();
    EXPECT_EQ(pool->SpawnCount(), 0);
}

// Every scene is registered once, by the subsystem that builds it: the login scene loads
// with its controls, not as a placeholder.
TEST_F(FirstSceneLoadTest, EverySceneIsRegisteredOnceAndTheLoginSceneHasItsControls)
{
    FirstScene::Register(*engine);
    // Checked straight after registering, before a scene load can add lines to the log.
    EXPECT_EQ(log.Count("is already registered"), 0u);
    for (const char* name : {"MainScene", "LogoScene", "LoginScene", "LobbyScene", "BattleStageScene", "BattlePvPScene",
                             "BattleTutorialScene", "BattleMazeScene"})
        EXPECT_TRUE(engine->HasScene(name)) << name;
    ASSERT_NE(engine->LoadScene("LoginScene", true), nullptr);
    engine::GameObject* root = engine->FindObjectByName("LoginScene");
    ASSERT_NE(root, nullptr);
    // A placeholder would also satisfy HasScene, so the component on the root is what shows that
    // the real login scene was built.
    EXPECT_NE(root->GetComponent<LoginScene>(), nullptr);
    EXPECT_NE(engine->FindObjectOfType<UILoginNameInput>(true), nullptr);
}

#ifdef GC_DEV_TOOLS
// --debug-overlay puts the developer overlay on the first scene's root, open; without it
// there is none.
TEST_F(FirstSceneLoadTest, TheDebugOverlaySwitchAddsTheOpenOverlay)
{
    FirstScene::Register(*engine);
    // One registration serves both rounds, since the switch is read when the scene is built and
    // not when it is registered.
    for (const bool open : {false, true})
    {
        SCOPED_TRACE(open);
        FirstScene::SetDebugOverlay(open);
        ASSERT_NE(engine->LoadScene(FirstScene::Name, false), nullptr);
        // The build has already read the switch. It is cleared here, ahead of the assertions that
        // could end the test early and leave it on for later ones.
        FirstScene::SetDebugOverlay(false);
        engine::GameObject* root = engine->FindObjectByName(FirstScene::RootName);
        ASSERT_NE(root, nullptr);
        const GameDebugMode* overlay = root->GetComponent<GameDebugMode>();
        ASSERT_EQ(overlay != nullptr, open);
        if (overlay)
            EXPECT_EQ(overlay->Menu(), GameDebugMode::MenuType::Show_Main);
        // The root survives scene loads, so it has to go before the next round, or the search by
        // name could find the old one. The frame gives the destruction time to happen.
        root->Destroy();
        RunFrames(1);
    }
}
#endif

} // namespace
