// The user-state controller end to end against the stand-in game server, through the request
// queue, after a guest sign-in:
// - the battle hand-off: a world stage, an event stage, a tower floor and a maze run are
//   started; each start reply loads its battle scene, and the ready record arrives with
//   Call_Battle_LoadingStart once the scene's root is there;
// - the focus re-sync: the application comes back on a new server day and the four re-sync
//   requests are answered and applied.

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

namespace
{

constexpr char Key[] = "testpacketkey-0123456789abcdefgh";
constexpr char Iv[] = "testiv0123456789";

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HandoffStandinTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        // The client reads the built content pack, as the stand-in does.
        const auto client = nlohmann::json::parse(ReadFile(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json"));
        ASSERT_TRUE(Encrypt::Configure(client.at("content_key").get<std::string>(),
                                       client.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder({});
        ResourceLoad::SetDataBundle(nullptr);
        Table_Manager::Instance().Init(true);

        server = std::make_unique<net_testing::StandinServerProcess>(
            GC_STANDIN_SERVER, Key, Iv,
            std::vector<std::string>{"--content", GC_STANDIN_TESTDATA "/server", "--developer"});
        NetworkController::Settings settings;
        settings.serverLive = server->Base();
        settings.serverBeta = "https://beta.invalid";
        settings.serverAlpha = "https://alpha.invalid";
        settings.packetKey = Key;
        settings.packetIv = Iv;
        settings.caFile = server->CaFile();
        ASSERT_TRUE(NetworkController::Configure(settings));

        SceneFactories::Register(*engine, [this](engine::Scene&) { BuildFirstScene(); });
        engine->LoadScene(SceneController::FirstSceneName(), false);
        RunFrames(1);
        GameDefine::Instance().ServerType = NetworkController::ServerType_Live;
        MessageManager::SendMessageImmediate(MessageID::Event_Net_UpdateServerURL);
    }
    void TearDown() override
    {
        engine::testing::EngineTest::TearDown();
        server.reset();
        engine::Resources::SetRoot({});
        Table_Manager::Instance().Init(true);
        LogManager::ResetInstance();
    }

    void BuildFirstScene()
    {
        engine::GameObject* root = engine::GameObject::Create(SceneController::FirstSceneName());
        root->AddComponent<MessageController>();
        scenes = root->AddComponent<SceneController>();
        root->AddComponent<user_testing::ScriptedCurtain>();
        controller = root->AddComponent<user_testing::FlagUserController>();
        root->AddComponent<NetworkController>();
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Call_Scene_Load, MessageID::Call_Battle_LoadingStart, MessageID::Response_Net_Packet,
            MessageID::Response_Net_Error, MessageID::Call_Net_Connect_Lobby});
        recorder->SetReaction([this](BusRecorder&, const BusRecorder::Received& m) {
            if (m.id == MessageID::Call_Battle_LoadingStart)
                rootsAtDelivery.push_back(Current());
        });
        engine->DontDestroyOnLoad(root);
    }

    /// Steps frames (with a little real time for the server) until `done`, ten seconds at most.
    bool Until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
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

    std::unique_ptr<net_testing::StandinServerProcess> server;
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

TEST_F(HandoffStandinTest, FocusReSyncOnANewDayIsAnsweredAndApplied)
{
    controller->SetFlags(true, false, false);
    controller->GuestLogin();
    ASSERT_TRUE(Until([&] { return controller->Login(); })) << "the login chain did not finish";
    Data_User& user = *controller->UserData();
    // The daily values the server renews, spent on the device's copy.
    user.SetPvPTicket(0);
    user.SetGiftCount(-1);
    RunFrames(1);

    // The application went to the background the day before.
    engine->SetApplicationFocus(false);
    SaveManager::SetString(SaveManager::Key::ApplicationFocusDate, "2000-01-01T23:50:00+00:00");
    const size_t before = recorder->Count(MessageID::Response_Net_Packet);
    const size_t connects = recorder->Count(MessageID::Call_Net_Connect_Lobby);
    std::vector<Network::PacketID> answered;
    recorder->SetReaction([&](BusRecorder&, const BusRecorder::Received& m) {
        if (m.id == MessageID::Response_Net_Packet)
            if (auto packet = m.data.As<Network::Packet_Base>())
                answered.push_back(packet->PacketID);
    });
    engine->SetApplicationFocus(true);
    ASSERT_TRUE(Until([&] { return recorder->Count(MessageID::Response_Net_Packet) >= before + 4; }));
    EXPECT_EQ(answered, (std::vector<Network::PacketID>{Network::PacketID::Setting, Network::PacketID::UserCheckDaily,
                                                        Network::PacketID::GameEvents,
                                                        Network::PacketID::GameContens}));
    EXPECT_EQ(recorder->Count(MessageID::Response_Net_Error), 0u);
    EXPECT_EQ(recorder->Count(MessageID::Call_Net_Connect_Lobby), connects + 1);
    // The test server's new account holds one arena ticket and two gifts.
    EXPECT_EQ(user.PvPTicket(), 1);
    EXPECT_EQ(user.GiftCount(), 2);
    EXPECT_TRUE(controller->Login());
}

} // namespace
