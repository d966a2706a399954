// The stand-in's store delivery control, the vault it fills and the shop limits on its clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using testing_support::StandinRoutesTest;
using nlohmann::json;

class StandinShopTest : public StandinRoutesTest
{
protected:
    StandinServer::HttpReply Deliver(const std::string& product)
    {
        return server->Handle("POST", "/_standin/store/deliver", {}, json{{"product_id", product}}.dump());
    }
    ~StandinShopTest() override { SetClockOffset(0); }
};

// A delivered product waits in the vault (collected by its id as one path segment), an
// instant one is granted at once, an unknown one is refused.
TEST_F(StandinShopTest, DeliveredProductsLandInTheVaultOrAtOnce)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    const size_t before = Must("GET", "/vaults", json::object(), h)["vaults"].size();
    const StandinServer::HttpReply pack = Deliver("dev.daily.pack");
    ASSERT_EQ(pack.status, 200u) << pack.body;
    const json vaults = Must("GET", "/vaults", json::object(), h)["vaults"];
    ASSERT_EQ(vaults.size(), before + 1);
    const json& entry = vaults.back();
    EXPECT_EQ(entry.value("product_id", ""), "dev.daily.pack");
    EXPECT_EQ(entry["rewards"].size(), 6u);

    const int32_t cash = Login(h).value("cash", 0);
    ASSERT_EQ(Deliver("dev.limited.instant").status, 200u);
    EXPECT_EQ(Must("GET", "/vaults", json::object(), h)["vaults"].size(), before + 1);
    EXPECT_EQ(Login(h).value("cash", 0), cash + 150);
    EXPECT_EQ(Deliver("dev.nothing").status, 404u);

    const json collected = Must("POST", "/vaults/" + entry.value("_id", ""), json::object(), h);
    EXPECT_EQ(collected["rewards"].size(), 6u);
    EXPECT_EQ(Must("GET", "/vaults", json::object(), h)["vaults"].size(), before);
}

// The first stage's offer sells once per account: delivered into the vault with its three
// contents, then refused as sold out.
TEST_F(StandinShopTest, TheFirstStageOfferIsDeliveredOnceIntoTheVault)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    ASSERT_EQ(Deliver("dev.first.offer").status, 200u);
    const json vaults = Must("GET", "/vaults", json::object(), h)["vaults"];
    ASSERT_FALSE(vaults.empty());
    EXPECT_EQ(vaults.back().value("product_id", ""), "dev.first.offer");
    EXPECT_EQ(vaults.back()["rewards"].size(), 3u);
    const StandinServer::HttpReply again = Deliver("dev.first.offer");
    EXPECT_EQ(again.status, 404u) << again.body;
    EXPECT_EQ(Must("GET", "/vaults", json::object(), h)["vaults"].size(), vaults.size());
}

// A daily limit comes back when the stand-in's clock passes the day; an account limit does
// not.
TEST_F(StandinShopTest, DailyLimitsResetWithTheClock)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    Must("POST", "/shop/general/4001", json::object(), h);       // daily, once
    Must("POST", "/shop/general/4003", json::object(), h);       // account, once
    EXPECT_NE(Call("POST", "/shop/general/4001", json::object(), h).status, 0);
    SetClockOffset(86400);
    Login(h);
    Must("POST", "/shop/general/4001", json::object(), h);
    EXPECT_NE(Call("POST", "/shop/general/4003", json::object(), h).status, 0);
}

// A general purchase pays its price in its currency: too little refuses with the currency's
// code and counts nothing; free goods cost nothing; the first purchase of a double-bonus row
// gives its goods twice, the next ones once.
TEST_F(StandinShopTest, GeneralPurchasesByMoneyTypeAndTheFirstPurchaseBonus)
{
    const testing_support::Headers h = SignIn();
    const json login = Login(h);
    server->Handle("POST", "/_standin/account", {}, json{{"cash", 99}, {"pcash", 29}}.dump());
    EXPECT_EQ(Call("POST", "/shop/general/4002", json::object(), h).status, -103); // 100 diamonds
    EXPECT_EQ(Call("POST", "/shop/general/4004", json::object(), h).status, -116); // 30 paid diamonds
    EXPECT_TRUE(Login(h)["activity"]["shop_purchases2"].empty()) << "a refused purchase is not counted";

    const json free = Must("POST", "/shop/general/4001", json::object(), h);
    EXPECT_EQ(free.value("cash", 0), 99 + 20);
    server->Handle("POST", "/_standin/account", {}, json{{"cash", 1000}}.dump());
    const json first = Must("POST", "/shop/general/4003", json::object(), h);
    ASSERT_EQ(first["rewards"].size(), 1u);
    EXPECT_EQ(first["rewards"][0].value("amount", 0), 6);
    EXPECT_EQ(first["activity"]["shop_double_bonus_purchases"], json::array({4003}));
    (void)login;
}

// The exchange shops over the project's server data, whose lobby guilds the guild seeding
// control fills.
class StandinExchangeTest : public StandinShopTest
{
protected:
    void SetUp() override { StartDemoAccount(); }
    StandinServer::HttpReply Seat(const json& request)
    {
        return server->Handle("POST", "/_standin/guild", {}, request.dump());
    }
};

// Guild rows sell to a member of a lobby guild of at least their level; the seeding control
// sets the level and the membership, and refuses a level the table does not know.
TEST_F(StandinExchangeTest, GuildRowsSellByTheSeededGuildLevel)
{
    EXPECT_EQ(Seat({{"level", 1}}).status, 409u); // nobody signed in yet
    const testing_support::Headers h = SignIn();
    Login(h);
    server->Handle("POST", "/_standin/account", {}, json{{"guild_coin", 5000}}.dump());
    EXPECT_EQ(Call("POST", "/shop/exchange/3", {{"count", 1}}, h).status, -2); // in no guild
    ASSERT_EQ(Seat({{"level", 1}}).status, 200u);
    Must("POST", "/shop/exchange/3", {{"count", 1}}, h);
    EXPECT_EQ(Call("POST", "/shop/exchange/11", {{"count", 1}}, h).status, -2); // level 3 goods
    const StandinServer::HttpReply third = Seat({{"level", 3}, {"raid", true}});
    ASSERT_EQ(third.status, 200u) << third.body;
    const json guild = json::parse(third.body);
    EXPECT_EQ(guild.value("total_exp", -1), 3000); // the start of level 3
    const std::string userId = h[0].second;
    const auto member = [&](const json& list, const char* key) {
        return std::any_of(list.begin(), list.end(), [&](const json& m) { return m.value(key, "") == userId; });
    };
    EXPECT_TRUE(member(guild["members"], "user_id"));
    EXPECT_TRUE(member(guild["guild_raid_members"], "_id"));
    const json bought = Must("POST", "/shop/exchange/11", {{"count", 2}}, h);
    EXPECT_EQ(bought["rewards"][0].value("amount", 0), 10);
    EXPECT_EQ(Call("POST", "/shop/exchange/12", {{"count", 1}}, h).status, -2); // level 5 goods
    EXPECT_EQ(Seat({{"level", 99}}).status, 400u);
    EXPECT_EQ(Seat({{"guild_id", "no-such-guild"}}).status, 400u);
}

// A member's donation raises the lobby guild's experience, which the socket and the shop read.
TEST_F(StandinExchangeTest, DonationsRaiseTheLobbyGuildsExperience)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    OpenContents({Type_Contents::Guild});
    const json before = json::parse(Seat({{"level", 1}}).body);
    Must("POST", "/guild/donations/2", json::object(), h);
    const json after = json::parse(Seat(json::object()).body);
    EXPECT_GT(after.value("total_exp", 0), before.value("total_exp", 0));
}

// An exchange limited per day refuses past its count and opens again the next day; a refused
// exchange counts nothing.
TEST_F(StandinExchangeTest, ExchangeLimitsFollowTheirPeriod)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    EXPECT_EQ(Call("POST", "/shop/exchange/13", {{"count", 11}}, h).status, -2); // past the limit of 10
    server->Handle("POST", "/_standin/account", {}, json{{"items", json::array({{{"item_id", 5001}, {"quantity", 20}}})}}.dump());
    EXPECT_NE(Call("POST", "/shop/exchange/13", {{"count", 5}}, h).status, 0); // 25 tokens needed, 20 held
    Must("POST", "/shop/exchange/13", {{"count", 4}}, h);
    const json activity = Login(h)["activity"];
    ASSERT_EQ(activity["exchange_shop_purchases2"].size(), 1u);
    EXPECT_EQ(activity["exchange_shop_purchases2"][0].value("count", 0), 4);
    server->Handle("POST", "/_standin/account", {}, json{{"items", json::array({{{"item_id", 5001}, {"quantity", 200}}})}}.dump());
    Must("POST", "/shop/exchange/13", {{"count", 6}}, h);
    EXPECT_EQ(Call("POST", "/shop/exchange/13", {{"count", 1}}, h).status, -2);
    SetClockOffset(86400);
    Login(h);
    Must("POST", "/shop/exchange/13", {{"count", 1}}, h);
}

// The random lineup keeps its stock and purchases until its time runs out; then it is drawn
// anew.
TEST_F(StandinExchangeTest, TheRandomLineupIsDrawnAnewWhenItsTimeRunsOut)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    const json shop = Must("GET", "/shop/random", json::object(), h)["random_shop"];
    ASSERT_EQ(shop["items"].size(), 4u);
    EXPECT_EQ(shop.value("duration", 0), 6 * 3600);
    const auto stocked = std::find_if(shop["items"].begin(), shop["items"].end(),
                                      [](const json& item) { return item.value("stock", 0) >= 2; });
    ASSERT_NE(stocked, shop["items"].end());
    const int32_t id = stocked->value("data_id", 0);
    const int32_t gold = Login(h).value("gold", 0);
    const json bought = Must("POST", "/shop/random/" + std::to_string(id), {{"count", 2}}, h);
    EXPECT_EQ(Login(h).value("gold", 0), gold - 2 * stocked->value("gold", 0));
    for (const json& item : bought["random_shop"]["items"])
        if (item.value("data_id", 0) == id)
            EXPECT_EQ(item.value("purchase", 0), 2);
    EXPECT_EQ(Call("POST", "/shop/random/" + std::to_string(id), {{"count", stocked->value("stock", 0)}}, h).status, -2);
    SetClockOffset(6 * 3600);
    const json next = Must("GET", "/shop/random", json::object(), h)["random_shop"];
    EXPECT_EQ(next.value("duration", 0), 6 * 3600);
    for (const json& item : next["items"])
        EXPECT_EQ(item.value("purchase", -1), 0);
}

// The event shop's purchases fill the point gauge, whose steps are granted one per claim in
// table order once reached; a roulette draw is refused when the points are short.
TEST_F(StandinShopTest, EventShopStepsComeOneAtATimeInOrderAndDrawsNeedTheirPoints)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    const json bought = Must("POST", "/shop/event/3", json{{"count", 2}}, h);
    EXPECT_EQ(bought["activity"].value("event_shop_point", 0), 200);
    const json& purchases = bought["activity"]["event_shop_purchases"];
    EXPECT_EQ(std::count(purchases.begin(), purchases.end(), json(3)), 2);
    const json first = Must("POST", "/shop/event-shop-point", json::object(), h);
    ASSERT_EQ(first["rewards"].size(), 1u) << "one step per claim";
    EXPECT_EQ(first["rewards"][0].value("type", 0), 2);
    EXPECT_EQ(first["activity"].value("event_shop_point_reward", 0), 100);
    const json second = Must("POST", "/shop/event-shop-point", json::object(), h);
    ASSERT_EQ(second["rewards"].size(), 1u);
    EXPECT_EQ(second["rewards"][0].value("type", 0), 16) << "the wallpaper step";
    EXPECT_EQ(second["activity"].value("event_shop_point_reward", 0), 200);
    EXPECT_NE(Call("POST", "/shop/event-shop-point", json::object(), h).status, 0) << "400 not reached";

    ASSERT_EQ(server->Handle("POST", "/_standin/account", {}, json{{"point", 150}}.dump()).status, 200u);
    const json draw = Must("POST", "/gacha/point", json{{"count", 1}}, h);
    EXPECT_EQ(draw.value("point", 0), 50);
    EXPECT_EQ(draw["point_gacha_ids"].size(), 1u);
    EXPECT_NE(Call("POST", "/gacha/point", json{{"count", 1}}, h).status, 0) << "50 points of 100";
}

// The seasonal exchange rows count by their `sell_type`: the daily one comes back the next
// day, the weekly and monthly ones once their periods pass, the account one never.
TEST_F(StandinShopTest, SeasonalExchangeLimitsComeBackByTheirPeriods)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    ASSERT_EQ(server->Handle("POST", "/_standin/account", {},
                             json{{"items", json::array({json{{"item_id", 20001}, {"quantity", 5000}}})}}.dump())
                  .status,
              200u);
    struct Row
    {
        int32_t id, limit;
    };
    const Row rows[] = {{1032, 3}, {1033, 3}, {1034, 5}, {1035, 1}}; // daily, weekly, monthly, account
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        const std::string path = "/shop/exchange/" + std::to_string(row.id);
        Must("POST", path, json{{"count", row.limit}}, h);
        EXPECT_NE(Call("POST", path, json{{"count", 1}}, h).status, 0) << "bought out";
    }
    SetClockOffset(86400);
    Login(h);
    Must("POST", "/shop/exchange/1032", json{{"count", 1}}, h);
    EXPECT_NE(Call("POST", "/shop/exchange/1035", json{{"count", 1}}, h).status, 0);
    SetClockOffset(40 * 86400);
    Login(h);
    Must("POST", "/shop/exchange/1033", json{{"count", 3}}, h);
    Must("POST", "/shop/exchange/1034", json{{"count", 5}}, h);
    EXPECT_NE(Call("POST", "/shop/exchange/1035", json{{"count", 1}}, h).status, 0) << "once per account";
}

} // namespace
} // namespace standin
