// What the lobby's banners, exchanges and daily passes ask of the server data: the notices'
// pictures over this server and how often each was fetched, the exchange rows of the lobby's
// popup, and a subscription that pays once a server day; the guild's day: donations by the
// server day, chat lines of at most 60 characters and the approver's history entry.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

// Overriding SetUp replaces the base start on testdata/server, so these tests run on
// content/server with its demo account. The base TearDown still stops the server and deletes its
// scratch folder.
class StandinLobbyExtrasTest : public StandinRoutesTest
{
protected:
    void SetUp() override { StartDemoAccount(); }
};

TEST_F(StandinLobbyExtrasTest, NoticePicturesAreServedHereAndCounted)
{
    testing_support::Headers h = SignIn();
    Login(h);
    // The picture addresses are expected to repeat this host and port, so the prefix checked and
    // cut off below has to change together with it.
    h.emplace_back("Host", "127.0.0.1:8443");
    const json notices = Must("GET", "/notices", json::object(), h);
    std::vector<std::string> pictures;
    bool unknownLink = false;
    for (const json& notice : notices["notices"])
    {
        const std::string url = notice.value("image_url", "");
        // A notice without a picture is skipped before its game_link is read, so the banner with
        // the unknown target must have a picture to be found.
        if (url.empty())
            continue;
        ASSERT_TRUE(url.starts_with("https://127.0.0.1:8443/images/")) << url;
        // Cutting the 22 characters of scheme, host and port leaves a path that starts with
        // "/images/", the form Handle takes.
        pictures.push_back(url.substr(std::string("https://127.0.0.1:8443").size()));
        unknownLink = unknownLink || notice.value("game_link", 0) == 9999;
    }
    // Stops the test before pictures[0] is read from an empty list. Two are asked for because one
    // stays unfetched, which gives the size check on the counts its meaning.
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_TRUE(unknownLink) << "one banner names a target no client knows";
    // Handle is used directly because Call would put "/api" before the path and expect a wire
    // envelope in the reply. The two fetches are the 2 expected in the counts.
    EXPECT_EQ(server->Handle("GET", pictures[0], {}, "").status, 200u);
    EXPECT_EQ(server->Handle("GET", pictures[0], {}, "").status, 200u);
    EXPECT_EQ(server->Handle("GET", "/images/../notices.json", {}, "").status, 404u);
    const json counts = json::parse(server->Handle("GET", "/_standin/images", {}, "").body);
    // The counts are keyed by the file name without "/images/". A missing name reads as 0 and
    // fails here, and a size of 1 shows that neither the refused path nor an unfetched picture
    // gets an entry.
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
    // The same request was accepted just before, so the refusal has to come from the purchase
    // already made. Call is used for refusals, since Must reports a nonzero status as a failure.
    EXPECT_NE(Call("POST", "/shop/exchange/8003", json{{"count", 1}}, h).status, 0) << "one wallpaper only";
    // Nothing was bought from this row before, so the count of a single request must itself be
    // held against the limit: 6 against 5.
    EXPECT_NE(Call("POST", "/shop/exchange/8001", json{{"count", 6}}, h).status, 0) << "five stamina a day";
}

TEST_F(StandinLobbyExtrasTest, ASubscriptionPaysOnceAServerDay)
{
    testing_support::Headers h = SignIn();
    const json user = Login(h);
    ASSERT_EQ(user["subscriptions"].size(), 3u);
    // Subscription 2 is left unclaimed today, so tomorrow's loop covers both one that paid the day
    // before and one that did not.
    EXPECT_EQ(Must("POST", "/user/subscriptions/1", json::object(), h)["rewards"].size(), 1u);
    EXPECT_NE(Call("POST", "/user/subscriptions/1", json::object(), h).status, 0) << "claimed today";
    EXPECT_NE(Call("POST", "/user/subscriptions/3", json::object(), h).status, 0) << "expired";
    // A shift of 86400 seconds is a full day, so it reaches the next server day whatever the time
    // of the run.
    ASSERT_EQ(server->Handle("POST", "/_standin/clock", {}, json{{"offset_seconds", 86400}}.dump()).status, 200u);
    for (int id : {1, 2})
        EXPECT_EQ(Must("POST", "/user/subscriptions/" + std::to_string(id), json::object(), h)["rewards"].size(), 1u)
            << "the next day pays again: " << id;
    EXPECT_NE(Call("POST", "/user/subscriptions/3", json::object(), h).status, 0) << "an expired one never pays";
}

} // namespace
} // namespace standin

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

// Donations are made by the signed-in account, while chat and approvals go through As in another
// member's name, which is why the second test needs no sign-in.
class StandinGuildDayTest : public StandinRoutesTest
{
protected:
    void SetUp() override { StartDemoAccount(); }
    /// A guild event sent as another member over the stand-in's control.
    json As(const std::string& userId, const std::string& event, const json& args)
    {
        const auto reply = server->Handle("POST", "/_standin/lobby/as", {},
                                          json{{"user_id", userId}, {"event", event}, {"args", args}}.dump());
        EXPECT_EQ(reply.status, 200u) << reply.body;
        // The answer is an array that starts with a status, 0 when accepted, with data after it.
        // Parsing without exceptions turns a body that is not JSON into a discarded value.
        return json::parse(reply.body, nullptr, false);
    }
};

TEST_F(StandinGuildDayTest, DonationsCountAsKind39ByServerDayAndStopAtTheLimit)
{
    testing_support::Headers h = SignIn();
    Login(h);
    // The controls carry no account headers and act on the latest signed-in account, so the
    // sign-in must come first.
    OpenContents({Type_Contents::Guild});
    ASSERT_EQ(server->Handle("POST", "/_standin/guild", {}, json{{"guild_id", "guild-ember-court"}}.dump()).status, 200u);
    ASSERT_EQ(server->Handle("POST", "/_standin/account", {}, json{{"gold", 100000}}.dump()).status, 200u);
    for (int done = 1; done <= 3; ++done)
    {
        const json reply = Must("POST", "/guild/donations/1", json::object(), h);
        ASSERT_EQ(reply["updated_achievements"].size(), 1u);
        EXPECT_EQ(reply["updated_achievements"][0].value("achievement_type", 0), 39);
        // The daily counter has to follow the loop, 1, 2, 3, which shows that a donation raises it
        // by exactly one.
        EXPECT_EQ(reply["updated_achievements"][0].value("daily", 0), done);
    }
    EXPECT_NE(Call("POST", "/guild/donations/1", json::object(), h).status, 0) << "the fourth of the day is refused";
    ASSERT_EQ(server->Handle("POST", "/_standin/clock", {}, json{{"offset_seconds", 86400}}.dump()).status, 200u);
    // A count of 1 and not 4 shows that the counter itself was reset, not just the limit lifted.
    EXPECT_EQ(Must("POST", "/guild/donations/1", json::object(), h)["updated_achievements"][0].value("daily", 0), 1)
        << "the next server day counts again";
}

TEST_F(StandinGuildDayTest, ChatLinesAreAtMostSixtyCharactersAndAnApprovalIsTheApproversEntry)
{
    EXPECT_EQ(As("cpu-ember-2", "guild/chat", json::array({std::string(60, 'a')})), json::array({0}));
    EXPECT_NE(As("cpu-ember-2", "guild/chat", json::array({std::string(61, 'a')}))[0], 0);
    // Sixty Korean syllables are sixty characters, though 180 bytes.
    std::string korean;
    // A pass appends one character of three bytes; a limit counted in bytes would be used up after
    // 20 of them.
    for (int i = 0; i < 60; ++i)
        korean += "\xea\xb0\x80";
    EXPECT_EQ(As("cpu-ember-2", "guild/chat", json::array({korean})), json::array({0}));

    EXPECT_EQ(As("cpu-ember-1", "guild/approve", json::array({"cpu-ember-applicant-1"})), json::array({0}));
    // The history is read after the approval, because the entry checked below is expected to be
    // its newest, at the end of the third element.
    const json signin = As("cpu-ember-1", "guild/signin", json::array());
    ASSERT_EQ(signin.size(), 3u);
    const json& last = signin[2].back();
    EXPECT_EQ(last.value("action", ""), "approve");
    EXPECT_EQ(last["source_user"].value("user_id", ""), "cpu-ember-1");
    EXPECT_EQ(last["target_user"].value("user_id", ""), "cpu-ember-applicant-1");
    // Its id begins with the time in hexadecimal seconds.
    const std::string id = last.value("_id", "");
    // Guards the parse of the first eight digits: "65000000", for example, reads as 1694498816
    // seconds.
    ASSERT_GE(id.size(), 8u);
    const long long seconds = std::stoll(id.substr(0, 8), nullptr, 16);
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_LE(std::llabs(now - seconds), 5);
}

} // namespace
} // namespace standin
