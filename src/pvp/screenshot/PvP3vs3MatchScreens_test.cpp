// The group arena match: the ready panel, the win screen with its round marks and team panels,
// and the grade popup with the best-grade diamonds, drawn with the SDL2 backend over the pack's
// pictures and compared with the stored PNGs under src/pvp/testdata.

#include <gtest/gtest.h>

#include "records/Msg_BattleStaistics.h"
#include "buildpaths/BuildPaths.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "engine/Resources.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "pvp/PvP3vs3Fixture.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Content_resources.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using pvp3vs3_testing::Opponent;
using Key = UIStateInfoManager::Key;

// Fixture for the three pictures: it puts fixed texts, tables, teams and names in place of live
// data, so that the same pixels come out on each run. The group, builder, player and screen it
// works on come from the base fixture.
class PvP3vs3MatchScreens : public pvp3vs3_testing::GroupArenaTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        // The base goes first because the lines below change objects it has prepared.
        GroupArenaTestOf::SetUp();
        // Each line is a key, a tab and its text; {0} is filled in at run time, so ui_team_number
        // with 2 reads "Team 2".
        UseTexts({{"KO",
                   "hero_1\tAster\nhero_2\tBrielle\nhero_3\tCorra\nhero_4\tDaria\nhero_5\tElin\nhero_6\tFaye\n"
                   "ui_pvp3vs3_title\t3v3 Group Arena\nui_team_number\tTeam {0}\nui_total_power\tTotal power\n"
                   "ui_team_edit\tTeam\nui_stage_start\tStart\nui_result_victory\tVICTORY\n"
                   "ui_score\tScore\nui_pvp3vs3_round\tRound {0}\nui_battle_staistics\tBattle statistics\n"
                   "ui_pvp3vs3_goto_lobby\tBack to the arena\nui_revenge\tRevenge\nui_pvp_grade_7\tGrandmaster\n"
                   "ui_pvp_grade_3\tGold\nui_pvp_grade_5\tDiamond\nui_ok\tOK\nui_pvp_grade_change\tYour arena grade has changed.\n"
                   "ui_pvp3vs3_best_grade_reward\tReward for your best grade yet\n"}});
        // Keys 3, 5 and 7 pair with the texts ui_pvp_grade_3, ui_pvp_grade_5 and ui_pvp_grade_7
        // above, giving each of these grades both a name and an icon.
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n3,5,grade_3,icon_pvp_grade_3\n"
                                            "5,5,grade_5,icon_pvp_grade_5\n7,5,grade_7,icon_pvp_grade_7\n"
                                            "1,1,diamond,icon_currency_diamond\n2,1,gold,icon_currency_gold\n");
        // Loading follows Set, so that the rows above are part of what is loaded.
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"},    {"brielle", "1002"}, {"corra", "1003"},
                           {"delphine", "1004"}, {"esme", "1005"},    {"fenna", "1006"}};
        ResourceLoad::SetImageIndex(std::move(index));
        // Teams of different sizes are used: the second holds 3, 4 and 5 and the third just 6,
        // with zeros padding the list to four. The entry at index 0 stays as the base made it.
        group->attack_teams[1] = model_testing::TeamRecord(1, {3, 4, 5, 0}, 3);
        group->attack_teams[2] = model_testing::TeamRecord(1, {6, 0, 0, 0}, 6);
        auto enemy = Opponent("Ash Warden", 1);
        enemy.profile_hero_id = 1;
        enemy.guild_name = "Night Owls";
        // Assigning replaces the whole list, so Enemies.at(0) in the tests is this opponent.
        group->enemies = {enemy};
        player = builder.Build();
        // Stats grow with the ID, so the powers drawn differ between characters: ID 3 gets 300 and
        // 30, ID 6 gets 600 and 60.
        for (int id = 1; id <= 6; ++id)
            if (auto v = player->GetValkyrie(id))
                model_testing::PlayerBuilder::Stats(*v, 100 * id, 10 * id);
        // Handed over once the teams and the opponent are complete, so the player's 3v3 data is
        // made from the finished record.
        player->SetPvP3vs3Info(group);
        player->SetName("Wanderer");
        player->SetProfileValkyrieID(2);
        user->User = player;
    }
    void TearDown() override
    {
        auto& store = UIStateInfoManager::Instance();
        // The store is a singleton and outlives the fixture; removing these keys keeps one test's
        // match results out of the next.
        for (Key key : {Key::PvP3vs3_Play, Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3,
                        Key::PvP3vs3_PlayTime, Key::PvP3vs3_Staistics, Key::PvP3vs3_Result_GradeReward})
            store.Remove(key);
        GroupArenaTestOf::TearDown();
    }
    // Panels are instantiated under the same screen object that is returned here.
    engine::GameObject* Parent() override { return screen; }
};

// Covers the ready panel with both sides filled: the player's card and rows on one, the opponent's
// on the other.
TEST_F(PvP3vs3MatchScreens, TheReadyPanel)
{
    engine::GameObject* ready = engine::Templates::Instantiate("UI/UIReadyPvP3vs3", screen);
    ASSERT_NE(ready, nullptr);
    // User data goes out before the opening records, because the player's card is not drawn until
    // both are known.
    recorder3->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    auto set = std::make_shared<Msg_ReadyPvP_Set>();
    set->AllyData_3vs3 = player->PvP3vs3Data();
    set->EnemyData = player->PvP3vs3Data()->Enemies.at(0);
    recorder3->SendMessage(M::Call_PvP3vs3_Ready_SetPvPData, engine::Payload(set));
    // Six frames with a step of 0.05 advance the clock by 0.3, which lets the message above be
    // handled and the layout settle before the picture is taken.
    RunFrames(6, 0.05);
    ExpectStoredPicture("pvp3_ready_panel", "src/pvp/testdata/pvp3_ready_panel.png");
}

// Plays the end of a won match: stored round results, then the result message, then the server's
// answer to the completion request that the screen sends.
TEST_F(PvP3vs3MatchScreens, TheWinScreenWithItsMarksAndTeams)
{
    auto& store = UIStateInfoManager::Instance();
    // Win, loss, win: this has to agree with the win count of 2 and the Win flag in the result
    // message below, or marks and headline would contradict each other.
    store.SetInfo(Key::PvP3vs3_Result_1, engine::Payload(true));
    store.SetInfo(Key::PvP3vs3_Result_2, engine::Payload(false));
    store.SetInfo(Key::PvP3vs3_Result_3, engine::Payload(true));
    store.SetInfo(Key::PvP3vs3_PlayTime, engine::Payload(int32_t{131}));
    engine::GameObject* result = engine::Templates::Instantiate("UI/UIPvP3vs3BattleResult_Success", screen);
    ASSERT_NE(result, nullptr);
    // Recording starts before the result message goes out, so the request it causes is caught.
    auto bus = Record({M::Request_Net_Packet});
    recorder3->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    RunFrames(1);
    auto info = std::make_shared<Msg_PvPBattleResultInfo>();
    info->PvP3vs3 = true;
    info->EnemyUserID = "Ash Warden";
    info->PvPData3vs3 = player->PvP3vs3Data();
    info->PvPEnemyData = player->PvP3vs3Data()->Enemies.at(0);
    info->PvP3vs3WinCount = 2;
    info->Win = true;
    recorder3->SendMessage(M::Event_PvPBattle_GameResult_Info, engine::Payload(info));
    RunFrames(2);
    std::shared_ptr<Network::Packet_Base> completion;
    // The loop has no break, so the last request recorded is the one answered; if none was sent,
    // the assertion below stops the test.
    for (const auto& m : bus->Messages())
        if (m.id == M::Request_Net_Packet)
            completion = m.data.As<Network::Packet_Base>();
    ASSERT_NE(completion, nullptr);
    // The answer is written into the very packet the screen sent, so a receiver that compares
    // packet pointers accepts it. A gain of 15 with a new rating of 1215 means 1200 before the
    // match.
    ASSERT_TRUE(completion->SetResponseJsonText(R"({"inc_rating":15,"group_pvp_user":{"rating":1215}})"));
    recorder3->SendMessage(M::Response_Net_Packet, engine::Payload(completion));
    RunFrames(6, 0.05);
    ExpectStoredPicture("pvp3_win_screen", "src/pvp/testdata/pvp3_win_screen.png");
}

// Covers the popup on its own, without playing a match: the grades before and after and the reward
// are put straight into the store.
TEST_F(PvP3vs3MatchScreens, TheGradePopupWithTheBestGradeDiamonds)
{
    auto& store = UIStateInfoManager::Instance();
    // The three values are stored before the popup is instantiated, so they are there from its
    // first moment. The grade rises from 10 to 12, and the reward of 300 is the amount the picture
    // should show.
    store.SetInfo(Key::PvP3vs3_Result_PrevGrade, engine::Payload(int32_t{10}));
    store.SetInfo(Key::PvP3vs3_Result_CurrentGrade, engine::Payload(int32_t{12}));
    store.SetInfo(Key::PvP3vs3_Result_GradeReward, engine::Payload(int32_t{300}));
    ASSERT_NE(engine::Templates::Instantiate("UI/UIPvP3vs3BattleResult_Info", screen), nullptr);
    recorder3->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    RunFrames(6, 0.05);
    ExpectStoredPicture("pvp3_grade_popup_reward", "src/pvp/testdata/pvp3_grade_popup_reward.png");
}

} // namespace
