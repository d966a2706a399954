// The info window's equipment tab and the enhancement popup with materials chosen, drawn with
// the SDL2 backend and compared with the stored PNGs under src/heroine/testdata; a missing PNG
// is written and the test says so.

#include <gtest/gtest.h>

#include <utility>

#include "buildpaths/BuildPaths.h"
#include "core/MessageManager.h"
#include "core/Msg_EnhanceDirection.h"
#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "engine/Resources.h"
#include "heroine/EnhanceMaterialButtons.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Item.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

class EquipmentScreens : public heroine_testing::EquipmentTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        EquipmentTestOf::SetUp();
        // The pieces and materials under names the pack draws, so the screens show pictures.
        tables.template Set<Table_Equipment>("id,equip_name,equip_image_name,attribution1,attribution1_value,attribution2,"
                                             "attribution2_value,attribution3,attribution3_value\n"
                                             "11,equip_11,icon_equip_aster_1,1,100,2,50,4,1000\n"
                                             "12,equip_12,icon_equip_aster_2,5,10,0,0,0,0\n"
                                             "13,equip_13,icon_equip_brielle_1,1,100,0,0,0,0\n");
        tables.template Set<Table_Item>("id,item_type,item_name,item_explain,item_image_name,value1,value2\n"
                                        "100,6,mat_100,mat_100,icon_item_equipment_upgrade_1,500,10\n"
                                        "101,6,mat_101,mat_101,icon_item_equipment_upgrade_2,1000,20\n"
                                        "102,6,mat_102,mat_102,icon_item_equipment_upgrade_3,2000,40\n"
                                        "1001,8,potion_1001,potion_1001,icon_potion_1001,50,0\n");
        tables.Load();
        // A player of these tables: her heroines' pieces take the rows above.
        player = LoggedIn();
        this->user->User = player;
        player->SetGold(100000);
        for (const auto& [item, count] : {std::pair{100, 30}, std::pair{101, 20}, std::pair{102, 10}})
            player->SetItem(item, count);
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}};
        ResourceLoad::SetImageIndex(std::move(index));
        Heroines({Equipped(Hero(1, 24, 30), 4, 7, 1), Hero(2, 12, 30), Hero(3, 40, 50)});
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }
};

TEST_F(EquipmentScreens, TheInfoWindowOnItsEquipmentTab)
{
    engine::Templates::Instantiate("UI/UICharacterInfo_01", screen);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    Send(M::Event_CharacterInfo_ChangedTap, UICharacterInfoTap::Equipment);
    RunFrames(12, 0.05);
    ExpectStoredPicture("heroine_equipment_tab", "src/heroine/testdata/heroine_equipment_tab.png");
}

TEST_F(EquipmentScreens, TheEnhancementPopupWithMaterialsAndRate)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_MainEquipment", screen);
    RunFrames(1, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_UserData, player);
    Send(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
    engine::GameObject* normal = popup->GetComponent<UICharacterInfo_Equipment>()->NormalPanel.Get();
    for (const char* path : {"Material100/Add", "Material100/Add", "Material102/Add"})
    {
        auto* add = normal->Find(path)->GetComponent<UICharacterInfo_Equipment_Button_EnhanceItem>();
        add->OnPress();
        add->OnRelease();
        RunFrames(2, 0.05);
    }
    RunFrames(6, 0.05);
    ExpectStoredPicture("heroine_enhance_popup", "src/heroine/testdata/heroine_enhance_popup.png");
}

TEST_F(EquipmentScreens, TheResultPanelOfASuccessfulEnhancement)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_MainEquipment", screen);
    RunFrames(1, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_UserData, player);
    Send(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
    auto play = std::make_shared<Msg_EnhanceDirection>();
    play->EnhanceType = Msg_EnhanceDirection::Type::Equipment;
    play->Equipment = Heroine(1)->GetEquipment(0);
    play->Succeed = true;
    Send(M::Call_EnhanceDirection_Play, play);
    // The start animation and the success one, then the panel fills a frame later.
    for (int frame = 0; frame < 120 && !popup->Find("Frame/Body/Popup")->ActiveSelf(); ++frame)
        RunFrames(1, 0.05);
    RunFrames(4, 0.05);
    ASSERT_TRUE(popup->Find("Frame/Body/Popup")->ActiveSelf());
    ExpectStoredPicture("heroine_enhance_result", "src/heroine/testdata/heroine_enhance_result.png");
}

TEST_F(EquipmentScreens, TheRepeatResultWithCountsSpentMaterialsAndStats)
{
    engine::Templates::Instantiate("UI/UICharacterInfo_ReinforceResult", screen);
    RunFrames(1, 0.05);
    auto result = std::make_shared<Msg_UICharacter_Equipment_MultEnhanResult>();
    result->Useitem = std::make_shared<std::map<int32_t, int32_t>>(
        std::map<int32_t, int32_t>{{UICharacterInfo_Equipment::GoldKey, 1250}, {100, 6}, {101, 2}});
    result->CountSetting = std::make_shared<CountSet>(CountSet{5, 3, 2});
    result->stringNum = UICharacterInfo_Equipment::StopDone;
    result->PreEquipLevel = 1;
    result->CurrentEquipment = Heroine(1)->GetEquipment(0);
    Send(M::Event_CharacterInfo_Equipment_MultResultInfo, result);
    RunFrames(6, 0.05);
    ExpectStoredPicture("heroine_enhance_repeat_result", "src/heroine/testdata/heroine_enhance_repeat_result.png");
}

} // namespace
