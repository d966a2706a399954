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
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// The packets are made with their path argument and the request is left untouched: 3306 ends up in
// "/shop/general/3306", and 7 in the middle of "/gacha/7/custom". Filled bodies are compared
// separately below the table.
TEST(ShopCallsTest, Calls)
{
    // An unset member shows its type in the body: an optional count is sent as null, a plain
    // amount or custom_group as 0. The count of Packet_GachaPoint is plain, so it goes as 0 while
    // the other counts go as null. The suffix "+ reward members" marks replies that also carry the
    // shared reward totals.
    const CallCase cases[] = {
        // packet as the sender makes it            id  method path                      body / reply
        {Make<Packet_ShopGeneral>(3306), 129, Post, "/shop/general/3306", "",
         "Encrypted: rewards, activity + reward members"},
        {Make<Packet_ShopExchangeItem>(41), 131, Post, "/shop/exchange-item/41", R"({"count":null})",
         "Encrypted: rewards, items"},
        {Make<Packet_ShopExchange>(12), 132, Post, "/shop/exchange/12", R"({"count":null})",
         "Encrypted: rewards, activity + reward members"},
        {Make<Packet_ShopEvent>(8), 133, Post, "/shop/event/8", R"({"count":null})",
         "Encrypted: rewards, activity + reward members"},
        {Make<Packet_ShopEventPoint>(), 134, Post, "/shop/event-shop-point", "",
         "Encrypted: rewards, activity + reward members"},
        {Make<Packet_ShopRandomInfo>(), 135, Get, "/shop/random", "", "Encrypted: random_shop"},
        // A count never set goes as null.
        {Make<Packet_ShopRandom>(901), 136, Post, "/shop/random/901", R"({"count":null})",
         "Encrypted: rewards, random_shop + reward members"},
        {Make<Packet_ShopPCashToCash>(), 137, Post, "/shop/pcash/cash", R"({"amount":0})",
         "Encrypted: rewards, pcash, cash"},
        {Make<Packet_ShopPCashToGold>(), 138, Post, "/shop/pcash/gold", R"({"amount":0})",
         "Encrypted: rewards, pcash, gold"},
        {Make<Packet_ShopPCashToHeart>(), 139, Post, "/shop/pcash/heart", R"({"amount":0})",
         "Encrypted: rewards, pcash, heart, heart_next_regen_seconds"},
        {Make<Packet_Gachas>(), 140, Get, "/gacha", "", "Encrypted: gachas"},
        {Make<Packet_GachaCustomGroup>(7), 141, Post, "/gacha/7/custom", R"({"custom_group":0})",
         "Encrypted: gacha"},
        {Make<Packet_GachaCustomReset>(7), 142, Post, "/gacha/7/reset", "", "Encrypted: gacha"},
        // The paid summon of banner 7 carries its count; the video-paid one goes without a body.
        {Make<Packet_Gacha>(7), 143, Post, "/gacha/7", R"({"count":null})",
         "Encrypted: gacha_hero_ids, rewards, gacha + reward members"},
        {Make<Packet_GachaFree>(7), 144, Post, "/gacha/7/free", "",
         "Encrypted: gacha_hero_ids, updated_heroes, gacha, activity"},
        {Make<Packet_GachaFree2>(7), 145, Post, "/gacha/7/free2", "",
         "Encrypted: gacha_hero_ids, updated_heroes, gacha, ads_reward_ids"},
        {Make<Packet_GachaPoint>(), 146, Post, "/gacha/point", R"({"count":0})",
         "Encrypted: point_gacha_ids, point, rewards + reward members"},
    };
    // The pair holds the first and last id of the table. Id 130 lies in between and has no row
    // here.
    ExpectCalls(cases, {129, 146});

    // The lambda fills the request, and the arguments after it go to the packet's constructor. The
    // banner number 7 belongs to the path and does not appear in the body.
    EXPECT_EQ(RequestText<Packet_Gacha>([](auto& r) { r.count = 10; }, 7), R"({"count":10})");
    EXPECT_EQ(RequestText<Packet_ShopEvent>([](auto& r) { r.count = 3; }, 8), R"({"count":3})");
    // The paid exchanges take no constructor argument, as their target is fixed by the path; the
    // amount is their whole body.
    EXPECT_EQ(RequestText<Packet_ShopPCashToCash>([](auto& r) { r.amount = 30; }), R"({"amount":30})");
    EXPECT_EQ(RequestText<Packet_GachaCustomGroup>([](auto& r) { r.custom_group = 3; }, 7),
              R"({"custom_group":3})");
    // Once set, a plain count and an optional one look the same in the body.
    EXPECT_EQ(RequestText<Packet_GachaPoint>([](auto& r) { r.count = 5; }), R"({"count":5})");
}

// Four replies are read to fix which members are plain values and which can be without one, and
// that lists keep the order and the repeats the server sent.
TEST(ShopCallsTest, RepliesReadIntoTheirRecords)
{
    // Has to exist before the first read for the closing error count to cover it.
    engine::testing::LogRecorder log;

    // The stamina exchange sends its seconds as a plain integer; elsewhere an absent heart
    // among the reward members stays without value.
    Packet_ShopPCashToHeart heart;
    // The seconds are left out of the reply and read as 0 below, so 0 may mean that none were
    // sent.
    ASSERT_TRUE(heart.SetResponseJsonText(R"({"pcash":70,"heart":120})"));
    EXPECT_EQ(heart.ResponseData()->heart, 120);
    EXPECT_EQ(heart.ResponseData()->heart_next_regen_seconds, 0);
    Packet_ShopGeneral general(1);
    // Just gold is sent, so the other totals must stay empty. Reading them as 0 would look like
    // new totals of 0.
    ASSERT_TRUE(general.SetResponseJsonText(R"({"gold":50})"));
    EXPECT_FALSE(general.ResponseData()->heart.has_value());
    EXPECT_FALSE(general.ResponseData()->cash.has_value());
    // An empty optional does not equal 50, so this one comparison checks both presence and value.
    EXPECT_EQ(general.ResponseData()->gold, 50);

    Packet_Gacha summon(7);
    // The reply mixes the summon's own members with the shared reward member ticket, and all of
    // them sit at the same level of the JSON.
    ASSERT_TRUE(summon.SetResponseJsonText(
        R"({"cash":1200,"gacha_hero_ids":[1003,1001,1003],"updated_heroes":[{"hero_id":1003,"star":2}],)"
        R"("gacha":{"gacha":7,"count":3},"ticket":4})"));
    const auto& s = *summon.ResponseData();
    // Hero 1003 was drawn twice and is listed twice, while updated_heroes has a single entry for
    // it. The two lists need not have the same length and cannot be paired by index.
    EXPECT_EQ(s.gacha_hero_ids, (std::vector<int32_t>{1003, 1001, 1003})) << "in draw order";
    ASSERT_EQ(s.updated_heroes.size(), 1u);
    EXPECT_EQ(s.ticket, 4);
    // pcash was not sent although cash was, so the two totals are independent of each other.
    EXPECT_FALSE(s.pcash.has_value());

    Packet_ShopRandomInfo random;
    // The shop arrives as one nested record that holds its duration and its item list.
    ASSERT_TRUE(random.SetResponseJsonText(
        R"({"random_shop":{"duration":3600,"items":[{"data_id":901,"stock":1,"purchase":0}]}})"));
    EXPECT_EQ(random.ResponseData()->random_shop->duration, 3600);
    // Checks that the nested list was filled, which a default shop record would not show.
    ASSERT_EQ(random.ResponseData()->random_shop->items.size(), 1u);
    // Covers the four replies above: leaving members out is not logged as an error.
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
