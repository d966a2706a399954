// The sweep's count popup and run screen, the battle statistics popup, the monster popups and
// the quick battle picker, drawn with the SDL2 backend in the content pack's own art and texts
// (its tables, built-in folder and bundles: the heroine's and the enemies' figures and
// portraits, the clear ticket and the reward icons) and compared with the stored PNGs under
// src/stage/testdata; a missing PNG is written and the test says so. No labelled box may
// remain.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/HeroInfo.h"
#include "net/Packet_StageQuick.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "resources/testing/BuiltPack.h"
#include "stage/ClearTicketData.h"
#include "stage/UIClearTicket_TradePopup.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "stage/StageTemplates.h"
#include "battle/cards/CardTemplates.h"
#include "model/Data_Character_Monster.h"
#include "stage/UIBattleStistics.h"
#include "stage/UIClearTicket.h"
#include "stage/UICommonSweepButton.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/ScreenshotTest.h"
#include "stage/screenshot/StagePackScreens.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

// Marked as cleared in SetUp and put in each record by TicketRecord. The picker test relies on it
// too, as it marks only 102 and 103 itself.
constexpr int32_t SweptStage = 101;

// Adds a player who can sweep and a recorder of network requests to the pack fixture. A test opens
// a screen from its template, runs two frames, sends it the data it shows and compares the
// picture; where the screen asks the network, the test plays the server.
class SweepScreens : public stage_testing::StagePackScreens
{
protected:
    void SetUp() override
    {
        StagePackScreens::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would go on with a pack that did not open.
        if (HasFatalFailure())
            return;
        RegisterCardTemplates();

        // A level 10 player with 45 stamina, 5 clear tickets and the pack's first heroine
        // leading her first team; the first stage is cleared.
        Network::UserInfo login;
        login.level = 10;
        login.heart = 45;
        login.max_heart = 100;
        Network::TeamInfo team;
        team.name = "Team 1";
        login.teams.push_back(team);
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        Network::HeroInfo hero;
        // The same hero id is used in the team's slots and as its leader below, so the three
        // places must change together.
        hero.hero_id = 1001;
        hero.level = 12;
        player->SetValkyrieInfos({hero}, false);
        // Four slots, with 0 for an empty one. The team is the single one put in the login data,
        // so SetLoginData has to come first.
        player->GetTeamByIndex(0)->ValkyrieIDs() = {1001, 0, 0, 0};
        player->GetTeamByIndex(0)->SetLeader(1001);
        player->SetItem(2001, 5);
        player->SetStageState(SweptStage, 1);
        user->User = player;
        // No reaction is set here, so the recorder only keeps the packets and the run screen's
        // test sends the reply by hand.
        requests = Record({M::Request_Net_Packet});
    }

    // Builds the record that the count popup and the run screen receive, for the given number of
    // runs. Stage, team and leader are taken from the fixture's player, so it can be called only
    // after SetUp has filled it.
    std::shared_ptr<ClearTicketData> TicketRecord(int32_t runs) const
    {
        auto record = std::make_shared<ClearTicketData>();
        record->ticketCount = runs;
        record->backGround = "stage_lobby_bg_world_01";
        record->msg_BattleStageReady = std::make_shared<Msg_BattleStageReady>();
        record->msg_BattleStageReady->StageData = player->GetStageData(SweptStage);
        record->msg_BattleStageReady->UserData = player;
        record->msg_BattleStageReady->AllyTeamData = player->GetTeamByIndex(0);
        record->valkyrie = player->GetTeamByIndex(0)->Leader();
        return record;
    }

    engine::testing::LogRecorder log;
    BusRecorder* requests = nullptr;
};

TEST_F(SweepScreens, TheCountPopupShowsTheTicketsTheRunsAndTheirStamina)
{
    engine::Templates::Instantiate("UI/UIClearTicket_TradePopup", screen);
    RunFrames(2, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_ClearTicket_OnClickClear, TicketRecord(1));
    auto* popup = screen->GetComponentInChildren<UIClearTicket_TradePopup>(true);
    ASSERT_TRUE(popup);
    // The record starts at 1 run, so two presses give 3, which stays within the 5 tickets of
    // SetUp.
    popup->OnClickPlusBtn();
    popup->OnClickPlusBtn();
    RunFrames(20, 0.05);
    // Checked apart from the picture, so that a wrong count is reported as a number and not just
    // as a drawing that differs.
    EXPECT_EQ(popup->CurrentCount(), 3);
    ExpectStoredPicture("sweep_count", "src/stage/testdata/sweep_count.png");
}

TEST_F(SweepScreens, TheRunScreenShowsTheRunAndItsRewardsMidSeries)
{
    engine::Templates::Instantiate("UI/UIClearticket_Direction", screen);
    RunFrames(2, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Call_ClearTicket_Start, TicketRecord(3));
    // The record asks for 3 runs, yet one packet is expected before any reply. The fatal check
    // also keeps back() below from being called on an empty list.
    ASSERT_EQ(requests->Count(M::Request_Net_Packet), 1u);
    auto packet = requests->Messages().back().data.As<Network::Packet_StageQuick>();
    ASSERT_TRUE(packet);
    // The reply is written into the very packet the screen sent, which then goes back to it. Its
    // rewards are 120 gold (type 2), 5 diamonds (type 1) and two of item 1001 (type 6); that id is
    // an item's here, not the heroine's.
    ASSERT_TRUE(packet->SetResponseJsonText(
        R"({"stage_result":{"gold":120,"user_exp":10,"hero_exp":8,"rewards":[{"type":2,"id":0,"amount":120},)"
        R"({"type":1,"id":0,"amount":5},{"type":6,"id":1001,"amount":2}]}})"));
    Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
    // Past the box's burst, the strip of the run's rewards in the middle.
    RunFrames(16, 0.05);
    // Send has already run 3 frames, so with the 16 above the picture is taken 19 frames, or 0.95
    // seconds, after the reply. It catches a moment of a moving screen, so another frame count can
    // change it.
    ExpectStoredPicture("sweep_run", "src/stage/testdata/sweep_run.png");
}

TEST_F(SweepScreens, TheStatisticsPopupRanksBothSides)
{
    auto record = std::make_shared<Msg_BattleStaistics>();
    record->Time = 272;
    record->IsWin = true;
    record->AllyTeam.Name = "Player";
    record->AllyTeam.GuildName = "Guild";
    record->AllyTeam.Power = 950;
    record->EnermyTeam.Power = 12400;
    // One number gives a member all three values: 5400 becomes 5400, 2700 and 1080. The members
    // therefore keep the same order whichever value they are compared by.
    auto member = [](int32_t id, int32_t grade, int32_t hit, bool dead) {
        StaisticsMember m;
        m.Info.ID = id;
        m.Info.Grade = grade;
        m.Value = {hit, hit / 2, hit / 5};
        m.IsDead = dead;
        return m;
    };
    record->AllyTeam.MemberList = {member(1001, 3, 5400, false), member(1002, 2, 3100, false),
                                   member(1003, 1, 1500, true)};
    // The enemies' values come as 900, 2100, 400 and 1200, out of order on purpose of the ranking,
    // while the allies' already fall from 5400 to 1500.
    record->EnermyTeam.MemberList = {member(3001, 1, 900, true), member(3002, 1, 2100, true),
                                     member(3003, 2, 400, true), member(3004, 2, 1200, false)};
    // Credits the first ally with enemies 3001 and 3002, both marked dead above. It reads the
    // enemy list, so both lists must be filled before it.
    record->AllyTeam.MemberList[0].KillInfos = {record->EnermyTeam.MemberList[0].Info,
                                                record->EnermyTeam.MemberList[1].Info};
    engine::Templates::Instantiate("UI/UIBattleStaistics", screen);
    RunFrames(2, 0.05);
    Send(M::Response_BattleStaistics_Info, record);
    RunFrames(20, 0.05);
    ExpectStoredPicture("battle_statistics", "src/stage/testdata/battle_statistics.png");
}

TEST_F(SweepScreens, TheMonsterInformationShowsItsStatsAndSkills)
{
    const auto row = Table_Manager::Instance().GetData<Table_Enemy>(3002);
    // Ends the test if the pack's table has no enemy 3002, before the monster is built from the
    // row.
    ASSERT_TRUE(row);
    auto monster = std::make_shared<Data_Character_Monster>(row, 5, 1, "", "");
    engine::Templates::Instantiate("UI/UIMonsterInformation", screen);
    RunFrames(2, 0.05);
    Send(M::Call_MonsterInfomation_SetInfo, monster);
    RunFrames(20, 0.05);
    ExpectStoredPicture("monster_information", "src/stage/testdata/monster_information.png");
}

TEST_F(SweepScreens, TheStageMonsterWindowShowsTheBossAndTheOtherMonsters)
{
    engine::Templates::Instantiate("UI/UIStageMonsterWindow", screen);
    RunFrames(2, 0.05);
    // Stage 106 is not marked as cleared in SetUp; its data is taken from the player as it stands.
    Send(M::Event_StageMonster_StageInfo, player->GetStageData(106));
    RunFrames(20, 0.05);
    ExpectStoredPicture("stage_monster_window", "src/stage/testdata/stage_monster_window.png");
}

TEST_F(SweepScreens, ThePickerListsTheClearedStagesWithTheirMonsterPortraits)
{
    // 101 and 102 have no boss and show a monster of their last wave; 103 shows its boss.
    player->SetStageState(102, 1);
    // With 101 from SetUp this makes three cleared stages. They are set before the screen is
    // opened and the user data is sent, so the picker has them from the start.
    player->SetStageState(103, 1);
    engine::Templates::Instantiate("UI/UIFastMission", screen);
    RunFrames(2, 0.05);
    Send(M::Call_Info_EventUserData);
    RunFrames(20, 0.05);
    ExpectStoredPicture("fast_mission", "src/stage/testdata/fast_mission.png");
}

} // namespace
