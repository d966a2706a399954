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
#include "heroine/CountSet.h"
#include "heroine/EnchantWidgetsParts.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnchantItem.h"
#include "heroine/UICharacterInfo_Equipment_Button_EnhanceItem.h"
#include "model/Data_Equipment.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/NavigationTabs.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

// The enhancement popup's captions as the shipped text tables hold them, beside the window's.
const char* const EnhanceTexts =
    "ui_equipment_upgrade_expl_base\tAdd materials to raise the success rate.\n"
    "ui_equipment_upgrade_expl_succession_1\tChoose how many times to enhance in a row.\n"
    "ui_equipment_upgrade_expl_succession_2\tEnhancing.\n"
    "ui_equipment_upgrade_expl_result_1\tThe enhancement run is over.\n"
    "ui_equipment_upgrade_value_set\tTarget rate\nui_equipment_upgrade_value_range\t50-100%\n"
    "ui_equipment_upgrade_succession_set\tRepeat enhancement\nui_equipment_upgrade_succession_total\tTotal\n"
    "ui_equipment_upgrade_succession_success\tSuccess\nui_equipment_upgrade_succession_fail\tFailure\n"
    "ui_equipment_upgrade_succession_play\tEnhancing\nui_equipment_go_enchant\tTo Enchantment\n"
    "ui_equipment_enchant\tEnchant\nui_equipment_enhance\tEnhance\nequip_11\tSword of Dawn\nequip_12\tStarlit Coat\n";

// SetUp builds one world for the tests of this class: texts, tables, a logged-in player, the
// pack's pictures and three heroines. A test then instantiates a template under `screen`, drives
// it with bus messages or direct button calls, runs frames and compares the picture. Frame counts,
// captions and table values can all change what is drawn, so an edit here may call for new stored
// PNGs.
class EquipmentScreens : public heroine_testing::EquipmentTestOf<ui_testing::ScreenshotTest>
{
protected:
    EquipmentScreens()
    {
        // The three lists are joined with nothing between them, so each but the last has to end in
        // a newline, or its last row would run into the first key of the next list. Within a row a
        // tab parts the key from its text.
        UseTexts({{"KO", std::string(heroine_testing::WindowTexts) + OwnTexts + EnhanceTexts}});
    }
    void SetUp() override
    {
        // The base SetUp comes first, so whatever it prepares is in place before this one puts its
        // own tables and player over it.
        EquipmentTestOf::SetUp();
        // The pieces and materials under names the pack draws, so the screens show pictures.
        tables.template Set<Table_Equipment>("id,equip_name,equip_image_name,attribution1,attribution1_value,attribution2,"
                                             "attribution2_value,attribution3,attribution3_value\n"
                                             "11,equip_11,icon_equip_aster_1,1,100,2,50,4,1000\n"
                                             "12,equip_12,icon_equip_aster_2,5,10,0,0,0,0\n"
                                             "13,equip_13,icon_equip_brielle_1,1,100,0,0,0,0\n");
        // The ids are tied to other places: 100 to 102 are the materials given to the player below
        // and the numbers in object names such as Material100, and 200 to 202 are the scrolls, as
        // in Scroll200. Changing an id here means changing it there too.
        tables.template Set<Table_Item>("id,item_type,item_name,item_explain,item_image_name,value1,value2\n"
                                        "100,6,mat_100,mat_100,icon_item_equipment_upgrade_1,500,10\n"
                                        "101,6,mat_101,mat_101,icon_item_equipment_upgrade_2,1000,20\n"
                                        "102,6,mat_102,mat_102,icon_item_equipment_upgrade_3,2000,40\n"
                                        "1001,8,potion_1001,potion_1001,icon_potion_1001,50,0\n"
                                        "200,7,s,s,icon_item_enchant_scroll_1,1,10\n201,7,s,s,icon_item_enchant_scroll_2,2,20\n"
                                        "202,7,s,s,icon_item_enchant_scroll_3,3,30\n");
        // The fixture's enchantments 1 and 2, and the enchantment popup's rows under names the
        // pack draws.
        tables.template Set<Table_Enchant>(
            "id,enchant_name,enchant_type,enchant_parts,attribution1,attribution1_value,attribution2,attribution2_value,"
            "attribution3,attribution3_value,attribution4,attribution4_value,enchant_price,success_max_cost,base_rate_cost,"
            "enchant_image_name\n"
            "1,,0,0,6,5,7,5,8,5,9,5,0,0,0,\n2,,0,0,10,3,0,0,0,0,0,0,0,0,0,\n"
            "21,enchant_name_1,1,0,1,100,0,0,0,0,0,0,5000,10,5,icon_enchant_1\n"
            "22,enchant_name_2,1,0,2,80,1,20,0,0,0,0,6000,10,5,icon_enchant_2\n"
            "23,enchant_name_3,1,0,3,60,0,0,0,0,0,0,7000,10,5,icon_enchant_3\n"
            "25,enchant_name_5,2,0,5,300,0,0,0,0,0,0,8000,10,5,icon_enchant_5\n"
            "26,enchant_name_6,2,0,6,500,5,-100,0,0,0,0,9000,10,5,icon_enchant_6\n");
        tables.Load();
        // A player of these tables: her heroines' pieces take the rows above.
        player = LoggedIn();
        // `player` has just been replaced, so the user object has to be pointed at the new one;
        // otherwise the two would refer to different players and the gold and items set below
        // would go to one the user object does not hold.
        this->user->User = player;
        player->SetGold(100000);
        // The counts leave room for what the tests press: the enhancement popup takes item 100
        // twice and item 102 once, out of 30 and 10.
        for (const auto& [item, count] : {std::pair{100, 30}, std::pair{101, 20}, std::pair{102, 10}})
            player->SetItem(item, count);
        // The resource root and the bundle folder are set before the bundle manager is
        // initialised, and all three come before the first template is instantiated in a test.
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        ResourceLoad::ImageIndex index;
        index.valkyries = {{"aster", "1001"}, {"brielle", "1002"}, {"corra", "1003"}};
        // The index is moved from here, so an entry added to the local `index` after this call
        // would not reach ResourceLoad.
        ResourceLoad::SetImageIndex(std::move(index));
        // The heroines are made last, once the tables are loaded and the player is logged in. The
        // first alone goes through Equipped, and she is the one the tests show.
        Heroines({Equipped(Hero(1, 24, 30), 4, 7, 1), Hero(2, 12, 30), Hero(3, 40, 50)});
    }

    void Send(M id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        // Three frames of 0.05 s follow each message, so work that the components put off to a
        // later frame is done before the next message goes out. A test that sends three messages
        // has therefore already run nine frames, 0.45 s, before its own RunFrames.
        RunFrames(3, 0.05);
    }
};

TEST_F(EquipmentScreens, TheInfoWindowOnItsEquipmentTab)
{
    engine::Templates::Instantiate("UI/UICharacterInfo_01", screen);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_ValkyrieData, Heroine(1));
    // The tab is chosen by message, after the heroine has been handed over, so the equipment tab
    // opens with her data at hand.
    Send(M::Event_CharacterInfo_ChangedTap, UICharacterInfoTap::Equipment);
    RunFrames(12, 0.05);
    ExpectStoredPicture("heroine_equipment_tab", "src/heroine/testdata/heroine_equipment_tab.png");
}

TEST_F(EquipmentScreens, TheEnhancementPopupWithMaterialsAndRate)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_MainEquipment", screen);
    // One frame passes before the first message, so whatever the popup's components set up on
    // their first frame is in place when they are addressed.
    RunFrames(1, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Event_CharacterInfo_UserData, player);
    Send(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
    // The material rows are looked up under the panel that the component itself refers to, not by
    // a path from the popup's root, so moving the panel inside the template does not break the
    // test.
    engine::GameObject* normal = popup->GetComponent<UICharacterInfo_Equipment>()->NormalPanel.Get();
    // A path listed twice is pressed twice: this run presses the button of material 100 two times
    // and that of 102 once, and leaves 101 alone, so the picture has both touched and untouched
    // rows.
    for (const char* path : {"Material100/Add", "Material100/Add", "Material102/Add"})
    {
        auto* add = normal->Find(path)->GetComponent<UICharacterInfo_Equipment_Button_EnhanceItem>();
        // Press and release come in the same frame, so no frame runs with the button held down.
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
    // The message carries the very piece the heroine wears in slot 0, so the direction and the
    // popup speak of the same equipment.
    play->Equipment = Heroine(1)->GetEquipment(0);
    play->Succeed = true;
    Send(M::Call_EnhanceDirection_Play, play);
    // The start animation and the success one, then the panel fills a frame later.
    for (int frame = 0; frame < 120 && !popup->Find("Frame/Body/Popup")->ActiveSelf(); ++frame)
        RunFrames(1, 0.05);
    // The wait above ends as soon as the panel is active, or after 120 frames, which is 6 s of
    // screen time. These four extra frames let the panel fill before it is drawn.
    RunFrames(4, 0.05);
    // If the wait ran out, the test stops here, so a picture without the panel is neither compared
    // nor written as the stored one.
    ASSERT_TRUE(popup->Find("Frame/Body/Popup")->ActiveSelf());
    ExpectStoredPicture("heroine_enhance_result", "src/heroine/testdata/heroine_enhance_result.png");
}

TEST_F(EquipmentScreens, TheRepeatResultWithCountsSpentMaterialsAndStats)
{
    engine::Templates::Instantiate("UI/UICharacterInfo_ReinforceResult", screen);
    RunFrames(1, 0.05);
    auto result = std::make_shared<Msg_UICharacter_Equipment_MultEnhanResult>();
    // The map is built first and then handed over, because make_shared cannot forward a braced
    // list. Gold travels in the same map as the materials, under GoldKey: 1250 gold, six of item
    // 100 and two of item 101.
    result->Useitem = std::make_shared<std::map<int32_t, int32_t>>(
        std::map<int32_t, int32_t>{{UICharacterInfo_Equipment::GoldKey, 1250}, {100, 6}, {101, 2}});
    // The three counts agree with each other, 3 + 2 = 5; keep that when changing them, or the
    // picture shows a run that cannot happen.
    result->CountSetting = std::make_shared<CountSet>(CountSet{5, 3, 2});
    result->stringNum = UICharacterInfo_Equipment::StopDone;
    result->PreEquipLevel = 1;
    result->CurrentEquipment = Heroine(1)->GetEquipment(0);
    Send(M::Event_CharacterInfo_Equipment_MultResultInfo, result);
    RunFrames(6, 0.05);
    ExpectStoredPicture("heroine_enhance_repeat_result", "src/heroine/testdata/heroine_enhance_repeat_result.png");
}

TEST_F(EquipmentScreens, TheEnchantmentPopupWithAPickedRowAndScrolls)
{
    // This test sets its own list, with names for the enchantment rows 21, 22, 23, 25 and 26 that
    // SetUp gives a picture. It has to come before the template is instantiated, so the popup is
    // built with these captions.
    UseTexts({{"KO", std::string(heroine_testing::WindowTexts) +
                         "equip_11\tSword of Dawn\nenchant_name_1\tMight\nenchant_name_2\tGuard\nenchant_name_3\tWarding\n"
                     "enchant_name_5\tPrecision\nenchant_name_6\tFerocity\nui_attack\tAttack\nui_critical\tCritical Rate\n"
                     "ui_defence\tDefence\nui_enchant_prefix\tPrefix enchantments\nui_enchant_suffix\tSuffix enchantments\n"
                     "ui_enchant_selected\tSelected\nui_enchant_current\tCarried\nui_enchant_applied\tApplied\n"
                     "ui_enchant_rate\tSuccess\nui_enchant_cancel\tClear scrolls\nui_equipment_enchant\tEnchant\n"}});
    player->SetEnchantIds({21, 22, 25});
    for (const auto& [item, count] : {std::pair{200, 5}, std::pair{201, 3}, std::pair{202, 1}})
        player->SetItem(item, count);
    // The heroine is made anew with 22 in place of SetUp's 1. Both are rows of Table_Enchant, but
    // row 1 has neither name nor picture, while row 22 has both.
    Heroines({Equipped(Hero(1, 24, 30), 4, 7, 22)});
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_Equipment_Enchant", screen);
    RunFrames(1, 0.05);
    Send(M::Call_Info_EventUserData);
    Send(M::Call_CharacterInfo_Equipment_SetEnchantWindow, Heroine(1)->GetEquipment(0));
    // The payload is the table row itself, not its id. Row 21 is picked because it differs from
    // the 22 given to the heroine above, so the picked and the carried enchantment can be told
    // apart in the picture.
    Send(M::Event_CharacterInfo_Equipment_SelectedEnchantItem, Table_Manager::Instance().GetData<Table_Enchant>(21));
    auto* scroll = popup->Find("Frame/Body/Scrolls/Scroll200")->GetComponent<UICharacterInfo_Equipment_Button_EnchantItem>();
    // Two full presses on the button of scroll 200, fewer than the five the player holds.
    for (int i = 0; i < 2; ++i)
    {
        scroll->OnPress();
        scroll->OnRelease();
        RunFrames(2, 0.05);
    }
    RunFrames(12, 0.05);
    ExpectStoredPicture("heroine_enchant_popup", "src/heroine/testdata/heroine_enchant_popup.png");
}

} // namespace
