// The stand-in's store delivery control, the vault it fills and the shop limits on its clock.

#include <gtest/gtest.h>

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

} // namespace
} // namespace standin
