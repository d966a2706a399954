// The stage screen with a cleared, a current, a locked and the boss slot, and the stage window
// with its ready panel, drawn with the SDL2 backend over the pack's stage pictures and compared
// with the stored PNGs under src/stage/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "stage/StageFixture.h"
#include "stage/UIStage_List.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;

class StageScreens : public stage_testing::StageTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        StageTestOf::SetUp();
        // The fixture tables' resource folder gets the pack's pictures (links; removing the
        // folder removes only the links).
        const fs::path root = fs::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid()));
        const fs::path pack = fs::path(GC_SOURCE_DIR) / "content/resources";
        for (const char* folder : {"Sprites", "UIResource", "Characters", "UISkeletons"})
            if (!fs::exists(root / folder))
                fs::create_directory_symlink(pack / folder, root / folder);
        // World 1's Beginner row: cleared, current, locked, and the boss.
        tables.Set<Table_Stage>("id,world_id,stage_type,need_energy,stage_atkpower,stage_enemy_data,reward_table_id,"
                                "reward_character_id,stage_degree,info_reward_box,info_background,stage_level\n"
                                "1011,1,2,12,0,9001,1,0,1,stage_box_reward,stage_lobby_bg_world_02,2\n"
                                "1012,1,2,12,100,9001,1,0,1,stage_box_reward,stage_lobby_bg_world_02,3\n"
                                "1013,1,2,12,0,9001,1,0,1,stage_box_reward,stage_lobby_bg_world_02,4\n"
                                "1014,1,2,12,0,9001,1,0,1,stage_box_reward,stage_lobby_bg_world_02,5\n"
                                "1021,1,3,12,0,0,0,0,2,stage_box_reward,stage_lobby_bg_world_02,6\n");
        // The fixture's monsters under the pack's slime and wolf figures.
        tables.Set<Table_Enemy>("id,name,image_key,image_id\n501,enemy_name_3001,slime,3001\n"
                                "502,enemy_name_3004,wolfalpha,3004\n");
        tables.Load();
        // The monsters' portraits come from their figures' bundles.
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.monsters = {{"slime", "3001"}, {"wolfalpha", "3004"}};
        ResourceLoad::SetImageIndex(std::move(index));
        player = LoggedIn(2);
        player->SetStageState(1011, 1);
        user->User = player;
        // The notice was shown before.
        SaveManager::AddStringListItem(SaveManager::Key::StageLevelOpenCheck, "1Beginner");
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
};

TEST_F(StageScreens, TheRowShowsEverySlotState)
{
    engine::Templates::Instantiate("UI/UIStage", screen);
    RunFrames(2, 0.05);
    Send(M::Call_Info_EventUserData);
    auto info = std::make_shared<UIStage_List::WorldInfo>();
    info->WorldID = 1;
    Send(M::Event_StageLobby_Enter, info);
    ExpectStoredPicture("stage_screen", "src/stage/testdata/stage_screen.png");
}

TEST_F(StageScreens, TheWindowHostsTheReadyPanel)
{
    engine::Templates::Instantiate("UI/UIStage_Ready", screen);
    RunFrames(2, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_Stage_Info, Info(1012, 2));
    ExpectStoredPicture("stage_window", "src/stage/testdata/stage_window.png");
}

} // namespace
