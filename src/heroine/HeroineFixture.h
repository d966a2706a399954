#pragma once
// Test support for the heroine growth screens: small heroine, skin, potion and level tables,
// a logged-in player with three heroines, the screens' templates and the on-device answer of
// the experience request.

#include <memory>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "heroine/HeroineTemplates.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/HeroInfo.h"
#include "session/LocalNetworkController.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfo.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Item.h"
#include "tables/Table_Tavrin_lv_exp.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace heroine_testing
{

/// The info window's captions as the shipped text tables hold them: its tabs, its bottom
/// buttons, the popups' OK and every stat name, so that each screen of the window shows its labels. Tests
/// that bring texts of their own add them to these.
inline constexpr const char* WindowTexts =
    "hero_1\tAster\nhero_2\tBrielle\nhero_3\tCorra\n"
    "ui_character_tab_stat\tStats\nui_character_tab_level\tLevel\n"
    "ui_character_tab_skill\tSkills\nui_character_tab_equipment\tGear\n"
    "ui_character_tab_awaken\tAwaken\nui_character_tab_rebirth\tRebirth\n"
    "ui_character_skin\tSkins\nui_character_illust\tPortrait\n"
    "ui_hp\tHP\nui_attack\tAttack\nui_defence\tDefence\nui_magic_defence\tMagic Defence\n"
    "ui_critical\tCritical Rate\nui_critical_value\tCritical Damage\nui_critical_defence\tCritical Defence\n"
    "ui_dodge\tDodge\nui_hit\tHit\nui_blance\tBalance\nui_add_exp\tBonus EXP\nui_add_gold\tBonus Gold\n"
    "ui_ok\tOK\n";

/// Heroines 1 (grade 3), 2 (grade 5) and 3 (grade 3), with skins 1 and 2 of heroine 1 and
/// skin 3 of heroine 2. Levels need 100 experience each up to level 10 and 1000 from there;
/// potions 1001 to 1004 give 50, 100, 1000 and 5000. Heroine 1 is level 1 of at most 30.
template <class Base> class HeroineTestOf : public Base
{
protected:
    HeroineTestOf()
    {
        Base::UseTexts({{"KO", std::string(WindowTexts) + OwnTexts}});
        tables.Set<Table_Character>("id,grade,name,image_key,affiliation\n"
                                    "1,3,hero_1,aster,1\n2,5,hero_2,brielle,2\n3,3,hero_3,corra,3\n");
        tables.Set<Table_Character_skin>("id,charactor_id,skin_name,image_key\n"
                                         "1,1,skin_1,skin1\n2,1,skin_2,skin2\n3,2,skin_3,skin3\n");
        tables.Set<Table_Item>("id,item_type,item_name,item_explain,value1\n"
                               "5,1,potion_1001,potion_1001,0\n"
                               "1001,8,potion_1001,potion_1001,50\n1002,8,potion_1001,potion_1001,100\n"
                               "1003,8,potion_1001,potion_1001,1000\n1004,8,potion_1001,potion_1001,5000\n");
        std::string levels = "level,account_exp_maximum\n";
        for (int level = 1; level <= 60; ++level)
            levels += std::to_string(level) + "," + (level < 10 ? "100" : "1000") + "\n";
        tables.Set<Table_Tavrin_lv_exp>(levels);
        tables.Set<Table_Voice>("id,ui_lvup\n1,voice_lvup_a#voice_lvup_b\n");
        // The last awakening row is not the heroines' own: their maximum stays their own.
        tables.Set<Table_Advancement>("advancement_id,max_level\n0,30\n1,60\n");
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterHeroineTemplates();
        SaveManager::SetString(SaveManager::Key::UserID, "u1");
        player = LoggedIn();
        Heroines({Hero(1, 1, 30), Hero(2, 5, 30), Hero(3, 5, 30)});
        player->SetItem(1001, 20);
        player->SetItem(1002, 5);
        this->user->User = player;
        local = this->controllers->template AddComponent<LocalNetworkController>();
    }

    /// The heroine list's, skin popup's and level tab's own texts, beside WindowTexts.
    static constexpr const char* OwnTexts = "skin_1\tSummer\nskin_2\tWinter\nskin_3\tNight\n"
                                            "ui_consume_use\t+{0} EXP\n"
                                            "ui_levelup_notice\tLevel {0} -> {1}\n"
                                            "ui_maxlevel_notice\tMaximum level\n"
                                            "ui_popup_limit_skin\tNo skins\n"
                                            "potion_1001\tSmall potion\n"
                                            "ui_character_management_title\tHeroines\nui_character_sort_grade\tGrade\n"
                                            "ui_character_order_down\tDown\nui_character_filter_favorite\tFavourites\n"
                                            "ui_skin_popup_title\tSkins\nui_skin_buy\tShop\n"
                                            "faction_name_1\tRosemary\n";

    static std::shared_ptr<Data_User> LoggedIn()
    {
        Network::UserInfo login;
        login.level = 10;
        auto model = std::make_shared<Data_User>();
        model->SetLoginData(login);
        model->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        return model;
    }

    static Network::HeroInfo Hero(int32_t id, int32_t level, int32_t maxLevel, int32_t skin = 0, int32_t rebirth = 0,
                                  int32_t awake = 0)
    {
        Network::HeroInfo hero;
        hero.hero_id = id;
        hero.level = level;
        hero.max_level = maxLevel;
        hero.skin = skin;
        hero.star = rebirth;
        hero.awake = awake;
        hero.skill_levels = {1, 1, 1};
        return hero;
    }

    void Heroines(const std::vector<Network::HeroInfo>& heroes) { player->SetValkyrieInfos(heroes, false); }

    std::shared_ptr<Data_Character_Valkyrie> Heroine(int32_t id) const { return player->GetValkyrie(id); }

    /// The model reaches the on-device answer as the login does.
    void BroadcastLogin()
    {
        this->controllers->template GetComponent<ui_testing::StandInUserController>()->SendMessageImmediate(
            MessageID::Event_Info_UserData, engine::Payload(player));
    }

    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    LocalNetworkController* local = nullptr;
};

using HeroineTest = HeroineTestOf<ui_testing::UIFrameworkTest>;

} // namespace heroine_testing
