// The red-dot controller: triggers frame by frame, the new-mark rules, the warning marks and
// the goal event, over a small fixture table set.

#include "user/ContentNoticeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "events/AchievementTermsController.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ArenaTables.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Bingo.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Transcendence.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Story.h"
#include "tables/Table_World.h"

namespace
{

using Kind = Type_ContentNotice;
using Warning = Type_ContentWarningNotice;
using UIKey = UIStateInfoManager::Key;

// Wednesday noon: inside every running fixture event and outside the maze's weekly break.
constexpr auto ServerNow = std::chrono::sys_days{std::chrono::year{2026} / 6 / 3} + std::chrono::hours{12};

// Events: the trade and roulette events and the bingo run now; the days-100 event has no
// end date and never runs; the roulette is named twice.
void SetTables(model_testing::FixtureTables& tables)
{
    model_testing::SetArenaTables(tables);
    tables.Set<Table_Contents_open_info>("id,limit_type,limit_value\n"
                                         "2,1,1\n5,1,1\n11,1,1\n12,1,1\n13,1,1\n14,1,1\n17,1,1\n");
    // World 10 lies beyond the numbered search kinds, which the cases use to show that it raises
    // the parent alone. Stage 101 is the beginner stage of world 1.
    tables.Set<Table_World>("id\n1\n10\n");
    tables.Set<Table_Stage>("id,world_id,stage_type\n101,1,2\n");
    // With level 5 and reward 1 taken, the next row is 10 and nothing waits. At level 12 the same
    // row has been reached.
    tables.Set<Table_Account_reward>("account_level\n1\n10\n20\n40\n");
    tables.Set<Table_Package_account_reward>("account_level\n20\n");
    // Each row probes one edge. Row 2 has no start, ends exactly at ServerNow and names its kind
    // in lower case; row 3 starts exactly at ServerNow. Row 5 gives its warning as the number 15,
    // which reads as Event_Bingo_Play. Row 6 is long over, and row 7 has fitting dates but no
    // prefab.
    tables.Set<Table_Event_info>(
        "id,event_prefab,event_notice,event_warning,event_startdate,event_enddate\n"
        "1,Trade,Event_Trade,,2026-06-01 00:00:00,2026-06-30 23:59:59\n"
        "2,Roulette,event_roulette,,,2026-06-03 12:00:00\n"
        "3,Roulette2,Event_Roulette,Event_Bingo_Play,2026-06-03 12:00:00,2026-06-10 00:00:00\n"
        "4,Days,Event_Days100,,2026-01-01 00:00:00,\n"
        "5,Bingo,Event_Bingo,15,2026-06-01 00:00:00,2026-06-30 00:00:00\n"
        "6,Old,Event_Halloween_Mission,Event_Halloween_Trade,2025-10-01 00:00:00,2025-10-31 00:00:00\n"
        "7,,Event_Halloween_Pumpkin,,2026-06-01 00:00:00,2026-06-30 00:00:00\n");
    tables.Set<Table_Story>("id,story_type,story_condition,story_low_num,low_condition\n"
                            "1,1,1,11#12,1#3\n");
    tables.Set<Table_Maze_season_reward>("id,clear_stage\n1,0\n2,50\n");
    // Goal 1 belongs to day 9, which has no tab, so it can raise Event_Goal alone. Goal 2 belongs
    // to day 2 and has a tab.
    tables.Set<Table_Goal_event>("id,day,achievement_type,achievement_value\n"
                                 "1,9,5,10\n"
                                 "2,2,6,100\n");
    // The larger point stands first, so the tests can tell the first unclaimed point from the
    // smallest one.
    tables.Set<Table_Goal_event_reward>("point\n30\n10\n");
    // Good 501 has price 0 and is the free one. Both goods share place 1, so both must be seen
    // before that place's mark clears.
    tables.Set<Table_Shop>("id,money_type,price,place_type,sell_count\n"
                           "501,1,0,1,1\n"
                           "502,2,100,1,0\n");
    // A stage clear mission: the tracker counts only the kinds it knows.
    tables.Set<Table_Achievement_terms>("id,terms_1,achievement_count\n900,101,5\n");
}

// Puts the global state the controller reads into a known condition: saved values, UI state,
// tables, clock and server settings. Tests then drive the controller through bus messages and read
// its two tables directly, while the recorder notes what it posts.
class ContentNoticeTest : public engine::testing::EngineTest
{
protected:
    ContentNoticeTest()
    {
        // Set before the first SaveManager write, so the values a test saves go to memory.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "notice-user");
        // The UI state is a singleton that outlives a test. An opened-tab entry left behind would
        // clear a mark in the next one, so the destructor clears it as well.
        UIStateInfoManager::Instance().Clear();
        SetTables(tables);
        tables.Load();
        // With no offset, local time equals UTC, so the zoneless dates in the tables mean the same
        // instant either way.
        engine::Time::SetLocalOffset(std::chrono::seconds{0});
        // Must come before LocalNow is read below, or the setting's update time would come from
        // another clock than ServerNow.
        engine::Time::SetUtcClock([] { return std::chrono::system_clock::time_point(ServerNow); });
        auto& define = GameDefine::Instance();
        // Resets the shared settings first, so no limit from another test stays; then only the
        // daily search limit is given a value.
        define.ServerSetting = {};
        define.ServerSetting.world_daily_limit = 3;
        define.ServerSettingUpdateTime = engine::Time::LocalNow();
        define.ServerDateTime_LastSync = ServerNow;
        root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        // The controller's pass asks this tracker about event missions, so it has to be on the bus
        // for the mission tests.
        root->AddComponent<AchievementTermsController>();
        notices = root->AddComponent<ContentNoticeController>();
        // Records only the ids listed here, the two broadcasts and the two answers; the counts in
        // the tests rest on that.
        recorder = engine::GameObject::Create("Badge")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Event_Notice_ContentInfo, MessageID::Event_Notice_ContentWarningInfo,
            MessageID::Response_Notice_ContentInfo, MessageID::Response_Notice_ContentWarningInfo});
        RunFrames(1);
    }
    ~ContentNoticeTest() override { UIStateInfoManager::Instance().Clear(); }

    /// A level-5 player with heroines 1 to 3, worlds 1 and 10 (no search running), the first
    /// account reward taken and every other counter at rest.
    static std::shared_ptr<Data_User> Player(const std::function<void(Network::UserInfo&)>& edit = {})
    {
        // The returned model is the same object the controller goes on to hold. A test can
        // therefore change it after Update and ask for another pass without sending it again.
        auto user = std::make_shared<Data_User>();
        Network::UserInfo info;
        info.level = 5;
        info.level_reward = 1;
        for (int32_t id : {1, 10})
        {
            Network::WorldInfo world;
            world.world_id = id;
            // An eta of -1 is a world without a search; the cases use 0 for a search that is done.
            world.eta = -1;
            info.worlds.push_back(world);
        }
        // Runs after the defaults and before the model is built, so a case can override a default,
        // and the level setters below take the edited values.
        if (edit)
            edit(info);
        user->SetLoginData(info);
        user->SetLevel(info.level);
        user->SetLevelReward(info.level_reward);
        auto heroes = model_testing::ArenaPlayer();
        std::vector<Network::HeroInfo> records;
        for (int32_t id = 1; id <= 3; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            // Level 1 of 60 keeps the heroines out of the awakening and transcendence checks. A
            // test that wants a candidate has to raise her level itself.
            hero.level = 1;
            hero.max_level = 60;
            hero.skill_levels = {1, 1, 1};
            hero.equips.resize(2);
            records.push_back(hero);
        }
        user->SetValkyrieInfos(records, false);
        return user;
    }

    // The handlers have run by the time this returns, so a test can read the tables on the next
    // line. Only the broadcasts wait for a frame.
    static void Send(MessageID id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }
    // This message replaces the model each time, unlike Event_Info_UserData, which counts only
    // while the controller holds none.
    void Update(const std::shared_ptr<Data_User>& user) { Send(MessageID::Event_InfoUpdate_UserData, user); }

    // True means the mark is cleared, false that the red dot shows.
    bool Received(Kind kind) const { return notices->NoticeInfo()->IsReceived(kind); }
    // Same sense as Received: false is a raised warning.
    bool Clear(Warning kind) const { return notices->NoticeWarningInfo()->IsReceived(kind); }

    model_testing::FixtureTables tables;
    engine::GameObject* root = nullptr;
    ContentNoticeController* notices = nullptr;
    BusRecorder* recorder = nullptr;
};

// Triggers ----------------------------------------------------------------------------------

TEST_F(ContentNoticeTest, BeforeTheFirstBroadcastEveryKindReadsReceived)
{
    // Without a model both requests change nothing, so the loops read the values the tables start
    // with.
    Send(MessageID::Call_ContentNotice_Update);
    Send(MessageID::Call_ContentWarningNotice_Update);
    for (const auto& entry : EnumEntries<Type_ContentNotice>())
        EXPECT_TRUE(Received(entry.value)) << entry.name;
    for (const auto& entry : EnumEntries<Type_ContentWarningNotice>())
        EXPECT_TRUE(Clear(entry.value)) << entry.name;
    // A list of no kinds counts as checked.
    EXPECT_TRUE(notices->NoticeInfo()->IsChecked(std::vector<Kind>{}));
    EXPECT_TRUE(notices->NoticeWarningInfo()->IsChecked(std::vector<Warning>{}));
}

// The second player has no gifts, so switching to him would clear Mail. Taking the gift from the
// first player then clears it, which shows whose data is read.
TEST_F(ContentNoticeTest, TheFirstModelIsKeptAndASecondIsIgnored)
{
    auto first = Player();
    first->SetGiftCount(1);
    Send(MessageID::Event_Info_UserData, first);
    EXPECT_FALSE(Received(Kind::Mail));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(MessageID::Event_Notice_ContentInfo), 0u) << "the first broadcast posts no tables";

    auto second = Player();
    Send(MessageID::Event_Info_UserData, second);
    Send(MessageID::Call_ContentNotice_Update);
    EXPECT_FALSE(Received(Kind::Mail)) << "still the first model";
    first->SetGiftCount(0);
    Send(MessageID::Call_ContentNotice_Update);
    EXPECT_TRUE(Received(Kind::Mail));
}

// Dropping the model freezes the table rather than resetting it. The gift count is set to 0
// afterwards, so a pass that still reached the old model would clear Mail and fail the check.
TEST_F(ContentNoticeTest, AnUpdateWithoutAModelDropsTheModelUntilTheNextOne)
{
    auto user = Player();
    user->SetGiftCount(1);
    Update(user);
    EXPECT_FALSE(Received(Kind::Mail));
    Send(MessageID::Event_InfoUpdate_UserData);
    user->SetGiftCount(0);
    Send(MessageID::Call_ContentNotice_Update);
    Send(MessageID::Event_Login_SyncEnd);
    EXPECT_FALSE(Received(Kind::Mail)) << "no model: nothing recomputes";
    Update(user);
    EXPECT_TRUE(Received(Kind::Mail));
}

TEST_F(ContentNoticeTest, BroadcastsAndAnswersHandOutTheSameTwoTables)
{
    auto user = Player();
    user->SetGiftCount(1);
    Update(user);
    // The table has already changed at this point; only its posting waits for the next frame.
    EXPECT_EQ(recorder->Count(MessageID::Event_Notice_ContentInfo), 0u) << "deferred";
    RunFrames(1);
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Event_Notice_ContentInfo,
                                                        MessageID::Event_Notice_ContentWarningInfo}));
    // Compares identity, not content: the payload has to be the controller's own table. The fixed
    // positions rely on the notices being posted before the warnings, as checked above.
    EXPECT_EQ(recorder->Messages()[0].data.As<ContentNoticeInfo>(), notices->NoticeInfo());
    EXPECT_EQ(recorder->Messages()[1].data.As<ContentNoticeWarningInfo>(), notices->NoticeWarningInfo());

    // A shown screen gets the tables as they stand, without a recomputation.
    user->SetGiftCount(0);
    // The gift is already gone from the model, so Mail staying raised below shows that this
    // message posts the tables without a new pass.
    Send(MessageID::Event_UI_Show);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(MessageID::Event_Notice_ContentInfo), 2u);
    EXPECT_FALSE(Received(Kind::Mail));

    Send(MessageID::Request_Notice_ContentInfo);
    Send(MessageID::Request_Notice_ContentWarningInfo);
    ASSERT_EQ(recorder->Count(MessageID::Response_Notice_ContentInfo), 1u) << "answered at once";
    // The answers are the last two records, in the order of the requests, so the one before the
    // last belongs to the notice table.
    EXPECT_EQ(recorder->Messages().at(recorder->Messages().size() - 2).data.As<ContentNoticeInfo>(),
              notices->NoticeInfo());
    EXPECT_EQ(recorder->Messages().back().data.As<ContentNoticeWarningInfo>(), notices->NoticeWarningInfo());
}

TEST_F(ContentNoticeTest, TheTitleFillsTheShopListsAndMarksTheFirstMusicSeen)
{
    Send(MessageID::Call_Intro_Show);
    for (const char* track : {"1", "2", "3", "4"})
        EXPECT_TRUE(SaveManager::ContainsStringListItem(SaveManager::Key::New_LobbyBGM, track)) << track;
    Update(Player());
    // Both goods of place 1 are new to the player here. The mark clears once each id is in the
    // seen list.
    EXPECT_FALSE(Received(Kind::Shop_Package_Special)) << "goods 501 and 502 not seen";
    SaveManager::AddStringListItem(SaveManager::Key::New_ShopGoods_Special, "501");
    SaveManager::AddStringListItem(SaveManager::Key::New_ShopGoods_Special, "502");
    Send(MessageID::Call_ContentNotice_Update);
    EXPECT_TRUE(Received(Kind::Shop_Package_Special));
    EXPECT_TRUE(Received(Kind::Shop_Package_Gacha)) << "a place without goods";
}

// Rules -------------------------------------------------------------------------------------

struct RuleCase
{
    const char* name;
    std::function<void(Network::UserInfo&)> login; // before the model is built
    std::function<void(Data_User&)> edit;          // after
    Kind kind;
    // The expected reading: true for a cleared mark, false for a raised one.
    bool received;
};

// Each case runs as a test of its own with a new fixture, so an opened tab or saved value from one
// case does not reach the next.
class ContentNoticeRuleTest : public ContentNoticeTest, public ::testing::WithParamInterface<RuleCase>
{
};

TEST_P(ContentNoticeRuleTest, SetsTheKind)
{
    const auto& c = GetParam();
    auto user = Player(c.login);
    // Many cases leave this function empty, and calling an empty std::function throws. Player
    // makes the same test for the login edit.
    if (c.edit)
        c.edit(*user);
    Update(user);
    EXPECT_EQ(Received(c.kind), c.received) << c.name;
}

// One purchase of the given id. Its presence marks the good as bought: 501 is the free good, while
// 1000 lets the package rewards count.
Network::PurchaseCountInfo Purchase(int32_t id)
{
    Network::PurchaseCountInfo purchase;
    purchase.data_id = id;
    purchase.count = 1;
    return purchase;
}

auto Buildings(std::vector<int32_t> rewards)
{
    // Captures by value because the lambda outlives the parameter: it is kept in the case table
    // and called when the test runs.
    return [rewards](Network::UserInfo& info) { info.activity->building_rewards = rewards; };
}

// The two package cases isolate the package reward. After reward 20 the next account row is 40,
// above both level 25 and level 35, so no plain reward waits and the package alone decides: raised
// at 25, cleared at 35. In the level 12 case the plain row 10 is reached and raises the mark.
const RuleCase RuleCases[] = {
    // account-level rewards: the package is tested only up to level 30
    {"reward taken", {}, {}, Kind::UserReward, true},
    {"package 1 waits at level 25",
     [](Network::UserInfo& i) { i.level = 25; i.level_reward = 20; i.activity->shop_purchases2 = {Purchase(1000)}; },
     {}, Kind::UserReward, false},
    {"package 1 ends at level 30",
     [](Network::UserInfo& i) { i.level = 35; i.level_reward = 20; i.activity->shop_purchases2 = {Purchase(1000)}; },
     {}, Kind::UserReward, true},
    {"level reward behind", [](Network::UserInfo& i) { i.level = 12; }, {}, Kind::UserReward, false},
    // searches: world 10 raises the parent only
    {"search done in world 10", [](Network::UserInfo& i) { i.worlds[1].eta = 0; }, {}, Kind::SearchFinish, false},
    {"no numbered kind for world 10", [](Network::UserInfo& i) { i.worlds[1].eta = 0; }, {}, Kind::SearchFinish_9, true},
    {"search done in world 1", [](Network::UserInfo& i) { i.worlds[0].eta = 0; }, {}, Kind::SearchFinish_1, false},
    // buildings
    {"all four taken", Buildings({0, 1, 2, 3}), {}, Kind::BuildingReward, true},
    {"all four taken: energy", Buildings({0, 1, 2, 3}), {}, Kind::BuildingReward_Energy, true},
    {"three taken", Buildings({0, 1, 2}), {}, Kind::BuildingReward_Energy, false},
    {"a repeated entry leaves energy", Buildings({0, 1, 2, 2}), {}, Kind::BuildingReward_Energy, false},
    {"a repeated entry keeps the parent raised", Buildings({0, 1, 2, 2}), {}, Kind::BuildingReward, false},
    {"an unknown entry is ignored", Buildings({0, 1, 2, 7}), {}, Kind::BuildingReward, false},
    // heroine pieces
    {"40 pieces", {}, [](Data_User& u) { u.GetValkyrie(2)->Piece = 40; }, Kind::ReadyValkyrie, false},
    {"39 pieces", {}, [](Data_User& u) { u.GetValkyrie(2)->Piece = 39; }, Kind::ReadyValkyrie, true},
    // the grinder
    {"grind 299", {}, [](Data_User& u) { u.SetBreakHeroPoint(299); }, Kind::GrindPoint_Reward, true},
    {"grind 300", {}, [](Data_User& u) { u.SetBreakHeroPoint(300); }, Kind::GrindPoint_Reward, false},
    // the roulette (running)
    {"roulette 99", {}, [](Data_User& u) { u.SetEventPoint(99); }, Kind::Event_Roulette, true},
    {"roulette 100", {}, [](Data_User& u) { u.SetEventPoint(100); }, Kind::Event_Roulette, false},
    {"roulette 100, tab opened",
     {},
     [](Data_User& u) {
         // 100 points would raise the mark by themselves, as the case before shows, so the cleared
         // result comes from the opened tab.
         u.SetEventPoint(100);
         UIStateInfoManager::Instance().SetInfo(UIKey::Notice_Event_Roulette, true);
     },
     Kind::Event_Roulette, true},
    // the trade event runs; the days-100 event has no end date and never runs
    {"trade tab not opened", {}, {}, Kind::Event_Trade, false},
    {"trade tab opened", {}, [](Data_User&) { UIStateInfoManager::Instance().SetInfo(UIKey::Notice_Event_Trade, true); },
     Kind::Event_Trade, true},
    {"no end date", {}, [](Data_User& u) { u.SetItem(20004, 1); }, Kind::Event_Days100, true},
    // the main story pairs condition 3 with story 12
    {"story 12 open at level 3",
     [](Network::UserInfo& i) { i.level = 3; },
     [](Data_User& u) { u.SetStoryRewardIds({11}); }, Kind::Story_Main, false},
    {"story 12 closed at level 2",
     [](Network::UserInfo& i) { i.level = 2; },
     [](Data_User& u) { u.SetStoryRewardIds({11}); }, Kind::Story_Main, true},
    {"story 12 taken",
     [](Network::UserInfo& i) { i.level = 3; },
     [](Data_User& u) { u.SetStoryRewardIds({11, 12}); }, Kind::Story, true},
    // the maze: the first reward row is never tested
    {"first maze row", {}, [](Data_User& u) { u.MazeData()->ClearLevel = 10; }, Kind::Maze_Reward, true},
    {"second maze row", {}, [](Data_User& u) { u.MazeData()->ClearLevel = 50; }, Kind::Maze_Reward, false},
    {"second maze row taken",
     {},
     [](Data_User& u) {
         // Stage 50 reaches the second reward row. The id 2 stored as taken is what clears the
         // mark again.
         u.MazeData()->ClearLevel = 50;
         u.MazeData()->RewardIDs = {2};
     },
     Kind::Maze_Reward, true},
    // the free shop goods
    {"free goods", {}, {}, Kind::GenericShop_FreeItem, false},
    {"free goods bought",
     [](Network::UserInfo& i) { i.activity->shop_purchases2 = {Purchase(501)}; }, {},
     Kind::GenericShop_FreeItem, true},
    // the event mission tracker answers within the pass; the Halloween event is over
    {"event mission over", {}, {}, Kind::Event_Halloween_Mission, true},
};

INSTANTIATE_TEST_SUITE_P(Rules, ContentNoticeRuleTest, ::testing::ValuesIn(RuleCases));

TEST_F(ContentNoticeTest, RunningEventsKeepTableOrderAndRepeats)
{
    Update(Player());
    // Row 2 ends at now and row 3 starts at now: both bounds are inclusive.
    EXPECT_EQ(notices->EventNotice(), (std::vector<Kind>{Kind::Event_Trade, Kind::Event_Roulette, Kind::Event_Roulette,
                                                          Kind::Event_Bingo}));
    // One warning comes from row 3, by name, and one from row 5, by number. Row 6 names a warning
    // too, but its event is over.
    EXPECT_EQ(notices->EventWarningNotice(), (std::vector<Warning>{Warning::Event_Bingo_Play, Warning::Event_Bingo_Play}));
}

TEST_F(ContentNoticeTest, AnUnreadableDateIsOneErrorAndTheRowRunsNot)
{
    // Replaces the fixture's event table. Row 1 has an unreadable end and row 2 an unreadable
    // start, so each message can be counted apart; row 3 shows that later rows are still read.
    tables.Set<Table_Event_info>("id,event_prefab,event_notice,event_startdate,event_enddate\n"
                                 "1,Trade,Event_Trade,2026-06-01 00:00:00,30 June\n"
                                 "2,Roulette,Event_Roulette,someday,2026-06-30 00:00:00\n"
                                 "3,Bingo,Event_Bingo,2026-06-01 00:00:00,2026-06-30 00:00:00\n");
    tables.Load();
    // Created before the first pass, so that the errors from reading the dates are caught.
    engine::testing::LogRecorder log;
    auto user = Player();
    Update(user);
    // A second pass over the same tables: logging on every pass would bring the counts below to 2.
    Send(MessageID::Call_ContentNotice_Update);
    EXPECT_EQ(notices->EventNotice(), (std::vector<Kind>{Kind::Event_Bingo}));
    EXPECT_EQ(log.Count("unreadable event_enddate"), 1u) << "once per table load, not per pass";
    EXPECT_EQ(log.Count("unreadable event_startdate"), 1u);
}

TEST_F(ContentNoticeTest, ABingoBoardWithoutSlotsHasNoOpenSlot)
{
    Update(Player());
    EXPECT_TRUE(Received(Kind::Event_Bingo)) << "no board yet";
    auto reply = [&](const char* json) {
        auto packet = std::make_shared<Network::Packet_Bingo>();
        // ASSERT_TRUE leaves only the lambda, which must return void for it to compile. A reply
        // that fails to parse is reported and not sent, and the test goes on.
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        Send(MessageID::Response_Net_Packet, std::static_pointer_cast<Network::Packet_Base>(packet));
    };
    // A board with an empty slot list differs from no board at all: the first raises the mark, the
    // second leaves it cleared.
    reply(R"({"bingo":{"completed":0,"slots":[]}})");
    EXPECT_FALSE(Received(Kind::Event_Bingo));
    reply(R"({"bingo":{"completed":0,"slots":[{"state":1,"has_reward":false},{"state":-1,"has_reward":false}]}})");
    EXPECT_TRUE(Received(Kind::Event_Bingo));
}

TEST_F(ContentNoticeTest, TheEventMissionCheckIsAnsweredWithinThePass)
{
    // In the fixture's table the Halloween mission event is over; here it runs, so its mission can
    // raise the mark.
    tables.Set<Table_Event_info>("id,event_prefab,event_notice,event_startdate,event_enddate\n"
                                 "1,Mission,Event_Halloween_Mission,2026-06-01 00:00:00,2026-06-30 00:00:00\n");
    tables.Load();
    auto user = Player();
    Network::EventMissionInfo mission;
    // Mission 900 is the one row in the achievement terms, with a count of 5. A value of 5 just
    // reaches it, and the completed flag set later clears the mark.
    mission.mission_id = 900;
    mission.value = 5;
    user->SetEventMissionInfos({mission});
    Update(user);
    EXPECT_FALSE(Received(Kind::Event_Halloween_Mission)) << "a reached target, rebuilt after the reload";
    mission.completed = true;
    user->SetEventMissionInfos({mission});
    Send(MessageID::Call_ContentNotice_Update);
    EXPECT_TRUE(Received(Kind::Event_Halloween_Mission));
}

// Warnings ----------------------------------------------------------------------------------

struct WarningCase
{
    const char* name;
    std::function<void(Data_User&)> edit;
    Warning kind;
    // True expects the warning cleared, false expects it raised.
    bool clear;
};

class ContentNoticeWarningTest : public ContentNoticeTest, public ::testing::WithParamInterface<WarningCase>
{
};

TEST_P(ContentNoticeWarningTest, SetsTheWarning)
{
    const auto& c = GetParam();
    auto user = Player();
    // Set before the case's own edit, so that a case can take it back: "beginner stages open" sets
    // the same stage to 0.
    user->SetStageState(101, 1); // world 1's beginner stage cleared
    if (c.edit)
        c.edit(*user);
    Update(user);
    EXPECT_EQ(Clear(c.kind), c.clear) << c.name;
}

// Writes the raw "#"-joined text that the controller reads back as a list, so "n1#n2" is two
// notices.
void Store(SaveManager::Key key, const char* text)
{
    SaveManager::SetString(key, text);
}

// A case without an edit shows the player at rest: no searches counted, no arena tickets, no
// stored stage limit and no avatars. The daily search limit of 3 comes from the fixture.
const WarningCase WarningCases[] = {
    // world searches: world 1 may search below the daily limit
    {"below the limit", {}, Warning::SearchEnable, false},
    {"at the limit", [](Data_User& u) { u.ActivityInfo()->daily_world_count = 3; }, Warning::SearchEnable, true},
    {"beginner stages open", [](Data_User& u) { u.SetStageState(101, 0); }, Warning::SearchEnable, true},
    // arena tickets
    {"arena tickets", [](Data_User& u) { u.SetPvPTicket(2); }, Warning::PvPPlay, false},
    {"no arena tickets", {}, Warning::PvPPlay, true},
    // the event stage: a stored limit of 0 always raises
    {"no stored limit", {}, Warning::DailyHalloweenPlay, true},
    {"limit 0",
     [](Data_User& u) {
         // Nine plays would be over a small limit; with a limit of 0 the number of plays does not
         // count and the warning stays raised.
         u.SetDailyPlayEventStage(9);
         UIStateInfoManager::Instance().SetInfo(UIKey::MaxEventStagePlayCount, 0);
     },
     Warning::DailyHalloweenPlay, false},
    {"limit reached",
     [](Data_User& u) {
         // Three plays against a limit of 3: the comparison is strict, so reaching the limit
         // already clears the warning.
         u.SetDailyPlayEventStage(3);
         UIStateInfoManager::Instance().SetInfo(UIKey::MaxEventStagePlayCount, 3);
     },
     Warning::DailyHalloweenPlay, true},
    // the notice board: raised until every notice has been read
    {"unread notice", [](Data_User&) { Store(SaveManager::Key::NewNotice, "n1#n2"); Store(SaveManager::Key::ReadNotice, "n1"); },
     Warning::Notice, false},
    {"all read", [](Data_User&) { Store(SaveManager::Key::NewNotice, "n1#n2"); Store(SaveManager::Key::ReadNotice, "n2#n1"); },
     Warning::Notice, true},
    // the bingo coins of a running bingo
    {"bingo coins", [](Data_User& u) { u.SetItem(20005, 1); }, Warning::Event_Bingo_Play, false},
    // rebirth: a heroine with an avatar
    {"avatar held", [](Data_User& u) { u.GetValkyrie(3)->Avatar = 1; }, Warning::Tavrin_Rebirth, false},
    {"no avatar", {}, Warning::Tavrin_Rebirth, true},
};

INSTANTIATE_TEST_SUITE_P(Warnings, ContentNoticeWarningTest, ::testing::ValuesIn(WarningCases));

// Worlds 0 and 100 hold no search of their own: their cleared beginner stages never raise
// the search warning, world 1's do.
TEST_F(ContentNoticeTest, TheSearchWarningSkipsWorldsZeroAndHundred)
{
    tables.Set<Table_World>("id\n0\n1\n100\n");
    // Worlds 0 and 100 get a beginner stage of their own, 1 and 10001, so they meet that condition
    // and only their ids keep them from raising the warning.
    tables.Set<Table_Stage>("id,world_id,stage_type\n1,0,2\n101,1,2\n10001,100,2\n");
    tables.Load();
    // The first round shows that worlds 0 and 100 raise nothing. The second adds world 1 and
    // expects the warning, which proves that the setup can raise it.
    for (const bool withWorld1 : {false, true})
    {
        auto user = Player([withWorld1](Network::UserInfo& info) {
            // Removes worlds 1 and 10, which Player puts in before the edit runs.
            info.worlds.clear();
            for (int32_t id : {0, 1, 100})
            {
                if (id == 1 && !withWorld1)
                    continue;
                Network::WorldInfo world;
                world.world_id = id;
                world.eta = -1;
                info.worlds.push_back(world);
            }
        });
        for (int32_t stage : {1, 10001})
            user->SetStageState(stage, 1);
        user->SetStageState(101, withWorld1 ? 1 : 0);
        Update(user);
        EXPECT_EQ(Clear(Warning::SearchEnable), !withWorld1) << (withWorld1 ? "with world 1" : "worlds 0 and 100");
    }
}

// The team warning looks at the first four teams only.
TEST_F(ContentNoticeTest, TheTeamWarningLooksAtTheFirstFourTeams)
{
    const std::vector<int32_t> full{1, 2, 3};
    // A hero id of 0 leaves the place empty.
    const std::vector<int32_t> gap{1, 0, 3};
    const struct
    {
        const char* name;
        // An outer list with fewer than four entries leaves the other indexes without a team,
        // which the warning takes as complete; the case with no teams relies on it.
        std::vector<std::vector<int32_t>> teams;
        bool clear;
    } cases[] = {
        {"four full teams", {full, full, full, full}, true},
        {"an empty place in the third team", {full, full, gap, full}, false},
        {"an empty place in the fifth team only", {full, full, full, full, gap}, true},
        {"no teams", {}, true},
    };
    for (const auto& c : cases)
    {
        // The teams go in through the login data, so each case builds a new player and no team
        // carries over.
        auto user = Player([&c](Network::UserInfo& info) {
            for (const auto& ids : c.teams)
            {
                Network::TeamInfo team;
                team.hero_ids = ids;
                info.teams.push_back(team);
            }
        });
        Update(user);
        EXPECT_EQ(Clear(Warning::TeamWarning), c.clear) << c.name;
    }
}

TEST_F(ContentNoticeTest, RebirthCandidatesAreStoredAfreshEachPass)
{
    auto user = Player();
    // An avatar is enough: the heroine is still at level 1, so the rebirth list does not ask for
    // the top level.
    user->GetValkyrie(3)->Avatar = 1;
    Update(user);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::ReadyRebirthValkyries), "3");
    user->GetValkyrie(3)->Avatar = 0;
    // The candidate moves from heroine 3 to heroine 1. The expected text is "1" and not "3#1",
    // because each pass replaces the list.
    user->GetValkyrie(1)->Avatar = 2;
    Send(MessageID::Call_ContentWarningNotice_Update);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::ReadyRebirthValkyries), "1");
}

// Goal event --------------------------------------------------------------------------------

struct GoalCase
{
    const char* name;
    int32_t lifetime;              // achievement type 5
    std::vector<int32_t> claimed;  // goal ids
    int32_t point;                 // goal points
    std::vector<int32_t> pointIds; // claimed point rewards
    // True when the mark is expected to be raised, the opposite sense of `received` in the rule
    // cases.
    bool goal;                     // Event_Goal raised
};

class ContentNoticeGoalTest : public ContentNoticeTest, public ::testing::WithParamInterface<GoalCase>
{
};

TEST_P(ContentNoticeGoalTest, RaisesTheGoalMark)
{
    const auto& c = GetParam();
    auto user = Player([&](Network::UserInfo&) {});
    Network::AchievementInfo achievement;
    achievement.achievement_type = 5;
    achievement.lifetime = c.lifetime;
    user->SetAchievementInfos({achievement});
    auto attendance = std::make_shared<Network::UserAttendanceInfo>();
    // Day 9 opens both goals of the table. The player has a record for type 5 only, so goal 2, of
    // type 6, cannot be met and goal 1 decides.
    attendance->goal_day = 9;
    attendance->goal_reward_ids = c.claimed;
    attendance->goal_point = c.point;
    attendance->goal_point_ids = c.pointIds;
    user->SetAttendanceInfo(attendance);
    Update(user);
    EXPECT_EQ(!Received(Kind::Event_Goal), c.goal) << c.name;
    // Goal 1 is of day 9 and the point rewards have no day, so whatever raises Event_Goal here,
    // the seven day tabs stay cleared.
    for (int32_t day = 1; day <= 7; ++day)
        EXPECT_TRUE(Received(static_cast<Kind>(34 + day))) << c.name << ": day " << day;
}

// A lifetime of 0 keeps goal 1 unmet, so in those cases the point rewards alone decide. In the
// first three cases 0 points reach no reward, so the goal alone decides.
const GoalCase GoalCases[] = {
    {"a met goal of day 9", 10, {}, 0, {}, true},
    {"not met", 9, {}, 0, {}, false},
    {"claimed", 10, {1}, 0, {}, false},
    // only the first unclaimed point reward (30, then 10) is tested
    {"first reward not reached", 0, {}, 15, {}, false},
    {"first reward claimed, second reached", 0, {}, 15, {30}, true},
    {"first reward reached", 0, {}, 30, {}, true},
    {"every reward claimed", 0, {}, 99, {30, 10}, false},
};

INSTANTIATE_TEST_SUITE_P(Goals, ContentNoticeGoalTest, ::testing::ValuesIn(GoalCases));

// Goal 2 asks for 100 in type 6 on day 2, and the lifetime of 100 just meets it.
TEST_F(ContentNoticeTest, AMetGoalOfAWeekDayRaisesItsTab)
{
    auto user = Player();
    Network::AchievementInfo achievement;
    achievement.achievement_type = 6;
    achievement.lifetime = 100;
    user->SetAchievementInfos({achievement});
    auto attendance = std::make_shared<Network::UserAttendanceInfo>();
    // With day 2 open, goal 2 is included and goal 1, of day 9, is not yet.
    attendance->goal_day = 2;
    user->SetAttendanceInfo(attendance);
    Update(user);
    EXPECT_FALSE(Received(Kind::Event_Goal));
    EXPECT_FALSE(Received(Kind::Event_Goal_2));
    // The tab next to it stays cleared, which guards the offset between day number and enum value.
    EXPECT_TRUE(Received(Kind::Event_Goal_1));
}

} // namespace

namespace
{

// Heroine 1 at her top level, fully reborn, with both pieces of equipment at the step's cap,
// and the materials of one transcendence of grade 4.
class ContentNoticeTranscendenceTest : public ContentNoticeTest
{
protected:
    ContentNoticeTranscendenceTest()
    {
        // A cap of 0 for equipment enhancement lets the heroine's untouched equipment count as
        // being at its maximum.
        tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement\n0,60,0\n1,60,0\n");
        // One step for a heroine of grade 4 whose original grade is also 4, at 100 gold, one token
        // and one item.
        tables.Set<Table_Transcendence>("id,grade_base,grade_target,needs_gold,needs_token,needs_item\n"
                                        "1,4,4,100,1,1\n");
        tables.Load();
        user = Player();
        // Heroines 2 and 3 stay at level 1, so heroine 1 is the only candidate and her cost row
        // decides the mark.
        auto heroine = user->GetValkyrie(1);
        heroine->SetLevel(60);
        heroine->Rebirth = Data_Character_Valkyrie::MaxRebirth;
        // Exactly the amounts the cost row asks for, so taking away a single unit makes the step
        // too dear.
        user->SetItem(23, 1);
        user->SetItem(5001, 1);
        user->SetGold(100);
    }
    // Moves the UTC clock to one in the morning of the given day in June 2026. The lambda copies
    // the day because the clock keeps it after this call returns.
    void At(int day)
    {
        engine::Time::SetUtcClock([day] {
            return std::chrono::system_clock::time_point(std::chrono::sys_days{std::chrono::year{2026} / 6 / day} +
                                                         std::chrono::hours{1});
        });
    }

    // Kept so that a test can change the model the controller already holds and ask for another
    // pass.
    std::shared_ptr<Data_User> user;
};

TEST_F(ContentNoticeTranscendenceTest, StaysClearedForTheUtcDayTheScreenWasOpened)
{
    Update(user);
    EXPECT_FALSE(Clear(Warning::Valkyrie_Trans)) << "materials held";
    // The transcendence screen opens on 3 June (UTC).
    SaveManager::SetInt(SaveManager::Key::Notice_HeroUpgrade, 3);
    // The fixture's clock still stands on 3 June, which equals the stored day, so the mark clears
    // although the materials are held.
    Send(MessageID::Call_ContentWarningNotice_Update);
    EXPECT_TRUE(Clear(Warning::Valkyrie_Trans));
    At(4);
    Send(MessageID::Call_ContentWarningNotice_Update);
    EXPECT_FALSE(Clear(Warning::Valkyrie_Trans)) << "recomputed the next day";
    // The day is now 4 and the stored one 3, so the cleared mark below comes from the gold, 99
    // against 100, and not from the opened screen.
    user->SetGold(99);
    Send(MessageID::Call_ContentWarningNotice_Update);
    EXPECT_TRUE(Clear(Warning::Valkyrie_Trans)) << "gold short";
}

TEST_F(ContentNoticeTranscendenceTest, ACostRowWithoutTheFactionsMaterialMakesNoCandidate)
{
    auto heroine = user->GetValkyrie(1);
    // A heroine with no awakening step left would be skipped before her cost row is looked up, and
    // the test would prove nothing.
    ASSERT_FALSE(heroine->IsMaxAwaken());
    // Five of item 7, just what the row below asks of faction 1.
    user->SetItem(7, 5);
    // Heroine 1 is of faction 1, heroine 2 of faction 2: the list of one part serves only her.
    tables.Set<Table_Advancement_cost>("grade_id,advancement_id,need_main_item_id,need_main_item_count\n4,0,7,5\n");
    tables.Load();
    // At the top level heroine 2 gets as far as the cost row, where her missing part is logged. At
    // level 1 she would be passed over without a message.
    user->GetValkyrie(2)->SetLevel(60);
    engine::testing::LogRecorder log;
    Update(user);
    EXPECT_FALSE(Clear(Warning::Tavrin_Awake));
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::ReadyAwakeValkyries), "1");
    // One candidate without a part and one pass over the warnings make one message. Heroine 3,
    // still at level 1, adds none.
    EXPECT_EQ(log.Count("no main material for faction 2"), 1u);
}

} // namespace
