// The group arena: the lobby on both tabs, the team editor with a team button dragged and the
// ranker popup, drawn with the SDL2 backend over the pack's pictures and compared with the
// stored PNGs under src/pvp/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "pvp/PvP3vs3Fixture.h"
#include "pvp/UIPvP_Ranking_ListItem.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Content_resources.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using pvp3vs3_testing::Opponent;

// Puts the group arena fixture on top of the screenshot test base. SetUp() replaces the texts,
// tables and picture sources and gives `group` fixed values; each test then opens one screen,
// feeds it replies or messages, runs a fixed number of frames and compares the picture. The data
// is shared, so changing one value here can alter more than one stored PNG.
class PvP3vs3Screens : public pvp3vs3_testing::GroupArenaTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        // The base SetUp() has to run first, because the lines below overwrite parts of `tables`
        // and `group` that belong to it.
        GroupArenaTestOf::SetUp();
        UseTexts({{"KO",
                   "hero_1\tAster\nhero_2\tBrielle\nhero_3\tCorra\nhero_4\tDaria\nhero_5\tElin\nhero_6\tFaye\n"
                   "ui_pvp3vs3_title\t3v3 Group Arena\nui_pvp3vs3_tab_team\tMy Teams\nui_pvp3vs3_tab_reward\tRewards\n"
                   "ui_pvp3vs3_rating\tRating\nui_pvp_rank\tRank\nui_team_number\tTeam {0}\n"
                   "ui_pvp3vs3_daily_reward\tDaily Match Rewards\nui_pvp3vs3_matches\tMatches\n"
                   "ui_pvp3vs3_claim\tClaim\nui_pvp3vs3_claimed\tClaimed\nui_pvp3vs3_not_reached\tNot yet\n"
                   "ui_pvp3vs3_weekly_reward\tWeekly Win Chests\n"
                   "ui_pvp3vs3_weekly_hint\tWin matches this week to open the chests in order.\n"
                   "ui_pvp3vs3_weekly_table\tWeekly Settlement\nui_pvp3vs3_enemy_team\tOpponent\n"
                   "ui_pvp_fight\tFight\nui_pvp_fought\tFought\nui_pvp_refresh\tNew Opponents\nui_free\tFree\n"
                   "ui_pvp_team_setting\tTeam Setting\nui_pvp_ranking\tRanking\nui_pvp_history\tHistory\n"
                   "ui_pvp_shop\tShop\nui_attack_team_number\tAttack {0}\nui_defence_team_number\tDefence {0}\n"
                   "ui_pvp_attack_team\tAttack\nui_pvp_defense_team\tDefence\nui_pvp_grade_3\tGold\n"
                   "ui_pvp_grade_5\tDiamond\nui_pvp_grade_7\tGrandmaster\nui_team_title\tTeam Formation\n"
                   "ui_team_tab_team\tTeam\nui_team_tab_formation\tFormation\nformation_1\tLine\nformation_2\tWedge\n"
                   "ui_team_edit\tTeam\n"}});
        // The first two columns work together: `key` gives the number and `file_type` the kind of
        // entry, so grade 3 is the pair 3,5 while gold is 2,1.
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n3,5,grade_3,icon_pvp_grade_3\n"
                                            "5,5,grade_5,icon_pvp_grade_5\n7,5,grade_7,icon_pvp_grade_7\n"
                                            "1,1,diamond,icon_currency_diamond\n2,1,gold,icon_currency_gold\n");
        // The tables are loaded before the resource root moves to the built pack, because they
        // come from the fixture's own folder and only the pictures come from the pack.
        tables.Load();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        // These six names are the resource keys the ranker popup's members use, so a name added to
        // that test needs an entry here as well.
        index.valkyries = {{"aster", "1001"},    {"brielle", "1002"}, {"corra", "1003"},
                           {"delphine", "1004"}, {"esme", "1005"},    {"fenna", "1006"}};
        ResourceLoad::SetImageIndex(std::move(index));
        group->enemies = {Opponent("Ash Warden", 1), Opponent("Briar Knell", 2, 1), Opponent("Cinder Vale", 3)};
        // The profile heroes are assigned by position, so reordering the enemies above would pair
        // the names with other portraits.
        group->enemies[0].profile_hero_id = 1;
        group->enemies[1].profile_hero_id = 2;
        group->enemies[2].profile_hero_id = 3;
        group->enemies[1].guild_name = "Night Owls";
        // Only entries 1 and 2 are replaced here; entry 0 stays as the base fixture made it. The
        // zeros pad each lineup to four slots, giving teams of three heroes and of one.
        group->attack_teams[1] = model_testing::TeamRecord(1, {3, 4, 5, 0}, 3);
        group->attack_teams[2] = model_testing::TeamRecord(1, {6, 0, 0, 0}, 6);
        group->daily_play_count = 4;
        group->daily_play_reward = 1;
        group->weekly_win = 12;
        group->weekly_rating_reward = 1;
    }
    // Returns the screenshot's own `screen`, the same object the ranker popup is created under, in
    // place of the fixture's default parent.
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(PvP3vs3Screens, TheLobbyOnItsTeamTab)
{
    OpenLobby();
    player->SetName("Wanderer");
    // Name and portrait are set before the reply and the frames that follow, so they are in place
    // by the time the picture is taken.
    player->SetProfileValkyrieID(2);
    Reply<Network::Packet_GroupArenaUser>();
    RunFrames(12, 0.05); // past the illustrations' fade
    ExpectStoredPicture("pvp3_lobby_team_tab", "src/pvp/testdata/pvp3_lobby_team_tab.png");
}

TEST_F(PvP3vs3Screens, TheLobbyOnItsRewardTab)
{
    OpenLobby();
    Reply<Network::Packet_GroupArenaUser>();
    // The tab is clicked only after the user reply has arrived, so the reward page is shown with
    // the lobby's data already delivered.
    Click(lobby, "UIPvP3vs3_Button_InfoTap1");
    RunFrames(12, 0.05);
    ExpectStoredPicture("pvp3_lobby_reward_tab", "src/pvp/testdata/pvp3_lobby_reward_tab.png");
}

TEST_F(PvP3vs3Screens, TheEditorWithTheSecondTeamDraggedUp)
{
    OpenEditor();
    // The editor gets the first enemy out of the player's own data, which ties the opponent shown
    // to the list filled in SetUp().
    recorder3->SendMessage(M::Event_PvP3vs3Team_EnemyTeamInfo, engine::Payload(player->PvP3vs3Data()->Enemies[0]));
    RunFrames(2);
    engine::GameObject* second = In(editor, "AttackButtons/Group/UIPvP3vs3TeamSlot_Button_Team2");
    // The slot is found by its path in the template; the check stops the test here if that path
    // changes, before the pointer is dereferenced below.
    ASSERT_NE(second, nullptr);
    const engine::Vector2 at = Centre(*second);
    // A tap selects the second team; a press held past the delay lifts it towards the first.
    engine::Input::PushPointerDown(at);
    // One frame runs between press and release, so the two events fall in separate frames and
    // count as a short tap.
    RunFrames(1);
    engine::Input::PushPointerUp(at);
    RunFrames(3);
    engine::Input::PushPointerDown(at);
    // Here the press is held for 12 frames with no movement, which is what separates the lift from
    // the tap above.
    RunFrames(12);
    for (int k = 1; k <= 3; ++k)
    {
        // Each step is measured from the press point, not from the last position: the pointer goes
        // to 14, 28 and then 42 units above it in y, with a frame after each move.
        engine::Input::PushPointerMove({at.x, at.y + 14.0f * static_cast<float>(k)});
        RunFrames(1);
    }
    RunFrames(6, 0.05);
    ExpectStoredPicture("pvp3_editor_dragged", "src/pvp/testdata/pvp3_editor_dragged.png");
    // The release comes after the comparison, so the picture shows the button still held. It also
    // ends the press before the test finishes.
    engine::Input::PushPointerUp(at);
    RunFrames(2);
}

TEST_F(PvP3vs3Screens, TheRankerPopup)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvP3vs3_Ranking_EnemyTeam", screen);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    auto record = std::make_shared<UIPvP_Ranking_ListItem::Info>();
    record->Rank = 2;
    record->UserName = "Frost Lantern";
    record->GuildName = "Lantern Watch";
    record->UserLevel = 40;
    record->UserGrade = 34;
    record->UserRating = 1500;
    const char* keys[] = {"aster", "brielle", "corra", "delphine", "esme", "fenna"};
    for (int n = 0; n < 3; ++n)
    {
        UIPvP_Ranking_ListItem::Info::TeamInfo team;
        // The powers come out as 21000, 22000 and 23000, so each team can be told apart in the
        // picture.
        team.TeamPower = 21000 + 1000 * n;
        team.FormationImage = "icon_formation_1";
        team.FormationLevel = 6;
        for (int k = 0; k < 4; ++k)
        {
            // The third team has no leader and an empty last slot.
            if (n == 2 && k == 3)
            {
                // A null pointer keeps the fourth slot in the list, so the third team still has
                // four entries and the popup has to cope with an empty one.
                team.CharacterInfos.push_back(nullptr);
                continue;
            }
            auto member = std::make_shared<UIPvP_Ranking_ListItem::Info::CharacterInfo>();
            // Each team starts two names further on and wraps at six: team 0 takes aster to
            // delphine, team 1 corra to fenna, and team 2 esme, fenna and then aster again.
            member->ResourceKey = keys[(n * 2 + k) % 6];
            member->Level = 35;
            member->Grade = 3;
            member->Leader = n != 2 && k == 0;
            team.CharacterInfos.push_back(member);
        }
        record->TeamInfos.push_back(team);
    }
    // The popup already exists and has run a frame when the record is sent, so it is there to
    // receive the message.
    recorder3->SendMessage(M::Event_PvP3vs3_RankingEnemyInfo, engine::Payload(record));
    RunFrames(6, 0.05);
    ExpectStoredPicture("pvp3_ranker_popup", "src/pvp/testdata/pvp3_ranker_popup.png");
}

} // namespace
