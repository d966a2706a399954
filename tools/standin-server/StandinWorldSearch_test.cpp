// The stand-in's world searches and buildings: a search's start rules and its end time in
// minutes, completion early only for diamonds at the client's price or once the clock has
// passed the end, what a completion gives, the attainment chests in turn and the buildings'
// rewards once a day.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "game/GameFormula.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

// Every test begins with a fresh sign-in and login; the headers from it go with each later call,
// so the whole test plays as one account.
class StandinWorldSearchTest : public StandinRoutesTest
{
protected:
    void SetUp() override
    {
        StandinRoutesTest::SetUp();
        headers = SignIn();
        Login(headers);
    }
    void TearDown() override
    {
        // Puts back whatever clock offset the test set, before the base fixture is torn down.
        SetClockOffset(0);
        StandinRoutesTest::TearDown();
    }
    // Hands back the answer's status for the calls a test expects to be refused; the tests take
    // any status other than 0 as a refusal.
    int32_t Status(const std::string& path, const json& body = json::object())
    {
        return Call("POST", path, body, headers).status;
    }
    json Start(const json& heroes) { return Must("POST", "/game/worlds/1", {{"hero_ids", heroes}}, headers); }

    testing_support::Headers headers;
};

TEST_F(StandinWorldSearchTest, AStartTakesOwnedFreeHeroinesEachOnceAndRunsForTheRowsMinutes)
{
    const auto row = Table_Manager::Instance().GetData<Table_World>(1);
    ASSERT_TRUE(row);
    // The refused starts come first and must leave nothing behind, since 1001 then starts on this
    // same world.
    EXPECT_NE(Status("/game/worlds/1", {{"hero_ids", {1001, 1001}}}), 0) << "a heroine twice";
    EXPECT_NE(Status("/game/worlds/1", {{"hero_ids", {1004}}}), 0) << "a heroine not owned";
    EXPECT_NE(Status("/game/worlds/1", {{"hero_ids", json::array()}}), 0) << "nobody";
    const json started = Start({1001, 1002});
    EXPECT_EQ(started["world"]["search_hero_ids"], json::array({1001, 1002}));
    // The row holds minutes and eta is in seconds, so a row of 5 minutes would give 300; the 2
    // allows for time passing during the call.
    EXPECT_NEAR(started["world"].value("eta", 0), row->local_search_time * 60, 2);
    EXPECT_EQ(started["activity"].value("daily_world_count", 0), 1);
    EXPECT_NE(Status("/game/worlds/1", {{"hero_ids", {1006}}}), 0) << "the world's search runs";
    EXPECT_NE(Status("/game/worlds/2", {{"hero_ids", {1001}}}), 0) << "a heroine on another search";
}

TEST_F(StandinWorldSearchTest, EarlyCompletionOnlyForDiamondsAtTheClientsPrice)
{
    const json started = Start({1001});
    EXPECT_NE(Status("/game/worlds/1/complete"), 0) << "time left and no diamonds offered";
    const int32_t cash = Login(headers).value("cash", 0);
    const json done = Must("POST", "/game/worlds/1/complete", {{"use_cash", true}}, headers);
    // Worked out from the eta at the start, slightly before the completion, so the balance may
    // differ by up to 10.
    const int32_t price = GameFormula::GetImmediatelyCompleteDiaValue(started["world"].value("eta", 0));
    EXPECT_NEAR(done.value("cash", 0), cash - price, 10);
    // A missing eta reads as 0 and so fails here too.
    EXPECT_EQ(done["world"].value("eta", 0), -1) << "no search once completed";
    EXPECT_TRUE(done["world"]["search_hero_ids"].empty());
    EXPECT_FALSE(done["rewards"].empty());
    const int32_t rarity = done["search_result"].value("box_rarity", 0);
    EXPECT_GE(rarity, 1);
    EXPECT_LE(rarity, 8);
    EXPECT_EQ(done["search_result"]["building_counts"].size(), 4u);
    EXPECT_NE(Status("/game/worlds/1/complete", {{"use_cash", true}}), 0) << "nothing left to complete";
}

TEST_F(StandinWorldSearchTest, TheClockPastTheEndCompletesWithoutDiamondsAndTheChestsOpenInTurn)
{
    const auto row = Table_Manager::Instance().GetData<Table_World>(1);
    Start({1001});
    EXPECT_NE(Status("/game/worlds/1/reward"), 0) << "no progress yet";
    // One second past the end: a row of 10 minutes would give an offset of 601.
    SetClockOffset(int64_t{row->local_search_time} * 60 + 1);
    // Read after the clock has moved, so the completion is the only call between the two balances.
    const int32_t cash = Login(headers).value("cash", 0);
    const json done = Must("POST", "/game/worlds/1/complete", json::object(), headers);
    // An answer without a cash member also counts as an unchanged balance.
    EXPECT_EQ(done.value("cash", cash), cash);
    // The chest call below depends on this progress, so the test stops here when it is lower.
    ASSERT_GE(done["world"].value("progress", 0), 30);
    const json chest = Must("POST", "/game/worlds/1/reward", json::object(), headers);
    EXPECT_EQ(chest["world"].value("progress_reward", 0), 1);
    EXPECT_EQ(chest["reward"].value("type", 0), row->search_reward1);
    EXPECT_NE(Status("/game/worlds/1/reward"), 0) << "chest 2 waits for 70 %";
}

TEST_F(StandinWorldSearchTest, EachBuildingPaysOnceADay)
{
    const json first = Must("POST", "/buildings/0", json::object(), headers);
    EXPECT_EQ(first["activity"]["building_rewards"], json::array({0}));
    EXPECT_EQ(first["rewards"].size(), 1u);
    EXPECT_NE(Status("/buildings/0"), 0);
    // The refused second call for building 0 must not have added to the list.
    EXPECT_EQ(Must("POST", "/buildings/1", json::object(), headers)["activity"]["building_rewards"], json::array({0, 1}));
    // Index 9 was not paid before, so this refusal is not the once-a-day rule.
    EXPECT_NE(Status("/buildings/9"), 0);
}

} // namespace
} // namespace standin
