// The shop and event appliers of the user-state controller, with the analytics they report.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/GameAnalyticsManager.h"
#include "core/MessageController.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_HeroesSell.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_Vaults.h"
#include "platform/Analytics.h"
#include "tables/Table_Shop.h"
#include "ui/testing/StandInServer.h"
#include "user/testing/FlagUserController.h"

namespace
{

using Network::PacketID;
using GA = GameAnalyticsManager;

// Drives the controller with JSON replies sent through the message manager, then compares the user
// data and the recorded analytics with what is expected. The analytics objects are global, so the
// constructor installs them and the destructor resets them for the next test.
class ShopEventTest : public engine::testing::EngineTest
{
protected:
    ShopEventTest()
    {
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        // The raw pointer is taken before the move, because ownership passes to
        // platform::Analytics. It may be used until the destructor replaces the current instance.
        analytics = recording.get();
        platform::Analytics::SetCurrent(std::move(recording));
        GA::Instance().SetEnable(true);
        GA::Instance().Request_VaultID.clear();
        // The product p.period has two rows on purpose, place 3 and then place 7, so the vault
        // test can tell which of them decides.
        tables.Set<Table_Shop>("id,product_id,place_type\n"
                               "1,p.period,3\n2,p.period,7\n3,p.goods,1\n4,p.pack,2\n");
        tables.Load();
        root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<user_testing::FlagUserController>();
        server = engine::GameObject::Create("Server")->AddComponent<ui_testing::StandInServer>();
        // One frame lets the new components start; whatever they record is then dropped, so each
        // test begins with an empty event list.
        RunFrames(1);
        analytics->Clear();
    }
    ~ShopEventTest() override
    {
        GA::Instance().SetEnable(false);
        GA::Instance().Request_VaultID.clear();
        platform::Analytics::SetCurrent(nullptr);
    }

    Data_User& User() { return *controller->UserData(); }

    /// Reads `json` into `packet` and hands it to the reply frame as the request queue does.
    void Reply(const std::shared_ptr<Network::Packet_Base>& packet, const std::string& json)
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the test's later
        // expectations still run.
        ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        // The frame gives the message time to be handled, so callers can check the results as soon
        // as Reply returns.
        RunFrames(1);
    }
    // Turns events into text in the order they were recorded, so comparisons check order as well
    // as content.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events())
            sent.push_back(event.ToString());
        return sent;
    }

    model_testing::FixtureTables tables;
    engine::GameObject* root = nullptr;
    user_testing::FlagUserController* controller = nullptr;
    ui_testing::StandInServer* server = nullptr;
    platform::RecordingAnalytics* analytics = nullptr;
};

// Covers a gain, a reply without the token and a drop. From 2 tokens, a listed 7 reports 5, while
// a missing entry or a listed 1 reports nothing.
TEST_F(ShopEventTest, HeroineSaleReportsTheTokensGained)
{
    struct Case
    {
        const char* what;
        const char* json;
        int32_t tokens;
        int32_t other; // item 3000: only the listed items change
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"tokens gained", R"({"updated_items":[{"item_id":3000,"quantity":1},{"item_id":5001,"quantity":7}]})", 7, 1,
         {"Resource Source CommonToken PurchaseNormal Exchange =5"}},
        {"no token entry", R"({"updated_items":[{"item_id":3000,"quantity":4}]})", 2, 4, {}},
        {"fewer tokens", R"({"updated_items":[{"item_id":5001,"quantity":1}]})", 1, 9, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts again from 2 tokens and 9 of item 3000, since the previous reply
        // changed the counts. The 9 surviving the last case shows that unlisted items are kept.
        User().SetItems({Network::ItemInfo{5001, 2}, Network::ItemInfo{3000, 9}}, false);
        analytics->Clear();
        Reply(std::make_shared<Network::Packet_HeroesSell>(), c.json);
        EXPECT_EQ(User().GetItemCount(5001), c.tokens);
        EXPECT_EQ(User().GetItemCount(3000), c.other);
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(ShopEventTest, TakingVaultEntriesNeverCountsBelowZero)
{
    Reply(std::make_shared<Network::Packet_GetVaults>(), R"({"vaults":[{"_id":"v1","product_id":"p.goods"}]})");
    ASSERT_EQ(User().VaultData()->Count(), 1);
    // The first reply takes the count from 1 to 0; the second, for the same entry, must leave it
    // at 0.
    for (int expected : {0, 0})
    {
        Reply(std::make_shared<Network::Packet_Vaults>("v1"), R"({})");
        EXPECT_EQ(User().VaultData()->Count(), expected);
    }
}

// Each reply is sent twice, outside and during login, and only the second may trigger the request
// that follows it.
TEST_F(ShopEventTest, VaultListAndGameEventsSendTheNextLoginRequestOnlyDuringLogin)
{
    struct Case
    {
        std::function<std::shared_ptr<Network::Packet_Base>()> make;
        const char* json;
        PacketID next;
    };
    const Case cases[] = {
        {[] { return std::make_shared<Network::Packet_GameEvents>(); }, R"({"game_events":[{"type":2}]})",
         PacketID::GetVaults},
        {[] { return std::make_shared<Network::Packet_GetVaults>(); }, R"({"vaults":[]})", PacketID::EventMissions},
    };
    server->Hold(PacketID::GetVaults);
    server->Hold(PacketID::EventMissions);
    for (const Case& c : cases)
    {
        for (bool loginProgress : {false, true})
        {
            SCOPED_TRACE(std::string(EnumToString(c.next)) + (loginProgress ? " during login" : " outside login"));
            // The third flag is always the opposite of the login flag, so the two are never set
            // together.
            controller->SetFlags(true, loginProgress, !loginProgress);
            // Requests from the previous pass would otherwise be counted in this one.
            server->Requests.clear();
            Reply(c.make(), c.json);
            // Extra frames let a follow-up request reach the server; without them the empty check
            // could pass merely because it ran too early.
            RunFrames(2);
            if (loginProgress)
            {
                // This has to be an ASSERT, because the next line indexes the first request.
                ASSERT_EQ(server->Requests.size(), 1u);
                EXPECT_EQ(server->Requests[0]->PacketID, c.next);
            }
            else
                EXPECT_TRUE(server->Requests.empty());
        }
    }
}

TEST_F(ShopEventTest, ShopPurchasesReportOnlyTheCurrencySpent)
{
    struct Case
    {
        const char* json;
        std::vector<std::string> sent;
    };
    // Starting from 1000 gold and 50 diamonds, 800 gold means 200 spent and 40 cash means 10. A
    // balance absent from the reply stays as it was and gives no event, and a rise to 1200 gold
    // gives none either.
    const Case cases[] = {
        {R"({"gold":800})", {"Resource Sink Gold PurchaseNormal Goods =200"}},
        {R"({"cash":40})", {"Resource Sink Meteor PurchaseNormal Goods =10"}},
        {R"({"cash":30,"gold":900})",
         {"Resource Sink Meteor PurchaseNormal Goods =20", "Resource Sink Gold PurchaseNormal Goods =100"}},
        {R"({"gold":1200})", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        User().SetGold(1000);
        User().SetDiamond(50);
        analytics->Clear();
        Reply(std::make_shared<Network::Packet_ShopGeneral>(3), c.json);
        EXPECT_EQ(Sent(), c.sent);
    }
}

// Loads one vault entry per case, takes it, and checks that place and number of rewards choose
// between Period, Goods and Package. Entries with no reported currency, such as type 999 or item
// 5001, must leave no event.
TEST_F(ShopEventTest, VaultAnalyticsFollowTheShopRowOfTheProduct)
{
    struct Case
    {
        const char* what;
        const char* product;
        const char* rewards;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        // the last row of the product decides: place 7, a period package
        {"period package", "p.period", R"([{"type":1,"amount":30},{"type":999,"id":5,"amount":1},{"type":101,"amount":2}])",
         {"Resource Source Meteor Purchase Period =30", "Resource Source Comet Purchase Period =2"}},
        {"single entry", "p.goods", R"([{"type":3,"amount":60}])", {"Resource Source Stamina Purchase Goods =60"}},
        {"single entry not reported", "p.goods", R"([{"type":6,"id":5001,"amount":1}])", {}},
        {"package", "p.pack", R"([{"type":2,"amount":500},{"type":6,"id":4000,"amount":3}])",
         {"Resource Source Gold Purchase Package =500", "Resource Source MakeKit Purchase Package =3"}},
        {"no shop row", "p.unknown", R"([{"type":1,"amount":30}])", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every pass reuses the id v1 with a different product, so the list has to be loaded again
        // before the entry is taken.
        Reply(std::make_shared<Network::Packet_GetVaults>(),
              std::string(R"({"vaults":[{"_id":"v1","product_id":")") + c.product + R"("}]})");
        // The report finds its entry through this global id, so it must be set before the Vaults
        // reply arrives.
        GA::Instance().Request_VaultID = "v1";
        analytics->Clear();
        Reply(std::make_shared<Network::Packet_Vaults>("v1"), std::string(R"({"rewards":)") + c.rewards + "}");
        EXPECT_EQ(Sent(), c.sent);
        // Holds for every case, including the unknown product and the unreported item: finding the
        // entry is enough to use up the id.
        EXPECT_TRUE(GA::Instance().Request_VaultID.empty());
    }
    // An id that matches no entry reports nothing and is left for the next reply.
    GA::Instance().Request_VaultID = "v9";
    analytics->Clear();
    // The reward is of a type that would normally be reported, so the silence can only come from
    // the failed lookup.
    Reply(std::make_shared<Network::Packet_Vaults>("v9"), R"({"rewards":[{"type":1,"amount":30}]})");
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_EQ(GA::Instance().Request_VaultID, "v9");
}

TEST_F(ShopEventTest, MonthlyAttendanceRecordsTheDayAndReportsIt)
{
    Reply(std::make_shared<Network::Packet_UserAttendancesDefault>(),
          R"({"attendance_day":12,"attendance_has_reward":false,"gold":300,"rewards":[{"type":2,"amount":300}]})");
    ASSERT_TRUE(User().AttendanceInfo());
    EXPECT_EQ(User().AttendanceInfo()->attendance_day, 12);
    EXPECT_FALSE(User().AttendanceInfo()->attendance_has_reward);
    EXPECT_EQ(User().Gold(), 300);
    // The reward event comes first and the design event second, with the day from the reply, 12,
    // at the end of its name.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Resource Source Gold Reward EventAttendance =300",
                                                "Design Event:MonthAttend:get12"}));
}

TEST_F(ShopEventTest, BingoRepliesChangeOnlyWhatTheyOwn)
{
    User().SetGold(100);
    User().SetDiamond(10);
    // The copy keeps the 100 gold for the last comparison, apart from later changes to the live
    // user.
    const auto before = User().Copy();
    Reply(std::make_shared<Network::Packet_Bingo>(), R"({"bingo":{}})");
    EXPECT_EQ(User().Gold(), 100);
    EXPECT_EQ(User().Diamond(), 10);
    // The reply carries both balances, but only cash may be applied: diamonds drop from 10 to 4
    // while gold ignores the 999.
    Reply(std::make_shared<Network::Packet_BingoReset>(), R"({"cash":4,"gold":999,"bingo":{}})");
    EXPECT_EQ(User().Diamond(), 4);
    EXPECT_EQ(User().Gold(), before->Gold());
    // Even the 6 diamonds spent on the reset are not reported.
    EXPECT_TRUE(analytics->Events().empty());
}

} // namespace
