// The shop and summon calls: general, exchange, event and random shops, paid diamond
// exchanges, the summon banners and the event roulette.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaCustomGroup.h"
#include "net/Packet_GachaCustomReset.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_GachaFree2.h"
#include "net/Packet_GachaPoint.h"
#include "net/Packet_Gachas.h"
#include "net/Packet_ShopEvent.h"
#include "net/Packet_ShopEventPoint.h"
#include "net/Packet_ShopExchange.h"
#include "net/Packet_ShopExchangeItem.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_ShopPCashToCash.h"
#include "net/Packet_ShopPCashToGold.h"
#include "net/Packet_ShopPCashToHeart.h"
#include "net/Packet_ShopRandom.h"
#include "net/Packet_ShopRandomInfo.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using namespace net_testing;
using M = WebRequestMethod;

// Checks the shop and summon calls as senders use them, mostly with filled requests, and spells
// out the reply that an empty object gives. In that column null marks an optional total and 0 a
// plain number, so the general shop's cash=null and the paid exchange's cash=0 are different
// types.
TEST(ShopPacketsTest, CallsTable)
{
    // Builds a request filler for a given number. The inner lambda takes its request as auto&, so
    // one helper serves the five packets below that use it, whatever their request types are.
    const auto count = [](int32_t n)
    {
        // n is captured by value because the returned lambda runs after count has returned; a
        // reference to the parameter would dangle by then.
        return [n](auto& r)
        {
            r.count = n;
        };
    };
    // Passed by name, without a call, since its value is fixed: the three paid exchanges all send
    // 30.
    const auto amount = [](auto& r)
    {
        r.amount = 30;
    };
    // Shared by the exchange shop and the event shop, whose replies have the same members in the
    // same order.
    constexpr std::string_view kExchangeReply = "rewards=[] gold=null cash=null items=[] guild_coin=null "
                                                "arena_coin=null arena_coin2=null activity={}";
    // Leaves out the six reward members that the reply text above already names. The two belong
    // together: a reward member added to or removed from that text needs the same change in this
    // list.
    const auto kExchangeRewards =
        RewardMembers::AllBut({"gold", "cash", "items", "guild_coin", "arena_coin", "arena_coin2"});
    // Packet_ShopRandom has two rows, one with a count of 3 and one left unset, which is sent as
    // null. Where a row's reply text names reward members itself, AllBut lists the same ones: the
    // summon row names cash, pcash, gold, items and updated_heroes in both places. Rows without a
    // last argument expect no shared reward members.
    const CallRow rows[] = {
        // packet as sent; id; method; path; body; the reply record from "{}"; reward members
        {Call(std::make_shared<Packet_ShopGeneral>(3306)), 129, M::Post, "/shop/general/3306", kNoBody,
         "rewards=[] cash=null gold=null activity={}", RewardMembers::AllBut({"cash", "gold"})},
        {Call<Packet_ShopExchangeItem>(count(2), 41), 131, M::Post, "/shop/exchange-item/41",
         R"({"count":2})", "rewards=[] items=[]"},
        {Call<Packet_ShopExchange>(count(5), 12), 132, M::Post, "/shop/exchange/12", R"({"count":5})",
         kExchangeReply, kExchangeRewards},
        {Call<Packet_ShopEvent>(count(1), 8), 133, M::Post, "/shop/event/8", R"({"count":1})", kExchangeReply,
         kExchangeRewards},
        {Call(std::make_shared<Packet_ShopEventPoint>()), 134, M::Post, "/shop/event-shop-point", kNoBody,
         "rewards=[] activity={}", RewardMembers::All()},
        {Call(std::make_shared<Packet_ShopRandomInfo>()), 135, M::Get, "/shop/random", kNoBody,
         "random_shop={}"},
        {Call<Packet_ShopRandom>(count(3), 901), 136, M::Post, "/shop/random/901", R"({"count":3})",
         "rewards=[] gold=null random_shop={}", RewardMembers::AllBut({"gold"})},
        {Call<Packet_ShopRandom>([](auto&) {}, 901), 136, M::Post, "/shop/random/901", R"({"count":null})",
         "rewards=[] gold=null random_shop={}", RewardMembers::AllBut({"gold"})},
        {Call<Packet_ShopPCashToCash>(amount), 137, M::Post, "/shop/pcash/cash", R"({"amount":30})",
         "rewards=[] pcash=0 cash=0"},
        {Call<Packet_ShopPCashToGold>(amount), 138, M::Post, "/shop/pcash/gold", R"({"amount":30})",
         "rewards=[] pcash=0 gold=0"},
        {Call<Packet_ShopPCashToHeart>(amount), 139, M::Post, "/shop/pcash/heart", R"({"amount":30})",
         "rewards=[] pcash=0 heart=0 heart_next_regen_seconds=0"},
        {Call(std::make_shared<Packet_Gachas>()), 140, M::Get, "/gacha", kNoBody, "gachas=[]"},
        {Call<Packet_GachaCustomGroup>([](auto& r) { r.custom_group = 3; }, 7), 141, M::Post,
         "/gacha/7/custom", R"({"custom_group":3})", "gacha={}"},
        {Call(std::make_shared<Packet_GachaCustomReset>(7)), 142, M::Post, "/gacha/7/reset", kNoBody,
         "gacha={}"},
        {Call<Packet_Gacha>(count(10), 7), 143, M::Post, "/gacha/7", R"({"count":10})",
         "cash=null pcash=null gold=null items=[] gacha_hero_ids=[] rewards=[] updated_heroes=[] gacha={}",
         RewardMembers::AllBut({"cash", "pcash", "gold", "items", "updated_heroes"})},
        {Call(std::make_shared<Packet_GachaFree>(7)), 144, M::Post, "/gacha/7/free", kNoBody,
         "gacha_hero_ids=[] updated_heroes=[] gacha={} activity={}"},
        {Call(std::make_shared<Packet_GachaFree2>(7)), 145, M::Post, "/gacha/7/free2", kNoBody,
         "gacha_hero_ids=[] updated_heroes=[] gacha={} ads_reward_ids=[]"},
        {Call<Packet_GachaPoint>([](auto& r) { r.count = 5; }), 146, M::Post, "/gacha/point",
         R"({"count":5})", "point_gacha_ids=[] point=0 rewards=[]", RewardMembers::All()},
    };
    // No id range is passed here, so the loop says nothing about ids that have no row, such as
    // 130.
    for (const CallRow& row : rows)
        ExpectCall(row);
}

// Reads short replies into four packets and checks what the members that were not sent turn into,
// which depends on whether the record holds them as plain or optional values.
TEST(ShopPacketsTest, RepliesReadIntoTheirRecords)
{
    // Declared ahead of the packets so that it is in place for the first read.
    engine::testing::LogRecorder log;

    // The stamina exchange sends its seconds as a plain integer; elsewhere an absent heart
    // among the reward members stays without value.
    Packet_ShopPCashToHeart heart;
    // heart is a plain integer in this reply and compares directly with 120. The seconds are
    // absent and come out as 0.
    ASSERT_TRUE(heart.SetResponseJsonText(R"({"pcash":70,"heart":120})"));
    EXPECT_EQ(heart.ResponseData()->heart, 120);
    EXPECT_EQ(heart.ResponseData()->heart_next_regen_seconds, 0);
    Packet_ShopGeneral general(1);
    // The same member name behaves differently here: heart is optional in this reply, so leaving
    // it out gives no value instead of 0.
    ASSERT_TRUE(general.SetResponseJsonText(R"({"gold":50})"));
    EXPECT_FALSE(general.ResponseData()->heart.has_value());
    EXPECT_FALSE(general.ResponseData()->cash.has_value());
    // Holds just when gold was read, because an optional without a value differs from 50.
    EXPECT_EQ(general.ResponseData()->gold, 50);

    Packet_Gacha summon(7);
    // The assertion is fatal, as a failed read would leave no record for the reference below.
    ASSERT_TRUE(summon.SetResponseJsonText(
        R"({"cash":1200,"gacha_hero_ids":[1003,1001,1003],"updated_heroes":[{"hero_id":1003,"star":2}],)"
        R"("gacha":{"gacha":7,"count":3},"ticket":4})"));
    // The reference stays usable to the end of the test because summon reads no further reply.
    const auto& s = *summon.ResponseData();
    // The repeat of 1003 must survive: three draws gave two different heroes, and removing
    // duplicates would lose one draw.
    EXPECT_EQ(s.gacha_hero_ids, (std::vector<int32_t>{1003, 1001, 1003})) << "in draw order";
    ASSERT_EQ(s.updated_heroes.size(), 1u);
    EXPECT_EQ(s.ticket, 4);
    // Absent, so without a value, even though cash was sent in the same reply.
    EXPECT_FALSE(s.pcash.has_value());

    Packet_ShopRandomInfo random;
    // The item's purchase count is sent as an explicit 0, which is ordinary data and not a sign of
    // an absent member.
    ASSERT_TRUE(random.SetResponseJsonText(
        R"({"random_shop":{"duration":3600,"items":[{"data_id":901,"stock":1,"purchase":0}]}})"));
    // The duration of 3600 shows that the sent shop was read, as an absent one would give a
    // default record.
    EXPECT_EQ(random.ResponseData()->random_shop->duration, 3600);
    ASSERT_EQ(random.ResponseData()->random_shop->items.size(), 1u);
    // The earlier checks look at values; this one makes sure that none of the four reads logged an
    // error on the way.
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
