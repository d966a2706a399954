// The logo screen: the settings request as it is created, the environment choice, and the
// direction that leads to the lobby scene.

#include "lobby/UILogo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/SceneName.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LobbyScene.h"
#include "lobby/LogoScene.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Voice.h"

namespace
{

using M = MessageID;

class UILogoTest : public engine::testing::EngineTest
{
protected:
    UILogoTest()
    {
        engine::ui::InstallUi(*engine);
        root = engine::GameObject::Create("MainScene");
        root->AddComponent<MessageController>();
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            M::Call_Net_ServerSetting, M::Event_Net_UpdateServerURL, M::Event_Logo_DirectionEnd, M::Call_Scene_Load});
        voices = root->AddComponent<BusRecorder>(std::vector<MessageID>{M::Call_Audio_Voice_Logo});
        engine->DontDestroyOnLoad(root);
        LogoScene::Register(*engine);
        tables.Set<Table_Voice>("id,etc_logo\n1,voice_a_logo\n2,voice_b_logo\n");
        tables.Load();
        GameDefine::Instance().ServerType = 5;
    }
    ~UILogoTest() override
    {
        GameDefine::Instance().ServerType = 0;
        UILogo::SetDeveloperServerType(0);
    }

    // Loads the logo scene; returns its screen.
    UILogo* Load()
    {
        engine->LoadScene("LogoScene", true);
        engine::GameObject* logo = engine->FindObjectByName("UILogo");
        return logo != nullptr ? logo->GetComponent<UILogo>() : nullptr;
    }

    // The frame of each recorded message `id`.
    std::vector<int64_t> Frames(MessageID id) const
    {
        std::vector<int64_t> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                out.push_back(m.frame);
        return out;
    }

    model_testing::FixtureTables tables;
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    BusRecorder* voices = nullptr;
};

TEST_F(UILogoTest, CreatedItAsksForTheSettingsOnTheLiveEnvironmentAndWaits)
{
    UILogo* logo = Load();
    ASSERT_NE(logo, nullptr);
    // Delivered at once, inside the load.
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_Net_ServerSetting});
    EXPECT_EQ(GameDefine::Instance().ServerType, 0);
    auto* image = logo->GameObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Sprite(), LogoScene::LogoSprite);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 1, 1, 0}));
    // Without an environment the logo stays.
    RunFrames(600);
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_Net_ServerSetting});
}

TEST_F(UILogoTest, TheDirectionRunsOnceWhicheverWayTheServerWasChosen)
{
    const bool devBuild = engine::Application::IsDevelopmentBuild();
    struct Case
    {
        const char* name;
        std::vector<MessageID> post; // posted after the settings request, one frame apart
        bool ends;                   // the direction runs and the lobby loads
        std::vector<MessageID> heard;
    };
    const std::vector<MessageID> ended = {M::Event_Logo_DirectionEnd, M::Call_Scene_Load};
    const Case cases[] = {
        {"the settings chose", {M::Event_Net_UpdateServerURL}, true,
         {M::Call_Net_ServerSetting, M::Event_Net_UpdateServerURL, M::Event_Logo_DirectionEnd, M::Call_Scene_Load}},
        {"chosen twice", {M::Event_Net_UpdateServerURL, M::Event_Net_UpdateServerURL}, true,
         {M::Call_Net_ServerSetting, M::Event_Net_UpdateServerURL, M::Event_Net_UpdateServerURL,
          M::Event_Logo_DirectionEnd, M::Call_Scene_Load}},
        // A development build answers the choice with the --server pick and says so on the bus.
        {"the developer choice", {M::Call_Logo_ShowServerSelection}, devBuild,
         devBuild ? std::vector<MessageID>{M::Call_Net_ServerSetting, M::Event_Net_UpdateServerURL,
                                           M::Event_Logo_DirectionEnd, M::Call_Scene_Load}
                  : std::vector<MessageID>{M::Call_Net_ServerSetting}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UILogo::SetDeveloperServerType(10);
        recorder->Clear();
        UILogo* logo = Load();
        ASSERT_NE(logo, nullptr);
        for (MessageID id : c.post)
        {
            MessageManager::SendMessage(id);
            RunFrames(1);
        }
        const int64_t chosen = engine::Time::FrameCount();
        auto* image = logo->GameObject().GetComponent<engine::ui::Image>();
        voices->Clear();
        RunFrames(90);
        // Shown while it plays, after its first second.
        EXPECT_FLOAT_EQ(image->GetColor().a, c.ends ? 1.0f : 0.0f);
        RunFrames(600);
        EXPECT_EQ(recorder->Ids(), c.heard);
        if (c.ends)
        {
            // 3.1 game seconds at 60 frames a second, both messages deferred to the same frame.
            const std::vector<int64_t> end = Frames(M::Event_Logo_DirectionEnd);
            ASSERT_EQ(end.size(), 1u);
            EXPECT_NEAR(static_cast<double>(end[0] - chosen), UILogo::DirectionSeconds * 60.0, 2.0);
            // One logo voice, a second into the direction, drawn from the voice rows.
            ASSERT_EQ(voices->Messages().size(), 1u);
            const std::string voice = voices->Messages()[0].data.ValueOr(std::string());
            EXPECT_TRUE(voice == "voice_a_logo" || voice == "voice_b_logo") << voice;
            EXPECT_NEAR(static_cast<double>(voices->Messages()[0].frame - chosen), 60.0, 2.0);
            EXPECT_EQ(Frames(M::Call_Scene_Load), end);
            EXPECT_EQ(recorder->Messages().back().data.ValueOr(SceneName::None), SceneName::LobbyScene);
            EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
        }
        if (c.post.front() == M::Call_Logo_ShowServerSelection && devBuild)
            EXPECT_EQ(GameDefine::Instance().ServerType, 10);
        else
            EXPECT_EQ(GameDefine::Instance().ServerType, 0);
        if (!c.ends)
            EXPECT_TRUE(voices->Messages().empty());
        // The server-choice panel is hidden again once a server was picked.
        ASSERT_TRUE(logo->ServerSelection);
        EXPECT_FALSE(logo->ServerSelection->ActiveSelf());
        engine::GameObject::Destroy(engine->FindObjectByName("LogoScene"));
        RunFrames(1);
    }
}

TEST_F(UILogoTest, TheLobbySceneIsBuiltUnderItsName)
{
    LobbyScene::Register(*engine);
    engine->LoadScene("LobbyScene", true);
    engine::GameObject* lobby = engine->FindObjectByName("LobbyScene");
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(lobby->GetComponent<LobbyScene>(), nullptr);
}

} // namespace
