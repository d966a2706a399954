// The guild raid's buff donations, ticket trades and point rewards on the lobby guild's raid:
// what they change there and what they refuse.

#include <gtest/gtest.h>

#include <chrono>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Manager.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

// The guild SetUp seats the account in; the last test moves the account to another one.
constexpr const char* RaidGuild = "guild-silver-lantern";

// Seats one account in a guild's raid, then checks each call twice over: the reply's status, and
// what the account, the guild and the member's raid entry hold afterwards. Must() makes the calls
// expected to pass, Status() the ones expected to be refused.
class StandinGuildRaidRewardsTest : public StandinRoutesTest
{
protected:
    void SetUp() override
    {
        StartDemoAccount();
        h = SignIn();
        Login(h);
        // Opens the guild contents first, so a refusal in the tests comes from the raid's own
        // rules and not from the content lock.
        OpenContents({Type_Contents::Guild});
        // The first sign-in header carries the user id, which Guild() sends and Entry() matches
        // against.
        userId = h[0].second;
        // Both amounts carry the sums below: 5,000 coins outlast a full climb of one buff, and the
        // 30 tickets leave 27 after a trade of three.
        Account({{"guild_coin", 5000}, {"items", json::array({{{"item_id", 10005}, {"quantity", 30}}})}});
        const auto seated = server->Handle("POST", "/_standin/guild", {}, json{{"guild_id", RaidGuild}, {"raid", true}}.dump());
        ASSERT_EQ(seated.status, 200u) << seated.body;
    }
    void TearDown() override
    {
        SetClockOffset(0);
        StandinRoutesTest::TearDown();
    }
    void Account(const json& members) { server->Handle("POST", "/_standin/account", {}, members.dump()); }
    /// The lobby guild as its members see it.
    json Guild()
    {
        const auto reply = server->Handle("POST", "/_standin/lobby/as", {},
                                          json{{"user_id", userId}, {"event", "guild/signin"}, {"args", json::array()}}.dump());
        EXPECT_EQ(reply.status, 200u) << reply.body;
        // The lobby answers with an array whose second element is the guild.
        return json::parse(reply.body, nullptr, false)[1];
    }
    json Entry()
    {
        const json guild = Guild();
        for (const json& member : guild["guild_raid_members"])
            if (member.value("_id", "") == userId)
                return member;
        // Null when the account has no entry in the raid; value() on it throws, so such a test
        // fails instead of reading a default.
        return nullptr;
    }
    int32_t Status(const std::string& path, const json& body = json::object()) { return Call("POST", path, body, h).status; }

    testing_support::Headers h;
    std::string userId;
};

TEST_F(StandinGuildRaidRewardsTest, ABuffDonationPaysTheSettingAndStopsAtTheTopLevel)
{
    const int32_t before = Guild()["guild_raid_buff_exps"][0].get<int32_t>();
    const json reply = Must("POST", "/guild-raid/buffs/1", json::object(), h);
    EXPECT_EQ(reply.value("guild_coin", 0), 4900); // guild_raid_buff_costs of settings.json
    EXPECT_EQ(Guild()["guild_raid_buff_exps"][0].get<int32_t>(), before + 100);
    // Up to the season's five levels (1,500 experience), then refused.
    int32_t donations = 0;
    // Each donation adds 100 experience, so even from zero the top is fifteen away; the bound of
    // 30 ends the loop if no refusal comes. Coins can't be what stops it, as fifteen donations
    // cost 1,500 of the 5,000.
    while (Status("/guild-raid/buffs/1") == 0 && donations < 30)
        ++donations;
    EXPECT_EQ(Guild()["guild_raid_buff_exps"][0].get<int32_t>(), 1500);
    // Counts only the accepted donations, so the refused one at the top must have cost nothing.
    EXPECT_EQ(Login(h).value("guild_coin", 0), 4900 - donations * 100);
    // Short of coins, and a buff the season has no rows for.
    Account({{"guild_coin", 99}});
    // One coin below the price of 100.
    EXPECT_NE(Status("/guild-raid/buffs/2"), 0);
    EXPECT_NE(Status("/guild-raid/buffs/9"), 0);
    EXPECT_EQ(Login(h).value("guild_coin", 0), 99);
}

TEST_F(StandinGuildRaidRewardsTest, ATicketTradeAddsTheSeasonsPointsAndNoMoreTicketsThanHeld)
{
    const int32_t guildBefore = Guild().value("guild_raid_point", 0);
    Must("POST", "/guild-raid/donation", {{"items", {{{"item_id", 10005}, {"quantity", 3}}}}}, h);
    // The entry holds its points as text, the guild its total as a number.
    EXPECT_EQ(Entry().value("point", ""), "300"); // 100 points a ticket of the first kind
    EXPECT_EQ(Guild().value("guild_raid_point", 0), guildBefore + 300);
    const json refused[] = {
        {{"items", {{{"item_id", 10005}, {"quantity", 28}}}}},                                           // 27 held
        {{"items", {{{"item_id", 10005}, {"quantity", 20}}, {{"item_id", 10005}, {"quantity", 20}}}}}, // together 40
        {{"items", {{{"item_id", 10005}, {"quantity", 0}}}}},
        {{"items", {{{"item_id", 1001}, {"quantity", 1}}}}}, // not a raid ticket
        {{"items", json::array()}},
    };
    for (const json& body : refused)
        EXPECT_NE(Status("/guild-raid/donation", body), 0) << body.dump();
    // Still the 300 of the first trade: no refused body was booked even in part.
    EXPECT_EQ(Entry().value("point", ""), "300");
}

TEST_F(StandinGuildRaidRewardsTest, PointRewardsAreTakenOnceWhenReachedAndGuildRewardsAfterTheSeason)
{
    Must("POST", "/guild-raid/donation", {{"items", {{{"item_id", 10005}, {"quantity", 3}}}}}, h);
    // Read after the trade and before the claim, so the rise below comes from the reward.
    const int32_t gold = Login(h).value("gold", 0);
    const json reward = Must("POST", "/guild-raid/point-rewards/100", json::object(), h);
    EXPECT_FALSE(reward["rewards"].empty());
    EXPECT_GT(Login(h).value("gold", 0), gold);
    EXPECT_EQ(Entry()["point_reward_ids"], json::array({100}));
    EXPECT_NE(Status("/guild-raid/point-rewards/100"), 0); // taken
    EXPECT_NE(Status("/guild-raid/point-rewards/600"), 0); // 300 points
    // 250 lies under the 300 points held, so only the lack of such a reward can refuse it.
    EXPECT_NE(Status("/guild-raid/point-rewards/250"), 0); // no such threshold

    // The guild has 1,650 points; its first reward waits for the season's end.
    EXPECT_NE(Status("/guild-raid/guild-point-rewards/1000"), 0);
    const int32_t season = Guild().value("guild_raid_season", 0);
    std::string end;
    for (const auto& row : Tables().GetDataList<Table_Guild_raid_season_info>())
        if (row->id == season)
            end = row->end_date;
    std::tm utc{};
    // Also stops the test when no row matched the guild's season, since an empty text doesn't
    // parse.
    ASSERT_NE(::strptime(end.c_str(), "%Y-%m-%dT%H:%M:%S", &utc), nullptr) << end;
    // The offset that puts the clock an hour past the end, with the date read as UTC: a day before
    // the end it is 86,400 + 3,600 = 90,000 seconds.
    const int64_t past = static_cast<int64_t>(::timegm(&utc)) + 3600 - Now();
    ASSERT_EQ(server->Handle("POST", "/_standin/clock", {}, json{{"offset_seconds", past}}.dump()).status, 200u);
    Must("POST", "/guild-raid/guild-point-rewards/1000", json::object(), h);
    EXPECT_EQ(Entry()["guild_point_reward_ids"], json::array({1000}));
    EXPECT_NE(Status("/guild-raid/guild-point-rewards/1000"), 0);
    EXPECT_NE(Status("/guild-raid/guild-point-rewards/5000"), 0); // not reached
}

TEST_F(StandinGuildRaidRewardsTest, AGuildMemberOutsideTheRaidClaimsAndDonatesNothing)
{
    // A member of a guild whose raid the account has not joined.
    ASSERT_EQ(server->Handle("POST", "/_standin/guild", {}, json{{"guild_id", "guild-iron-orchard"}}.dump()).status, 200u);
    // The account still has the coins and tickets from SetUp, so a lack of means can't explain the
    // refused donations.
    EXPECT_NE(Status("/guild-raid/buffs/1"), 0);
    EXPECT_NE(Status("/guild-raid/donation", {{"items", {{{"item_id", 10005}, {"quantity", 1}}}}}), 0);
    EXPECT_NE(Status("/guild-raid/point-rewards/100"), 0);
    EXPECT_EQ(Login(h).value("guild_coin", 0), 5000);
}

} // namespace
} // namespace standin
