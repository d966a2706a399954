// The team editor with a four-heroine team and a heroine picked from the list, every slot
// showing its target, drawn with the SDL2 backend over the pack's pictures and figures and
// compared with the stored PNG under src/team/testdata; a missing PNG is written and the
// test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "team/TeamFixture.h"
#include "team/UITeamCharacterList.h"
#include "team/UITeamCharacterListSlot.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

class TeamEditorScreens : public team_testing::TeamTestOf<ui_testing::ScreenshotTest>
{
protected:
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
    UseTexts({{"KO", "hero_1\tAster\nhero_2\tBrielle\nhero_3\tCorra\nhero_4\tDaria\nhero_5\tElin\nhero_6\tFaye\n"
                     "ui_team_title\tTeam Formation\nui_team_edit\tTeam\nui_pvp_attack_team\tAttack Team\n"
                     "ui_pvp_defense_team\tDefence Team\nui_pvp_ai_attack\tAttack\nui_pvp_ai_defense\tDefence\n"
                     "ui_pvp_ai_balance\tBalance\nui_pvp_load_team\tLoad a Team\n"}});
    Open(UIStateInfoManager::Key::TeamUI_PvP_Data);
    recorder->SendMessage(MessageID::Event_PvPTeam_SelectedTeamSlot, 1);
    RunFrames(12, 0.05); // past the figures' fade
    ExpectStoredPicture("team_editor_arena", "src/team/testdata/team_editor_arena.png");
}

} // namespace
