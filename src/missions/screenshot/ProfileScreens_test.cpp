// The profile screens and the account level rewards, drawn with the SDL2 backend over the
// pack's pictures and compared with the stored PNGs under src/missions/testdata; a missing PNG
// is written and the test says so.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/InputField.h"
#include "missions/RewardFixture.h"
#include "missions/UIAccountLevelUp.h"
#include "missions/UIEventPanel_LevelReward.h"
#include "missions/UIUserInfoTab.h"
#include "missions/UIUserInfo_ChangeName.h"
#include "missions/screenshot/PackPictures.h"
#include "model/TutorialDataManager.h"
#include "model/testing/PlayerBuilder.h"
#include "net/UserActivityInfo.h"
#include "net/UserRankingInfo.h"
#include "tables/Table_Account_exp.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Shop.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

// Each entry is a key, a tab, the text and a line break; SetUp hands the whole string to UseTexts
// under "KO". The literals join into one string, so an entry without its closing \n would swallow
// the key after it. In the date text, {1:02} and {2:02} pad to two digits: 2031, 2 and 4 give
// 2031-02-04.
constexpr const char* ScreenTexts =
    "ui_userinfo_title\tUser Info\nui_userinfo_tab_profile\tProfile\nui_userinfo_tab_history\tHistory\n"
    "ui_userinfo_guild\tGuild\nui_userinfo_power\tPower\nui_userinfo_game_id\tGame ID\nui_userinfo_copy\tCopy\n"
    "ui_userinfo_change\tChange\nui_userinfo_change_name\tRename\nui_userinfo_change_portrait\tChange Portrait\n"
    "ui_userinfo_level_reward\tLevel Rewards\nui_userinfo_created\tAccount created\n"
    "ui_userinfo_power_ranking\tPower ranking\nui_userinfo_arena\tArena\nui_userinfo_arena_3vs3\t3v3 Arena\n"
    "ui_userinfo_count_create\tHeroines recruited\nui_userinfo_count_regret\tHeroines released\n"
    "ui_userinfo_count_research\tResearch\nui_userinfo_count_reinforce\tEnhancements\n"
    "ui_userinfo_count_training\tSkill training\nui_userinfo_count_search\tSearches\n"
    "ui_userinfo_collection\tCollection\nui_userinfo_open\tOpen\nui_userinfo_ranking_board\tRanking Board\n"
    "ui_guild_no_affiliation\tNo guild\nui_pvp_norank\tUnranked\n"
    "ui_pvp_grade_1\tBronze\nui_pvp_grade_2\tSilver\nui_pvp_grade_3\tGold\nui_pvp_grade_4\tPlatinum\n"
    "ui_pvp_grade_5\tDiamond\nui_pvp_grade_6\tMaster\nui_pvp_grade_7\tGrandmaster\nui_pvp_grade_8\t#O[Legend]\n"
    "ui_time_year_month_day_hour_min\t{0}-{1:02}-{2:02}\n"
    "ui_change_name_title\tChange Name\nui_change_name_notice\tEnter a new name (2 to 8 characters).\n"
    "ui_change_name_tutorial\tWhat shall we call you, commander?\nui_ok\tOK\n"
    "ui_account_level_up\tAccount Level Up\ncurrency_name_heart\tStamina\ncurrency_name_diamond\tDiamond\n"
    "ui_account_reward\tAccount Level Rewards\nui_account_level\tAccount Lv\nui_account_reward_current\tMy Level\n"
    "ui_account_reward_next\tNext Reward\nui_account_reward_all_bought\tEvery package is yours.\n"
    "shop_name_level_package_1\tStarter Level Package\n"
    "shop_expl_level_package_1\tUnlocks the package rewards of levels 1 to 10.\n";

// Every test starts from the one account that SetUp builds, so changing a value there can alter
// several stored pictures at once. Open and Send come from PackScreens, while tables, player and
// user are members of the bases beneath it.
class ProfileScreens : public mission_testing::PackScreens<reward_testing::RewardTestOf<ui_testing::ScreenshotTest>>
{
protected:
    void SetUp() override
    {
        // Runs first because the rest of SetUp works on what the bases prepare, and because this
        // call also builds the pictures.
        PackScreens::SetUp();
        UseTexts({{"KO", ScreenTexts}});
        tables.Set<Table_Character>("id,image_key,image_id\n1001,aster,1001\n1002,brielle,1002\n1003,corra,1003\n"
                                    "1004,delphine,1004\n1005,esme,1005\n");
        // Level 12 is the login's own level: its energy_maximum of 72 equals login.max_heart, and
        // login.exp of 480 is 40 percent of the 1200 in account_exp_maximum. Change the row and
        // the login together.
        tables.Set<Table_Account_exp>("level,energy_maximum,account_exp_maximum,diamond\n"
                                      "11,70,1100,40\n12,72,1200,50\n");
        // The rows are placed around the login, which has level 12 and level_reward 5: row 5
        // equals level_reward, row 10 is reached but lies above it, and rows 15 and 20 are still
        // ahead.
        tables.Set<Table_Account_reward>("account_level,reward_type,reward_id,reward_count\n"
                                         "5,1,0,100\n10,2,0,5000\n15,1,0,150\n20,1,0,200\n");
        // All three package rows lie at or below level 12. Levels 5 and 10 also occur in the table
        // above, while 7 has a package reward only.
        tables.Set<Table_Package_account_reward>("account_level,reward_type,reward_id,reward_count\n"
                                                 "5,1,0,300\n7,2,0,10000\n10,1,0,500\n");
        // value1 and value2 bound level ranges that follow on without a gap: 1 to 10, 11 to 20, 21
        // to 30. The player built below holds item 10000 only, and item 10002 has no row in the
        // shop table.
        tables.Set<Table_Item>("id,item_name,value1,value2\n10000,a,1,10\n10001,b,11,20\n10002,c,21,30\n");
        // goods2_id ties each product to an item above, 10000 and 10001. Both products share their
        // name and explanation keys, so price and image are what tells them apart.
        tables.Set<Table_Shop>("id,product_id,name,expain,image_file,currency,amount,goods2_type,goods2_id\n"
                               "1000,dev.level.1,shop_name_level_package_1,shop_expl_level_package_1,"
                               "icon_shop_level_package_1,USD ,2.99,6,10000\n"
                               "1001,dev.level.2,shop_name_level_package_1,shop_expl_level_package_1,"
                               "icon_shop_level_package_2,USD ,5.99,6,10001\n");
        // Comes after the last Set, so that the load covers every table given above.
        tables.Load();
        SaveManager::SetString(SaveManager::Key::UserID, "5f5e1000c0ffee");
        Network::UserInfo login;
        login.level = 12;
        login.exp = 480;
        login.max_heart = 72;
        login.name = "Skadi";
        login.profile_hero_id = 1001;
        login.profile_message = "Glad to meet you, commanders!";
        login.level_reward = 5;
        // This replaces the player the base fixture made, so the login, activity and ranking must
        // be set after Build or they would land on the old object. Three of the five characters in
        // the table are owned, among them 1001, the profile hero.
        player = model_testing::PlayerBuilder()
                     .Hero({.id = 1001})
                     .Hero({.id = 1002})
                     .Hero({.id = 1003})
                     .Item(10000, 1)
                     .Build();
        player->SetLoginData(login);
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        // Current and best grade differ, 4 and 5, so a screen that mixed them up would show it.
        // Both stay within the eight ui_pvp_grade texts.
        auto ranking = std::make_shared<Network::UserRankingInfo>();
        ranking->user_grade = 4;
        ranking->best_user_grade = 5;
        ranking->best_user_rank = 12;
        player->SetRankingInfo(ranking);
        // The user still refers to the earlier player until this assignment, so without it the
        // screens' data and the player set up here would be two different objects.
        user->User = player;
    }
    // The tutorial flag and the saved user id live outside the fixture object and would carry over
    // into the next test. They are reset here and not at the end of a test, since gtest runs
    // TearDown even after a fatal failure in the body.
    void TearDown() override
    {
        TutorialDataManager::Instance().IsTutorialPlay = false;
        SaveManager::DeleteKey(SaveManager::Key::UserID);
        PackScreens::TearDown();
    }
};

TEST_F(ProfileScreens, TheUserInfoTabs)
{
    engine::GameObject* window = Open(UIUserInfoTab::WindowName);
    RunFrames(10, 0.05);
    ExpectStoredPicture("user_info_profile", "src/missions/testdata/user_info_profile.png");
    // The tab is switched by a direct call and not through Send, so no frames run by themselves;
    // the ten frames that follow let the History tab settle before its picture.
    window->GetComponent<UIUserInfoTab>()->ChangeTap(UIUserInfoTab::Tap::History);
    RunFrames(10, 0.05);
    ExpectStoredPicture("user_info_history", "src/missions/testdata/user_info_history.png");
}

TEST_F(ProfileScreens, TheNamePopupInBothLayouts)
{
    engine::GameObject* popup = Open(UIUserInfo_ChangeName::PopupName);
    RunFrames(10, 0.05);
    ExpectStoredPicture("change_name_normal", "src/missions/testdata/change_name_normal.png");
    // The first popup goes before the second opens, so that only one is on the screen in the
    // second picture.
    engine::GameObject::Destroy(popup);
    // Raised before Open, so the new popup finds the flag set from its creation on. TearDown
    // lowers it again.
    TutorialDataManager::Instance().IsTutorialPlay = true;
    popup = Open(UIUserInfo_ChangeName::PopupName);
    // The text goes in after Open, when the input field exists. "Hilda" has five characters,
    // within the 2 to 8 that the notice text names.
    popup->GetComponentInChildren<engine::ui::InputField>()->SetText("Hilda");
    RunFrames(10, 0.05);
    ExpectStoredPicture("change_name_tutorial", "src/missions/testdata/change_name_tutorial.png");
}

TEST_F(ProfileScreens, TheLevelUpPopup)
{
    Open(UIAccountLevelUp::PopupName);
    // With the three frames inside Open this makes 33 steps of 0.05, or 1.65 in all, against 0.65
    // for the profile window. The picture shows the popup at that moment, so another frame count
    // may change it.
    RunFrames(30, 0.05);
    ExpectStoredPicture("account_level_up", "src/missions/testdata/account_level_up.png");
}

TEST_F(ProfileScreens, TheAccountRewardTrackAndItsGoods)
{
    // Instantiated directly instead of through Open, so no Call_Info_EventUserData is sent; the
    // panel gets its player from SetUserDataPanel, after one frame of its own.
    engine::GameObject* o = engine::Templates::Instantiate("UI/SubUI/EventUI/UIEventPanel_AccountReward", screen);
    RunFrames(1, 0.05);
    o->GetComponent<UIEventPanel_LevelReward>()->SetUserDataPanel(player);
    RunFrames(10, 0.05);
    ExpectStoredPicture("account_reward_panel", "src/missions/testdata/account_reward_panel.png");
}

} // namespace
