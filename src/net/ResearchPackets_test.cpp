// The workshop and inventory calls: heroine production, the token grinder, rune research and
// item sale and use.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_HouseReward.h"
#include "net/Packet_HouseRunes.h"
#include "net/Packet_ItemSell.h"
#include "net/Packet_ItemUse.h"
#include "net/Packet_ResearchBreakHero.h"
#include "net/Packet_ResearchBreakHeroReward.h"
#include "net/Packet_ResearchHero.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_ResearchHeroGet.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using namespace net_testing;
using M = WebRequestMethod;

// Rows built with a lambda fill the request before it is written, and they expect a JSON body.
// Rows built from make_shared are sent as constructed and expect kNoBody. The reply column shows
// what an empty reply object reads as: lists as [], numbers as 0, flags as false and nested
// records as {}.
TEST(ResearchPacketsTest, CallsTable)
{
    // Ids 71, 80 and 81 have two rows. For 71 and 80 the pair compares an untouched request with a
    // filled one. For 81 it compares a positive path argument with a negative one: -7 must reach
    // the path as "/items/-7", sign included.
    const CallRow rows[] = {
        // packet as sent; id; method; path; body; the reply record from "{}"; reward members
        {Call(std::make_shared<Packet_ResearchHeroGet>()), 70, M::Get, "/research/hero", kNoBody,
         "research_history=[]"},
        {Call<Packet_ResearchHero>([](auto&) {}), 71, M::Post, "/research/hero-v1",
         R"({"index":0,"reagent_counts":[],"faction_reagent":{"item_id":0,"quantity":0}})",
         "research_heroes=[] items=[]"},
        {Call<Packet_ResearchHero>(
             [](auto& r)
             {
                 // Index 2 replaces the 0 that the untouched row above sends.
                 r.index = 2;
                 // The zero in the middle is sent too, so 5 stays the third count. Dropping zeros
                 // would move it to second place.
                 r.reagent_counts = {10, 0, 5};
                 // The request already holds a faction reagent record, so the lambda writes
                 // through the pointer without creating one. That is also why the untouched row
                 // sends {"item_id":0,"quantity":0} and not null.
                 r.faction_reagent->item_id = 14;
                 r.faction_reagent->quantity = 3;
             }),
         71, M::Post, "/research/hero-v1",
         R"({"index":2,"reagent_counts":[10,0,5],"faction_reagent":{"item_id":14,"quantity":3}})",
         "research_heroes=[] items=[]"},
        {Call<Packet_ResearchHeroFree>([](auto& r) { r.index = 1; }), 72, M::Post, "/research/hero/free",
         R"({"index":1})", "research_heroes=[] ads_reward_ids=[]"},
        {Call<Packet_ResearchHeroComplete>([](auto& r) { r.index = 3; }), 73, M::Post,
         "/research/hero/complete", R"({"index":3})",
         "rewards=[] research_hero_result={} research_heroes=[] cash=0 updated_heroes=[]"},
        {Call(std::make_shared<Packet_ResearchHeroCompleteAll>()), 74, M::Post, "/research/hero/complete-all",
         kNoBody, "rewards=[] research_hero_results=[] research_heroes=[] updated_heroes=[] cash=0"},
        {Call<Packet_ResearchHeroSlotUnlock>([](auto& r) { r.index = 4; }), 75, M::Post,
         "/research/hero/unlock", R"({"index":4})", "research_heroes=[] cash=0"},
        {Call<Packet_ResearchBreakHero>(
             [](auto& r)
             {
                 // The body lists hero_id before amount whatever order the fields are assigned in,
                 // because a record is written in declaration order.
                 r.hero_id = 1003;
                 r.amount = 25;
             }),
         76, M::Post, "/research/break-hero", R"({"hero_id":1003,"amount":25})",
         "rewards=[] break_hero_point=0 gold=0 items=[] hero={}"},
        {Call(std::make_shared<Packet_ResearchBreakHeroReward>()), 77, M::Post, "/research/break-hero-reward",
         kNoBody, "rewards=[] break_hero_point=0 items=[]"},
        {Call(std::make_shared<Packet_HouseRunes>(12)), 78, M::Post, "/house/runes/12", kNoBody,
         "is_success=false runes=[] gold=0 items=[]"},
        {Call<Packet_HouseReward>(
             [](auto& r)
             {
                 // The reply column of this row names just the call's own members,
                 // house_reward_progress and rewards. The shared reward members, such as the gold
                 // and cash read in the next test, are covered by RewardMembers::All().
                 r.faction = 2;
                 r.page = 5;
             }),
         79, M::Post, "/house/reward", R"({"faction":2,"page":5})", "house_reward_progress=[] rewards=[]",
         RewardMembers::All()},
        {Call<Packet_ItemSell>([](auto& r) { r.items = {{.item_id = 301, .quantity = 2}}; }), 80, M::Post,
         "/items/sell", R"({"items":[{"item_id":301,"quantity":2}]})", "rewards=[] pendant=0 items=[]"},
        {Call<Packet_ItemSell>([](auto&) {}), 80, M::Post, "/items/sell", R"({"items":[]})",
         "rewards=[] pendant=0 items=[]"},
        {Call<Packet_ItemUse>([](auto& r) { r.quantity = 1; }, 3000), 81, M::Post, "/items/3000",
         R"({"quantity":1})", "cash=0 astron_pass=0 items=[]"},
        {Call<Packet_ItemUse>([](auto& r) { r.quantity = 1; }, -7), 81, M::Post, "/items/-7",
         R"({"quantity":1})", "cash=0 astron_pass=0 items=[]"},
    };
    // The loop covers the calls that have a row, so a new call is checked once its row is added
    // above.
    for (const CallRow& row : rows)
        ExpectCall(row);
}

// Partial replies are read into three packets to fix what absent, null and present members become
// in the record. One packet is read twice to show that nothing carries over between replies.
TEST(ResearchPacketsTest, RepliesReadIntoTheirRecords)
{
    // Created before the first reply is read, so that the error count at the end spans the whole
    // test.
    engine::testing::LogRecorder log;

    Packet_ResearchBreakHero grind;
    // The text puts hero before items, while the record declares items first: members are matched
    // by name, not by position. The assertion is fatal because the record is dereferenced right
    // after.
    ASSERT_TRUE(grind.SetResponseJsonText(
        R"({"rewards":[{"type":2,"id":0,"amount":40}],"break_hero_point":120,"gold":5000,)"
        R"("hero":{"hero_id":1003,"level":30},"items":[{"item_id":1,"quantity":9}]})"));
    // This reference belongs to the first reply. Once the packet reads another one, the checks
    // fetch ResponseData() again, and g should be treated as stale from there on.
    const auto& g = *grind.ResponseData();
    EXPECT_EQ(g.break_hero_point, 120);
    EXPECT_EQ(g.gold, 5000);
    // The hero is held by pointer, so it is tested before its id is read.
    ASSERT_TRUE(g.hero);
    EXPECT_EQ(g.hero->hero_id, 1003);
    ASSERT_EQ(g.items.size(), 1u);
    EXPECT_EQ(g.items[0].quantity, 9);

    // The first reply left one item and hero 1003 behind. After this one the list is empty and the
    // hero id is 0, so a reply starts from defaults and does not merge into the previous record.
    ASSERT_TRUE(grind.SetResponseJsonText(R"({"gold":10})"));
    EXPECT_TRUE(grind.ResponseData()->items.empty()) << "no items: an empty inventory list";
    // A non-null hero therefore does not prove that the server sent one; the id of 0 is what tells
    // the two cases apart.
    ASSERT_TRUE(grind.ResponseData()->hero) << "no hero: a new record";
    EXPECT_EQ(grind.ResponseData()->hero->hero_id, 0);

    Packet_HouseReward page;
    // Three cases in one reply: gold has a value, cash is null and items is absent.
    ASSERT_TRUE(
        page.SetResponseJsonText(R"({"house_reward_progress":[5,0,1],"rewards":[],"gold":800,"cash":null})"));
    const auto& h = *page.ResponseData();
    EXPECT_EQ(h.house_reward_progress, (std::vector<int32_t>{5, 0, 1}))
        << "entry i is faction i + 1: factions 1 to 3";
    EXPECT_EQ(h.gold, 800);
    EXPECT_FALSE(h.cash.has_value());
    // Has() answers whether the reply carried the member. The items list alone could not tell,
    // since an absent list and a sent [] both read as empty.
    EXPECT_TRUE(h.Has(&Packet_HouseReward::Encrypted::gold));
    EXPECT_FALSE(h.Has(&Packet_HouseReward::Encrypted::items))
        << "the applier leaves an absent inventory alone";

    Packet_ResearchHeroComplete done;
    // The second slot gives just its locked flag, and the rewards are left out; both are still
    // accepted.
    ASSERT_TRUE(done.SetResponseJsonText(
        R"({"research_hero_result":{"hero_id":1005,"items":[{"item_id":2,"quantity":10}]},"cash":70,)"
        R"("research_heroes":[{"locked":false,"eta":0},{"locked":true}]})"));
    // An id of 1005 shows that the sent result was read, as a default record would hold 0.
    EXPECT_EQ(done.ResponseData()->research_hero_result->hero_id, 1005);
    ASSERT_EQ(done.ResponseData()->research_heroes.size(), 2u);
    EXPECT_TRUE(done.ResponseData()->research_heroes[1].locked);
    // Counts over the four replies read above: the null cash and the absent members must not be
    // logged as errors.
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
