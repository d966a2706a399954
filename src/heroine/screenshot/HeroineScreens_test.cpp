// The heroine info window on its stats tab, the heroine list and the skin popup, drawn with the
// SDL2 backend over the pack's pictures and compared with the stored PNGs under
// src/heroine/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>


#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "engine/Resources.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "core/Msg_Characters_SkinInfo.h"
#include "heroine/HeroineFixture.h"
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
