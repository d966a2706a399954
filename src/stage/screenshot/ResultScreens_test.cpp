// The stage victory's two pages, the stage defeat and the maze victory, drawn with the SDL2
// backend over the pack's pictures and figures and compared with the stored PNGs under
// src/stage/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <unistd.h>

#include "battle/records/Msg_BattleResultInfo.h"
#include "core/MessageManager.h"
#include "model/Data_Maze.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/HeroInfo.h"
#include "net/Packet_DungeonComplete.h"
#include "stage/StageFixture.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;

class ResultScreens : public stage_testing::StageTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        StageTestOf::SetUp();
        const fs::path root = fs::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid()));
        const fs::path pack = fs::path(GC_SOURCE_DIR) / "content/resources";
        for (const char* folder : {"Sprites", "UIResource", "Characters", "UISkeletons", "Icons"})
            if (fs::exists(pack / folder) && !fs::exists(root / folder))
                fs::create_directory_symlink(pack / folder, root / folder);
        UseTexts({{"KO", "ui_result_victory\tVICTORY\nui_result_defeat\tDEFEAT\nui_result_next\tNext\n"
                         "ui_result_lobby\tLobby\nui_result_restart\tAgain\nui_result_nextstage\tNext stage\n"
                         "ui_result_close\tClose\nui_result_statistics\tStats\nui_result_playtime\tPlay time\n"
                         "ui_first_clear_reward\tFirst clear reward\nstage_name_1011\tMeadow Path\n"}});
        tables.Set<Table_Character>("id,grade,image_key\n1001,1,aster\n1002,1,brielle\n1003,1,corra\n");
        tables.Set<Table_Item>("id,main_reward,item_image_name\n1002,1,icon_item_exp_regent_3\n1001,0,icon_item_exp_regent_2\n");
        tables.Load();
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
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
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
        for (const auto& [type, id, amount] : {std::tuple{2, 0, 600}, {1, 0, 30}, {6, 1001, 2}})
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
