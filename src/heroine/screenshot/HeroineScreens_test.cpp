// The heroine info window on its stats tab, the heroine list and the skin popup, drawn with the
// SDL2 backend over the pack's pictures and compared with the stored PNGs under
// src/heroine/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "core/Msg_Characters_SkinInfo.h"
#include "engine/Resources.h"
#include "heroine/HeroineFixture.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Skill_info.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

class HeroineScreens : public heroine_testing::HeroineTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        HeroineTestOf::SetUp();
        // The stat sets, skills and faction icons of the shipped tables, so the stats tab shows
        // her values, her skill cards and her faction as the pack draws them.
        tables.Set<Table_Character>(
            "id,grade,name,image_key,affiliation,stat_id,skill_id,skill2_id,special_skill_id\n"
            "1,3,hero_1,aster,1,101,10011,10012,10013\n2,5,hero_2,brielle,2,102,10021,10022,10023\n"
            "3,3,hero_3,corra,3,103,10031,10032,10033\n");
        tables.Set<Table_Character_stat>(
            "id,grade,attack,defence,magic_defence,hp,critical,critical_value,critical_defence,attack_up,"
            "defence_up,magic_defence_up,hp_up\n"
            "101,3,234,117,113,2170,1000,15000,550,16,8,8,135\n102,5,180,140,150,2600,800,15000,700,12,10,10,160\n"
            "103,3,260,100,90,1900,1200,16000,400,18,7,6,120\n");
        tables.Set<Table_Skill_info>("id,skill_name,skill_card_image,skill_icon_image\n"
                                     "10011,skill_name_10011,card_aster_1,icon_skill_aster_1\n"
                                     "10012,skill_name_10012,card_aster_2,icon_skill_aster_2\n"
                                     "10013,skill_name_10013,card_aster_3,icon_skill_aster_3\n");
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n"
                                            "1,2,faction_name_1,icon_faction_rosemary\n"
                                            "2,2,faction_name_2,icon_faction_volkslock\n"
                                            "3,2,faction_name_3,icon_faction_fairysong\n");
        tables.Load();
        player = LoggedIn();
        user->User = player;
        // The built pack's pictures and character bundles; the tables are this test's own and
        // are loaded already.
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}};
        index.skins = {{1, "skin1"}, {2, "skin2"}, {3, "skin3"}};
        ResourceLoad::SetImageIndex(std::move(index));
        player->SetValkyrieSkinIDs({2});
        Heroines({Hero(1, 24, 30, 2, 3, 1), Hero(2, 12, 30), Hero(3, 40, 50, 0, 1)});
        SaveManager::SetInt("ValkyrieFavorite_1", 1);
        SaveManager::SetString(SaveManager::Key::NewValkyries, "3");
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
};

TEST_F(HeroineScreens, TheInfoWindowOnItsStatsTab)
{
    engine::Templates::Instantiate("UI/UICharacterInfo_01", screen);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    RunFrames(12, 0.05); // past the late figure and illustration loads and the fade
    ExpectStoredPicture("heroine_info_stats", "src/heroine/testdata/heroine_info_stats.png");
}

TEST_F(HeroineScreens, TheHeroineList)
{
    engine::Templates::Instantiate("UI/UICharacterManagement", screen);
    Send(M::Call_Info_EventUserData);
    RunFrames(10, 0.05);
    ExpectStoredPicture("heroine_list", "src/heroine/testdata/heroine_list.png");
}

TEST_F(HeroineScreens, TheSkinPopup)
{
    engine::Templates::Instantiate("UI/UISkin_Popup", screen);
    Send(M::Event_CharacterInfo_UserData, player);
    auto info = std::make_shared<Msg_Characters_SkinInfo>();
    info->CurrentvalkyrieDataID = 1;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_skin>())
        info->SendSkinTable.push_back(row);
    Send(M::Event_CharacterInfo_SkinData_Load, info);
    Send(M::Event_CharacterInfo_Call_SkinIndex, int32_t{2});
    RunFrames(10, 0.05);
    ExpectStoredPicture("heroine_skin_popup", "src/heroine/testdata/heroine_skin_popup.png");
}

} // namespace
