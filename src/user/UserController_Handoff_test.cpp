// The battle hand-off end to end: the client signs in as a guest against the stand-in game
// server through the request queue, then starts a world stage, an event stage, a tower floor
// and a maze run; each start reply loads its battle scene, and the ready record arrives with
// Call_Battle_LoadingStart once the scene's root is there.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/records/Msg_BattleStageReady.h"
#include "boot/SceneController.h"
#include "boot/SceneFactories.h"
#include "boot/resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "net/NetworkController.h"
#include "net/Packet_DungeonStart.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerOpen.h"
#include "net/Packet_TowerStage.h"
#include "net/testing/StandinServerProcess.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Manager.h"
#include "user/testing/FlagUserController.h"
#include "user/testing/ScriptedCurtain.h"
#include "user/testing/StandinSignIn.h"

namespace
{

class HandoffStandinTest : public user_testing::StandinSignInTest
{
protected:
    void BuildFirstScene() override
    {
        engine::GameObject* root = engine::GameObject::Create(SceneController::FirstSceneName());
        root->AddComponent<MessageController>();
        scenes = root->AddComponent<SceneController>();
        root->AddComponent<user_testing::ScriptedCurtain>();
        controller = root->AddComponent<user_testing::FlagUserController>();
        root->AddComponent<NetworkController>();
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Call_Scene_Load, MessageID::Call_Battle_LoadingStart, MessageID::Response_Net_Packet,
            MessageID::Response_Net_Error});
        recorder->SetReaction([this](BusRecorder&, const BusRecorder::Received& m) {
            if (m.id == MessageID::Call_Battle_LoadingStart)
                rootsAtDelivery.push_back(Current());
        });
        engine->DontDestroyOnLoad(root);
    }

    bool Answered(const std::shared_ptr<Network::Packet_Base>& packet)
    {
        const size_t before = recorder->Count(MessageID::Response_Net_Packet);
        MessageManager::SendMessageImmediate(MessageID::Request_Net_Packet, packet);
        return Until([&] { return recorder->Count(MessageID::Response_Net_Packet) > before; });
    }
    /// Waits for the battle start that `packet`'s reply hands over and returns its ready record.
    engine::Payload BattleOf(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& scene)
    {
        const size_t before = recorder->Count(MessageID::Call_Battle_LoadingStart);
        EXPECT_TRUE(Answered(packet));
        EXPECT_TRUE(Until([&] { return recorder->Count(MessageID::Call_Battle_LoadingStart) > before; }));
        EXPECT_EQ(rootsAtDelivery.size(), before + 1);
        if (rootsAtDelivery.size() != before + 1)
            return {};
        EXPECT_EQ(rootsAtDelivery.back(), scene) << "the record arrives once the scene's root is there";
        // The load was asked before the delivery.
        const auto& messages = recorder->Messages();
        size_t load = messages.size();
        size_t start = messages.size();
        for (size_t i = 0; i < messages.size(); ++i)
        {
            if (messages[i].id == MessageID::Call_Scene_Load)
                load = i;
            if (messages[i].id == MessageID::Call_Battle_LoadingStart)
                start = i;
        }
        EXPECT_LT(load, start);
        return messages[start].data;
    }
    std::string Current() const
    {
        engine::GameObject* root = scenes->CurrentScene();
        return root != nullptr ? root->Name() : std::string();
    }

    SceneController* scenes = nullptr;
    user_testing::FlagUserController* controller = nullptr;
    BusRecorder* recorder = nullptr;
    std::vector<std::string> rootsAtDelivery;
};

TEST_F(HandoffStandinTest, HandoffOfStageTowerAndMazeStartsAfterSignIn)
{
    controller->SetFlags(true, false, false);
    controller->GuestLogin();
    ASSERT_TRUE(Until([&] { return controller->Login(); })) << "the login chain did not finish";
    Data_User& user = *controller->UserData();

    auto stageStart = std::make_shared<Network::Packet_StageStart>(101);
    stageStart->RequestData()->team_index = 0;
    const auto stage = BattleOf(stageStart, "BattleStageScene").As<Msg_BattleStageReady>();
    ASSERT_TRUE(stage && stage->StageData && stage->AllyTeamData);
    EXPECT_EQ(stage->StageData, user.GetStageData(101));
    EXPECT_EQ(stage->AllyTeamData, user.GetTeamByIndex(0));

    // An event stage has no world map model: the battle gets a stage of its own with the token.
    auto eventStart = std::make_shared<Network::Packet_StageStart>(971);
    eventStart->RequestData()->team_index = 0;
    const auto event = BattleOf(eventStart, "BattleStageScene").As<Msg_BattleStageReady>();
    ASSERT_TRUE(event && event->StageData);
    EXPECT_FALSE(user.GetStageData(971));
    EXPECT_EQ(event->StageData->StageID, 971);
    EXPECT_FALSE(event->StageData->Token.empty());

    ASSERT_TRUE(Answered(std::make_shared<Network::Packet_TowerOpen>(1)));
    auto towerStart = std::make_shared<Network::Packet_TowerStage>(7101);
    towerStart->RequestData()->team_index = 0;
    const auto tower = BattleOf(towerStart, "BattleStageScene").As<Msg_BattleStageReady>();
    ASSERT_TRUE(tower && tower->StageData);
    EXPECT_EQ(tower->StageData, user.GetTowerStageData(7101));

    auto mazeStart = std::make_shared<Network::Packet_DungeonStart>();
    mazeStart->RequestData()->hero_ids = {1001};
    const auto maze = BattleOf(mazeStart, "BattleMazeScene").As<Msg_BattleMazeReady>();
    ASSERT_TRUE(maze && maze->MazeData);
    EXPECT_NE(maze->MazeData, user.MazeData());
    EXPECT_FALSE(maze->MazeData->StageToken.empty());
    EXPECT_TRUE(user.MazeData()->StageToken.empty());
    EXPECT_EQ(recorder->Count(MessageID::Response_Net_Error), 0u);
}

} // namespace
