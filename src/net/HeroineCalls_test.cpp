// The heroine and profile calls (ids 15 to 31): their wire shape and replies.

#include <gtest/gtest.h>

#include "net/Packet_FormationExpUpgrade.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroAwakeReward.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroEquipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "net/Packet_HeroRebirth.h"
#include "net/Packet_HeroRecruit.h"
#include "net/Packet_Heroes.h"
#include "net/Packet_HeroesRefund.h"
#include "net/Packet_HeroesSell.h"
#include "net/Packet_HeroesSkin.h"
#include "net/Packet_HeroesUpgrade.h"
#include "net/Packet_Name.h"
#include "net/Packet_ProfileHero.h"
#include "net/Packet_ProfileMessage.h"
#include "net/Packet_ResearchSkill.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using net_testing::Make;
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// Fixes each call's id, method, path, request body and reply members. An empty body column stands
// for a call without a body, which differs from a body holding default values, such as
// {"skill_index":0}.
TEST(HeroineCallsTest, Calls)
{
    // The order of the rows matters: the first seventeen run through the ids 15 to 31 once each,
    // and the two extra rows must stay behind them.
    const net_testing::CallCase cases[] = {
        // packet                              id  method path                       body / reply
        {Make<Packet_FormationExpUpgrade>(4), 15, Post, "/formations/4/exp", "", "Encrypted: cash, formation"},
        {Make<Packet_Heroes>(), 16, Get, "/heroes", "", "Encrypted: heroes"},
        {Make<Packet_HeroRecruit>(1012), 17, Post, "/heroes/1012", "", "Encrypted: hero"},
        {Make<Packet_HeroAwakeReward>(1012), 18, Post, "/heroes/1012/awake-reward", "",
         "Encrypted: rewards, cash, hero"},
        {Make<Packet_HeroAwake>(1012), 19, Post, "/heroes/1012/awake", "", "Encrypted: hero, gold, items"},
        {Make<Packet_HeroRebirth>(1012), 20, Post, "/heroes/1012/rebirth/v1", "", "Encrypted: hero"},
        // No materials chosen: `items` goes as an empty array.
        {Make<Packet_HeroEquipment>(1012), 21, Post, "/heroes/1012/equipment", R"({"index":0,"items":[]})",
         "Encrypted: is_success, hero, gold, items"},
        {Make<Packet_ResearchSkill>(1012), 22, Post, "/heroes/1012/skill", R"({"skill_index":0})",
         "Encrypted: gold, hero, items"},
        {Make<Packet_HeroEquipmentEnchant>(1012), 23, Post, "/heroes/1012/equipment/enchant",
         R"({"part":0,"enchant_type":0,"enchant_id":0,"items":[]})", "Encrypted: is_success, hero, gold, items"},
        {Make<Packet_HeroesUpgrade>(1012), 24, Post, "/heroes/1012/upgrade", "", "Encrypted: hero, gold, items"},
        {Make<Packet_HeroConsumable>(1012), 25, Post, "/heroes/1012/consumable", R"({"items":[]})",
         "Encrypted: items, hero, attack_power"},
        {Make<Packet_HeroesSell>(), 26, Post, "/heroes/sell", R"({"heroes":[]})",
         "Encrypted: rewards, updated_items, updated_heroes"},
        {Make<Packet_HeroesSkin>(1012, 3), 27, Post, "/heroes/1012/skins/3", "", "Encrypted: hero"},
        // A sender that set nothing writes `use_ticket` as null.
        {Make<Packet_HeroesRefund>(1012), 28, Post, "/heroes/1012/refund", R"({"use_ticket":null})",
         "Encrypted: hero, rewards + reward members"},
        {Make<Packet_Name>(), 29, Post, "/user/name", R"({"name":""})", "Encrypted: name"},
        {Make<Packet_ProfileHero>(), 30, Post, "/user/profile/hero",
         R"({"profile_hero_id":0,"profile_hero_skin_id":0})", "Encrypted: profile_hero_id, profile_hero_skin_id"},
        {Make<Packet_ProfileMessage>(), 31, Post, "/user/profile/message", R"({"profile_message":""})",
         "Encrypted: profile_message"},
        // Arguments outside the usual range still go in as their decimal text.
        {Make<Packet_HeroRecruit>(-7), 17, Post, "/heroes/-7", "", "Encrypted: hero"},
        {Make<Packet_HeroesSkin>(0, 2147483647), 27, Post, "/heroes/0/skins/2147483647", "", "Encrypted: hero"},
    };
    // 15 to 31 is seventeen ids, hence first(17). A call added to the family changes the count
    // here, the offset in the next line and the range.
    net_testing::ExpectCalls(std::span(cases).first(17), {15, 31});
    // The last two rows repeat the ids 17 and 27, so they are passed separately, with a range
    // whose first id lies above its last.
    net_testing::ExpectCalls(std::span(cases).subspan(17), {0, -1});
}

TEST(HeroineCallsTest, ArgumentsAreKeptInTheirMembers)
{
    // Two different values, so swapped constructor arguments would show: the heroine comes first,
    // the skin second.
    Packet_HeroesSkin skin(1012, 3);
    EXPECT_EQ(skin.HeroId, 1012);
    EXPECT_EQ(skin.HeroSkinId, 3);
    EXPECT_EQ(Packet_FormationExpUpgrade(9).FormationId, 9);
    EXPECT_EQ(Packet_HeroesRefund(1001).HeroId, 1001);
}

TEST(HeroineCallsTest, RequestsCarryTheChoices)
{
    Packet_HeroEquipmentEnchant enchant(1012);
    // The handle refers to the packet's own request, not to a copy: what is written through it
    // appears in RequestJsonText of `enchant`.
    auto request = enchant.RequestData();
    request->part = 2;
    request->enchant_type = 1;
    request->enchant_id = 40;
    // Creates both elements first, since the lines below write to them by index.
    request->items = {ItemInfo{}, ItemInfo{}};
    request->items[0].item_id = 5;
    request->items[0].quantity = 3;
    request->items[1].item_id = 6;
    request->items[1].quantity = 1;
    // Materials are sent in list order, and each entry carries its quantity.
    EXPECT_EQ(enchant.RequestJsonText(),
              R"({"part":2,"enchant_type":1,"enchant_id":40,"items":[{"item_id":5,"quantity":3},{"item_id":6,"quantity":1}]})");

    Packet_HeroesSell sell;
    // The list starts empty, so an element has to be made before index 0 may be used.
    sell.RequestData()->heroes.resize(1);
    sell.RequestData()->heroes[0].hero_id = 1004;
    sell.RequestData()->heroes[0].avatar = 12;
    EXPECT_EQ(sell.RequestJsonText(), R"({"heroes":[{"hero_id":1004,"avatar":12}]})");

    Packet_HeroesRefund refund(1012);
    // This member has three states: unset goes out as null, as in the table above, while false and
    // true are real choices. Assigning false is therefore not the same as leaving it alone.
    refund.RequestData()->use_ticket = false;
    EXPECT_EQ(refund.RequestJsonText(), R"({"use_ticket":false})");

    Packet_ProfileMessage message;
    message.RequestData()->profile_message = "안녕 \"hi\"";
    EXPECT_EQ(message.RequestJsonText(), R"({"profile_message":"안녕 \"hi\""})");
}

// `is_success` false is the outcome of the attempt, not a failed read: the reply is accepted, and
// its heroine, gold and items are filled and have to be taken over all the same.
TEST(HeroineCallsTest, FailedEnhancementStillCarriesTheState)
{
    Packet_HeroEquipment p(1012);
    ASSERT_TRUE(p.SetResponseJsonText(R"({"is_success":false,"hero":{"hero_id":1012,"level":30},"gold":900,)"
                                      R"("items":[{"item_id":5,"quantity":1}]})"));
    // The reference stays usable only as long as `p` keeps its reply record.
    const auto& reply = *p.ResponseData();
    EXPECT_FALSE(reply.is_success);
    // Checked before the next line goes through the pointer.
    ASSERT_TRUE(reply.hero);
    EXPECT_EQ(reply.hero->hero_id, 1012);
    EXPECT_EQ(reply.gold, 900);
    ASSERT_EQ(reply.items.size(), 1u);
    EXPECT_EQ(reply.items[0].quantity, 1);

    Packet_HeroesRefund refund(1012);
    // The reward members, here `pcash`, lie at the top level of the reply beside `hero` and
    // `rewards`, not in an object of their own. The reward entry comes without an `id` and is
    // still accepted.
    ASSERT_TRUE(refund.SetResponseJsonText(R"({"hero":{"hero_id":1012},"rewards":[{"type":1,"amount":5}],"pcash":40})"));
    // The reply can be viewed as UserInfoRewardRelated, so the reward members can be handled
    // without knowing which call brought them.
    const UserInfoRewardRelated& rewardMembers = *refund.ResponseData();
    EXPECT_EQ(rewardMembers.pcash, 40);
    // An absent reward member is an empty optional, not 0, so it cannot be mistaken for an amount
    // of zero.
    EXPECT_FALSE(rewardMembers.gold.has_value());
    EXPECT_EQ(refund.ResponseData()->rewards.size(), 1u);
}

} // namespace
} // namespace Network
