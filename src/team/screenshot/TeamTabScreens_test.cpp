// The team editor's formation tab (marks and effect panel), its team tab with the leader
// skill locked, and the team list popup, drawn with the SDL2 backend over the pack's pictures
// and compared with the stored PNGs under src/team/testdata; a missing PNG is written and the
// test says so.

#include <gtest/gtest.h>

#include "engine/Templates.h"

#include "buildpaths/BuildPaths.h"
#include "game/GameDefine.h"
#include "engine/Resources.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Formation_exp.h"
#include "team/TeamFixture.h"
#include "team/UITeamTap.h"
#include "ui/testing/ScreenshotTest.h"

namespace team_tab_screens_test
{

using M = MessageID;

// The common ground of the formation tab, team tab and team list pictures: its own texts and
// tables, the pack's resources, and Build, which sets up a player and opens the editor. A test
// calls Build first and then sends the messages that lead to its picture.
class TeamTabScreensBase : public team_testing::TeamTestOf<ui_testing::ScreenshotTest>
{
protected:
    // Tables and texts are in place before SetUp runs, because gtest constructs the fixture first.
    TeamTabScreensBase()
    {
        UseTexts({{"KO",
                   "hero_1\tAster\nhero_2\tBrielle\nhero_3\tCorra\nhero_4\tDaria\nhero_5\tElin\nhero_6\tFaye\n"
                   "ui_common_1\tTeam 1\nui_common_2\tTeam 2\nui_common_3\tTeam 3\nui_common_4\tTeam 4\n"
                   "ui_team_title\tTeam Formation\nui_team_tab_team\tTeam\nui_team_tab_formation\tFormation\n"
                   "ui_maxlevel\tMax level\nui_ally\tAllies\nui_enemy\tEnemies\nui_attack\tAttack\n"
                   "ui_defence\tDefence\nui_apply\tApplied\nui_unapplied\tNot applied\nui_save\tSave\n"
                   "ui_formation_levelup\tLevel up\nui_team_detail\tDetails\nui_story_auto\tAuto\n"
                   "ui_team_sort_grade\tGrade\nui_skilltype_leader\tLeader Skill\nui_lobby_team\tTeams\n"
                   "ui_awken_limit_leaderskill\tThe leader skill opens at awakening {0}.\n"
                   "ui_team_release\tRelease\nui_team_move\tMove\nui_team_edit\tTeam\n"
                   "name_line\tLine\nname_wedge\tWedge\nname_wall\tWall\nname_hunt\tHunt\n"
                   "info_line\tAll four in the front row.\ninfo_wedge\tA point and two wings.\n"}});
        // Four formations that open at levels 0, 5, 10 and 20. Build's player has level 10, so the
        // fourth stays above that level while the others are within it.
        tables.Set<Table_Formation_Info>(
            "id,name,information,open_level,apply_type,effect,defalut_value,level_up_value,image_file,"
            "character_formation_info\n"
            "1,name_line,info_line,0,1,1,500,100,icon_formation_line,1.1#3.1#5.1#7.1\n"
            "2,name_wedge,info_wedge,5,1,2,300,50,icon_formation_wedge,1.3#3.1#5.1#8.3\n"
            "3,name_wall,info_wedge,10,2,1,400,50,icon_formation_wall,1.1#3.1#6.4#8.4\n"
            "4,name_hunt,info_wedge,20,2,4,300,50,icon_formation_hunt,1.3#3.1#6.3#8.1\n");
        // One row per formation level; the last, level 5, has 0 as its maximum.
        tables.Set<Table_Formation_exp>("level,formation_exp_maximum,formation_point\n"
                                        "1,500,1\n2,1000,2\n3,1500,3\n4,2000,4\n5,0,5\n");
        tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement,open_ability,tooltip_id\n"
                                      "0,20,5,0,0\n1,30,8,1,101\n");
        tables.Load();
        // The setting lives in a singleton and would outlast the test; the destructor puts it back
        // to 0.
        GameDefine::Instance().ServerSetting.formation_exp_cash = 100;
    }
    // Undoes what reaches beyond the fixture: the server setting and the saved list of new
    // formations, which the formation tab test writes. Otherwise the pictures of later tests could
    // depend on the order of the run.
    ~TeamTabScreensBase() override
    {
        GameDefine::Instance().ServerSetting.formation_exp_cash = 0;
        SaveManager::SetString(SaveManager::Key::NewFormations, "");
    }
    // The base is set up first; then the resource roots and the image index are pointed at the
    // pack, before any test opens a window.
    void SetUp() override
    {
        TeamTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"},    {"brielle", "1002"}, {"corra", "1003"},
                           {"delphine", "1004"}, {"esme", "1005"},    {"fenna", "1006"}};
        ResourceLoad::SetImageIndex(std::move(index));
    }
    engine::GameObject* Parent() override { return screen; }

    // Creates the player and opens the editor. `team` holds the heroine ids of team 1, with 0 for
    // an empty place; heroine 1 is its leader and should therefore be among them.
    void Build(std::vector<int32_t> team)
    {
        // A fresh builder drops whatever the fixture had put into the old one.
        builder = model_testing::PlayerBuilder();
        // Three of the four formations are owned, at different levels, so that the tab shows
        // different states side by side. Formation 2 stands at 5, the last row of the level table.
        builder.Level(10).Formation(1, 3, 750).Formation(2, 5).Formation(3);
        // Heroine 4, for example, gets level 14 and 4 % 3 = 1 as her third value.
        for (int id = 1; id <= 6; ++id)
            builder.Hero({id, 10 + id, id % 3});
        // Teams 2 and 3 are partly empty, so that the list popup also draws blank places.
        builder.Team(1, std::move(team), 1).Team(2, {4, 5, 6, 0}, 4).Team(3, {2, 0, 0, 0}, 2);
        Open();
    }
};

// Adds nothing to the base; its own name makes the formation pictures a separate gtest suite,
// which can be run alone with a filter.
class TeamFormationScreens : public TeamTabScreensBase
{
};

TEST_F(TeamFormationScreens, TheFormationTabWithItsMarksAndTheEffectOfAFullTeam)
{
    // Stored before Build opens the editor, so the mark of formation 3 is already there when the
    // tab is first drawn.
    SaveManager::SetString(SaveManager::Key::NewFormations, "3");
    Build({1, 2, 3, 4});
    Send(M::Event_Team_SelectionTap, UITeamTap::Tap::FormationSetting);
    RunFrames(12, 0.05);
    ExpectStoredPicture("team_formation_tab", "src/team/testdata/team_formation_tab.png");
}

// The formation detail popup that the formation tab's detail button opens, with the team.
TEST_F(TeamFormationScreens, TheFormationDetailOfAFullTeam)
{
    Build({1, 2, 3, 4});
    Send(M::Event_Team_SelectionTap, UITeamTap::Tap::FormationSetting);
    RunFrames(4, 0.05);
    // The popup is created directly under the screen and not through the detail button, so the
    // test has to send it the team itself.
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UITeam_Formation", screen);
    ASSERT_NE(popup, nullptr);
    // The popup must exist by now, since it fills itself only when this message arrives.
    Send(M::Event_TeamFormation_TeamInfo, engine::Payload(Window()->CurrentTeamInfo()));
    RunFrames(12, 0.05);
    ExpectStoredPicture("team_formation_detail", "src/team/testdata/team_formation_detail.png");
}

// The suite for the team tab and the team list, likewise without additions to the base.
class TeamTabScreens : public TeamTabScreensBase
{
};

TEST_F(TeamTabScreens, TheTeamTabWithTheLeaderSkillLocked)
{
    // Three heroines and an empty fourth place, led by heroine 1.
    Build({1, 2, 3, 0});
    RunFrames(12, 0.05); // past the figures' fade
    ExpectStoredPicture("team_tab_leader_lock", "src/team/testdata/team_tab_leader_lock.png");
}

TEST_F(TeamTabScreens, TheTeamListPopup)
{
    Build({1, 2, 3, 4});
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UITeam_List", screen);
    ASSERT_NE(popup, nullptr);
    // The list makes its items from user data, so the player is sent once the popup exists.
    // Build's three teams give three items.
    recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
    RunFrames(12, 0.05);
    ExpectStoredPicture("team_list_popup", "src/team/testdata/team_list_popup.png");
}

} // namespace team_tab_screens_test
