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
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// Each row pairs a packet, as newly made, with the id, method, path, body and reply members
// expected of it. The bodies show members at their initial values, because the writer leaves none
// out. An argument to Make ends up in the path: 12 gives /house/runes/12 and 3000 gives
// /items/3000.
TEST(ResearchCallsTest, Calls)
{
    const CallCase cases[] = {
        // packet as the sender makes it         id  method path                  body / reply
        {Make<Packet_ResearchHeroGet>(), 70, Get, "/research/hero", "", "Encrypted: research_history"},
        // Nothing set: the material counts still go, as [] and a faction material of 0 and 0.
        {Make<Packet_ResearchHero>(), 71, Post, "/research/hero-v1",
         R"({"index":0,"reagent_counts":[],"faction_reagent":{"item_id":0,"quantity":0}})",
         "Encrypted: research_heroes, items"},
        {Make<Packet_ResearchHeroFree>(), 72, Post, "/research/hero/free", R"({"index":0})",
         "Encrypted: research_heroes, ads_reward_ids"},
        {Make<Packet_ResearchHeroComplete>(), 73, Post, "/research/hero/complete", R"({"index":0})",
         "Encrypted: rewards, research_hero_result, research_heroes, cash, updated_heroes"},
        {Make<Packet_ResearchHeroCompleteAll>(), 74, Post, "/research/hero/complete-all", "",
         "Encrypted: rewards, research_hero_results, research_heroes, updated_heroes, cash"},
        {Make<Packet_ResearchHeroSlotUnlock>(), 75, Post, "/research/hero/unlock", R"({"index":0})",
         "Encrypted: research_heroes, cash"},
        {Make<Packet_ResearchBreakHero>(), 76, Post, "/research/break-hero", R"({"hero_id":0,"amount":0})",
         "Encrypted: rewards, break_hero_point, gold, items, hero"},
        {Make<Packet_ResearchBreakHeroReward>(), 77, Post, "/research/break-hero-reward", "",
         "Encrypted: rewards, break_hero_point, items"},
        {Make<Packet_HouseRunes>(12), 78, Post, "/house/runes/12", "",
         "Encrypted: is_success, runes, gold, items"},
        {Make<Packet_HouseReward>(), 79, Post, "/house/reward", R"({"faction":0,"page":0})",
         "Encrypted: house_reward_progress, rewards + reward members"},
        {Make<Packet_ItemSell>(), 80, Post, "/items/sell", R"({"items":[]})",
         "Encrypted: rewards, pendant, items"},
        {Make<Packet_ItemUse>(3000), 81, Post, "/items/3000", R"({"quantity":0})",
         "Encrypted: cash, astron_pass, items"},
    };
    // The pair matches the lowest and highest id in the table; the twelve rows run from 70 to 81
    // without a gap or a repeat.
    ExpectCalls(cases, {70, 81});
}

// Complements the table above, whose bodies hold just initial values: here the members get
// distinct values, so one written under the wrong name or left at its initial value shows up in
// the text. The item id 2000 given to Packet_ItemUse is not expected in the body, as it belongs to
// the path.
TEST(ResearchCallsTest, RequestsCarryWhatTheSenderSet)
{
    struct Case
    {
        std::string body;
        const char* expected;
    };
    const Case cases[] = {
        {RequestText<Packet_ResearchHero>(
             [](auto& r)
             {
                 r.index = 2;
                 // The 0 in the middle must be written out as well; dropping it would move the 5
                 // from the third position to the second.
                 r.reagent_counts = {10, 0, 5};
                 // No record is created first: this member starts as a new record, which is also
                 // why the unset request in the table shows it with 0 and 0 and not as null.
                 r.faction_reagent->item_id = 14;
                 r.faction_reagent->quantity = 3;
             }),
         R"({"index":2,"reagent_counts":[10,0,5],"faction_reagent":{"item_id":14,"quantity":3}})"},
        {RequestText<Packet_ResearchBreakHero>(
             [](auto& r)
             {
                 r.hero_id = 1003;
                 r.amount = 25;
             }),
         R"({"hero_id":1003,"amount":25})"},
        {RequestText<Packet_HouseReward>(
             [](auto& r)
             {
                 r.faction = 2;
                 r.page = 5;
             }),
         R"({"faction":2,"page":5})"},
        {RequestText<Packet_ItemSell>([](auto& r) { r.items = {{.item_id = 301, .quantity = 2}}; }),
         R"({"items":[{"item_id":301,"quantity":2}]})"},
        {RequestText<Packet_ItemUse>([](auto& r) { r.quantity = 1; }, 2000), R"({"quantity":1})"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the bodies that
    // differ.
    for (const Case& c : cases)
        EXPECT_EQ(c.body, c.expected);
}

TEST(ResearchCallsTest, RepliesReadIntoTheirRecords)
{
    // Stays in place across all the reads below, so the final count covers the four replies
    // together.
    engine::testing::LogRecorder log;

    Packet_ResearchBreakHero grind;
    ASSERT_TRUE(grind.SetResponseJsonText(
        R"({"rewards":[{"type":2,"id":0,"amount":40}],"break_hero_point":120,"gold":5000,)"
        R"("hero":{"hero_id":1003,"level":30},"items":[{"item_id":1,"quantity":9}]})"));
    // Refers to the record of the first reply. After the second reply is set, the checks fetch the
    // record through ResponseData() again and no longer use this reference.
    const auto& g = *grind.ResponseData();
    EXPECT_EQ(g.break_hero_point, 120);
    EXPECT_EQ(g.gold, 5000);
    ASSERT_TRUE(g.hero);
    EXPECT_EQ(g.hero->hero_id, 1003);
    ASSERT_EQ(g.items.size(), 1u);
    EXPECT_EQ(g.items[0].quantity, 9);

    // The same packet takes a second reply that holds gold alone. The hero id must go back from
    // 1003 to 0 and the item list must be empty, so nothing of the first reply may carry over.
    ASSERT_TRUE(grind.SetResponseJsonText(R"({"gold":10})"));
    EXPECT_TRUE(grind.ResponseData()->items.empty()) << "no items: an empty inventory list";
    ASSERT_TRUE(grind.ResponseData()->hero) << "no hero: a new record";
    EXPECT_EQ(grind.ResponseData()->hero->hero_id, 0);

    Packet_HouseReward page;
    // The reward members gold and cash sit beside the progress list in one object. A null cash is
    // accepted because the member is optional; a plain integer sent as null would fail the read.
    ASSERT_TRUE(
        page.SetResponseJsonText(R"({"house_reward_progress":[5,0,1],"rewards":[],"gold":800,"cash":null})"));
    const auto& h = *page.ResponseData();
    EXPECT_EQ(h.house_reward_progress, (std::vector<int32_t>{5, 0, 1}))
        << "entry i is faction i + 1: factions 1 to 3";
    EXPECT_EQ(h.gold, 800);
    EXPECT_FALSE(h.cash.has_value());
    // Presence, not the value, tells the two cases apart: gold was sent and is marked, while items
    // is missing from the reply and would look the same as an empty list by its contents.
    EXPECT_TRUE(h.Has(&Packet_HouseReward::Encrypted::gold));
    EXPECT_FALSE(h.Has(&Packet_HouseReward::Encrypted::items))
        << "the applier leaves an absent inventory alone";

    Packet_ResearchHeroComplete done;
    // The second slot sends just locked; its other members keep their initial values, and a short
    // entry like this is no failure.
    ASSERT_TRUE(done.SetResponseJsonText(
        R"({"research_hero_result":{"hero_id":1005,"items":[{"item_id":2,"quantity":10}]},"cash":70,)"
        R"("research_heroes":[{"locked":false,"eta":0},{"locked":true}]})"));
    EXPECT_EQ(done.ResponseData()->research_hero_result->hero_id, 1005);
    // Stops the test when the list is shorter, since the next line indexes entry 1.
    ASSERT_EQ(done.ResponseData()->research_heroes.size(), 2u);
    EXPECT_TRUE(done.ResponseData()->research_heroes[1].locked);
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
