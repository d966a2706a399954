// The daily re-sync of the user-state controller: focus changes, the two day tests, the daily
// check's triggers and its reply, on a server clock and a device clock of the test's own.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <date/date.h>

#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Maze.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/ModelTime.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Base.h"
#include "net/Packet_Login.h"
#include "net/Packet_UserCheckDaily.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_World.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/StandInServer.h"
#include "user/testing/FlagUserController.h"

namespace
{

using namespace std::chrono_literals;
using Network::PacketID;
using Marker = UIStateInfoManager::Key;
using DateTime = GameDefine::DateTime;

DateTime At(int y, unsigned m, unsigned d, int hh, int mm)
{
    return date::sys_days(date::year(y) / date::month(m) / date::day(d)) + std::chrono::hours(hh) +
           std::chrono::minutes(mm);
}

// The server keeps Korean time; the device is five hours behind UTC, so the server's midnight
// falls in the device's morning and the two calendars part.
constexpr std::chrono::seconds ServerZone = 9h;
constexpr std::chrono::seconds DeviceZone = -5h;

constexpr Marker AllMarkers[] = {
    Marker::Notice_Event_Trade,           Marker::Notice_Event_Roulette,
    Marker::Notice_Event_Halloween_Trade, Marker::Notice_Event_Halloween_Pumpkin,
    Marker::Notice_Event_Halloween_Mission, Marker::Notice_Event_NewbieAttendance,
    Marker::Notice_Event_PeriodAttendance, Marker::Notice_Event_MonthAttendance,
};
const std::vector<Marker> HalloweenMarkers = {Marker::Notice_Event_Halloween_Trade,
                                              Marker::Notice_Event_Halloween_Pumpkin,
                                              Marker::Notice_Event_Halloween_Mission};

struct Sent
{
    PacketID id;
    bool userInfoUpdate;
    bool operator==(const Sent&) const = default;
};

class DayController : public user_testing::FlagUserController
{
public:
    using UserController::CheckDays;
    using UserController::CheckNewDay;
};

class DailyTest : public engine::testing::EngineTest
{
protected:
    DailyTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        // The day keys are per-user settings: a device that has signed in once keeps its id.
        SaveManager::SetString(SaveManager::Key::UserID, "u1");
        UIStateInfoManager::Instance().Clear();
        engine::Time::SetUtcClock([this] { return utc; });
        engine::Time::SetLocalOffset(DeviceZone);
        SetServerTime(At(2026, 12, 28, 10, 0));
        engine::GameObject* root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<DayController>();
        server = engine::GameObject::Create("Server")->AddComponent<ui_testing::StandInServer>();
        // The settings reply would move the server clock to its own date: the tests keep theirs.
        server->Hold(PacketID::Setting);
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Request_Net_Packet, MessageID::Call_Net_Connect_Lobby, MessageID::Call_ContentNotice_Update,
            MessageID::Event_InfoUpdate_UserData});
        RunFrames(1);
    }
    ~DailyTest() override
    {
        GameDefine::Instance().ServerSetting = {};
        GameUtil::UpdateServerTime();
        UIStateInfoManager::Instance().Clear();
    }

    /// The server's clock reads `wall` now, as after a settings reply that said so; later
    /// device time moves it on.
    void SetServerTime(DateTime wall)
    {
        utc = wall - ServerZone;
        GameDefine::Instance().ServerSetting.server_date = ModelTime::ToIsoText(wall, ServerZone);
        GameUtil::UpdateServerTime();
    }
    /// Moves both clocks to the server's `wall` time.
    void AdvanceServerTo(DateTime wall) { utc = wall - ServerZone; }

    void SetAllMarkers()
    {
        for (const Marker marker : AllMarkers)
            UIStateInfoManager::Instance().SetInfo(marker, true);
    }
    std::vector<Marker> MarkersLeft() const
    {
        std::vector<Marker> left;
        for (const Marker marker : AllMarkers)
            if (UIStateInfoManager::Instance().ContainsKey(marker))
                left.push_back(marker);
        return left;
    }
    std::vector<Sent> Requests() const
    {
        std::vector<Sent> sent;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_Base>())
                    sent.push_back({packet->PacketID, packet->UserInfoUpdate});
        return sent;
    }
    static std::string FocusDate() { return SaveManager::GetString(SaveManager::Key::ApplicationFocusDate); }

    DateTime utc{};
    DayController* controller = nullptr;
    ui_testing::StandInServer* server = nullptr;
    BusRecorder* recorder = nullptr;
};

const std::vector<Sent> FocusRequests = {
    {PacketID::Setting, false},
    {PacketID::UserCheckDaily, false},
    {PacketID::GameEvents, false},
    {PacketID::GameContens, false},
};

TEST_F(DailyTest, FocusLossStoresTheServerTimeAndRegainReSyncs)
{
    const struct
    {
        const char* name;
        bool signedIn;
        DateTime lost, regained; // server time
        bool newDay;
    } cases[] = {
        // Past the server's midnight, though the device's date (09:50 and 10:10) did not change.
        {"next server day", true, At(2026, 12, 28, 23, 50), At(2026, 12, 29, 0, 10), true},
        {"same server day", true, At(2026, 12, 28, 0, 5), At(2026, 12, 28, 23, 55), false},
        {"not signed in", false, At(2026, 12, 28, 23, 50), At(2026, 12, 29, 0, 10), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        controller->SetFlags(true, false, c.signedIn);
        SetAllMarkers();
        SaveManager::SetString(SaveManager::Key::Date, "2026-12-27T12:00:00-05:00");
        SaveManager::SetInt(SaveManager::Key::Count, 4);
        AdvanceServerTo(c.lost);
        engine->SetApplicationFocus(false);
        EXPECT_EQ(FocusDate(), ModelTime::ToIsoText(c.lost, ServerZone));
        RunFrames(1);
        EXPECT_TRUE(recorder->Messages().empty()) << "a focus loss sends nothing";

        AdvanceServerTo(c.regained);
        engine->SetApplicationFocus(true);
        RunFrames(1);
        EXPECT_EQ(FocusDate(), ModelTime::ToIsoText(c.regained, ServerZone));
        // Signed in, the regain also counts the sign-in day (the device's date moved on since
        // the stored one).
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Count, 0), c.signedIn ? 5 : 4);
        if (!c.signedIn)
        {
            EXPECT_TRUE(recorder->Messages().empty());
            EXPECT_EQ(MarkersLeft().size(), 8u);
        }
        else
        {
            EXPECT_EQ(Requests(), FocusRequests);
            EXPECT_EQ(recorder->Count(MessageID::Call_Net_Connect_Lobby), c.newDay ? 1u : 0u);
            EXPECT_EQ(recorder->Count(MessageID::Call_ContentNotice_Update), 1u);
            EXPECT_EQ(MarkersLeft(), c.newDay ? HalloweenMarkers : std::vector<Marker>(std::begin(AllMarkers),
                                                                                          std::end(AllMarkers)));
        }
        // The replies update the model without the broadcast; they do not reach the next case.
        server->Requests.clear();
        RunFrames(3);
        EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_UserData), 0u);
        recorder->Clear();
        UIStateInfoManager::Instance().Clear();
    }
}

TEST_F(DailyTest, CheckNewDayComparesServerDatesAndAlwaysStoresTheTime)
{
    const DateTime now = At(2026, 12, 29, 0, 10); // server time
    const struct
    {
        const char* stored;
        bool newDay;
        bool error;
    } cases[] = {
        {"", false, false},
        {"2026-12-28T23:50:00+09:00", true, false},
        {"2026-12-29T00:00:00+09:00", false, false},
        // The same moment written in another zone: 15:50 UTC is 00:50 on the 29th in Seoul.
        {"2026-12-28T15:50:00Z", false, false},
        {"2026-11-29T00:10:00+09:00", true, false},
        // An unreadable text is replaced, and counts as another day rather than as none.
        {"yesterday", true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        AdvanceServerTo(now);
        SaveManager::SetString(SaveManager::Key::ApplicationFocusDate, c.stored);
        ui_testing::GameLogRecorder log;
        EXPECT_EQ(controller->CheckNewDay(), c.newDay);
        EXPECT_EQ(FocusDate(), "2026-12-29T00:10:00+09:00");
        EXPECT_EQ(log.Count("ApplicationFocusDate is not a date and time") > 0, c.error);
        // The first test on a date reports the new day; the later ones on it do not.
        AdvanceServerTo(now + 3h);
        EXPECT_FALSE(controller->CheckNewDay());
    }
}

TEST_F(DailyTest, MainScreenDayTestSendsTheDailyCheckOncePerNewDay)
{
    const struct
    {
        const char* name;
        bool signedIn;
        size_t checks;
    } cases[] = {
        {"signed in", true, 1},
        {"not signed in", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        controller->SetFlags(true, false, c.signedIn);
        SetAllMarkers();
        SaveManager::SetString(SaveManager::Key::ApplicationFocusDate, "2026-12-28T23:50:00+09:00");
        AdvanceServerTo(At(2026, 12, 29, 0, 10));
        // Two main screens set one after the other, as the window stack delivers the test.
        MessageManager::SendMessageImmediate(MessageID::Call_User_CheckNewDay);
        MessageManager::SendMessageImmediate(MessageID::Call_User_CheckNewDay);
        RunFrames(1);
        EXPECT_EQ(Requests(), std::vector<Sent>(c.checks, Sent{PacketID::UserCheckDaily, true}));
        EXPECT_EQ(recorder->Count(MessageID::Call_Net_Connect_Lobby), c.checks);
        EXPECT_EQ(MarkersLeft().size(), c.signedIn ? 0u : 8u);
        EXPECT_EQ(FocusDate(), "2026-12-29T00:10:00+09:00");
        RunFrames(3);
        recorder->Clear();
        UIStateInfoManager::Instance().Clear();
    }
}

TEST_F(DailyTest, PurchaseAsksForTheDailyCheckThenTheVaults)
{
    MessageManager::SendMessage(MessageID::Call_Net_PurchaseInfoUpdate);
    RunFrames(2);
    EXPECT_EQ(Requests(), (std::vector<Sent>{{PacketID::UserCheckDaily, true}, {PacketID::GetVaults, true}}));
}

TEST_F(DailyTest, CheckDaysCountsEachNewLocalDate)
{
    // Device time 2026-03-15 10:00 at UTC-5.
    const struct
    {
        const char* stored; // Date
        std::optional<int32_t> count;
        bool counted;
    } cases[] = {
        {"", 3, false}, // the first run: the login reply stores the first day
        {"2026-03-15T00:00:00-05:00", 3, false},
        {"2026-02-15T10:00:00-05:00", 3, true}, // the same day of another month
        {"2025-03-15T10:00:00-05:00", 3, true},
        {"2026-03-14T23:59:00-05:00", std::nullopt, true}, // no count yet reads as 0
        // 02:00 UTC on the 15th was the 14th on this device.
        {"2026-03-15T02:00:00Z", 3, true},
        {"2026-03-15T12:00:00+09:00", 3, true},
        {"2026-03-15T09:00:00", 3, false}, // written without a zone: read as the device's
        {"garbled", 3, true},
    };
    utc = At(2026, 3, 15, 15, 0);
    const std::string today = "2026-03-15T10:00:00-05:00";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        SaveManager::SetString(SaveManager::Key::Date, c.stored);
        if (c.count)
            SaveManager::SetInt(SaveManager::Key::Count, *c.count);
        else
            SaveManager::DeleteKey(SaveManager::Key::Count);
        SaveManager::SetInt(SaveManager::Key::EvaluationDayComplete, 1);
        controller->CheckDays();
        EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Date), c.counted ? today : std::string(c.stored));
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Count, -1),
                  c.counted ? c.count.value_or(0) + 1 : c.count.value_or(-1));
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::EvaluationDayComplete, -1), c.counted ? 0 : 1);
    }
}

TEST_F(DailyTest, FirstLoginStoresTheFirstDayWithTheDeviceZone)
{
    utc = At(2026, 3, 15, 15, 0);
    auto login = std::make_shared<Network::Packet_Login>();
    ASSERT_TRUE(login->SetResponseJsonText(R"({"user_id":"u1","level":1,"tutorials":[]})"));
    MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, login);
    RunFrames(1);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Count, 0), 1);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Date), "2026-03-15T10:00:00-05:00");
}

// A signed-in account with world 1, tower 1 cleared to level 3 and the maze, for the daily
// check's reply.
class CheckDailyReplyTest : public DailyTest
{
protected:
    CheckDailyReplyTest()
    {
        tables.Set<Table_World>("id,local_enter_level\n1,1\n");
        tables.Set<Table_Stage_tower>("id\n1\n");
        tables.Set<Table_Stage_maze>("id,need_energy\n1,6\n2,6\n3,6\n4,6\n");
        tables.Load();
        // The login chain stops after the login reply.
        server->Hold(PacketID::Heroes);
        Reply(std::make_shared<Network::Packet_Login>(),
              R"({"user_id":"u1","level":5,"heart":30,"max_heart":60,"heart_regen_interval":300,
                  "heart_regen_amount":1,"heart_next_regen_seconds":100,"ticket":1,"ticket2":1,
                  "worlds":[{"world_id":1,"progress":1}],
                  "tower_unlocked_ids":[1],"tower_levels":[{"tower_id":1,"level":3}],
                  "dungeon":{"level":0,"ticket":1,"dead_hero_ids":[],"buffs":[],"reward_ids":[]},
                  "tutorials":[]})");
        controller->SetFlags(true, false, true);
        User().SetItems({{1, 5}, {2, 7}}, false);
        RunFrames(1);
        recorder->Clear();
    }

    Data_User& User() { return *controller->UserData(); }
    void Reply(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& json,
               bool userInfoUpdate = true)
    {
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        packet->SetUserInfoUpdate(userInfoUpdate);
        MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        RunFrames(2);
    }

    model_testing::FixtureTables tables;
};

TEST_F(CheckDailyReplyTest, AppliesTheDaysCountersAndLeavesTheTowersAlone)
{
    Reply(std::make_shared<Network::Packet_UserCheckDaily>(),
          R"({"heart":55,"heart_next_regen_seconds":40,"items":[{"item_id":2,"quantity":3}],
              "worlds":[{"world_id":1,"progress":4}],"ticket":7,"ticket2":8,"astron_pass":2,"daily_point":30,
              "daily_play_guild_stage":1,"daily_play_event_stage":2,"v_pass_point":40,"v_pass_reward_ids":[1,2],
              "v_pass_premium_reward_ids":[1],"subscriptions":[{"subscription_id":9,"expires":100}],
              "activity":{"daily_advertisement":4},"ranking":{},"gift_count":9,
              "daily_arena_ticket_purchase":1,"daily_arena_enemy_refresh":2,"ads_reward_ids":[5],
              "dungeon":{"level":3,"ticket":2,"dead_hero_ids":[],"buffs":[],"reward_ids":[11]},
              "tower_unlocked_ids":[],"tower_levels":[{"tower_id":1,"level":9}]})");
    Data_User& user = User();
    EXPECT_EQ(user.Heart()->Value(), 55);
    // The list is the whole inventory: item 1 is gone.
    EXPECT_EQ(user.GetItemCount(1), 0);
    EXPECT_EQ(user.GetItemCount(2), 3);
    ASSERT_NE(user.GetWorldData(1), nullptr);
    EXPECT_EQ(user.GetWorldData(1)->Progress(), 4);
    EXPECT_EQ(user.PvPTicket(), 7);
    EXPECT_EQ(user.PvP3vs3Ticket(), 8);
    EXPECT_EQ(user.AstronTicket(), 2);
    EXPECT_EQ(user.EventDailyPoint(), 30);
    EXPECT_EQ(user.DailyPlayGuildStage(), 1);
    EXPECT_EQ(user.DailyPlayEventStage(), 2);
    EXPECT_EQ(user.VeltraPassPoint(), 40);
    EXPECT_EQ(user.VeltraPassRewardIDs(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user.VeltraPassPremiumRewardIDs(), (std::vector<int32_t>{1}));
    ASSERT_EQ(user.SubscriptionInfos().size(), 1u);
    EXPECT_EQ(user.SubscriptionInfos()[0].subscription_id, 9);
    ASSERT_NE(user.ActivityInfo(), nullptr);
    EXPECT_EQ(user.ActivityInfo()->daily_advertisement, 4);
    EXPECT_NE(user.RankingInfo(), nullptr);
    EXPECT_EQ(user.GiftCount(), 9);
    EXPECT_EQ(user.DailyArenaTicketPurchase(), 1);
    EXPECT_EQ(user.DailyArenaEnemyRefresh(), 2);
    EXPECT_EQ(user.AdsRewardIDs(), (std::vector<int32_t>{5}));
    ASSERT_NE(user.MazeData(), nullptr);
    EXPECT_EQ(user.MazeData()->ClearLevel, 3);
    EXPECT_EQ(user.MazeData()->Ticket, 2);
    EXPECT_EQ(user.MazeData()->RewardIDs, (std::vector<int32_t>{11}));
    ASSERT_NE(user.GetTower(1), nullptr);
    EXPECT_TRUE(user.GetTower(1)->IsOpen());
    EXPECT_EQ(user.GetTower(1)->ClearedLevel(), 3);
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_UserData), 1u);

    // The integers are plain: members the reply leaves out become 0. The focus re-sync's reply
    // updates the model without the broadcast.
    Reply(std::make_shared<Network::Packet_UserCheckDaily>(), R"({"items":[]})", false);
    EXPECT_EQ(user.GetItemCount(2), 0);
    EXPECT_EQ(user.PvPTicket(), 0);
    EXPECT_EQ(user.EventDailyPoint(), 0);
    EXPECT_EQ(user.GiftCount(), 0);
    EXPECT_EQ(user.DailyArenaEnemyRefresh(), 0);
    EXPECT_TRUE(user.AdsRewardIDs().empty());
    EXPECT_EQ(user.GetWorldData(1)->Progress(), 4) << "a reply without worlds keeps them";
    EXPECT_EQ(recorder->Count(MessageID::Event_InfoUpdate_UserData), 1u);
}

} // namespace
