// The stage victory's two pages, the stage defeat and the maze victory, drawn with the SDL2
// backend in the content pack's own art and texts (its tables, built-in folder and bundles:
// the heroines' figures, the player's portrait, the item and currency icons) and compared
// with the stored PNGs under src/stage/testdata; a missing PNG is written and the test says
// so. No labelled box may remain.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <tuple>

#include "records/Msg_BattleResultInfo.h"
#include "core/MessageManager.h"
#include "core/Type_GameEvent.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/HeroInfo.h"
#include "net/Packet_DungeonComplete.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "resources/testing/BuiltPack.h"
#include "stage/StageTemplates.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/ScreenshotTest.h"
#include "stage/screenshot/StagePackScreens.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

class ResultScreens : public stage_testing::StagePackScreens
{
protected:
    void SetUp() override
    {
        StagePackScreens::SetUp();
        if (HasFatalFailure())
            return;

        // A level 10 player with three teams; the pack's first three heroines, level 12, in
        // the first team, and the first of them as her profile heroine.
        Network::UserInfo login;
        login.level = 10;
        login.heart = 20;
        login.max_heart = 100;
        login.profile_hero_id = 1001;
        for (int i = 0; i < 3; ++i)
        {
            Network::TeamInfo team;
            team.name = "Team " + std::to_string(i + 1);
            login.teams.push_back(team);
        }
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        std::vector<Network::HeroInfo> heroes;
        for (int32_t id = 1001; id <= 1003; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = 12;
            heroes.push_back(hero);
        }
        player->SetValkyrieInfos(heroes, false);
        player->GetTeamByIndex(0)->ValkyrieIDs() = {1001, 1002, 1003, 0};
        user->User = player;

        // The game events running: a stamina discount, more gold and more experience, which
        // light their icons on the stage screens (the maze screens show only the first).
        Record({M::Request_GameEvent_List})->SetReaction([](BusRecorder& self, const BusRecorder::Received& m) {
            if (m.id != M::Request_GameEvent_List)
                return;
            auto events = std::make_shared<std::vector<EventController::GameEventInfo>>();
            for (const Type_GameEvent type : {Type_GameEvent::HeartReduce, Type_GameEvent::StageGold,
                                              Type_GameEvent::NormalExp})
            {
                EventController::GameEventInfo event;
                event.EventInfo.type = static_cast<int32_t>(type);
                event.EventInfo.value = 20;
                event.EventInfo.from = "2026-01-01T00:00:00Z";
                event.EventInfo.until = "2026-12-31T00:00:00Z";
                events->push_back(event);
            }
            self.SendMessageImmediate(M::Response_GameEvent_List, engine::Payload(events));
        });
    }

    /// A stage result screen with the battle's result and its reply.
    void OpenStageResult(const char* name, bool win)
    {
        engine::Templates::Instantiate(std::string("UI/") + name, screen);
        RunFrames(2, 0.05);
        Send(M::Call_Info_EventUserData);
        auto info = std::make_shared<Msg_BattleResultInfo>();
        info->UserData = player;
        info->StageData = player->GetStageData(1011);
        info->PlaySecond = 83;
        info->BattleTeam = player->GetTeamByIndex(0);
        info->Win = win;
        Send(M::Event_Battle_GameResult_Info, info);
        Send(M::Response_Battle_SkillUseInfo, std::make_shared<Msg_BattleStageSkillUseInfo>());
        auto net = std::make_shared<Msg_BattleResultNetInfo>();
        net->ResultSuccess = win;
        net->SavedUserData = player;
        net->CurrentUserData = player;
        net->PlayTime = 83;
        net->AcquiredGold = 600;
        net->AcquiredUserExp = 25;
        net->AcquiredValkyrieExp = 60;
        // Gold, diamonds and an ordinary item (the pack flags some items as main rewards,
        // which go to the special-reward popup instead of the cells).
        for (const auto& [type, id, amount] : {std::tuple{2, 0, 600}, {1, 0, 30}, {6, 100, 2}})
        {
            Msg_BattleResultNetInfo::ItemReward reward;
            reward.ItemType = type;
            reward.ItemID = id;
            reward.ItemAmount = amount;
            net->ItemRewardList.push_back(reward);
        }
        Send(M::Event_Battle_GameResult_NetInfo, net);
        // The bars' animations end.
        RunFrames(20, 0.05);
    }

    engine::testing::LogRecorder log;
};

TEST_F(ResultScreens, TheVictoryShowsTheHeroinesThenTheRewards)
{
    OpenStageResult("UIBattleResult_Success", true);
    ExpectStoredPicture("result_victory", "src/stage/testdata/result_victory.png");
    Send(M::Event_Battle_GameResult_NextInfo);
    RunFrames(30, 0.05);
    ExpectStoredPicture("result_victory_rewards", "src/stage/testdata/result_victory_rewards.png");
}

TEST_F(ResultScreens, TheDefeatShowsTheHeroinesFallen)
{
    OpenStageResult("UIBattleResult_Failure", false);
    ExpectStoredPicture("result_defeat", "src/stage/testdata/result_defeat.png");
}

TEST_F(ResultScreens, TheMazeVictoryShowsTheMazeTeam)
{
    engine::Templates::Instantiate("UI/UIMazeMode_Success", screen);
    RunFrames(2, 0.05);
    Send(M::Call_Info_EventUserData);
    auto maze = std::make_shared<Data_Maze>(false);
    maze->TeamValkyrieIDs = {1001, 1002, 0, 1003, 0, 0, 0, 0};
    maze->DeadValkyrieIDs = {1002};
    auto info = std::make_shared<Msg_BattleMazeResultInfo>();
    info->Win = true;
    info->PlaySecond = 60;
    info->UserData = player;
    info->MazeData = maze;
    info->DeadValkyrieIDs = {1002};
    std::shared_ptr<Network::Packet_Base> report;
    auto* catcher = engine::GameObject::Create("Catcher")->AddComponent<BusRecorder>(std::vector<M>{M::Request_Net_Packet});
    Send(M::Event_Battle_Maze_GameResultInfo, info);
    for (const auto& m : catcher->Messages())
        report = m.data.As<Network::Packet_Base>();
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->SetResponseJsonText(R"({"rewards":[{"type":2,"id":0,"amount":800}]})"));
    Send(M::Response_Net_Packet, report);
    RunFrames(10, 0.05);
    ExpectStoredPicture("result_maze_victory", "src/stage/testdata/result_maze_victory.png");
}

} // namespace
