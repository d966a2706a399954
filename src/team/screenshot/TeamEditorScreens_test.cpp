// The team editor with a four-heroine team and a heroine picked from the list, every slot
// showing its target, drawn with the SDL2 backend over the pack's pictures and figures and
// compared with the stored PNG under src/team/testdata; a missing PNG is written and the
// test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Advancement.h"
#include "team/TeamFixture.h"
#include "team/UITeamCharacterList.h"
#include "team/UITeamCharacterListSlot.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

// The editor's captions as the shipped text tables hold them, so every button and panel
// shows its label.
const char* const EditorTexts =
    "hero_1\tAster\nhero_2\tBrielle\nhero_3\tCorra\nhero_4\tDaria\nhero_5\tElin\nhero_6\tFaye\n"
    "ui_common_1\tTeam 1\nui_common_2\tTeam 2\nui_common_3\tTeam 3\nui_common_4\tTeam 4\n"
    "ui_team_title\tTeam Formation\nui_team_detail\tDetails\nui_team_edit\tTeam\n"
    "ui_team_tab_team\tTeam\nui_team_tab_formation\tFormation\nui_save\tSave\n"
    "ui_story_auto\tAuto\nui_team_sort_grade\tGrade\nui_skilltype_leader\tLeader Skill\n"
    "ui_awken_limit_leaderskill\tThe leader skill opens at awakening {0}.\n"
    "ui_apply\tApplied\nui_unapplied\tNot applied\n"
    "formation_1\tLine\nformation_2\tSquare\nformation_3\tSlope\n"
    "ui_pvp_attack_team\tAttack Team\nui_pvp_defense_team\tDefence Team\nui_pvp_ai_attack\tAttack\n"
    "ui_pvp_ai_defense\tDefence\nui_pvp_ai_balance\tBalance\nui_pvp_load_team\tLoad a Team\n";

class TeamEditorScreens : public team_testing::TeamTestOf<ui_testing::ScreenshotTest>
{
protected:
    TeamEditorScreens()
    {
        UseTexts({{"KO", EditorTexts}});
        // The awakening rows, so that the locked leader skill names the awakening that opens it.
        tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement,open_ability,tooltip_id\n"
                                      "0,20,5,0,0\n1,30,8,1,101\n");
        tables.Load();
    }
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
};

TEST_F(TeamEditorScreens, AFourHeroineTeamWithAHeroinePicked)
{
    builder = model_testing::PlayerBuilder();
    builder.Level(10).Formation(1).Formation(2, 3);
    for (int id = 1; id <= 6; ++id)
        builder.Hero({id, 10 + id, id % 3});
    builder.Team(1, {1, 2, 3, 4}, 2);
    Open();
    auto* list = editor->Find("CharacterList")->GetComponent<UITeamCharacterList>();
    for (const auto& item : list->Pool())
        if (auto* slot = dynamic_cast<UITeamCharacterListSlot*>(item.Get());
            slot && slot->CharacterInfo() && slot->CharacterInfo()->ValkyrieData->ID() == 5)
            slot->OnClick();
    RunFrames(12, 0.05); // past the figures' fade
    ExpectStoredPicture("team_editor_picked", "src/team/testdata/team_editor_picked.png");
}

} // namespace

namespace
{

// The editor in its 1v1 mode on the defence side: the side buttons, the play style buttons and
// the saved-team list opener below the side's heroines.
TEST_F(TeamEditorScreens, TheArenaModeOnItsDefenceSide)
{
    builder = model_testing::PlayerBuilder();
    builder.Level(10).Formation(1).Formation(2, 3);
    for (int id = 1; id <= 6; ++id)
        builder.Hero({id, 10 + id, id % 3});
    builder.Team(1, {1, 2, 3, 4}, 2).ArenaTeam(0, 1, {1, 2, 3, 4}, 1).ArenaTeam(1, 1, {5, 6, 0, 0}, 5);
    Open(UIStateInfoManager::Key::TeamUI_PvP_Data);
    recorder->SendMessage(MessageID::Event_PvPTeam_SelectedTeamSlot, 1);
    RunFrames(12, 0.05); // past the figures' fade
    ExpectStoredPicture("team_editor_arena", "src/team/testdata/team_editor_arena.png");
}

} // namespace
