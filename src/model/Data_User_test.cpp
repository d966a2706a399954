#include "model/Data_User.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>

#include <date/date.h>

#include "core/ID_Currency.h"
#include "core/MessageController.h"
#include "core/MessageID.h"
#include "core/Msg_ValkyrieInfos.h"
#include "core/SaveManager.h"
#include "core/game/Audio.h"
#include "core/game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/RecordJson.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Account_exp.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_House.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Character_slot_value.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_House_type_cost.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Pvp_info.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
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
    std::ifstream file(GC_SOURCE_DIR "/src/model/testdata/login_reply.json");
    std::stringstream text;
    text << file.rdbuf();
    auto json = nlohmann::json::parse(text.str());
    for (const char* member : without)
        json.erase(member);
    Network::UserInfo reply;
    EXPECT_TRUE(Network::ReadRecordJson(json, reply));
    return reply;
}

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
    hero.equips = {Network::HeroInfo::Equips{}, Network::HeroInfo::Equips{}};
    hero.equips[0].level = 3;
    hero.equips[1].prefix = 1;
    return hero;
}

// The tables hold the rows of the content pack's ids that the login reply names.
class DataUserTest : public engine::testing::EngineTest
{
protected:
    DataUserTest()
    {
        engine::Time::SetUtcClock([this] { return utcNow; });
        engine::Time::SetLocalOffset(0s);
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(Key::UserID, "u-1024");
        UIStateInfoManager::Instance().Clear();
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        recorder = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Call_Audio_PlayFX, MessageID::Event_InfoUpdate_Valkyries});

        tables.Set<Table_Account_exp>("level,account_exp_maximum\n"
                                      "11,160\n"
                                      "12,177\n"
                                      "40,0\n");
        tables.Set<Table_Formation_Info>("id,slot1_aggro_value,character_formation_info\n"
                                         "1,4000,1.1#2.1#3.1#4.1\n"
                                         "2,4000,2.1#1.2#3.2#2.3\n"
                                         "3,4000,1.1#2.1#1.2#2.2\n");
        tables.Set<Table_House>("id,affiliation,page_number,attribution,attribution_value,position\n"
                                "111,1,1,1,10,1_1\n"
                                "112,1,1,2,10,2_1\n"
                                "211,2,1,1,10,1_1\n"
                                "121,1,2,1,10,1_1\n");
        tables.Set<Table_Character>("id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,"
                                    "leader_skill_id,item1_eqip,item2_eqip,image_key\n"
                                    "1001,1,4,10,1,2,3,4,5,0,0,hero_aster\n"
                                    "1003,2,4,10,1,2,3,4,5,0,0,hero_bell\n"
                                    "1005,1,4,10,1,2,3,4,5,0,0,hero_cora\n");
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n"
                                         "10,4,100,1000\n");
        tables.Set<Table_Skill_info>("id\n1\n2\n3\n4\n5\n");
        tables.Set<Table_Attack_power>("attribution_type,attribution_value\n"
                                       "1,100\n"
                                       "101,150\n");
        tables.Set<Table_Shop_exchange>("id,goods_type,goods_id\n"
                                        "21,6,1\n"
                                        "22,7,2\n"
                                        "23,7,5\n");
        tables.Set<Table_World>("id,local_enter_level\n"
                                "1,1\n"
                                "2,11\n"
                                "3,21\n");
        tables.Set<Table_Stage>("id,world_id,stage_type,need_energy\n"
                                "101,1,2,7\n"
                                "102,1,2,7\n"
                                "103,1,2,7\n"
                                "151,1,3,12\n"
                                "201,2,2,8\n"
                                "301,3,2,9\n"
                                "6001,100,2,5\n"
                                "6002,100,2,5\n");
        tables.Set<Table_Stage_tower>("id\n1\n2\n");
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_stemina\n"
                                           "7101,1,5\n"
                                           "7102,1,5\n"
                                           "7201,2,6\n");
        tables.Set<Table_Mission>("id,mission_stage_id,mission_count\n"
                                  "1,101,1\n"
                                  "2,103,3\n"
                                  "3,201,1\n"
                                  "4,102,2\n"
                                  "5,151,1\n");
        tables.Set<Table_Pvp_info>("rb_id\n99\n");
        tables.Set<Table_Character_slot_value>("index\n99\n");
        tables.Set<Table_House_step_bonus>("affiliation\n99\n");
        tables.Set<Table_House_type_cost>("house_type\n99\n");
        tables.Set<Table_Stage_reward>("id\n99\n");
        tables.Set<Table_Stage_enemy_placement>("stage_id\n99\n");
        tables.Load();
    }

    std::shared_ptr<Data_User> LoggedIn(std::initializer_list<const char*> without = {})
    {
        auto user = std::make_shared<Data_User>();
        user->SetLoginData(LoginReply(without));
        return user;
    }

    size_t Sounds() const { return recorder->Count(MessageID::Call_Audio_PlayFX); }

    std::chrono::system_clock::time_point utcNow = date::sys_days(date::year(2026) / 2 / 1) + 10h;
    model_testing::FixtureTables tables;
    BusRecorder* recorder = nullptr;
};

TEST_F(DataUserTest, ConstructedModelHoldsItsInitialValues)
{
    Data_User user;
    EXPECT_EQ(user.AstronTicket(), 1);
    EXPECT_EQ(user.Level(), 0);
    EXPECT_EQ(user.Gold(), 0);
    EXPECT_EQ(user.Message(), "");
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
    EXPECT_EQ(user->StoryRewardIds(), (std::vector<int32_t>{101}));
    EXPECT_EQ(user->EnchantIDs(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user->WallpaperIDs(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user->ValkyrieSkinIDs(), (std::vector<int32_t>{1}));
    EXPECT_EQ(user->CompleteAchievements(), (std::vector<int32_t>{5}));
    ASSERT_EQ(user->SubscriptionInfos().size(), 1u) << "the ended subscription is dropped";
    EXPECT_EQ(user->SubscriptionInfos()[0].subscription_id, 1);

    ASSERT_TRUE(user->Heart());
    EXPECT_EQ(user->Heart()->Value(), 42);
    EXPECT_EQ(user->Heart()->MaxValue(), 60);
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

    EXPECT_EQ(SaveManager::GetInt(Key::Developer, 0), 1);
    EXPECT_EQ(SaveManager::GetInt(Key::Lobby_Character, 0), 1001);
    EXPECT_EQ(SaveManager::GetInt(Key::Lobby_Character_Skin, 0), 2);
    EXPECT_FALSE(SaveManager::HasKey(Key::New_LobbyBack)) << "the list replaced at login was empty";
    EXPECT_EQ(*UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::GuildName).As<std::string>(),
              "Moonlit");

    RunFrames(1);
    EXPECT_EQ(Sounds(), 0u) << "gold rose from 0";
    for (const auto& line : log.Lines())
        if (line.type == engine::LogType::Error && line.message != "Not found worldID:F7")
            ADD_FAILURE() << "unexpected error line: " << line.message;
}

TEST_F(DataUserTest, LoginWithoutOptionalMembersKeepsTheInitialValues)
{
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
    ASSERT_TRUE(user->Heart());
    EXPECT_EQ(user->Heart()->MaxValue(), 60);
    EXPECT_EQ(user->Heart()->RemainingTime(), 0);
    EXPECT_EQ(user->Heart()->Value(), 0);
    EXPECT_EQ(user->UserName(), "Mira") << "the rest is filled as usual";
    RunFrames(1);
    EXPECT_EQ(Sounds(), 0u);
}

TEST_F(DataUserTest, LoginWithoutDeveloperFlagLeavesTheSetting)
{
    SaveManager::SetInt(Key::Developer, 1);
    auto reply = LoginReply();
    reply.developer = false;
    Data_User user;
    user.SetLoginData(reply);
    EXPECT_EQ(SaveManager::GetInt(Key::Developer, 0), 1) << "never cleared";
    SaveManager::DeleteKey(Key::Developer);
    user.SetLoginData(reply);
    EXPECT_FALSE(SaveManager::HasKey(Key::Developer));
}

TEST_F(DataUserTest, LoginRecordsOfUnknownFormationsAreSkipped)
{
    engine::testing::LogRecorder log;
    auto reply = LoginReply();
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
        Data_User user;
        (user.*c.set)(11);
        const int32_t stored = (user.*c.get)();
        EXPECT_NE(stored, 0) << c.name;
        (user.*c.set)(std::nullopt);
        EXPECT_EQ((user.*c.get)(), stored) << c.name;
    }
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
    for (const Case& c : {Case{150, 100, 1}, Case{100, 150, 0}, Case{150, 150, 0}, Case{150, std::nullopt, 0}})
    {
        Data_User user;
        user.SetGold(c.from);
        RunFrames(1);
        recorder->Clear();
        user.SetGold(c.to);
        EXPECT_EQ(recorder->Count(MessageID::Call_Audio_PlayFX), 0u) << "deferred to the next frame";
        RunFrames(1);
        ASSERT_EQ(Sounds(), c.sounds) << c.from << " to " << c.to.value_or(-1);
        EXPECT_EQ(user.Gold(), c.to.value_or(c.from));
        if (c.sounds > 0)
            EXPECT_EQ(*recorder->Messages()[0].data.As<Audio>(), Audio::ui_effect_gold);
    }
    Data_User user;
    user.SetGold(150);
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
    user.SetItem(5, 0);
    EXPECT_EQ(user.Items().count(5), 0u);
    EXPECT_EQ(user.GetItemCount(5), 0);
    user.SetItem(5, -3);
    EXPECT_EQ(user.Items().count(5), 0u);
    user.SetItem(0, 9);
    EXPECT_EQ(user.GetItemCount(0), 0) << "ids below 1 read 0";

    user.SetItems({}, true);
    EXPECT_EQ(user.GetItemCount(6), 1) << "a change list without entries changes nothing";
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
    user.SetExp(59);
    user.SetLevel(11);
    EXPECT_FALSE(user.IsMaxLevel());
    EXPECT_EQ(user.MaxExp(), 160);
    EXPECT_FLOAT_EQ(user.ExpRate(), 59.0f / 160.0f);
    user.SetLevel(40);
    EXPECT_TRUE(user.IsMaxLevel()) << "the last row's level";
    EXPECT_FLOAT_EQ(user.ExpRate(), 1.0f);

    engine::testing::LogRecorder log;
    user.SetLevel(20);
    EXPECT_EQ(user.MaxExp(), 0);
    EXPECT_FLOAT_EQ(user.ExpRate(), 0.0f) << "no division by a missing cap";
    EXPECT_EQ(log.Count("MaxExp: no account level row for 20", engine::LogType::Error), 2u);
}

TEST_F(DataUserTest, SubscriptionsDropEndedEntriesAndAnEmptyListKeepsThePrevious)
{
    Data_User user;
    std::vector<Network::SubscriptionInfo> list(3);
    list[0].expires = 0;
    list[1].expires = 5;
    list[1].subscription_id = 2;
    list[2].expires = -1;
    user.SetSubscriptionInfos(list);
    ASSERT_EQ(user.SubscriptionInfos().size(), 1u);
    EXPECT_EQ(user.SubscriptionInfos()[0].subscription_id, 2);
    user.SetSubscriptionInfos({});
    EXPECT_EQ(user.SubscriptionInfos().size(), 1u);
}

TEST_F(DataUserTest, WallpapersSeenAreSeededOnce)
{
    auto user = LoggedIn();
    EXPECT_FALSE(SaveManager::HasKey(Key::New_LobbyBack));
    user->SetWallpaperIDs({1, 2, 3});
    EXPECT_EQ(SaveManager::GetStringList(Key::New_LobbyBack), (std::vector<std::string>{"1", "2"}));
    user->SetWallpaperIDs({1, 2, 3, 4});
    EXPECT_EQ(SaveManager::GetStringList(Key::New_LobbyBack), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(user->WallpaperIDs(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(DataUserTest, SecondsLeftInTheServerDay)
{
    GameDefine& define = GameDefine::Instance();
    const auto midnight = date::sys_days(date::year(2026) / 3 / 4);
    struct Case
    {
        std::chrono::milliseconds sinceMidnight;
        int32_t left;
    };
    for (const Case& c : {Case{0ms, 86400}, Case{86399500ms, 0}, Case{43200000ms, 43200}, Case{1500ms, 86398}})
    {
        // The server clock was synchronised at this device instant to this server time.
        define.ServerSettingUpdateTime = engine::Time::LocalNow();
        define.ServerDateTime_LastSync = midnight + c.sinceMidnight;
        EXPECT_EQ(Data_User().TimeLeftUntilMidnight(), c.left) << c.sinceMidnight.count();
    }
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
    user->SetValkyrieInfos({Hero(1001, 5), Hero(1003, 0)}, false);
    struct Case
    {
        int32_t currency;
        int32_t id;
        int32_t amount;
    };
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

    EXPECT_EQ(copy->RankingInfo(), user->RankingInfo()) << "shared";
    EXPECT_NE(copy->ActivityInfo(), user->ActivityInfo());

    ASSERT_TRUE(copy->Heart());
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
    EXPECT_FALSE(user.Copy()->Heart());
    EXPECT_EQ(log.Count("Data_User.Copy: the model has no heart counter yet", engine::LogType::Error), 1u);
}

TEST_F(DataUserTest, HeartSettersRestartTheClockThenSetTheValue)
{
    auto user = LoggedIn();
    user->SetHeartInfo(10, 200);
    EXPECT_EQ(user->Heart()->Value(), 10);
    EXPECT_EQ(user->Heart()->RemainingTime(), 200);
    utcNow += 250s;
    EXPECT_EQ(user->Heart()->Value(), 11) << "one interval passed: 200 s, then 50 of 300";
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
    user->SetHeartMax(0);
    EXPECT_EQ(user->Heart()->MaxValue(), 80);
    EXPECT_EQ(log.Count("SetMax:0", engine::LogType::Error), 1u);
}

TEST_F(DataUserTest, HeartSettersBeforeLoginChangeNothing)
{
    engine::testing::LogRecorder log;
    Data_User user;
    user.SetHeartInfo(5, 10);
    user.SetHeartMax(9);
    EXPECT_FALSE(user.Heart());
    EXPECT_EQ(log.Count("the model has no heart counter yet", engine::LogType::Error), 2u);
}

TEST_F(DataUserTest, GuildRestrictionCountdown)
{
    Data_User user;
    EXPECT_EQ(user.TimeLeftUntilGuildRestrict(), 0);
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
    user->SetPvP3vs3Info(nullptr);
    user->SetPvPInfo(nullptr);
    EXPECT_EQ(user->PvP3vs3Data()->Rating, rating);
    EXPECT_FALSE(user->PvPData()->AttackTeam);
}

TEST_F(DataUserTest, ProfileImageKeyAndSettingsReads)
{
    auto user = LoggedIn();
    EXPECT_EQ(user->ProfileValkyrieImageKey(), "hero_aster");
    EXPECT_EQ(Data_User::UserId(), "u-1024");
    engine::testing::LogRecorder log;
    user->SetProfileValkyrieID(4242);
    EXPECT_EQ(user->ProfileValkyrieImageKey(), "");
    EXPECT_EQ(log.Count("ProfileValkyrieImageKey: no character row for 4242", engine::LogType::Error), 1u);
}

} // namespace
