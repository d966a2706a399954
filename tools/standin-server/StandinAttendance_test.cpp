// The attendance of the server data: the monthly count by the server's month, the newcomer's
// seven days, the period event with its pictures over this server, one claim per server day.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "tables/Table_Attendance.h"
#include "tables/Table_Manager.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

// Every test starts from a demo account with nothing claimed yet; signing in and logging in stay
// in the test bodies, because one of them adds a header of its own.
class StandinAttendanceTest : public StandinRoutesTest
{
protected:
    void SetUp() override { StartDemoAccount(); }
};

TEST_F(StandinAttendanceTest, ANewAccountsAttendance)
{
    testing_support::Headers h = SignIn();
    Login(h);
    // The picture URLs checked below must start with this host, so this literal and the prefix
    // have to change together.
    h.emplace_back("Host", "127.0.0.1:8443");
    const json attendance = Must("GET", "/user/attendances", json::object(), h);
    // The fallback of -1 differs from the expected 0, so a reply without the member fails too.
    EXPECT_EQ(attendance.value("attendance_day", -1), 0);
    EXPECT_TRUE(attendance.value("attendance_has_reward", false));
    EXPECT_EQ(attendance["newbie_attendance_info"]["rewards"].size(), 7u);
    const json& period = attendance["period_attendance_info"];
    ASSERT_TRUE(period.is_object());
    EXPECT_FALSE(period.value("from", "").empty());
    EXPECT_EQ(period["rewards"].size(), 7u);
    for (const char* member : {"image_url", "tab_image_url"})
    {
        const std::string url = period.value(member, "");
        const std::string prefix = "https://127.0.0.1:8443";
        ASSERT_TRUE(url.starts_with(prefix + "/images/")) << url;
        // Handle takes a path without scheme and host. The ASSERT above makes sure the 22
        // characters cut off here are the prefix, which leaves "/images/...".
        const StandinServer::HttpReply picture = server->Handle("GET", url.substr(prefix.size()), {}, "");
        EXPECT_EQ(picture.status, 200u) << url;
        EXPECT_EQ(picture.contentType, "image/png");
        EXPECT_TRUE(picture.body.starts_with("\x89PNG")) << url;
    }
    // One path climbs out of the folder, one is a well-formed name with no picture behind it, and
    // one is not a .png; the reply is 404 in all three cases.
    for (const char* path : {"/images/../new_account.json", "/images/none.png", "/images/notices.json"})
        EXPECT_EQ(server->Handle("GET", path, {}, "").status, 404u) << path;
}

TEST_F(StandinAttendanceTest, OneClaimOfEachKindPerServerDay)
{
    const testing_support::Headers h = SignIn();
    Login(h);
    const auto day1 = Table_Manager::Instance().GetData<Table_Attendance>(1);
    ASSERT_TRUE(day1);
    // The month picks the reward column: "09" is read in base 10 as 9, so odd, and "08" as 8, so
    // even.
    const bool odd = std::stoi(UtcNow("%m")) % 2 == 1;
    const json month = Must("POST", "/user/attendances/default", json::object(), h);
    EXPECT_EQ(month.value("attendance_day", 0), 1);
    ASSERT_EQ(month["rewards"].size(), 1u);
    EXPECT_EQ(month["rewards"][0].value("type", 0), odd ? day1->odd_reward_type : day1->even_reward_type)
        << "the column of the server's month";
    for (const char* kind : {"newbie", "period"})
        EXPECT_EQ(Must("POST", std::string("/user/attendances/") + kind, json::object(), h)
                      .value(std::string(kind) + "_attendance_day", 0),
                  1)
            << kind;
    for (const char* kind : {"default", "newbie", "period"})
        EXPECT_NE(Call("POST", std::string("/user/attendances/") + kind, json::object(), h).status, 0)
            << kind << ": a second claim the same day is refused";

    // 86400 seconds is one full day, so the date moves on by one whatever the time of day.
    ASSERT_EQ(server->Handle("POST", "/_standin/clock", {}, json{{"offset_seconds", 86400}}.dump()).status,
              200u);
    for (const char* kind : {"default", "newbie", "period"})
    {
        const json reply = Must("POST", std::string("/user/attendances/") + kind, json::object(), h);
        // The monthly count is plain "attendance_day", while the others carry their kind, as in
        // "newbie_attendance_day". Wrapping one side in std::string compares the text instead of
        // two pointers.
        EXPECT_EQ(reply.value(std::string(kind == std::string("default") ? "" : std::string(kind) + "_") +
                                  "attendance_day",
                              0),
                  2)
            << kind;
    }
}

} // namespace
} // namespace standin
