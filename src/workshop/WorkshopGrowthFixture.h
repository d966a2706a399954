/*
 * Sets up a small growth world in the constructor: static tables, Korean-locale texts, a signed-in
 * user id and the refund settings. A test then calls OpenWith, which turns its records into the
 * player's heroines, instantiates the workshop and switches to the wanted tab. The constructor
 * also registers message ids with the recorder, and OpenWith clears that recorder last, so a test
 * starts with an empty log. The refund settings live in a process-wide singleton, which is why the
 * destructor sets them back to zero. The tables depend on one another by id and level, so a
 * changed number often has to change in two places.
 */
#pragma once
// Test support for the workshop's heroine reset and transcendence: growth tables small
// enough to reckon by hand, heroines given as server records, and the two tabs opened.

#include <memory>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "net/HeroInfo.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Tavrin_lv_exp.h"
#include "tables/Table_Transcendence.h"
#include "workshop/WorkshopFixture.h"

namespace workshop_testing
{

/// The record of one heroine as the server sends it.
struct HeroRecord
{
    int32_t id = 0;
    int32_t level = 1;
    int32_t exp = 0;
    int32_t awake = 0;
    int32_t star = 0;
    int32_t upgrade = 0;
    // Needs at least two entries, as does `prefixes`: Info reads places 0 and 1 of both without a
    // bounds check. Further entries are ignored.
    std::vector<int32_t> equipLevels = {0, 0};
    std::vector<int32_t> prefixes = {0, 0};
    // Copied whole into the server record, so its length is not fixed at three as far as Info is
    // concerned.
    std::vector<int32_t> skills = {1, 1, 1};

    // Copies the record as given and derives just the level cap. The level is not held to that
    // cap, so a test has to choose a level and `awake` that fit together.
    Network::HeroInfo Info() const
    {
        Network::HeroInfo hero;
        hero.hero_id = id;
        hero.level = level;
        hero.exp = exp;
        hero.awake = awake;
        hero.star = star;
        hero.upgrade = upgrade;
        // Follows the max_level column of the Table_Advancement rows in the fixture, and the two
        // must change together. No awakening gives 20, three give 50, four give 60, and a fifth
        // still gives 60 because of the min.
        hero.max_level = 20 + 10 * std::min(awake, 4);
        hero.skill_levels = skills;
        hero.equips.resize(2);
        for (size_t i = 0; i < 2; ++i)
        {
            hero.equips[i].level = equipLevels[i];
            hero.equips[i].prefix = prefixes[i];
        }
        return hero;
    }
};

/// Heroines 2001 to 2012 of the table below; every level takes 100 experience, a potion
/// (1002) holds 90; an enhancement level costs 400 points and 100 gold, a stone (101) holds
/// 1000 points and costs 200 gold; enchantment 1 costs 10 points and 500 gold, an enchant stone
/// (201) 2 points and 50 gold. Awakening of grade 2 takes material 4 + faction place twice;
/// grade 3 takes material 4 + place, then 14 + place. The refund share is 70 % and a reset
/// costs 100 paid diamonds.
template <class Base> class GrowthTestOf : public WorkshopTestOf<Base>
{
protected:
    GrowthTestOf()
    {
        // `tables` belongs to a base that depends on the template parameter, hence the `this->`
        // here and the `template` keyword before each Set with explicit arguments.
        auto& tables = this->tables;
        std::string levels = "level,account_exp_maximum\n";
        for (int level = 1; level <= 60; ++level)
            levels += std::to_string(level) + ",100\n";
        tables.template Set<Table_Tavrin_lv_exp>(levels);
        // For the growth items value1 is what one piece is worth and value2 the gold spent with
        // it. Five enhancement levels need 2000 points, exactly two stones of 1000; four need
        // 1600, which whole stones do not match. Enchantment 1 needs 10 points, five pieces of
        // item 201.
        tables.template Set<Table_Item>("id,item_name,item_image_name,value1,value2\n1002,item_1002,icon_item_exp_regent_3,90,0\n"
                                        "101,item_101,icon_item_equipment_upgrade_2,1000,200\n"
                                        "201,item_201,icon_item_enchant_scroll_2,2,50\n23,item_23,icon_item_advancement_gemstone,0,0\n"
                                        "5001,item_5001,icon_item_common_token,1,0\n10004,item_10004,icon_item_reset_ticket,0,0\n"
                                        "5,item_5,icon_item_faction_material_volkslock,0,0\n"
                                        "15,item_15,icon_item_awaken_material_r,0,0\n20,item_20,icon_item_awakening_stone,0,0\n"
                                        "21,item_21,icon_item_goddess_tears,0,0\n30,item_30,icon_item_skill_research_kit,0,0\n"
                                        "31,item_31,icon_item_skill_awaken_kit,0,0\n51,item_51,icon_item_skill_max_kit,0,0\n");
        tables.template Set<Table_Content_resources>("key,file_type,name,icon_file_name\n"
                                                     "1,2,faction_name_rosemary,icon_faction_rosemary\n"
                                                     "2,2,faction_name_volkslock,icon_faction_volkslock\n"
                                                     "3,2,faction_name_fairysong,icon_faction_fairysong\n");
        // The main material is picked from the # list by faction place. The heroines here all have
        // affiliation 2, whose entries are 5 and 15, so those are the two listed materials that
        // the item table defines. Both awakenings of an R heroine add up to 30 of item 5 and 3000
        // gold; an SR heroine needs 10 of item 5 and 20 of item 15.
        tables.template Set<Table_Advancement_cost>(
            "grade_id,advancement_id,need_main_item_id,need_main_item_count,need_item1,need_item2,need_item3,gold\n"
            "2,0,4#5#6#7#8#9,10,1,0,0,1000\n2,1,4#5#6#7#8#9,20,2,1,0,2000\n"
            "3,0,4#5#6#7#8#9,10,1,0,0,1000\n3,1,14#15#16#17#18#19,20,2,1,0,2000\n");
        std::string enhancement = "enhancement_level,gold,success_max_cost\n";
        // Rows 0 to 19 give twenty steps, enough for the highest equip_enhancement of 20 in
        // Table_Advancement.
        for (int level = 0; level < 20; ++level)
            enhancement += std::to_string(level) + ",100,400\n";
        tables.template Set<Table_Enhancement>(enhancement);
        tables.template Set<Table_Enchant>("id,success_max_cost,enchant_price\n1,10,500\n");
        // All three rows together come to 6 of item 30, 2 tokens and 6000 gold; the two awakening
        // rows below come to 3 of item 31, 3 tokens and 11000 gold.
        tables.template Set<Table_Basic_skill>(
            "skill_level,needitem_id,needitem_count,token,gold\n1,30,1,0,1000\n2,30,2,1,2000\n3,30,3,1,3000\n");
        tables.template Set<Table_Awakening_skill>(
            "skill_level,needitem_id,needitem_count,token,gold\n1,31,1,1,5000\n2,31,2,2,6000\n");
        tables.template Set<Table_Advancement>("advancement_id,max_level,equip_enhancement\n0,20,5\n1,30,8\n2,40,10\n"
                                               "3,50,12\n4,60,15\n5,60,20\n");
        std::string characters = "id,affiliation,grade,stat_id,name,image_key,item1_eqip,item2_eqip\n";
        // 2001-2004 R, 2005-2008 SR, 2009 N, 2010 SSR, 2011-2012 R; the pack's six figures.
        const char* const Keys[] = {"aster", "brielle", "corra", "delphine", "esme", "fenna"};
        // Place i is the grade of heroine 2001 + i, so the array needs as many entries as the loop
        // below has turns. Image keys repeat after six: 2001 and 2007 share one.
        const int grades[] = {2, 2, 2, 2, 3, 3, 3, 3, 1, 4, 2, 2};
        for (int i = 0; i < 12; ++i)
            characters += std::to_string(2001 + i) + ",2," + std::to_string(grades[i]) + ",1,name_" +
                          std::to_string(2001 + i) + "," + Keys[i % 6] + ",901,902\n";
        tables.template Set<Table_Character>(characters);
        tables.template Set<Table_Equipment>(
            "id,attribution1,attribution1_value,attribution2,attribution2_value\n901,1,50,0,0\n902,4,300,2,20\n");
        // The id is 1 in all four rows, so a row is told apart by its grade: base attack is 100 at
        // R and 150 at SR.
        tables.template Set<Table_Character_stat>("id,grade,attack,defence,magic_defence,hp\n1,1,80,40,30,800\n"
                                                  "1,2,100,50,40,1000\n1,3,150,70,60,1500\n1,4,200,90,80,2000\n");
        // The cost depends on the base grade as well as the current step. Base 2 pays 1000 gold to
        // reach 3 and 2000 more to reach 4, while base 3 pays 3000 for its single step. Bases 1
        // and 4 have no row, so 2009 and 2010 have no step to take.
        tables.template Set<Table_Transcendence>(
            "id,grade_base,grade_target,grade_result,needs_gold,needs_token,needs_item\n"
            "1,2,2,3,1000,10,5\n2,2,3,4,2000,20,10\n3,3,3,4,3000,30,15\n");
        tables.Load();
        // Names exist for 2001, 2002, 2004 and 2005; a test that checks a displayed name should
        // use one of these or add a text.
        Base::UseTexts({{"KO", "trans_expl_choice\tchoose\ntrans_name\tTranscend\nui_cancel\tCancel\n"
                               "popup_msg_tavrin_reset\treset {0}%\npopup_msg_tavrin_reset_result\treset done\n"
                               "ui_msg_tavrin_reset\treturns {0}%\nname_2001\tAda\nname_2002\tBea\nname_2004\tDia\n"
                               "name_2005\tEve\nui_attack\tAttack\nui_defence\tDefence\n"
                               "ui_magic_defence\tMagic Defence\nui_hp\tHP\ntrans_expl_empty\tnone ready\n"
                               "ui_tavrin_reset_cash\tDiamonds\nui_tavrin_reset_ticket\tTicket\nui_tavrin_reset_level\tLevel\n"
                               "ui_team_sort_grade\tGrade\nui_team_sort_level\tLevel\nui_team_sort_power\tPower\n"
                               "ui_team_sort_rebirth\tRebirth\n"
                               "ui_title_tavrin_reset\tReset\nui_fragment_decomposition\tGrinder\n"
                               "ui_research_heraldry\tResearch\n"}});
        // Per-user settings (the favourites, the warning day) need a signed-in user.
        SaveManager::SetString(SaveManager::Key::UserID, "u1");
        // A whole-number percentage: 1000 gold spent gives 700 back.
        GameDefine::Instance().ServerSetting.hero_refund_pct = 70;
        GameDefine::Instance().ServerSetting.hero_refund_pcash = 100;
        for (MessageID id : {MessageID::Event_Workshop_Reset_ChangeSorting, MessageID::Event_Team_ChangeSortType,
                             MessageID::Event_Team_ChangeOrder, MessageID::Call_Popup_ShowDialog_ImmediatelyComplete,
                             MessageID::Call_Workshop_Reset_Complete, MessageID::Call_InputEvent_BackKey_Lock,
                             MessageID::Call_InputEvent_BackKey_Unlock, MessageID::Call_InputEvent_BackKey_ForceLock,
                             MessageID::Call_InputEvent_BackKey_ForceUnlock, MessageID::Call_Audio_PlayFX,
                             MessageID::Call_Message_Delay, MessageID::Call_Workshop_Trans_GradeChange_Animation_End,
                             MessageID::Call_ContentWarningNotice_Update})
            this->recorder->Listen(id);
    }
    ~GrowthTestOf() override
    {
        GameDefine::Instance().ServerSetting.hero_refund_pct = 0;
        GameDefine::Instance().ServerSetting.hero_refund_pcash = 0;
    }

    /// Builds the player with `heroes` and opens the workshop on `tap`.
    void OpenWith(const std::vector<HeroRecord>& heroes, UIWorkshopTap tap)
    {
        // The player is built here and not in the constructor, so a test can still adjust
        // `builder` before calling OpenWith.
        this->player = this->builder.Build();
        std::vector<Network::HeroInfo> infos;
        for (const HeroRecord& hero : heroes)
            infos.push_back(hero.Info());
        this->player->SetValkyrieInfos(infos, false);
        this->user->User = this->player;
        this->workshop = engine::Templates::Instantiate("UI/UIWorkshop_Main_Reset_new", this->Parent());
        // A failed ASSERT returns from OpenWith alone; the calling test runs on unless it checks
        // for the fatal failure itself.
        ASSERT_NE(this->workshop, nullptr);
        // Sent after the instantiation, since objects that do not exist yet could not receive it.
        this->recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(this->player));
        this->RunFrames(2);
        this->Send(MessageID::Event_Workshop_ChangedTap, tap);
        // Drops what opening the workshop and changing the tab recorded, so later counts start
        // from zero.
        this->recorder->Clear();
    }

    /// The ids of the heroines in a list's order.
    template <class List> static std::vector<int32_t> Ids(const List& shown)
    {
        // Keeps the order and any duplicates of the list, which lets a test compare sorting
        // directly; an empty list gives an empty vector.
        std::vector<int32_t> ids;
        for (const auto& valkyrie : shown)
            ids.push_back(valkyrie->ID());
        return ids;
    }
};

using GrowthTest = GrowthTestOf<ui_testing::UIFrameworkTest>;

} // namespace workshop_testing
