// The stand-in's run-time controls: the one clock that the settings reply, the daily limits
// and the attendance day read, and the settings override.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "tables/Table_Gacha_basic.h"

namespace standin
{
namespace
{

using testing_support::Answer;
using testing_support::StandinRoutesTest;
using nlohmann::json;

class StandinControlsTest : public StandinRoutesTest
{
protected:
    StandinServer::HttpReply Control(const std::string& name, const json& body)
    {
        return server->Handle("POST", "/_standin/" + name, {}, body.dump());
    }
    std::string ServerDate() { return Call("GET", "/setting").record.value("server_date", ""); }
};

// One day on the clock moves the settings reply's date, clears a spent daily limit (the free
// summon) and makes the next attendance day claimable, together; a second call the same day
// still finds the limit spent.
TEST_F(StandinControlsTest, ADayOnTheClockMovesTheDateTheDailyLimitAndTheAttendanceTogether)
{
    const auto banner = FirstRow<Table_Gacha_basic>([](const Table_Gacha_basic& row) { return row.free_value > 0; });
    ASSERT_TRUE(banner) << "the content has no banner with a free summon";
    const std::string freeSummon = "/gacha/" + std::to_string(banner->id) + "/free";
    const testing_support::Headers h = SignIn();
    Login(h);

    const std::string today = ServerDate();
    Must("POST", freeSummon, json::object(), h);
    EXPECT_NE(Call("POST", freeSummon, json::object(), h).status, 0) << "the free summon is once a day";
    Must("POST", "/user/attendances/default", json::object(), h);
    EXPECT_FALSE(Must("GET", "/user/attendances", json::object(), h).value("attendance_has_reward", true));
    const int32_t day = Must("GET", "/user/attendances", json::object(), h).value("attendance_day", 0);

    const StandinServer::HttpReply moved = Control("clock", {{"offset_seconds", 86400}});
    ASSERT_EQ(moved.status, 200u) << moved.body;
    EXPECT_EQ(json::parse(moved.body).value("offset_seconds", 0), 86400);

    const std::string tomorrow = ServerDate();
    ASSERT_EQ(tomorrow.size(), today.size());
    EXPECT_NE(tomorrow.substr(0, 10), today.substr(0, 10));
    EXPECT_EQ(json::parse(moved.body).value("server_date", "").substr(0, 10), tomorrow.substr(0, 10));
    const json attendance = Must("GET", "/user/attendances", json::object(), h);
    EXPECT_EQ(attendance.value("server_date", ""), tomorrow.substr(0, 10));
    EXPECT_TRUE(attendance.value("attendance_has_reward", false));
    EXPECT_EQ(Must("POST", "/user/attendances/default", json::object(), h).value("attendance_day", 0), day + 1);
    Must("POST", freeSummon, json::object(), h);
    EXPECT_NE(Call("POST", freeSummon, json::object(), h).status, 0);

    // Back to the system time: the day is today's again.
    ASSERT_EQ(Control("clock", {{"offset_seconds", 0}}).status, 200u);
    EXPECT_EQ(ServerDate().substr(0, 10), today.substr(0, 10));
}

TEST_F(StandinControlsTest, ASettingsOverrideShowsInEveryLaterSettingsReply)
{
    const json before = Call("GET", "/setting").record;
    ASSERT_TRUE(before.is_object());
    ASSERT_EQ(Control("settings", {{"disable_iap", true}, {"service_maintenance", true}}).status, 200u);
    for (int call = 0; call < 3; ++call)
    {
        const json after = Call("GET", "/setting").record;
        EXPECT_EQ(after.value("disable_iap", false), true);
        EXPECT_EQ(after.value("service_maintenance", false), true);
        // Members not overridden keep the server data's values.
        for (const auto& [member, value] : before.items())
            if (member != "disable_iap" && member != "service_maintenance" && member != "server_date")
                EXPECT_EQ(after[member], value) << member;
    }
    // A later override adds to the earlier one.
    ASSERT_EQ(Control("settings", {{"service_maintenance", false}}).status, 200u);
    const json last = Call("GET", "/setting").record;
    EXPECT_EQ(last.value("disable_iap", false), true);
    EXPECT_EQ(last.value("service_maintenance", true), false);
}

TEST_F(StandinControlsTest, MalformedControlsAreRefused)
{
    EXPECT_EQ(Control("clock", {{"offset_seconds", "a day"}}).status, 400u);
    EXPECT_EQ(Control("clock", json::object()).status, 400u);
    EXPECT_EQ(Control("settings", json::array({1})).status, 400u);
    EXPECT_EQ(ClockOffset(), 0);
}

} // namespace
} // namespace standin
