/*
 * Sets up everything a mission test needs before its body runs: texts, tables, templates and a
 * level 10 player, in that order. The tests then change the player's progress through the helpers,
 * each of which writes one source of progress: stage clears, counters or heroines. The setup is a
 * template over the base fixture, so it can be put on top of a base other than the plain UI one.
 */
#pragma once
// Test support for the achievement window: small mission tables, a world of six stages, a
// logged-in player and the window's templates.

#include <memory>
#include <string>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "missions/MissionTemplates.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/AchievementInfo.h"
#include "net/HeroInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfo.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Character.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Pvp_reward.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Trophy_exp.h"
#include "tables/Table_Weekly_mission.h"
#include "tables/Table_World.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace mission_testing
{

/// World 1 has stages 1011 to 1017 (1017 an Expert stage), world 2 opens at level 20 (the
/// player is level 10). Stage missions 1 to 6 ask for one clear of 1011 to 1016, with a mission
/// of world 2 between 5 and 6 and two missions after 6. Achievement chains: kind 1 with targets
/// 10, 30, 60; kind 9 with two steps of 5 and then 10; tower level 3 then 5; arena rank 2 (a
/// named rank) then 9 (none); heroines 1 then 3; a visit. Daily and weekly missions of kinds 1,
/// 9 and 26.
template <class Base> class MissionTestOf : public Base
{
protected:
    // `Base` is a template parameter, so its members are not found by their bare names; hence
    // `Base::` and `this->` in the body.
    MissionTestOf()
    {
        // The explanations with {0} take a value at run time, such as a tower level or a rank
        // name. The others are shown as they stand.
        Base::UseTexts({{"KO", "ach_1\tProgress\n"
                               "ach_tower\tTower level {0}\n"
                               "ach_pvp\tReach {0}\n"
                               "rank_silver\tSilver\n"
                               "trophy_name_1\tBronze Trophy\n"
                               "trophy_name_2\tSilver Trophy\n"
                               "trophy_name_3\tGold Trophy\n"
                               "mission_1\tClear stage 1\n"
                               "ui_achievement_title\tAchievements\n"
                               "ui_achievement_tab_stage\tStage Missions\n"
                               "ui_achievement_tab_achievement\tAchievements\n"
                               "ui_achievement_tab_daily\tDaily\n"
                               "ui_achievement_tab_weekly\tWeekly\n"
                               "ui_achievement_receive\tClaim\n"
                               "ui_achievement_receive_all\tClaim All\n"
                               "ui_achievement_shortcut\tGo\n"
                               "ui_achievement_go_stage\tGo to Stage\n"
                               "ui_achievement_complete\tDone\n"}});
        tables.Set<Table_World>("id,local_name,local_enter_level\n1,world_1,1\n2,world_2,20\n");
        // Stage ids run without a gap from 1011 to 1017, which `Clears` relies on when it counts
        // up from 1011.
        tables.Set<Table_Stage>("id,world_id,stage_type\n"
                                "1011,1,2\n1012,1,2\n1013,1,2\n1014,1,2\n1015,1,2\n1016,1,2\n1017,1,3\n"
                                "2011,2,2\n");
        // Columns: id, stage, clears, reward, title, explanation, trophy.
        tables.Set<Table_Mission>("id,mission_stage_id,mission_count,reward_type,reward_id,reward_count,"
                                  "mission_title,mission_explain,trophy\n"
                                  "1,1011,1,1,0,10,mission_1,mission_1,0\n"
                                  "2,1012,1,1,0,10,mission_1,mission_1,0\n"
                                  "3,1013,1,1,0,10,mission_1,mission_1,1\n"
                                  "4,1014,1,1,0,10,mission_1,mission_1,1\n"
                                  "5,1015,1,1,0,10,mission_1,mission_1,2\n"
                                  "20,2011,1,1,0,10,mission_1,mission_1,0\n"
                                  "6,1016,1,1,0,10,mission_1,mission_1,3\n"
                                  "7,1017,1,1,0,10,mission_1,mission_1,0\n"
                                  "8,1011,2,1,0,10,mission_1,mission_1,0\n");
        // Columns: id, kind, target, reward, title, explanation, trophy, next.
        tables.Set<Table_Achievement>("id,achievement_type,achievement_count,reward_type,reward_id,reward_count,"
                                      "achievenemt_title,achievement_explain,trophy,next_id\n"
                                      "101,1,10,1,0,5,ach_1,ach_1,0,102\n"
                                      "102,1,30,1,0,5,ach_1,ach_1,1,103\n"
                                      "103,1,60,1,0,5,ach_1,ach_1,2,0\n"
                                      "201,9,5,1,0,5,ach_1,ach_1,0,202\n"
                                      "202,9,5,1,0,5,ach_1,ach_1,1,203\n"
                                      "203,9,10,1,0,5,ach_1,ach_1,2,0\n"
                                      "301,4,3,1,0,5,ach_1,ach_tower,1,302\n"
                                      "302,4,5,1,0,5,ach_1,ach_tower,2,0\n"
                                      "401,43,2,1,0,5,ach_1,ach_pvp,2,402\n"
                                      "402,43,9,1,0,5,ach_1,ach_pvp,3,0\n"
                                      "501,12,1,1,0,5,ach_1,ach_1,0,502\n"
                                      "502,12,3,1,0,5,ach_1,ach_1,1,0\n"
                                      "601,28,1,1,0,5,ach_1,ach_1,3,0\n");
        // Has a row for rank 2 but none for 9, so the two steps of the arena chain take different
        // paths when their text is made.
        tables.Set<Table_Pvp_reward>("index,rank_name\n1,rank_bronze\n2,rank_silver\n");
        // One row for each trophy grade from 1 to 3, the grades used in the `trophy` columns
        // above; a 0 there has no row here.
        tables.Set<Table_Trophy_exp>("level,trophy_exp_maximum,trophy_image,trophy_name\n"
                                     "1,30,trophy_1,trophy_name_1\n"
                                     "2,60,trophy_2,trophy_name_2\n"
                                     "3,90,trophy_3,trophy_name_3\n");
        // One text serves both tables, so the daily and weekly missions share their ids and
        // targets. Tests can then tell the two apart by the counter alone: with `Counter(1, 0, 3,
        // 2)` the daily count equals the target of mission 11 and the weekly count is one short.
        const char* periodMissions = "id,achievement_type,achievement_count,reward_type,reward_id,reward_count,"
                                     "mission_title,mission_explain\n"
                                     "11,1,3,1,0,5,mission_1,mission_1\n"
                                     "12,9,2,1,0,5,mission_1,mission_1\n"
                                     "13,26,1,1,0,5,mission_1,mission_1\n";
        tables.Set<Table_Daily_mission>(periodMissions);
        tables.Set<Table_Weekly_mission>(periodMissions);
        tables.Set<Table_Character>("id,grade\n1,4\n2,4\n3,4\n");
        // Comes after the last `Set` and before the player is made, so the player is built on
        // these tables.
        tables.Load();
        // Must run before a test opens the window: an entry instantiates its reward slot by
        // template name while it is being built.
        RegisterCommonWidgetTemplates();
        RegisterMissionTemplates();
        player = LoggedIn();
        // The fixture and the user state share one player, so a change made through a helper is
        // what the window sees.
        this->user->User = player;
    }

    // Makes a fresh player at each call and touches no member, so a test can also use it for a
    // second user. The activity info is an empty object rather than null.
    static std::shared_ptr<Data_User> LoggedIn()
    {
        Network::UserInfo login;
        login.level = 10;
        auto player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        return player;
    }

    /// Sets the clears of stages in table order: `counts[i]` for the i-th of 1011 to 1017.
    void Clears(const std::vector<int32_t>& counts)
    {
        // The position gives the id: {1, 0, 2} clears 1011 once, 1012 not at all and 1013 twice.
        // That is enough for missions 1 and 3 but not for mission 8, which wants 1011 twice.
        // Stages past the end of the list keep their count. The stage is dereferenced unchecked,
        // so give at most seven counts.
        for (size_t i = 0; i < counts.size(); ++i)
            player->GetStageData(1011 + static_cast<int32_t>(i))->SetStagePlayCount(counts[i]);
    }

    // Sends one record with all three counts, so a count left out is sent as 0. `Counter(9, 7, 2)`
    // lies past both lifetime steps of 5 but short of 10, equals the daily target of 2, and has a
    // weekly count of 0.
    void Counter(int32_t kind, int32_t lifetime, int32_t daily = 0, int32_t weekly = 0)
    {
        Network::AchievementInfo info;
        info.achievement_type = kind;
        info.lifetime = lifetime;
        info.daily = daily;
        info.weekly = weekly;
        player->SetAchievementInfos({info});
    }

    // Gives heroines with the ids 1 to `count`. The character table has rows for 1 to 3, so keep
    // `count` within that. One heroine matches the first step of the kind 12 chain and three match
    // the second; 0 passes an empty list.
    void GiveHeroines(int32_t count)
    {
        std::vector<Network::HeroInfo> heroes;
        for (int32_t id = 1; id <= count; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = 1;
            // Level 1 of 60 with all skills at 1: an untrained heroine, so that owning her is the
            // progress under test.
            hero.max_level = 60;
            hero.skill_levels = {1, 1, 1};
            heroes.push_back(hero);
        }
        player->SetValkyrieInfos(heroes, false);
    }

    // Declared before `player`, so it is destroyed after the fixture's own reference to the
    // player.
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
};

using MissionTest = MissionTestOf<ui_testing::UIFrameworkTest>;

} // namespace mission_testing
