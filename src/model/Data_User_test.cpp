/*
 * Checks the account model, Data_User, against small hand-written tables and a sample login reply.
 * Many tests start from LoggedIn, which passes that reply through SetLoginData; others build a
 * bare Data_User to see what holds before a login. The fixture supplies a clock moved by hand, an
 * in-memory settings store and a recorder for two message types. Messages reach the recorder when
 * RunFrames lets a frame pass, so tests run a frame before counting them. Table rows and reply
 * belong together: many expected values come from their combination, so changing one row can shift
 * several tests.
 */
#include "model/Data_User.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>

#include <date/date.h>

#include "buildpaths/BuildPaths.h"
#include "core/ID_Currency.h"
#include "core/MessageController.h"
#include "core/MessageID.h"
#include "core/Msg_ValkyrieInfos.h"
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/AwakenRewardFlag.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Building.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Formation.h"
#include "model/Data_Maze.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_Tower.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/Data_World.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/RecordJson.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Account_exp.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_slot_value.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_House.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_House_type_cost.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Pvp_info.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_World.h"

namespace
{

using namespace std::chrono_literals;
using Key = SaveManager::Key;

/// The sample login reply of the content pack's game, with the members named in `without`
/// left out.
Network::UserInfo LoginReply(std::initializer_list<const char*> without = {})
{
    // The path starts at the source directory macro, so the working directory of the test run does
    // not matter. If the file cannot be opened, the text stays empty and the parse below throws.
    std::ifstream file(std::string(GC_SOURCE_DIR) + "/src/model/testdata/login_reply.json");
    std::stringstream text;
    text << file.rdbuf();
    auto json = nlohmann::json::parse(text.str());
    // Erasing a name the JSON does not hold does nothing and reports nothing. A misspelled member
    // would therefore leave the full reply in place.
    for (const char* member : without)
        json.erase(member);
    Network::UserInfo reply;
    // The function returns a value, so a fatal ASSERT cannot be used here. A failed read is
    // reported, and the partly filled reply still goes to the caller.
    EXPECT_TRUE(Network::ReadRecordJson(json, reply));
    return reply;
}

// Builds a hero record with fixed amounts that tests read back, such as 12 souls and avatar 2.
// Level 0 stands for a heroine on record who is not owned. Skill levels go by position: {4, 5, 2}
// sets Active1Skill to 4 and AwakenSkill to 2.
Network::HeroInfo Hero(int32_t id, int32_t level, std::vector<int32_t> skills = {2, 3, 1})
{
    Network::HeroInfo hero;
    hero.hero_id = id;
    hero.level = level;
    hero.max_level = 60;
    hero.max_equip_level = 10;
    hero.soul = 12;
    hero.avatar = 2;
    hero.skin = 1;
    hero.skill_levels = std::move(skills);
    // One equipment record for each of the two slots. Shrinking the list to one is how a later
    // test provokes the missing slot error.
    hero.equips = {Network::HeroInfo::Equips{}, Network::HeroInfo::Equips{}};
    hero.equips[0].level = 3;
    hero.equips[1].prefix = 1;
    return hero;
}

// The tables hold the rows of the content pack's ids that the login reply names.
class DataUserTest : public engine::testing::EngineTest
{
protected:
    // Prepares the global services first and the tables last, since the model under test reads
    // both. Each test gets its own fixture object, so whatever a test changes in the singletons is
    // set up again here or restored by that test.
    DataUserTest()
    {
        // The lambda reads the member at each call, so a test advances time by adding to utcNow.
        // Time stands still otherwise, which lets countdowns be compared with exact values.
        engine::Time::SetUtcClock([this] { return utcNow; });
        // With a zero offset, local time equals UTC and results do not depend on the machine's
        // time zone.
        engine::Time::SetLocalOffset(0s);
        // The store is replaced before the user id is written, so the id lands in the new one.
        // Several tests assert that a key is absent, which requires a store without entries from
        // an earlier test.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(Key::UserID, "u-1024");
        // This manager is a singleton that outlives a test. Clearing it makes sure that a guild
        // name read after login was written by that login.
        UIStateInfoManager::Instance().Clear();
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        // Listens for two message types, and tests rely on that when they read Messages()[0] after
        // a Clear. Adding a type here could change which message comes first.
        recorder = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Call_Audio_PlayFX, MessageID::Event_InfoUpdate_Valkyries});

        // Level 40 is the last row and so the maximum level; its experience cap of 0 must not be
        // divided by. The gap between 12 and 40 lets a test ask for level 20, which has no row.
        tables.Set<Table_Account_exp>("level,account_exp_maximum\n"
                                      "11,160\n"
                                      "12,177\n"
                                      "40,0\n");
        // The login grants formations 1 and 2. Formation 3 has a row but is not owned until a test
        // adds it, and 77 has no row, so the two kinds of absence can be told apart.
        tables.Set<Table_Formation_Info>("id,slot1_aggro_value,character_formation_info\n"
                                         "1,4000,1.1#2.1#3.1#4.1\n"
                                         "2,4000,2.1#1.2#3.2#2.3\n"
                                         "3,4000,1.1#2.1#1.2#2.2\n");
        // Affiliation 1 spans pages 1 and 2, which gives it a MaxPage of 2. Affiliation 2 has one
        // rune, 211. Affiliation 3 has no row, so looking it up gives null.
        tables.Set<Table_House>("id,affiliation,page_number,attribution,attribution_value,position\n"
                                "111,1,1,1,10,1_1\n"
                                "112,1,1,2,10,2_1\n"
                                "211,2,1,1,10,1_1\n"
                                "121,1,2,1,10,1_1\n");
        // Heroines 1001 and 1005 belong to affiliation 1, and 1003 to affiliation 2. Ids without a
        // row, such as 1002 and 4242, serve the failure cases.
        tables.Set<Table_Character>("id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,"
                                    "leader_skill_id,item1_eqip,item2_eqip,image_key\n"
                                    "1001,1,4,10,1,2,3,4,5,0,0,hero_aster\n"
                                    "1003,2,4,10,1,2,3,4,5,0,0,hero_bell\n"
                                    "1005,1,4,10,1,2,3,4,5,0,0,hero_cora\n");
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n"
                                         "10,4,100,1000\n");
        tables.Set<Table_Skill_info>("id\n1\n2\n3\n4\n5\n");
        // Row 101 is the formation level bonus at 150 percent. PowerAddsTheFormationLevelBonus
        // later loads the table without it to see the bonus disappear.
        tables.Set<Table_Attack_power>("attribution_type,attribution_value\n"
                                       "1,100\n"
                                       "101,150\n");
        // Goods type 6 is answered by the purchase count, and type 7 by whether the enchant in
        // goods_id is owned. Enchant 2 is owned after login and enchant 5 is not.
        tables.Set<Table_Shop_exchange>("id,goods_type,goods_id\n"
                                        "2,6,5004\n"
                                        "5,7,2\n"
                                        "6,7,5\n");
        // The login level of 12 reaches worlds 1 and 2 but not world 3, which needs 21. Lowering
        // the level to 5 closes world 2 as well.
        tables.Set<Table_World>("id,local_enter_level\n"
                                "1,1\n"
                                "2,11\n"
                                "3,21\n");
        // Stage 501 names world 5, which the world table lacks, so the stage has a row but cannot
        // be found through a world. Stages 6001 and 6002 belong to world 100, which the model adds
        // after the worlds of the table.
        tables.Set<Table_Stage>("id,world_id,stage_type,need_energy\n"
                                "101,1,2,7\n"
                                "102,1,2,7\n"
                                "103,1,2,7\n"
                                "151,1,3,12\n"
                                "201,2,2,8\n"
                                "301,3,2,9\n"
                                "501,5,2,7\n"
                                "6001,100,2,5\n"
                                "6002,100,2,5\n");
        tables.Set<Table_Stage_tower>("id\n1\n2\n");
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_stemina\n"
                                           "7101,1,5\n"
                                           "7102,1,5\n"
                                           "7201,2,6\n");
        // Mission order matters to the next mission test. With missions 1 and 2 complete, the
        // candidates are stage 201, then 102, which has to be played twice, then 151.
        tables.Set<Table_Mission>("id,mission_stage_id,mission_count\n"
                                  "1,101,1\n"
                                  "2,103,3\n"
                                  "3,201,1\n"
                                  "4,102,2\n"
                                  "5,151,1\n");
        // The tables from here down hold a single row each, and no expectation in the tests names
        // those rows.
        tables.Set<Table_Pvp_info>("rb_id\n99\n");
        tables.Set<Table_Character_slot_value>("index\n99\n");
        tables.Set<Table_House_step_bonus>("affiliation\n99\n");
        tables.Set<Table_House_type_cost>("house_type\n99\n");
        tables.Set<Table_Stage_reward>("id\n99\n");
        tables.Set<Table_Stage_maze>("id\n1\n");
        tables.Set<Table_Stage_enemy_placement>("stage_id\n99\n");
        // Load follows the Set calls. A test that replaces a table has to call Load again before
        // the model can see the change.
        tables.Load();
    }

    // Returns a model that has been through SetLoginData once, with the named JSON members left
    // out. The roster is still empty afterwards; a test that needs heroines sends them through
    // SetValkyrieInfos, as a separate reply.
    std::shared_ptr<Data_User> LoggedIn(std::initializer_list<const char*> without = {})
    {
        auto user = std::make_shared<Data_User>();
        user->SetLoginData(LoginReply(without));
        return user;
    }

    // Counts since the last Clear of the recorder, including sounds posted by earlier steps of the
    // same test.
    size_t Sounds() const { return recorder->Count(MessageID::Call_Audio_PlayFX); }

    // A fixed start, so that runs do not depend on the real time. As a member initializer it is
    // set before the constructor body installs the clock that reads it.
    std::chrono::system_clock::time_point utcNow = date::sys_days(date::year(2026) / 2 / 1) + 10h;
    model_testing::FixtureTables tables;
    // A plain pointer to the component attached to the "rec" object, which the fixture does not
    // delete itself.
    BusRecorder* recorder = nullptr;
};

TEST_F(DataUserTest, ConstructedModelHoldsItsInitialValues)
{
    Data_User user;
    // This counter starts at 1, unlike the amounts around it, so a missing value in a reply leaves
    // 1 rather than 0.
    EXPECT_EQ(user.AstronTicket(), 1);
    EXPECT_EQ(user.Level(), 0);
    EXPECT_EQ(user.Gold(), 0);
    EXPECT_EQ(user.Message(), "");
    // Both heart counters are null until a login creates them, so code that runs earlier has to
    // test for null. The activity, ranking and attendance records exist from construction on.
    EXPECT_FALSE(user.Heart());
    EXPECT_FALSE(user.AdsHeart());
    EXPECT_EQ(user.TimeLeftUntilGuildRestrict(), 0);
    EXPECT_TRUE(user.Valkyries().empty());
    ASSERT_TRUE(user.ActivityInfo() && user.RankingInfo() && user.AttendanceInfo());
    EXPECT_FALSE(user.RankingInfo()->user_reward_avail);
    EXPECT_FALSE(user.IsAttendanceAvail());
    EXPECT_TRUE(user.PvPData() && user.PvP3vs3Data() && user.PvPSeasonInfo() && user.VaultData());
}

TEST_F(DataUserTest, LoginFillsTheWholeAccount)
{
    // The recorder has to exist before the login so that errors logged during it are caught. The
    // loop at the end of the test turns unexpected ones into failures.
    engine::testing::LogRecorder log;
    auto user = LoggedIn();

    EXPECT_EQ(user->UserName(), "Mira");
    EXPECT_EQ(user->Level(), 12);
    EXPECT_FALSE(user->IsMaxLevel());
    EXPECT_EQ(user->Exp(), 80);
    EXPECT_EQ(user->LevelReward(), 10);
    EXPECT_EQ(user->Message(), "Hello there");
    EXPECT_EQ(user->ProfileValkyrieID(), 1001);
    EXPECT_EQ(user->ProfileValkyrieSkin(), 2);
    EXPECT_EQ(user->GuildName(), "Moonlit");
    EXPECT_EQ(user->GuildCoin(), 90);
    EXPECT_EQ(user->GuildTotalExp(), 350);
    EXPECT_EQ(user->DailyPlayGuildStage(), 1);
    EXPECT_EQ(user->DailyPlayEventStage(), 2);

    EXPECT_EQ(user->Gold(), 12000);
    EXPECT_EQ(user->Diamond(), 300);
    EXPECT_EQ(user->PDiamond(), 50);
    EXPECT_EQ(user->PvPTicket(), 5);
    EXPECT_EQ(user->PvP3vs3Ticket(), 4);
    EXPECT_EQ(user->Pendant(), 6);
    EXPECT_EQ(user->PvPCoin(), 40);
    EXPECT_EQ(user->PvP3vs3Coin(), 25);
    EXPECT_EQ(user->EventPoint(), 150);
    EXPECT_EQ(user->EventDailyPoint(), 30);
    EXPECT_EQ(user->VeltraPassPoint(), 220);
    EXPECT_EQ(user->AstronTicket(), 2);
    EXPECT_EQ(user->AstronProgress(), 40);
    EXPECT_EQ(user->BreakHeroPoint(), 75);
    EXPECT_EQ(user->GiftCount(), 4);
    EXPECT_EQ(user->WelcomeBackReward(), 3);
    EXPECT_EQ(user->DailyArenaTicketPurchase(), 0) << "the login fill does not read it";

    EXPECT_EQ(user->VeltraPassRewardIDs(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(user->VeltraPassPremiumRewardIDs(), (std::vector<int32_t>{1}));
    EXPECT_EQ(user->AdsRewardIDs(), (std::vector<int32_t>{1}));
    EXPECT_EQ(user->LevelPRewardIds(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user->CompleteStageMissions(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user->StoryRewardIds(), (std::vector<int32_t>{1}));
    EXPECT_EQ(user->EnchantIDs(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user->WallpaperIDs(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user->ValkyrieSkinIDs(), (std::vector<int32_t>{1}));
    EXPECT_EQ(user->CompleteAchievements(), (std::vector<int32_t>{5}));
    // ASSERT stops the test here when the list is empty, because the next line reads its first
    // entry.
    ASSERT_EQ(user->SubscriptionInfos().size(), 1u) << "the ended subscription is dropped";
    EXPECT_EQ(user->SubscriptionInfos()[0].subscription_id, 1);

    ASSERT_TRUE(user->Heart());
    EXPECT_EQ(user->Heart()->Value(), 42);
    EXPECT_EQ(user->Heart()->MaxValue(), 60);
    // One heart returns every 300 seconds. As the clock has not moved since login, the remaining
    // 120 seconds are exactly what the reply sent.
    EXPECT_EQ(user->Heart()->IntervalValue(), 1);
    EXPECT_EQ(user->Heart()->IntervalSecond(), 300);
    EXPECT_EQ(user->Heart()->RemainingTime(), 120);
    ASSERT_TRUE(user->AdsHeart());
    EXPECT_EQ(user->AdsHeart()->Value(), 3);
    EXPECT_EQ(user->AdsHeart()->MaxValue(), 5);
    EXPECT_EQ(user->AdsHeart()->IntervalSecond(), 3600);
    EXPECT_EQ(user->AdsHeart()->RemainingTime(), 600);

    EXPECT_EQ(user->Items(), (std::map<int32_t, int32_t>{{1, 20}, {110, 7}, {9000, 3}})) << "count 0 is no entry";
    EXPECT_EQ(user->Key(), 3);

    ASSERT_EQ(user->FormationList().size(), 2u);
    EXPECT_EQ(user->FormationList()[0]->ID(), 1);
    EXPECT_EQ(user->FormationList()[0]->Level, 3);
    EXPECT_EQ(user->FormationList()[0]->Exp, 10);
    ASSERT_EQ(user->ValkyrieTeamList().size(), 2u);
    const auto main = user->GetTeamByIndex(0);
    EXPECT_EQ(main->Index, 0);
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(main->Formation, user->GetFormationByID(2)) << "the owned formation itself";
    EXPECT_EQ(main->LeaderID(), 1003);
    EXPECT_EQ(main->ValkyrieIDs(), (std::vector<int32_t>{1001, 1003, 0, 0}));
    EXPECT_FALSE(user->GetTeamByIndex(1)->Formation) << "formation 3 is not owned";
    EXPECT_EQ(user->LastPlayedTeamIndex(), 1);
    EXPECT_EQ(user->LastPlayedTeam(), user->GetTeamByIndex(1));

    ASSERT_EQ(user->ValkyrieProductionList().size(), 2u);
    EXPECT_EQ(user->GetValkyrieProduction(0)->Duration(), 3600);
    EXPECT_EQ(user->GetValkyrieProduction(0)->LeftSecond(), 1200);
    EXPECT_TRUE(user->GetValkyrieProduction(1)->IsLock());
    EXPECT_TRUE(user->GetValkyrieProduction(1)->IsEmpty());

    // Affiliations are addressed by the raw ids of the house table. Ids 1 and 2 have rows there
    // and give data; 3 has none and gives null.
    const auto rose = user->GetAffiliationData(static_cast<Type_Affiliation>(1));
    const auto volk = user->GetAffiliationData(static_cast<Type_Affiliation>(2));
    ASSERT_TRUE(rose && volk);
    EXPECT_FALSE(user->GetAffiliationData(static_cast<Type_Affiliation>(3)));
    EXPECT_EQ(rose->MaxPage(), 2);
    EXPECT_EQ(rose->GetRune(112)->Level, 3);
    EXPECT_EQ(volk->GetRune(211)->Level, 1);
    EXPECT_TRUE(rose->CheckRewarded(1)) << "reward progress of faction 1 at position 0";
    EXPECT_FALSE(volk->CheckRewarded(1));

    EXPECT_FALSE(user->IsEnableBuildingReward(0)) << "the activity record holds building 0";
    EXPECT_TRUE(user->IsEnableBuildingReward(1));
    EXPECT_EQ(user->RankingInfo()->user_rank, 12);
    EXPECT_TRUE(user->RankingInfo()->user_reward_avail);
    EXPECT_EQ(user->PvP3vs3Data()->Rating, 1200);
    EXPECT_EQ(user->PvP3vs3Data()->AttackTeams.size(), 3u);
    EXPECT_TRUE(user->PvP3vs3Data()->IsEnablePvPWeeklyGradeReward);
    ASSERT_TRUE(user->MazeData());
    // The maze model points at this very account object, not at a copy of it.
    EXPECT_EQ(user->MazeData()->UserData(), user.get());
    EXPECT_EQ(user->MazeData()->Ticket, 2);
    EXPECT_EQ(user->MazeData()->ClearLevel, 3);

    // Login also writes outside the model: the developer mark and lobby character go to the
    // settings store, and the guild name to the UI state.
    EXPECT_EQ(SaveManager::GetInt(Key::Developer, 0), 1);
    EXPECT_EQ(SaveManager::GetInt(Key::Lobby_Character, 0), 1001);
    EXPECT_EQ(SaveManager::GetInt(Key::Lobby_Character_Skin, 0), 2);
    EXPECT_FALSE(SaveManager::HasKey(Key::New_LobbyBack)) << "the list replaced at login was empty";
    EXPECT_EQ(*UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::GuildName).As<std::string>(),
              "Moonlit");

    // Sounds are posted on the following frame. Without running one, the count would be 0 whatever
    // the login had done.
    RunFrames(1);
    EXPECT_EQ(Sounds(), 0u) << "gold rose from 0";
    // One error text is tolerated, the one naming world 7, which has no row in the world table.
    // Any other error line fails the test.
    for (const auto& line : log.Lines())
        if (line.type == engine::LogType::Error && line.message != "Not found worldID:F7")
            ADD_FAILURE() << "unexpected error line: " << line.message;
}

TEST_F(DataUserTest, LoginWithoutOptionalMembersKeepsTheInitialValues)
{
    // These names are JSON members, not model fields. A member that is absent arrives as an empty
    // optional, which the setters take as no change, so the fields keep the values from
    // construction.
    auto user = LoggedIn({"gold", "cash", "pcash", "heart", "heart_next_regen_seconds", "ticket", "ticket2",
                          "guild_coin", "arena_coin", "arena_coin2", "pendant"});
    EXPECT_EQ(user->Gold(), 0);
    EXPECT_EQ(user->Diamond(), 0);
    EXPECT_EQ(user->PDiamond(), 0);
    EXPECT_EQ(user->PvPTicket(), 0);
    EXPECT_EQ(user->PvP3vs3Ticket(), 0);
    EXPECT_EQ(user->GuildCoin(), 0);
    EXPECT_EQ(user->PvPCoin(), 0);
    EXPECT_EQ(user->PvP3vs3Coin(), 0);
    EXPECT_EQ(user->Pendant(), 0);
    // The counter is created all the same, since its maximum of 60 is still in the reply. With
    // neither value nor regeneration time sent, both read 0.
    ASSERT_TRUE(user->Heart());
    EXPECT_EQ(user->Heart()->MaxValue(), 60);
    EXPECT_EQ(user->Heart()->RemainingTime(), 0);
    EXPECT_EQ(user->Heart()->Value(), 0);
    EXPECT_EQ(user->UserName(), "Mira") << "the rest is filled as usual";
    RunFrames(1);
    EXPECT_EQ(Sounds(), 0u);
}

TEST_F(DataUserTest, LoginWritesTheDeveloperMarkBothWays)
{
    // An account that lost its developer mark loses the maintenance pass at its next login.
    struct Case
    {
        bool developer;
        int32_t stored;
    };
    // The settings store is shared by the three rounds, so each login has to overwrite what the
    // previous one stored. The stored mark goes 1, 0, 1, which shows that it is both cleared and
    // set again.
    for (const Case c : {Case{true, 1}, Case{false, 0}, Case{true, 1}})
    {
        auto reply = LoginReply();
        reply.developer = c.developer;
        Data_User user;
        user.SetLoginData(reply);
        // The default of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(SaveManager::GetInt(Key::Developer, -1), c.stored) << c.developer;
    }
}

TEST_F(DataUserTest, LoginRecordsOfUnknownFormationsAreSkipped)
{
    engine::testing::LogRecorder log;
    auto reply = LoginReply();
    // Adds a third record whose id has no table row, behind the two known ones. It must cost one
    // error line and leave the list at two formations.
    reply.formations.push_back(Network::FormationInfo{});
    reply.formations.back().formation_id = 77;
    Data_User user;
    user.SetLoginData(reply);
    EXPECT_EQ(user.FormationList().size(), 2u);
    EXPECT_EQ(log.Count("SD_Formation_Info:77", engine::LogType::Error), 1u);
}

TEST_F(DataUserTest, OptionalSettersLeaveTheirFieldWhenNoValueIsGiven)
{
    using Setter = void (Data_User::*)(std::optional<int32_t>);
    using Getter = int32_t (Data_User::*)() const;
    struct Case
    {
        const char* name;
        Setter set;
        Getter get;
    };
    // Each setter is paired with the getter that shows its effect. The two Add methods share
    // getters with SetGold and SetDiamond: on a fresh model, adding 11 to 0 reads the same as
    // setting 11, and adding no value must change nothing.
    const Case cases[] = {
        {"SetLevel", &Data_User::SetLevel, &Data_User::Level},
        {"SetExp", &Data_User::SetExp, &Data_User::Exp},
        {"SetGold", &Data_User::SetGold, &Data_User::Gold},
        {"SetDiamond", &Data_User::SetDiamond, &Data_User::Diamond},
        {"SetPDiamond", &Data_User::SetPDiamond, &Data_User::PDiamond},
        {"SetPvPTicket", &Data_User::SetPvPTicket, &Data_User::PvPTicket},
        {"SetPvP3vs3Ticket", &Data_User::SetPvP3vs3Ticket, &Data_User::PvP3vs3Ticket},
        {"SetAstronTicket", &Data_User::SetAstronTicket, &Data_User::AstronTicket},
        {"SetBreakHeroPoint", &Data_User::SetBreakHeroPoint, &Data_User::BreakHeroPoint},
        {"SetPendant", &Data_User::SetPendant, &Data_User::Pendant},
        {"SetEventPoint", &Data_User::SetEventPoint, &Data_User::EventPoint},
        {"SetEventDailyPoint", &Data_User::SetEventDailyPoint, &Data_User::EventDailyPoint},
        {"SetVeltraPassPoint", &Data_User::SetVeltraPassPoint, &Data_User::VeltraPassPoint},
        {"SetAstronProgress", &Data_User::SetAstronProgress, &Data_User::AstronProgress},
        {"SetWelcomeBackReward", &Data_User::SetWelcomeBackReward, &Data_User::WelcomeBackReward},
        {"SetGuildCoin", &Data_User::SetGuildCoin, &Data_User::GuildCoin},
        {"SetGuildTotalExp", &Data_User::SetGuildTotalExp, &Data_User::GuildTotalExp},
        {"SetDailyPlayGuildStage", &Data_User::SetDailyPlayGuildStage, &Data_User::DailyPlayGuildStage},
        {"SetDailyPlayEventStage", &Data_User::SetDailyPlayEventStage, &Data_User::DailyPlayEventStage},
        {"SetPvPCoin", &Data_User::SetPvPCoin, &Data_User::PvPCoin},
        {"SetPvP3vs3Coin", &Data_User::SetPvP3vs3Coin, &Data_User::PvP3vs3Coin},
        {"AddGold", &Data_User::AddGold, &Data_User::Gold},
        {"AddDiamond", &Data_User::AddDiamond, &Data_User::Diamond},
    };
    for (const Case& c : cases)
    {
        // A new model for each case, so the value read back cannot come from a setter tested
        // before it.
        Data_User user;
        (user.*c.set)(11);
        const int32_t stored = (user.*c.get)();
        EXPECT_NE(stored, 0) << c.name;
        (user.*c.set)(std::nullopt);
        EXPECT_EQ((user.*c.get)(), stored) << c.name;
    }
    // Distinguishes adding from setting: 5 and then 7 gives 12, where a plain set would leave 7.
    Data_User user;
    user.AddGold(5);
    user.AddGold(7);
    EXPECT_EQ(user.Gold(), 12);
}

TEST_F(DataUserTest, GoldLossPlaysTheGoldSound)
{
    struct Case
    {
        int32_t from;
        std::optional<int32_t> to;
        size_t sounds;
    };
    // Only a fall in gold plays the sound. 150 to 100 gives one; a rise, an equal value and a
    // missing value give none.
    for (const Case& c : {Case{150, 100, 1}, Case{100, 150, 0}, Case{150, 150, 0}, Case{150, std::nullopt, 0}})
    {
        Data_User user;
        // Setting the starting amount is itself a change from 0. Running a frame and clearing the
        // recorder removes anything it posted, so the count below belongs to the second call
        // alone.
        user.SetGold(c.from);
        RunFrames(1);
        recorder->Clear();
        user.SetGold(c.to);
        EXPECT_EQ(recorder->Count(MessageID::Call_Audio_PlayFX), 0u) << "deferred to the next frame";
        RunFrames(1);
        // ASSERT is needed because the first recorded message is read below, which is valid only
        // if the expected one arrived.
        ASSERT_EQ(Sounds(), c.sounds) << c.from << " to " << c.to.value_or(-1);
        EXPECT_EQ(user.Gold(), c.to.value_or(c.from));
        if (c.sounds > 0)
            EXPECT_EQ(*recorder->Messages()[0].data.As<Audio>(), Audio::ui_effect_gold);
    }
    Data_User user;
    user.SetGold(150);
    // Gold drops from 150 to 50 here, yet silently: the sound belongs to SetGold, not to AddGold.
    // The last round above left the recorder empty, so the zero below covers just these two calls.
    user.AddGold(-100);
    RunFrames(1);
    EXPECT_EQ(user.Gold(), 50);
    EXPECT_EQ(Sounds(), 0u) << "adding plays nothing";
}

TEST_F(DataUserTest, ItemCountsBelowOneRemoveTheItem)
{
    Data_User user;
    user.SetItem(5, 4);
    user.SetItem(6, 1);
    EXPECT_EQ(user.GetItemCount(5), 4);
    // A count of 0 erases the map entry instead of storing 0, so the inventory holds positive
    // counts. A negative count does the same, and an id that is already gone is accepted.
    user.SetItem(5, 0);
    EXPECT_EQ(user.Items().count(5), 0u);
    EXPECT_EQ(user.GetItemCount(5), 0);
    user.SetItem(5, -3);
    EXPECT_EQ(user.Items().count(5), 0u);
    user.SetItem(0, 9);
    EXPECT_EQ(user.GetItemCount(0), 0) << "ids below 1 read 0";

    // The second argument tells a list of changes (true) from a whole inventory (false). Both
    // calls can be handed an empty list, and it means opposite things: no change here, an emptied
    // inventory at the end of the test.
    user.SetItems({}, true);
    EXPECT_EQ(user.GetItemCount(6), 1) << "a change list without entries changes nothing";
    // A default-constructed record must pass through without disturbing the items already held.
    user.SetItems({Network::ItemInfo{}}, true);
    Network::ItemInfo seven;
    seven.item_id = 7;
    seven.quantity = 2;
    user.SetItems({seven}, true);
    EXPECT_EQ(user.GetItemCount(6), 1);
    EXPECT_EQ(user.GetItemCount(7), 2);
    user.SetItems({}, false);
    EXPECT_TRUE(user.Items().empty()) << "a whole inventory without entries empties it";
}

TEST_F(DataUserTest, LevelAndExperienceRate)
{
    Data_User user;
    // Level 11 has a cap of 160, so 59 points give a rate of 59 / 160, about 0.37.
    user.SetExp(59);
    user.SetLevel(11);
    EXPECT_FALSE(user.IsMaxLevel());
    EXPECT_EQ(user.MaxExp(), 160);
    EXPECT_FLOAT_EQ(user.ExpRate(), 59.0f / 160.0f);
    // The cap of the last row is 0. The rate is reported as a full 1.0 there instead of being
    // divided.
    user.SetLevel(40);
    EXPECT_TRUE(user.IsMaxLevel()) << "the last row's level";
    EXPECT_FLOAT_EQ(user.ExpRate(), 1.0f);

    engine::testing::LogRecorder log;
    // Level 20 has no row, so the cap reads 0 and the rate 0. MaxExp logs on each use: once for
    // the direct call and once inside ExpRate, hence two lines.
    user.SetLevel(20);
    EXPECT_EQ(user.MaxExp(), 0);
    EXPECT_FLOAT_EQ(user.ExpRate(), 0.0f) << "no division by a missing cap";
    EXPECT_EQ(log.Count("MaxExp: no account level row for 20", engine::LogType::Error), 2u);
}

TEST_F(DataUserTest, SubscriptionsDropEndedEntriesAndAnEmptyListKeepsThePrevious)
{
    Data_User user;
    // The entries expire in 0, 5 and -1, and only the 5 is kept, so anything not above 0 counts as
    // ended.
    std::vector<Network::SubscriptionInfo> list(3);
    list[0].expires = 0;
    list[1].expires = 5;
    list[1].subscription_id = 2;
    list[2].expires = -1;
    user.SetSubscriptionInfos(list);
    ASSERT_EQ(user.SubscriptionInfos().size(), 1u);
    EXPECT_EQ(user.SubscriptionInfos()[0].subscription_id, 2);
    // An empty list is taken as no news rather than as the end of all subscriptions, so the entry
    // from before stays.
    user.SetSubscriptionInfos({});
    EXPECT_EQ(user.SubscriptionInfos().size(), 1u);
}

TEST_F(DataUserTest, WallpapersSeenAreSeededOnce)
{
    auto user = LoggedIn();
    EXPECT_FALSE(SaveManager::HasKey(Key::New_LobbyBack));
    // The first change after login stores the wallpapers owned until then, 1 and 2, as already
    // seen, which leaves 3 as new. The next change finds the key present and does not touch it, so
    // 4 is new as well.
    user->SetWallpaperIDs({1, 2, 3});
    EXPECT_EQ(SaveManager::GetStringList(Key::New_LobbyBack), (std::vector<std::string>{"1", "2"}));
    user->SetWallpaperIDs({1, 2, 3, 4});
    EXPECT_EQ(SaveManager::GetStringList(Key::New_LobbyBack), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(user->WallpaperIDs(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(DataUserTest, SecondsLeftInTheServerDay)
{
    // The define object is a singleton that other tests share, which is why both time fields are
    // put back to their defaults at the end.
    GameDefine& define = GameDefine::Instance();
    const auto midnight = date::sys_days(date::year(2026) / 3 / 4);
    struct Case
    {
        std::chrono::milliseconds sinceMidnight;
        int32_t left;
    };
    // Fractions are rounded down. 1.5 seconds into the day leaves 86398.5, reported as 86398; half
    // a second before midnight reads 0; midnight itself reads the full 86400.
    for (const Case& c : {Case{0ms, 86400}, Case{86399500ms, 0}, Case{43200000ms, 43200}, Case{1500ms, 86398}})
    {
        // The server clock was synchronised at this device instant to this server time.
        define.ServerSettingUpdateTime = engine::Time::LocalNow();
        define.ServerDateTime_LastSync = midnight + c.sinceMidnight;
        EXPECT_EQ(Data_User().TimeLeftUntilMidnight(), c.left) << c.sinceMidnight.count();
    }
    // The sync happens 10 seconds before midnight and the device clock then runs 15 seconds, so
    // the server is 5 seconds into the new day: 86400 - 5 = 86395.
    define.ServerSettingUpdateTime = engine::Time::LocalNow();
    define.ServerDateTime_LastSync = midnight - 10s;
    utcNow += 15s;
    EXPECT_EQ(Data_User().TimeLeftUntilMidnight(), 86395) << "the server clock runs on the device clock";
    define.ServerSettingUpdateTime = {};
    define.ServerDateTime_LastSync = {};
}

TEST_F(DataUserTest, AmountsHeldByRewardKind)
{
    auto user = LoggedIn();
    // Heroine 1003 comes in at level 0 and still counts as 1 under the Valkyrie kind, while 1005,
    // who has no record, counts as 0. The lookup goes by the record, not by ownership.
    user->SetValkyrieInfos({Hero(1001, 5), Hero(1003, 0)}, false);
    struct Case
    {
        int32_t currency;
        int32_t id;
        int32_t amount;
    };
    // The id matters for kinds such as Item or Enchant and is 0 for plain currencies.
    // ValkyriePiece returns the souls of the record, 12, and ValkyrieAvatar its avatar, 2.
    // ValkyrieSkin 1 reads 0 even though the login grants that skin.
    const Case cases[] = {
        {ID_Currency::Diamond, 0, 300},    {ID_Currency::Gold, 0, 12000},     {ID_Currency::Heart, 0, 42},
        {ID_Currency::Item, 1, 20},        {ID_Currency::Item, 4, 0},         {ID_Currency::Enchant, 2, 1},
        {ID_Currency::Enchant, 3, 0},      {ID_Currency::ValkyriePiece, 1001, 12},
        {ID_Currency::ValkyrieAvatar, 1003, 2}, {ID_Currency::ValkyriePiece, 1005, 0},
        {ID_Currency::PvPTicket, 0, 5},    {ID_Currency::GuildCoin, 0, 90},   {ID_Currency::PvPCoin, 0, 40},
        {ID_Currency::Arena3, 0, 4},       {ID_Currency::Arena3Coin, 0, 25},  {ID_Currency::LobbyBack, 2, 1},
        {ID_Currency::LobbyBack, 5, 0},    {ID_Currency::CashDiamond, 0, 50}, {ID_Currency::Valkyrie, 1003, 1},
        {ID_Currency::Valkyrie, 1005, 0},  {ID_Currency::Booster, 1, 0},      {ID_Currency::Box, 1, 0},
        {ID_Currency::ValkyrieSkin, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user->GetCurrentcyCount(c.currency, c.id), c.amount) << c.currency << "/" << c.id;
}

TEST_F(DataUserTest, CopyTakesTheComparedValuesAndSharesOnlyTheRanking)
{
    auto user = LoggedIn();
    user->SetValkyrieInfos({Hero(1001, 5), Hero(1003, 7)}, false);
    // The copy is a snapshot for comparing amounts before and after a change. Not every field is
    // carried over, so a field missing from the list below cannot be compared through it.
    const auto copy = user->Copy();

    EXPECT_EQ(copy->Level(), 12);
    EXPECT_EQ(copy->Exp(), 80);
    EXPECT_EQ(copy->ProfileValkyrieID(), 1001);
    EXPECT_EQ(copy->Message(), "Hello there");
    EXPECT_EQ(copy->Gold(), 12000);
    EXPECT_EQ(copy->Diamond(), 300);
    EXPECT_EQ(copy->PDiamond(), 50);
    EXPECT_EQ(copy->PvPTicket(), 5);
    EXPECT_EQ(copy->PvP3vs3Ticket(), 4);
    EXPECT_EQ(copy->AstronTicket(), 2);
    EXPECT_EQ(copy->GuildCoin(), 90);
    EXPECT_EQ(copy->PvPCoin(), 40);
    EXPECT_EQ(copy->Items(), user->Items());

    // Left at their initial values.
    EXPECT_EQ(copy->UserName(), "");
    EXPECT_EQ(copy->PvP3vs3Coin(), 0);
    EXPECT_EQ(copy->Pendant(), 0);
    EXPECT_EQ(copy->EventPoint(), 0);
    EXPECT_FALSE(copy->AdsHeart());
    EXPECT_TRUE(copy->ValkyrieProductionList().empty());
    EXPECT_FALSE(copy->GetAffiliationData(static_cast<Type_Affiliation>(1)));

    // Comparing the pointers shows that the ranking record is one object seen by both models. The
    // activity record differs, as the copy keeps its own.
    EXPECT_EQ(copy->RankingInfo(), user->RankingInfo()) << "shared";
    EXPECT_NE(copy->ActivityInfo(), user->ActivityInfo());

    ASSERT_TRUE(copy->Heart());
    // The heart counter is a separate object with the same value and interval, so changing one
    // does not move the other.
    EXPECT_NE(copy->Heart(), user->Heart());
    EXPECT_EQ(copy->Heart()->Value(), 42);
    EXPECT_EQ(copy->Heart()->IntervalSecond(), 300);
    EXPECT_EQ(copy->Heart()->IntervalValue(), 1);

    ASSERT_EQ(copy->FormationList().size(), 2u);
    EXPECT_NE(copy->FormationList()[0], user->FormationList()[0]);
    EXPECT_EQ(copy->FormationList()[0]->Level, 3);
    ASSERT_EQ(copy->Valkyries().size(), 2u);
    EXPECT_NE(copy->Valkyries()[0], user->Valkyries()[0]);
    ASSERT_EQ(copy->ValkyrieTeamList().size(), 2u);
    // Place 1 of the first team holds 1003. The copied team must look her up in the copy's own
    // roster; otherwise later level changes of the live heroine would show in the snapshot.
    const auto copiedHeroine = copy->ValkyrieTeamList()[0]->GetValkyrieByIndex(1);
    ASSERT_TRUE(copiedHeroine);
    EXPECT_EQ(copiedHeroine, copy->GetValkyrie(1003)) << "the copied team finds the copied heroine";
    EXPECT_EQ(copiedHeroine->Level, 7);

    user->SetGold(5);
    EXPECT_EQ(copy->Gold(), 12000) << "nothing updates a snapshot";
}

TEST_F(DataUserTest, CopyOfAnEmptyModelHasNoHeart)
{
    engine::testing::LogRecorder log;
    Data_User user;
    // Copying before login still returns a model, with a null heart and one error line, so a
    // caller has to check Heart() on the copy too.
    EXPECT_FALSE(user.Copy()->Heart());
    EXPECT_EQ(log.Count("Data_User.Copy: the model has no heart counter yet", engine::LogType::Error), 1u);
}

TEST_F(DataUserTest, HeartSettersRestartTheClockThenSetTheValue)
{
    auto user = LoggedIn();
    // The second argument is the number of seconds until the next heart, not the interval, which
    // stays at 300.
    user->SetHeartInfo(10, 200);
    EXPECT_EQ(user->Heart()->Value(), 10);
    EXPECT_EQ(user->Heart()->RemainingTime(), 200);
    // After 250 seconds the first 200 complete one heart, 10 + 1 = 11, and the other 50 count
    // towards the next 300.
    utcNow += 250s;
    EXPECT_EQ(user->Heart()->Value(), 11) << "one interval passed: 200 s, then 50 of 300";
    // Each argument may be left out. Without a value the clock alone is restarted at 30; without a
    // time, as in the next call, the value changes and the 30 seconds stay.
    user->SetHeartInfo(std::nullopt, 30);
    EXPECT_EQ(user->Heart()->RemainingTime(), 30);
    user->SetHeartInfo(3, std::nullopt);
    EXPECT_EQ(user->Heart()->Value(), 3);
    EXPECT_EQ(user->Heart()->RemainingTime(), 30);

    user->SetHeartMax(80);
    EXPECT_EQ(user->Heart()->MaxValue(), 80);
    user->SetHeartMax(std::nullopt);
    EXPECT_EQ(user->Heart()->MaxValue(), 80);
    engine::testing::LogRecorder log;
    // A maximum of 0 is refused with an error and 80 stays. That differs from the missing value
    // above, which is no change and no error.
    user->SetHeartMax(0);
    EXPECT_EQ(user->Heart()->MaxValue(), 80);
    EXPECT_EQ(log.Count("SetMax:0", engine::LogType::Error), 1u);
}

TEST_F(DataUserTest, HeartSettersBeforeLoginChangeNothing)
{
    engine::testing::LogRecorder log;
    Data_User user;
    // The setters do not create the counter. Each of the two calls logs one line and Heart() stays
    // null.
    user.SetHeartInfo(5, 10);
    user.SetHeartMax(9);
    EXPECT_FALSE(user.Heart());
    EXPECT_EQ(log.Count("the model has no heart counter yet", engine::LogType::Error), 2u);
}

TEST_F(DataUserTest, GuildRestrictionCountdown)
{
    Data_User user;
    EXPECT_EQ(user.TimeLeftUntilGuildRestrict(), 0);
    // The countdown runs on the fixture clock: 100 seconds set, 40 passed, 60 left. A second call
    // replaces the rest and starts again from the current moment, so 500 is not added to 60.
    user.SetTimeLeftUntilGuildRestrict(100);
    utcNow += 40s;
    EXPECT_EQ(user.TimeLeftUntilGuildRestrict(), 60);
    user.SetTimeLeftUntilGuildRestrict(500);
    EXPECT_EQ(user.TimeLeftUntilGuildRestrict(), 500);
}

TEST_F(DataUserTest, NullRecordsKeepThePreviousOnes)
{
    engine::testing::LogRecorder log;
    auto user = LoggedIn();
    // The pointers are kept so that the checks below prove the same records are still in place,
    // not equal ones.
    const auto activity = user->ActivityInfo();
    const auto ranking = user->RankingInfo();
    const auto attendance = user->AttendanceInfo();
    user->SetActivityInfo(nullptr);
    user->SetRankingInfo(nullptr);
    user->SetAttendanceInfo(nullptr);
    EXPECT_EQ(user->ActivityInfo(), activity);
    EXPECT_EQ(user->RankingInfo(), ranking);
    EXPECT_EQ(user->AttendanceInfo(), attendance);
    EXPECT_EQ(log.Count("the previous one stays", engine::LogType::Error), 3u);

    const int32_t rating = user->PvP3vs3Data()->Rating;
    // The two PvP setters must accept null as well. The three error lines were counted before this
    // point, so nothing is claimed here about what these calls log.
    user->SetPvP3vs3Info(nullptr);
    user->SetPvPInfo(nullptr);
    EXPECT_EQ(user->PvP3vs3Data()->Rating, rating);
    EXPECT_FALSE(user->PvPData()->AttackTeam);
}

TEST_F(DataUserTest, ProfileImageKeyAndSettingsReads)
{
    auto user = LoggedIn();
    // The key is found through the profile heroine's id, 1001, and the image_key column of her
    // character row.
    EXPECT_EQ(user->ProfileValkyrieImageKey(), "hero_aster");
    // A static call that needs no account object: the id comes from the settings store, where the
    // fixture wrote it.
    EXPECT_EQ(Data_User::UserId(), "u-1024");
    engine::testing::LogRecorder log;
    // Setting an id without a character row is accepted. The failure shows when the image is asked
    // for, as an empty key and one error line.
    user->SetProfileValkyrieID(4242);
    EXPECT_EQ(user->ProfileValkyrieImageKey(), "");
    EXPECT_EQ(log.Count("ProfileValkyrieImageKey: no character row for 4242", engine::LogType::Error), 1u);
}

// Heroine roster -----------------------------------------------------------------------------

TEST_F(DataUserTest, LoginSequenceHeroReplyListsOwnedHeroinesAsNewWithoutMarks)
{
    auto user = LoggedIn();
    // Runs off what the login posted, so that the recorder holds only messages caused by the hero
    // reply.
    RunFrames(1);
    recorder->Clear();
    // The second argument decides whether newly owned heroines are marked in the settings. False
    // leaves the marks alone, though the message below still calls 1001 new.
    user->SetValkyrieInfos({Hero(1001, 5), Hero(1003, 0)}, false);
    ASSERT_EQ(user->Valkyries().size(), 2u);
    // The roster keeps both heroines, while the count includes those above level 0 only.
    EXPECT_EQ(user->ValkyrieCount(), 1);
    EXPECT_FALSE(SaveManager::HasKey(Key::NewValkyries));

    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), 0u) << "deferred";
    RunFrames(1);
    ASSERT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), 1u);
    const auto payload = recorder->Messages()[0].data.As<Msg_ValkyrieInfos>();
    ASSERT_TRUE(payload);
    // The message lists 1001 and leaves out 1003, who is at level 0.
    ASSERT_EQ(payload->ValkyrieInfos.size(), 1u);
    EXPECT_TRUE(payload->ValkyrieInfos[0].New);
    EXPECT_EQ(payload->ValkyrieInfos[0].ValkyrieData, user->GetValkyrie(1001));
    EXPECT_EQ(payload->NewValkyries, (std::vector<int32_t>{1001}));
}

TEST_F(DataUserTest, RecruitOfAnUnownedHeroineListsHerTwice)
{
    auto user = LoggedIn();
    user->SetValkyrieInfos({Hero(1001, 5), Hero(1003, 0)}, false);
    RunFrames(1);
    recorder->Clear();

    // The maze has no record of a heroine at level 0. Recruiting her has to rebuild its records,
    // or she would be missing there until the next login.
    EXPECT_FALSE(user->MazeData()->GetValkyrie(1003));
    user->SetValkyrieInfos({Hero(1003, 1)}, true);
    EXPECT_TRUE(user->MazeData()->GetValkyrie(1003)) << "the maze rebuilt its heroine records";
    EXPECT_EQ(SaveManager::GetStringList(Key::NewValkyries), (std::vector<std::string>{"1003"}));
    RunFrames(1);
    ASSERT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), 1u);
    const auto payload = recorder->Messages()[0].data.As<Msg_ValkyrieInfos>();
    // Heroine 1003 was already on record at level 0, so she appears once among the roster entries
    // and once more, flagged new, at the end. Both entries point to the same object. In the test
    // above, 1001 had no earlier record and is listed just as new.
    ASSERT_EQ(payload->ValkyrieInfos.size(), 3u);
    EXPECT_FALSE(payload->ValkyrieInfos[0].New);
    EXPECT_EQ(payload->ValkyrieInfos[0].ValkyrieData->ID(), 1001);
    EXPECT_FALSE(payload->ValkyrieInfos[1].New);
    EXPECT_EQ(payload->ValkyrieInfos[1].ValkyrieData->ID(), 1003);
    EXPECT_TRUE(payload->ValkyrieInfos[2].New);
    EXPECT_EQ(payload->ValkyrieInfos[2].ValkyrieData, payload->ValkyrieInfos[1].ValkyrieData);
    EXPECT_EQ(payload->NewValkyries, (std::vector<int32_t>{1003}));

    // The recorder was not cleared, so the expected 2 is the earlier message plus this one.
    user->SetValkyrieInfos({}, true);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_Valkyries), 2u) << "posted also without new heroines";
}

TEST_F(DataUserTest, UpdatingAnOwnedHeroineIsNoNewOwnership)
{
    auto user = LoggedIn();
    // The return value tells whether this call made the heroine owned. It is true for a new record
    // above level 0 and false for an update or for a record at level 0.
    EXPECT_TRUE(user->SetValkyrieInfo(Hero(1001, 5), true));
    const auto heroine = user->GetValkyrie(1001);
    auto record = Hero(1001, 9, {4, 5, 2});
    record.skin = 2;
    record.equips[0].level = 6;
    EXPECT_FALSE(user->SetValkyrieInfo(record, true));
    // The object stays the same, so anything that already holds this pointer sees the new level,
    // skin, skills and equipment.
    EXPECT_EQ(user->GetValkyrie(1001), heroine) << "updated in place";
    EXPECT_EQ(heroine->Level, 9);
    EXPECT_EQ(heroine->Skin, 2);
    EXPECT_EQ(heroine->Active1Skill->Level, 4);
    EXPECT_EQ(heroine->AwakenSkill->Level, 2);
    EXPECT_EQ(heroine->GetEquipment(0)->Level, 6);
    EXPECT_EQ(heroine->AffiliationData, user->GetAffiliationData(static_cast<Type_Affiliation>(1)));
    EXPECT_EQ(SaveManager::GetStringList(Key::NewValkyries), (std::vector<std::string>{"1001"})) << "one mark";

    // She joins the roster, which grows to two, but is not enabled and returns false.
    EXPECT_FALSE(user->SetValkyrieInfo(Hero(1005, 0), true)) << "a new heroine at level 0 is not owned";
    EXPECT_EQ(user->Valkyries().size(), 2u);
    EXPECT_FALSE(user->GetValkyrie(1005)->IsEnable());
}

// The server's flag says the awakening reward waits; the model keeps whether it has been
// collected, for a new heroine and an update alike, and gives the server's meaning back.
TEST_F(DataUserTest, TheAwakeningRewardFlagIsTakenAsWaiting)
{
    struct Case
    {
        const char* name;
        int32_t awake;
        bool waiting;   // the hero record's awake_reward
        bool collected; // AwakenReward
    } const cases[] = {
        {"fully awakened with the reward waiting", 5, true, false},
        {"fully awakened with nothing waiting", 5, false, true},
        {"below the rewarded awakening", 2, false, false},
        {"a waiting flag below it", 2, true, false},
    };
    for (const Case& c : cases)
        for (const bool update : {false, true})
        {
            // Each case runs twice, once creating the heroine and once updating her, because both
            // paths have to turn the flag round in the same way.
            SCOPED_TRACE(std::string(c.name) + (update ? ", updated" : ", created"));
            auto user = LoggedIn();
            // The update path needs an existing heroine, so a plain record is stored first.
            if (update)
                ASSERT_TRUE(user->SetValkyrieInfo(Hero(1001, 5), false));
            auto record = Hero(1001, 5);
            record.awake = c.awake;
            record.awake_reward = c.waiting;
            user->SetValkyrieInfo(record, false);
            const auto heroine = user->GetValkyrie(1001);
            ASSERT_NE(heroine, nullptr);
            // Collected is true only when she is fully awakened and nothing waits. Awakening 2
            // with no flag gives false, so a false here does not by itself mean that a reward
            // waits.
            EXPECT_EQ(heroine->AwakenReward, c.collected);
            // The helper requires awakening 5 besides the flag. A flag sent at awakening 2
            // therefore does not show as a waiting reward.
            EXPECT_EQ(awaken_reward::Waiting(*heroine), c.waiting && c.awake >= 5);
        }
}

TEST_F(DataUserTest, HeroRecordsWithoutARowOrOfTheWrongLengthAreSafe)
{
    engine::testing::LogRecorder log;
    auto user = LoggedIn();
    // The login itself may log the unknown world, so the recorder is emptied before the lines of
    // interest.
    log.Clear();
    // One skill level where three are expected and one equipment record where two are. Positions 1
    // and 2 fall back to level 1 and log one line each, and the missing slot logs another.
    auto shortRecord = Hero(1005, 3, {2});
    shortRecord.equips.resize(1);
    // The unknown hero is placed first to show that a bad record does not stop those after it.
    user->SetValkyrieInfos({Hero(4242, 5), shortRecord}, true);
    EXPECT_EQ(log.Count("SetValkyrieInfo:4242", engine::LogType::Error), 1u);
    EXPECT_FALSE(user->GetValkyrie(4242));
    const auto heroine = user->GetValkyrie(1005);
    ASSERT_TRUE(heroine) << "the following records are still applied";
    EXPECT_EQ(heroine->Active1Skill->Level, 2);
    EXPECT_EQ(heroine->Active2Skill->Level, 1);
    EXPECT_EQ(log.Count("SetValkyrieInfo: hero 1005 has no skill level at", engine::LogType::Error), 2u);
    EXPECT_EQ(log.Count("SetValkyrieInfo: hero 1005 has no equipment record for slot 1", engine::LogType::Error), 1u);

    // Seven levels for a heroine with five skills. The levels at positions 5 and 6 have nothing to
    // be applied to and must not be written past the end.
    auto longRecord = Hero(1005, 3, {1, 1, 1, 1, 1, 1, 1});
    user->SetValkyrieInfo(longRecord, false);
    EXPECT_EQ(log.Count("SetValkyrieInfo: hero 1005 has no skill at 5", engine::LogType::Error), 1u)
        << "five skills: positions 5 and 6 have none";
}

TEST_F(DataUserTest, HeroineLookups)
{
    auto user = LoggedIn();
    user->SetValkyrieInfos({Hero(1001, 5), Hero(1003, 0), Hero(1005, 2)}, false);
    EXPECT_EQ(user->ValkyrieCount(), 2);
    EXPECT_EQ(user->GetValkyrie(1003)->ID(), 1003) << "unowned heroines are found too";
    EXPECT_EQ(user->GetValkyrie(std::string_view("hero_cora")), user->GetValkyrie(1005));
    // The image key has to match as a whole; a prefix of hero_cora finds nobody.
    EXPECT_FALSE(user->GetValkyrie(std::string_view("hero_cor")));
    EXPECT_FALSE(user->GetValkyrie(1002));

    // World 1's search party holds 1003 (unowned here) and two empty places.
    user->SetValkyrieInfo(Hero(1003, 4), false);
    const auto explorers = user->ValkyrieExplorers();
    ASSERT_EQ(explorers.size(), 1u);
    EXPECT_EQ(explorers[0]->ID(), 1003);
    // Id 1004 has no character row, so this adds nobody to the lists below.
    user->SetValkyrieInfo(Hero(1004, 0), false);
    // Free heroines are those owned and not in a search party. 1003 is now owned but exploring,
    // which leaves 1001 and 1005 in roster order.
    const auto free = user->SearchEanbleValkyrieList();
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[0]->ID(), 1001);
    EXPECT_EQ(free[1]->ID(), 1005);
}

TEST_F(DataUserTest, PowerAddsTheFormationLevelBonus)
{
    auto user = LoggedIn();
    Network::FormationInfo third;
    third.formation_id = 3;
    third.level = 1;
    user->SetFormationInfo(third);
    // Formation levels 3 + 1 + 1 = 5 at 150 %: ceil(7.5) = 8.
    EXPECT_EQ(user->Power(), 8);

    // The total is the power of the owned heroines plus the bonus of 8 from above.
    user->SetValkyrieInfos({Hero(1001, 1), Hero(1003, 0)}, false);
    const int32_t heroinePower = user->GetValkyrie(1001)->Power;
    EXPECT_GT(heroinePower, 0);
    EXPECT_EQ(user->Power(), heroinePower + 8) << "the unowned heroine adds nothing";

    // Replaces the whole table, so row 101 is gone after Load. The bonus then counts as 0 and logs
    // an error instead of failing the sum.
    tables.Set<Table_Attack_power>("attribution_type,attribution_value\n"
                                   "1,100\n");
    tables.Load();
    engine::testing::LogRecorder log;
    EXPECT_EQ(user->Power(), heroinePower);
    EXPECT_EQ(log.Count("Type_Attribution.FormationLevel Not found!", engine::LogType::Error), 1u);
}

// Formations and teams -----------------------------------------------------------------------

TEST_F(DataUserTest, FormationRepliesUpdateOwnedFormationsAndAddNewOnes)
{
    auto user = LoggedIn();
    Network::FormationInfo owned;
    owned.formation_id = 1;
    owned.level = 4;
    owned.exp = 20;
    user->SetFormationInfo(owned);
    EXPECT_EQ(user->GetFormationByID(1)->Level, 4);
    EXPECT_EQ(user->GetFormationByID(1)->Exp, 20);
    // An update to a formation already owned leaves no new mark. The mark is written below, when
    // formation 3 is gained.
    EXPECT_FALSE(SaveManager::HasKey(Key::NewFormations));

    Network::FormationInfo gained;
    gained.formation_id = 3;
    gained.level = 1;
    Network::FormationInfo unknown;
    unknown.formation_id = 77;
    engine::testing::LogRecorder log;
    // Formation 3 is appended and marked, while 77 costs one error line. The good record is kept
    // although the list holds a bad one.
    user->SetFormationInfos({gained, unknown});
    ASSERT_EQ(user->FormationList().size(), 3u);
    EXPECT_EQ(user->FormationList()[2]->ID(), 3);
    EXPECT_EQ(SaveManager::GetStringList(Key::NewFormations), (std::vector<std::string>{"3"}));
    EXPECT_EQ(log.Count("SD_Formation_Info:77", engine::LogType::Error), 1u);

    // Now that it is owned, the same id updates the entry in place, so the list stays at three.
    gained.level = 2;
    user->SetFormationInfo(gained);
    EXPECT_EQ(user->FormationList().size(), 3u);
    EXPECT_EQ(user->GetFormationByID(3)->Level, 2);
    EXPECT_FALSE(user->GetFormationByID(77));
}

TEST_F(DataUserTest, TeamRecordsRewriteTheirTeam)
{
    auto user = LoggedIn();
    Network::TeamInfo record;
    record.name = "Second";
    record.formation_id = 1;
    record.leader_hero_id = 1005;
    // Two heroines for a team of four places: the model fills the rest with 0, so ValkyrieIDs
    // keeps its length.
    record.hero_ids = {1005, 1001};
    user->UpdateTeamData(1, record);
    const auto team = user->GetTeamByIndex(1);
    EXPECT_EQ(team->Name(), "Second");
    EXPECT_EQ(team->Formation, user->GetFormationByID(1));
    EXPECT_EQ(team->LeaderID(), 1005);
    EXPECT_EQ(team->ValkyrieIDs(), (std::vector<int32_t>{1005, 1001, 0, 0}));

    // Naming a formation the account does not own clears the team's formation instead of keeping
    // the former one. The rest of the record is still applied.
    record.formation_id = 3;
    user->UpdateTeamData(0, record);
    EXPECT_FALSE(user->GetTeamByIndex(0)->Formation) << "formation 3 is not owned";
    EXPECT_EQ(user->GetTeamByIndex(0)->ValkyrieIDs(), (std::vector<int32_t>{1005, 1001, 0, 0}));

    engine::testing::LogRecorder log;
    EXPECT_FALSE(user->GetTeamByIndex(2));
    EXPECT_FALSE(user->GetTeamByIndex(-1));
    user->UpdateTeamData(2, record);
    EXPECT_EQ(log.Count("UpdateTeamData: no team at 2 among 2", engine::LogType::Error), 1u);
    // The index is stored without a range check. The lookup afterwards returns null and logs, so
    // callers of LastPlayedTeam need a null check.
    user->SetLastPlayedTeamIndex(9);
    EXPECT_FALSE(user->LastPlayedTeam());
    EXPECT_EQ(log.Count("LastPlayedTeam: no team at 9 among 2", engine::LogType::Error), 1u);
}

TEST_F(DataUserTest, TeamsFindHeroinesThatArriveLater)
{
    auto user = LoggedIn();
    // A team keeps heroine ids and looks them up in the roster when asked. Null before the hero
    // reply and found after it, with no further team record, shows that the two replies need no
    // common update.
    EXPECT_FALSE(user->GetTeamByIndex(0)->GetValkyrieByIndex(0));
    user->SetValkyrieInfos({Hero(1001, 5)}, false);
    EXPECT_EQ(user->GetTeamByIndex(0)->GetValkyrieByIndex(0), user->GetValkyrie(1001));
}

// Content progress ---------------------------------------------------------------------------

TEST_F(DataUserTest, WorldsOfTheTableThenZeroAndTheEventWorld)
{
    engine::testing::LogRecorder log;
    auto user = LoggedIn();
    std::vector<int32_t> ids;
    for (const auto& world : user->Worlds())
        ids.push_back(world->WorldID());
    // The order is part of the contract: the rows of the table first, then world 0, then the event
    // world 100.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 0, 100}));
    EXPECT_EQ(user->GetWorldData(1)->Progress(), 3);
    EXPECT_FALSE(user->GetWorldData(7));
    EXPECT_EQ(log.Count("Not found worldID:F7", engine::LogType::Error), 1u);

    Network::WorldInfo record;
    record.world_id = 2;
    record.progress = 9;
    user->SetWorldInfo(record);
    EXPECT_EQ(user->GetWorldData(2)->Progress(), 9);
    // A record for a world without a model is dropped; it does not create the world.
    record.world_id = 7;
    user->SetWorldInfo(record);
    EXPECT_FALSE(user->GetWorldData(7));
}

TEST_F(DataUserTest, StagesAreFoundThroughTheirWorld)
{
    auto user = LoggedIn();
    const auto stage = user->GetStageData(101);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage, user->GetWorldData(1)->GetStageData(101));
    EXPECT_FALSE(user->GetStageData(501)) << "world 5 has no model";
    EXPECT_FALSE(user->GetStageData(999)) << "no row";

    // The state behaves as a play count: anything above 0 is cleared, and 0 makes the stage
    // uncleared again.
    user->SetStageState(101, 1);
    EXPECT_TRUE(stage->IsCleared());
    user->SetStageState(101, 0);
    EXPECT_FALSE(stage->IsCleared());
    // A stage without a row must be ignored. There is nothing to read back, so the test passes by
    // getting through the call.
    user->SetStageState(999, 1);
}

TEST_F(DataUserTest, NextMissionStageSkipsClosedDoneAndPlayedMissions)
{
    auto user = LoggedIn(); // missions 1 and 2 are complete
    // Missions 1 and 2 are done, so mission 3 is next. Its stage 201 lies in world 2, which opens
    // at level 11, and the account is at 12.
    EXPECT_EQ(user->GetNextMissionStage()->StageID, 201);
    user->SetLevel(5);
    EXPECT_EQ(user->GetNextMissionStage()->StageID, 102) << "world 2 needs level 11";
    // Mission 4 asks for two plays of stage 102. Reaching 2 moves on to mission 5 even though
    // mission 4 is not in the list of completed ones.
    user->SetStageState(102, 2);
    EXPECT_EQ(user->GetNextMissionStage()->StageID, 151) << "played its mission count";
    // Mission 5 needs one play. After it no candidate is left at level 5, and the result is null.
    user->SetStageState(151, 1);
    EXPECT_FALSE(user->GetNextMissionStage());
}

TEST_F(DataUserTest, TowersOpenAndClearByTheirId)
{
    auto user = LoggedIn();
    ASSERT_EQ(user->Towers().size(), 2u);
    EXPECT_TRUE(user->GetTower(1)->IsOpen());
    EXPECT_FALSE(user->GetTower(2)->IsOpen());
    EXPECT_EQ(user->GetTower(1)->ClearedLevel(), 1);
    EXPECT_FALSE(user->GetTower(9));
    // Unknown tower ids are ignored by both setters, which is why nothing is expected of these
    // calls beyond returning.
    user->SetTowerUnlock(9);
    user->SetTowerLevels(9, 3);
    // Tower 2 has not been unlocked, yet its level is stored. Opening a tower and counting its
    // cleared levels are separate.
    user->SetTowerLevels(2, 1);
    EXPECT_EQ(user->GetTower(2)->ClearedLevel(), 1);

    const auto floor = user->GetTowerStageData(7201);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->StageType, Type_Stage::Tower);
    EXPECT_TRUE(floor->IsCleared());
    EXPECT_FALSE(user->GetTowerStageData(7301));
}

TEST_F(DataUserTest, BuildingsAndTheirRewards)
{
    auto user = LoggedIn();
    ASSERT_EQ(user->Buildings().size(), 2u);
    EXPECT_EQ(user->GetBuilding(0)->Level, 2);
    user->SetBuilding(1, 3, 5);
    EXPECT_EQ(user->GetBuilding(1)->Level, 3);
    EXPECT_EQ(user->GetBuilding(1)->Exp, 5);
    // The index is out of range, so the call has to leave the list at two buildings.
    user->SetBuilding(2, 9, 9);
    engine::testing::LogRecorder log;
    EXPECT_FALSE(user->GetBuilding(2));
    EXPECT_EQ(log.Count("GetBuilding: no building at 2 among 2", engine::LogType::Error), 1u);

    EXPECT_FALSE(user->IsEnableBuildingReward(0));
    // Whether a building reward can be taken is read from the current activity record. Swapping in
    // an empty record therefore makes building 0 available again without touching the building.
    user->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
    EXPECT_TRUE(user->IsEnableBuildingReward(0)) << "the daily re-sync's record no longer holds it";
}

TEST_F(DataUserTest, ProductionSlotsAndRunes)
{
    auto user = LoggedIn();
    std::vector<Network::ResearchHeroInfo> slots(2);
    // Nothing left on the clock while a duration is set means the production is done.
    slots[0].eta = 0;
    slots[0].duration = 60;
    slots[0].faction = 2;
    slots[1].eta = -1;
    user->SetValkyrieProductionInfos(slots);
    EXPECT_TRUE(user->GetValkyrieProduction(0)->IsDone());
    EXPECT_EQ(user->GetValkyrieProduction(0)->FactionType(), static_cast<Type_Affiliation>(2));
    EXPECT_FALSE(user->GetValkyrieProduction(2));

    engine::testing::LogRecorder log;
    // The account has two slots. The third record logs an error and is not turned into a new slot.
    slots.resize(3);
    user->SetValkyrieProductionInfos(slots);
    EXPECT_EQ(log.Count("SetValkyrieProductionInfo: no production slot at 2 among 2", engine::LogType::Error), 1u);

    // The rune id alone is enough: 121 is found under affiliation 1. An unknown id such as 999
    // changes nothing, as the level of 211 confirms.
    user->SetRuneLevel(121, 4);
    EXPECT_EQ(user->GetAffiliationData(static_cast<Type_Affiliation>(1))->GetRune(121)->Level, 4);
    user->SetRuneLevel(999, 4);
    EXPECT_EQ(user->GetAffiliationData(static_cast<Type_Affiliation>(2))->GetRune(211)->Level, 1);
}

TEST_F(DataUserTest, NoContentIsAlwaysOpen)
{
    Data_User user;
    // None needs no account data, so it is open even on a model that has not seen a login.
    EXPECT_TRUE(user.IsEnableContents(Type_Contents::None));
}

// Activity and reward records ----------------------------------------------------------------

TEST_F(DataUserTest, AttendanceFlagsNeedTheirRecords)
{
    Data_User user;
    auto record = std::make_shared<Network::UserAttendanceInfo>();
    record->attendance_day = 3;
    record->attendance_has_reward = true;
    record->newbie_attendance_day = 2;
    record->newbie_attendance_has_reward = true;
    record->period_attendance_day = 4;
    record->period_attendance_has_reward = true;
    // The model keeps the shared record rather than a copy, so the changes made to it further down
    // are visible without setting it again.
    user.SetAttendanceInfo(record);
    EXPECT_EQ(user.AttendanceDay(), 3);
    EXPECT_TRUE(user.IsAttendanceAvail());
    EXPECT_EQ(user.NewbieAttendanceDay(), 2);
    EXPECT_EQ(user.PeriodAttendanceDay(), 4);
    // The reward flag is true but is not enough. The newbie event also needs a reward list with
    // entries and the period event a start time; otherwise neither is active and nothing is
    // available.
    EXPECT_FALSE(user.IsNewbieAttendanceActive()) << "no rewards";
    EXPECT_FALSE(user.IsNewbieAttendanceAvail());
    EXPECT_FALSE(user.IsPeriodAttendanceActive()) << "empty from";
    EXPECT_FALSE(user.IsPeriodAttendanceAvail());

    record->newbie_attendance_info->rewards.push_back(Network::RewardInfo{});
    record->period_attendance_info->from = "2026-02-01T00:00:00+00:00";
    EXPECT_TRUE(user.IsNewbieAttendanceAvail());
    EXPECT_TRUE(user.IsPeriodAttendanceAvail());
    // The server can send these parts as null, and the flags must then read false instead of
    // following the pointer.
    record->newbie_attendance_info = nullptr;
    record->period_attendance_info = nullptr;
    EXPECT_FALSE(user.IsNewbieAttendanceActive()) << "a record sent as null";
    EXPECT_FALSE(user.IsPeriodAttendanceActive());
}

TEST_F(DataUserTest, AchievementCountersAreUniqueByType)
{
    Data_User user;
    // Asking for an unknown type creates a zeroed counter and keeps it. The second request returns
    // the same object, so the list holds one entry for the type.
    const auto first = user.GetAchievementInfo(4);
    EXPECT_EQ(first->achievement_type, 4);
    EXPECT_EQ(first->lifetime, 0);
    EXPECT_EQ(user.GetAchievementInfo(4), first);
    EXPECT_EQ(user.AchievementInfos().size(), 1u);
    // Written through the returned pointer, so the value sits in the model itself and is checked
    // again after the merge.
    first->daily = 2;

    std::vector<Network::AchievementInfo> received(1);
    received[0].achievement_type = 7;
    received[0].lifetime = 10;
    received[0].daily = 1;
    received[0].weekly = 3;
    // The received list is merged by type: 7 is added, and 4 keeps its daily count of 2.
    user.SetAchievementInfos(received);
    ASSERT_EQ(user.AchievementInfos().size(), 2u);
    EXPECT_EQ(user.GetAchievementInfo(7)->weekly, 3);
    EXPECT_EQ(user.GetAchievementInfo(4)->daily, 2) << "types absent from the list keep their counters";
}

TEST_F(DataUserTest, CompletionsPurchasesStoriesAndEnchants)
{
    auto user = LoggedIn();
    EXPECT_TRUE(user->IsCompleteAchievement(5));
    EXPECT_FALSE(user->IsCompleteAchievement(6));
    // Daily and weekly completions are separate lists, so 101 counts as complete in the weekly one
    // alone.
    EXPECT_TRUE(user->IsCompleteAchievement_Daily(3));
    EXPECT_FALSE(user->IsCompleteAchievement_Daily(101));
    EXPECT_TRUE(user->IsCompleteAchievement_Weekly(101));
    EXPECT_EQ(user->GetShopPurchaseCount(11), 2);
    EXPECT_EQ(user->GetShopPurchaseCount(12), 0);
    EXPECT_EQ(user->GetExchangeShopPurchaseCount(2), 1) << "item goods: the purchase count";
    EXPECT_EQ(user->GetExchangeShopPurchaseCount(5), 1) << "enchant 2 is owned";
    EXPECT_EQ(user->GetExchangeShopPurchaseCount(6), 0) << "enchant 5 is not";
    // Exchange 3 has no row, so the count is 0 rather than an error.
    EXPECT_EQ(user->GetExchangeShopPurchaseCount(3), 0);
    EXPECT_TRUE(user->CheckRewardedStory(1));
    EXPECT_FALSE(user->CheckRewardedStory(2));
    EXPECT_TRUE(user->HasEnchant(1));
    EXPECT_FALSE(user->HasEnchant(3));
}

} // namespace
