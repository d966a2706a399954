// What the lobby's banners, exchanges and daily passes ask of the server data: the notices'
// pictures over this server and how often each was fetched, the exchange rows of the lobby's
// popup, and a subscription that pays once a server day.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

class StandinLobbyExtrasTest : public StandinRoutesTest
{
protected:
    void SetUp() override { Start(false, std::filesystem::path(GC_SOURCE_DIR) / "content/server"); }
};

TEST_F(StandinLobbyExtrasTest, NoticePicturesAreServedHereAndCounted)
{
    testing_support::Headers h = SignIn();
    Login(h);
    h.emplace_back("Host", "127.0.0.1:8443");
    const json notices = Must("GET", "/notices", json::object(), h);
    std::vector<std::string> pictures;
    bool unknownLink = false;
    for (const json& notice : notices["notices"])
    {
        const std::string url = notice.value("image_url", "");
        if (url.empty())
            continue;
        ASSERT_TRUE(url.starts_with("https://127.0.0.1:8443/images/")) << url;
        pictures.push_back(url.substr(std::string("https://127.0.0.1:8443").size()));
        unknownLink = unknownLink || notice.value("game_link", 0) == 9999;
    }
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_TRUE(unknownLink) << "one banner names a target no client knows";
    EXPECT_EQ(server->Handle("GET", pictures[0], {}, "").status, 200u);
    EXPECT_EQ(server->Handle("GET", pictures[0], {}, "").status, 200u);
    EXPECT_EQ(server->Handle("GET", "/images/../notices.json", {}, "").status, 404u);
    const json counts = json::parse(server->Handle("GET", "/_standin/images", {}, "").body);
    EXPECT_EQ(counts.value(pictures[0].substr(std::string("/images/").size()), 0), 2);
    EXPECT_EQ(counts.size(), 1u);
}

TEST_F(StandinLobbyExtrasTest, TheLobbyExchangeRowsChargeTheirPriceAndGrantTheWallpaper)
{
    testing_support::Headers h = SignIn();
    const json user = Login(h);
    const int cash = user.value("cash", 0);
    const json gold = Must("POST", "/shop/exchange/8002", json{{"count", 2}}, h);
    EXPECT_EQ(gold.value("cash", -1), cash - 60) << "two units at 30 diamonds";
    const json wallpaper = Must("POST", "/shop/exchange/8003", json{{"count", 1}}, h);
    ASSERT_EQ(wallpaper["rewards"].size(), 1u);
    EXPECT_EQ(wallpaper["rewards"][0].value("type", 0), 16);
    EXPECT_NE(Call("POST", "/shop/exchange/8003", json{{"count", 1}}, h).status, 0) << "one wallpaper only";
    EXPECT_NE(Call("POST", "/shop/exchange/8001", json{{"count", 6}}, h).status, 0) << "five stamina a day";
}

TEST_F(StandinLobbyExtrasTest, ASubscriptionPaysOnceAServerDay)
{
    testing_support::Headers h = SignIn();
    const json user = Login(h);
    ASSERT_EQ(user["subscriptions"].size(), 3u);
    EXPECT_EQ(Must("POST", "/user/subscriptions/1", json::object(), h)["rewards"].size(), 1u);
    EXPECT_NE(Call("POST", "/user/subscriptions/1", json::object(), h).status, 0) << "claimed today";
    EXPECT_NE(Call("POST", "/user/subscriptions/3", json::object(), h).status, 0) << "expired";
    ASSERT_EQ(server->Handle("POST", "/_standin/clock", {}, json{{"offset_seconds", 86400}}.dump()).status, 200u);
    for (int id : {1, 2})
        EXPECT_EQ(Must("POST", "/user/subscriptions/" + std::to_string(id), json::object(), h)["rewards"].size(), 1u)
            << "the next day pays again: " << id;
    EXPECT_NE(Call("POST", "/user/subscriptions/3", json::object(), h).status, 0) << "an expired one never pays";
}

} // namespace
} // namespace standin
