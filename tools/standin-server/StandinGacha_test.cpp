// The summons of the stand-in with the content's new account (1000 diamonds): draws from the
// banner's rate rows and the chosen group, shortfalls, the banner's limit, the free summons,
// the custom group kept until a reset and the heroines laid for the next draws.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

class StandinGachaTest : public StandinRoutesTest
{
protected:
    void SetUp() override { StartDemoAccount(); }
};

TEST_F(StandinGachaTest, ACustomBannerDrawsFromTheCommonRowsAndTheChosenGroup)
{
    testing_support::Headers h = SignIn();
    Login(h);
    EXPECT_EQ(Must("POST", "/gacha/3/custom", {{"custom_group", 2}}, h)["gacha"].value("custom_group", 0), 2);
    // The other groups' pick-ups (1009, 1012) never come; banner 3 has no step limit.
    for (int i = 0; i < 3; ++i)
    {
        const json reply = Must("POST", "/gacha/3", {{"count", 1}}, h);
        const int32_t hero = reply["gacha_hero_ids"][0];
        EXPECT_TRUE(hero != 1009 && hero != 1012) << hero;
        EXPECT_EQ(IntOf(reply["gacha"]["gacha_groups"][0], "count"), i + 1);
        EXPECT_EQ(IntOf(reply["gacha"]["gacha_groups"][0], "group"), 2);
    }
    // The group stays until the reset.
    EXPECT_EQ(Call("POST", "/gacha/3/custom", {{"custom_group", 1}}, h).status, -2);
    EXPECT_EQ(Must("POST", "/gacha/3/reset", json::object(), h)["gacha"].value("custom_group", -1), 0);
    EXPECT_EQ(Must("POST", "/gacha/3/custom", {{"custom_group", 1}}, h)["gacha"].value("custom_group", 0), 1);
    EXPECT_EQ(Call("POST", "/gacha/3/custom", {{"custom_group", 9}}, h).status, -2) << "no such group";
}

TEST_F(StandinGachaTest, AShortfallAndTheBannersLimitAreRefused)
{
    testing_support::Headers h = SignIn();
    Login(h);
    EXPECT_EQ(Call("POST", "/gacha/1", {{"count", 10}}, h).status, -103) << "2700 diamonds of 1000";
    // The rookie banner allows ten summons: a ten-summon, then nothing more.
    const json ten = Must("POST", "/gacha/6", {{"count", 10}}, h);
    EXPECT_EQ(ten["gacha_hero_ids"].size(), 10u);
    EXPECT_EQ(ten.value("cash", 0), 1000 - 810) << "900 less the running 10 % discount";
    EXPECT_EQ(IntOf(ten["gacha"], "count"), 10);
    EXPECT_EQ(Call("POST", "/gacha/6", {{"count", 1}}, h).status, -2);
}

TEST_F(StandinGachaTest, TheFreeSummonsComeOnceEach)
{
    testing_support::Headers h = SignIn();
    Login(h);
    const json free = Must("POST", "/gacha/1/free", json::object(), h);
    EXPECT_TRUE(free["activity"].value("daily_play_free_gacha", false));
    // The countdown group of banner 1: the last step of its step rate.
    EXPECT_EQ(IntOf(free["gacha"]["gacha_groups"][0], "max_count"), 30);
    EXPECT_EQ(Call("POST", "/gacha/1/free", json::object(), h).status, -2);
    const json second = Must("POST", "/gacha/1/free2", json::object(), h);
    EXPECT_EQ(second["ads_reward_ids"], json::array({6}));
    EXPECT_EQ(Call("POST", "/gacha/1/free2", json::object(), h).status, -2);
    EXPECT_EQ(Call("POST", "/gacha/6/free", json::object(), h).status, -2) << "no free summon on banner 6";
}

TEST_F(StandinGachaTest, HeroinesLaidForTheNextDrawsComeFirstInOrder)
{
    testing_support::Headers h = SignIn();
    Login(h);
    // An id the content lacks is dropped; the laid heroines come whatever the banner's rates.
    ControlAccount({{"gacha_draws", json::array({4242, 1004, 1008})}});
    EXPECT_EQ(Must("POST", "/gacha/1/free", json::object(), h)["gacha_hero_ids"], json::array({1004}));
    // A refused call takes nothing off the list.
    EXPECT_EQ(Call("POST", "/gacha/1", {{"count", 10}}, h).status, -103);
    const json second = Must("POST", "/gacha/1/free2", json::object(), h);
    EXPECT_EQ(second["gacha_hero_ids"], json::array({1008}));
    EXPECT_EQ(IntOf(second["gacha"], "count"), 2) << "a laid draw counts on its banner";
}

} // namespace
} // namespace standin
