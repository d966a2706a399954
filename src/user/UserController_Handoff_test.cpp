// The user-state controller end to end against the stand-in game server, through the request
// queue, after a guest sign-in:
// - the battle hand-off: a world stage, an event stage, a tower floor and a maze run are
//   started; each start reply loads its battle scene, and the ready record arrives with
//   Call_Battle_LoadingStart once the scene's root is there;
// - the focus re-sync: the application comes back on a new server day and the four re-sync
//   requests are answered and applied.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "core/Type_Contents.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "net/Packet_DungeonStart.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerOpen.h"
#include "net/Packet_TowerStage.h"
#include "user/testing/StandinClientTest.h"

namespace
{

class HandoffStandinTest : public user_testing::StandinClientTest
{
protected:
    std::vector<MessageID> Recorded() const override
    {
        return {MessageID::Call_Scene_Load, MessageID::Call_Battle_LoadingStart, MessageID::Call_Net_Connect_Lobby};
    }
    void OnRecorded(const BusRecorder::Received& m) override
    {
        if (m.id == MessageID::Call_Battle_LoadingStart)
            rootsAtDelivery.push_back(Current());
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

    std::vector<std::string> rootsAtDelivery;
};

TEST_F(HandoffStandinTest, HandoffOfStageTowerAndMazeStartsAfterSignIn)
{
    ASSERT_TRUE(SignIn()) << "the login chain did not finish";
    server->OpenContents({Type_Contents::New_Tower, Type_Contents::Maze});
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
    // The test server's new account holds two arena tickets and two gifts.
    EXPECT_EQ(user.PvPTicket(), 2);
    EXPECT_EQ(user.GiftCount(), 2);
    EXPECT_TRUE(controller->Login());
}

} // namespace
