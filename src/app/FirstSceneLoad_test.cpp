#include "app/FirstScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "boot/SceneController.h"
#include "core/MessageID.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LoginScene.h"
#include "ui/UITemplates.h"
#include "user/UserController.h"

namespace
{

class FirstSceneLoadTest : public engine::testing::EngineTest
{
protected:
    FirstSceneLoadTest()
    {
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
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>(std::vector<MessageID>{
        MessageID::Event_SceneChange_Start_ActionEnd, MessageID::Event_SceneChange_End,
        MessageID::Event_SceneChange_End_ActionEnd, MessageID::Event_Info_UserData});
    engine->DontDestroyOnLoad(&recorder->GameObject());

    auto* scenes = root->GetComponent<SceneController>();
    ASSERT_NE(scenes, nullptr);
    ASSERT_TRUE(RunUntil(600, [&] { return recorder->Count(MessageID::Event_SceneChange_End_ActionEnd) > 0; }));
    ASSERT_NE(scenes->CurrentScene(), nullptr);
    EXPECT_EQ(scenes->CurrentScene()->Name(), "LogoScene");
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{MessageID::Event_SceneChange_Start_ActionEnd, MessageID::Event_Info_UserData,
                                      MessageID::Event_SceneChange_End, MessageID::Event_SceneChange_End_ActionEnd}))
        << "the curtain closed before the load and opened after it; the user-state controller hands the "
           "model out at once, inside the end's delivery";
    EXPECT_FALSE(scenes->IsLoading());
}

// Every scene that exists replaces its placeholder: the login scene loads with its controls.
TEST_F(FirstSceneLoadTest, TheLoginSceneIsRegistered)
{
    FirstScene::Register(*engine);
    ASSERT_NE(engine->LoadScene("LoginScene", true), nullptr);
    engine::GameObject* root = engine->FindObjectByName("LoginScene");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<LoginScene>(), nullptr);
    EXPECT_NE(engine->FindObjectOfType<UILoginNameInput>(true), nullptr);
}

} // namespace
