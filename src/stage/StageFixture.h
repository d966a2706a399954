/*
 * Builds the world in which the stage screens are tested. The constructor resets state held by
 * process-wide singletons, replaces storage and clock, fills the tables, registers the templates
 * and logs a player in, in that order; the destructor resets the singletons again. Tests derive
 * from `StageTest`, and one that needs other rows sets its own table and loads again. The helpers
 * build the records that screens receive from the current `player`, and `now` is the time the
 * whole fixture runs on.
 */
#pragma once
// Test support for the stage screens: a small world of fixture tables, a logged-in player
// with saved teams and stamina, and the stage templates.

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "stage/StageTemplates.h"
#include "stage/UIStage_List_Item.h"
#include "ui/testing/FaceCheck.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_World.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

#include <gtest/gtest.h>

namespace stage_testing
{

using namespace std::chrono_literals;

/// World 1 and 2 each have Beginner stages and one Expert stage; world 100 is the event world.
/// Hard stages open at level 30 (the player is level 10 unless a test says otherwise). `Base`
/// is the UI framework fixture or its screenshot form.
template <class Base> class StageTestOf : public Base
{
protected:
    // The tables are loaded before the player is made, so whatever the model looks up while it
    // takes the login data is already there.
    StageTestOf()
    {
        // The in-memory store has to be in place before the user ID is written, or the ID would go
        // to the store set before it. Per-user settings then start empty for every test.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        // With no offset, local time equals UTC, so day boundaries do not depend on the machine
        // that runs the tests.
        engine::Time::SetLocalOffset(0s);
        // The lambda reads `now` at each call, so a test moves time by assigning that member.
        engine::Time::SetUtcClock([this] { return now; });
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        // `Base` is a template parameter, so its members are found only when qualified, as here,
        // or reached through `this->`, as with `user` below. A text line is a key, a tab and the
        // text, ended by a newline.
        Base::UseTexts({{"KO", "ui_battleable_count\t{0}/{1}\n"
                         "local_name_event_world\tEvent World\n"
                         "world_name_1\tForest\n"
                         "popup_msg_eventworld_limit\tclosed {0}\n"
                         "ui_event_halloween_cantenter\tno more today\n"
                         "ui_stage_difficulty0\tBeginner\n"
                         "ui_stage_difficulty1\tExpert\n"
                         "ui_stage_difficulty2\tVeteran\n"
                         "ui_stage_start\tStart\n"
                         "ui_first_attack\tFirst attack\n"
                         "ui_second_attack\tSecond attack\n"
                         "ui_free_play\tFree\n"
                         "ui_team_edit\tTeam\n"
                         "ui_autorepeat_off\tRepeat Off\n"
                         "ui_autorepeat_on\tRepeat On\n"}});
        // Limit type 1 is the account-level kind, so this content needs level 30 and stays closed
        // for the level 10 player.
        tables.Set<Table_Contents_open_info>("id,limit_type,limit_value\n9,1,30\n");
        // Worlds 1 and 3 share affiliation 1 while world 2 has its own. World 100, which stages
        // 6001 and 6011 name, has no row here.
        tables.Set<Table_World>("id,local_name,local_affiliation\n1,world_name_1,1\n2,world_name_2,2\n3,world_name_3,1\n");
        // Columns: id, world, type (2 Beginner, 3 Expert, 4 Veteran, 6 Astron), cost, power,
        // placement, reward table, reward heroine.
        tables.Set<Table_Stage>("id,world_id,stage_type,need_energy,stage_atkpower,stage_enemy_data,reward_table_id,"
                                "reward_character_id,stage_degree\n"
                                "1011,1,2,12,0,9001,1,3001,1\n"
                                "1012,1,2,12,1,0,0,0,1\n"
                                "1013,1,2,10,0,0,0,0,1\n"
                                "1021,1,3,12,0,0,0,0,2\n"
                                "2011,2,2,12,0,0,0,0,1\n"
                                "2012,2,2,12,0,0,0,0,1\n"
                                "2021,2,3,12,0,0,0,0,2\n"
                                "1511,1,6,0,0,0,2,0,1\n"
                                "6001,100,2,5,0,0,0,0,1\n"
                                "6011,100,3,5,0,0,0,0,2\n");
        // Wave 1: two 501s and 502 as its boss; wave 2: one more 501 and 501 as the stage boss.
        tables.Set<Table_Enemy>("id\n501\n502\n");
        // The `stage_id` column holds the placement key from `stage_enemy_data`, not the stage's
        // own id: stage 1011 points to 9001, and the other stages carry 0 and so match no row. In
        // `boss_check`, 0 is an ordinary enemy, 1 a wave's boss and 2 the stage boss.
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,boss_check,enemy_formation_info\n"
                                                "9001,1,501,0,1.1\n"
                                                "9001,1,501,0,1.2\n"
                                                "9001,1,502,1,2.1\n"
                                                "9001,2,501,0,1.1\n"
                                                "9001,2,501,2,2.1\n");
        // Rows with the same id form one group. Group 1, used by stage 1011, lists item 100 twice
        // with counts 1 and 5; group 2, used by stage 1511, has two rows of type 3 with 1000 and
        // 3000. The repeats let a test see how a screen treats the same reward given in different
        // amounts.
        tables.Set<Table_Stage_reward>("id,reward_type,reward_id,reward_count\n"
                                       "1,6,100,1\n"
                                       "1,6,100,5\n"
                                       "1,6,200,1\n"
                                       "2,6,20005,1\n"
                                       "2,3,0,1000\n"
                                       "2,3,0,3000\n");
        tables.Load();
        // Stage templates instantiate further templates by name while they are built, such as a
        // reward slot or a skill card, so both sets must be registered before a test opens a
        // popup.
        RegisterCommonWidgetTemplates();
        RegisterStageTemplates();
        player = LoggedIn(3);
        this->user->User = player;
    }
    // The singletons outlive the fixture, so what a test left in them would reach the next one.
    // `CurrentTutorial` is reset here and not in the constructor.
    ~StageTestOf() override
    {
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        TutorialDataManager::Instance().CurrentTutorial = nullptr;
    }

    /// A player of level 10 with `teams` empty teams, 20 stamina, stages uncleared.
    static std::shared_ptr<Data_User> LoggedIn(int teams)
    {
        // The 20 stamina pay for one stage of cost 12 and leave 8, which is too little for a
        // second.
        Network::UserInfo login;
        login.level = 10;
        login.heart = 20;
        login.max_heart = 100;
        // Names count from 1, so `LoggedIn(3)` gives "Team 1" to "Team 3"; 0 gives a player
        // without teams.
        for (int i = 0; i < teams; ++i)
        {
            Network::TeamInfo team;
            team.name = "Team " + std::to_string(i + 1);
            login.teams.push_back(team);
        }
        auto player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        return player;
    }

    /// The record a stage slot hands to the stage window.
    std::shared_ptr<UIStage_List_Item::StageInfo> Info(int32_t stageID, int32_t index = 1, bool boss = false) const
    {
        // The record takes `player` as it is at the call, so a test that replaces the player must
        // ask for a new record afterwards.
        auto info = std::make_shared<UIStage_List_Item::StageInfo>();
        info->DataStage = player->GetStageData(stageID);
        info->DataUser = player;
        info->Index = index;
        info->IsBossStage = boss;
        return info;
    }

    /// A stamina event of `value` percent running now.
    EventController::GameEventInfo StaminaEvent(int32_t value) const
    {
        // The period covers nearly all of 2026 and `now` starts on 1 June, so the event is running
        // unless a test moves the clock outside it.
        EventController::GameEventInfo info;
        info.EventInfo.type = 1;
        info.EventInfo.value = value;
        info.EventInfo.from = "2026-01-01T00:00:00Z";
        info.EventInfo.until = "2026-12-31T00:00:00Z";
        return info;
    }

    // The cap lives in the singleton that the constructor and destructor clear, so it lasts for
    // one test.
    static void SetEventCap(int32_t cap)
    {
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount, cap);
    }

    // Noon leaves twelve hours to either end of the day, so a test can shift the time by some
    // hours without changing the date.
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
    // Declared before `player`, so it is destroyed after it.
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
};

using StageTest = StageTestOf<ui_testing::UIFrameworkTest>;

using ui_testing::ButtonFrame;
using ui_testing::ExpectFaces;
using ui_testing::FaceCase;
using ui_testing::PanelFrame;

} // namespace stage_testing
