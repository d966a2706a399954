// The bingo board of the server data: 25 boxes with bombs, coins paid per pick, lines that
// take their rewards, the all-bingo reward by count and a fresh board for diamonds; stage
// clears drop coins in the bingo-coin period.

#include <gtest/gtest.h>

#include <algorithm>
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

class StandinBingoTest : public StandinRoutesTest
{
protected:
    void SetUp() override
    {
        // The seed has to be set before the account starts, so that it is in place when the server
        // deals the board.
        seed = 7;
        StartDemoAccount();
        h = SignIn();
        Login(h);
    }
    // Gives the account bingo coins, item 20005, through the control route. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    void Coins(int quantity)
    {
        ASSERT_EQ(server->Handle("POST", "/_standin/account", {},
                                 json{{"items", json::array({{{"item_id", 20005}, {"quantity", quantity}}})}}.dump())
                      .status,
                  200u);
    }
    // A negative state is a closed box, 0 an opened bomb and a positive one an opened box with a
    // reward. A slot without a state counts as open here.
    static int Closed(const json& board)
    {
        int n = 0;
        for (const json& slot : board["slots"])
            n += slot.value("state", 0) < 0 ? 1 : 0;
        return n;
    }
    // Returns the lowest closed index, or -1 once the board is fully open, which is what ends the
    // picking loop.
    static int FirstClosed(const json& board)
    {
        for (size_t i = 0; i < board["slots"].size(); ++i)
            if (board["slots"][i].value("state", 0) < 0)
                return static_cast<int>(i);
        return -1;
    }

    testing_support::Headers h;
};

TEST_F(StandinBingoTest, ABoardOpenedToItsEndClaimedAndDealtAgain)
{
    const json board = Must("GET", "/bingo", json::object(), h)["bingo"];
    ASSERT_EQ(board["slots"].size(), 25u);
    EXPECT_EQ(Closed(board), 25);
    for (const json& slot : board["slots"])
        EXPECT_TRUE(slot.value("has_reward", false));

    // Refused: a box outside the board, too few coins, and a claim of a board still closed.
    EXPECT_EQ(Call("POST", "/bingo/select-user", {{"slot_index", 25}}, h).status, -2);
    EXPECT_EQ(Call("POST", "/bingo/complete", json::object(), h).status, -2);
    // Two coins are one short of the price of a chosen box. The board is then read again from the
    // server, to show that the refusal changed nothing there.
    Coins(2);
    EXPECT_NE(Call("POST", "/bingo/select-user", {{"slot_index", 0}}, h).status, 0) << "3 coins a chosen box";
    EXPECT_EQ(Closed(Must("GET", "/bingo", json::object(), h)["bingo"]), 25) << "a refused pick opens nothing";

    // Enough for the whole board: 25 boxes at 3 coins come to 75.
    Coins(200);
    // Here the server chooses the box and names it in bingo_slot; the check for -1 must come
    // before the cast to size_t.
    json last = Must("POST", "/bingo/select-com", json::object(), h);
    const int picked = last.value("bingo_slot", -1);
    ASSERT_GE(picked, 0);
    EXPECT_GE(last["bingo"]["slots"][static_cast<size_t>(picked)].value("state", -1), 0);
    int bombs = 0;
    // Relies on each accepted pick opening its box. A bomb opens neighbours as well, so the loop
    // may need fewer passes than there were closed boxes.
    while (FirstClosed(last["bingo"]) >= 0)
    {
        const int slot = FirstClosed(last["bingo"]);
        last = Must("POST", "/bingo/select-user", {{"slot_index", slot}}, h);
        const json& opened = last["bingo"]["slots"][static_cast<size_t>(slot)];
        // A bomb may pay nothing, so only the shape of its rewards is checked; any other box must
        // pay something.
        if (opened.value("state", -1) == 0)
        {
            ++bombs;
            EXPECT_TRUE(last["rewards"].is_array());
        }
        else
            EXPECT_FALSE(last["rewards"].empty()) << "a box gives its Bingo row";
    }
    // An upper bound, not an exact count: a bomb opened by select-com or as another bomb's
    // neighbour is not counted in the loop.
    EXPECT_LE(bombs, 3);
    // Every line is complete: no box keeps its reward.
    for (const json& slot : last["bingo"]["slots"])
        EXPECT_FALSE(slot.value("has_reward", true));

    // The claim pays one reward, raises completed to 1 and already returns the next closed board.
    const json claim = Must("POST", "/bingo/complete", json::object(), h);
    ASSERT_EQ(claim["rewards"].size(), 1u);
    EXPECT_EQ(claim["rewards"][0].value("type", 0), 8) << "the first All_bingo_list row";
    EXPECT_EQ(claim["bingo"].value("completed", 0), 1);
    EXPECT_EQ(Closed(claim["bingo"]), 25);

    // A reset deals again without counting as a completed board, so completed stays at 1.
    const json reset = Must("POST", "/bingo/reset", json::object(), h);
    EXPECT_EQ(Closed(reset["bingo"]), 25);
    EXPECT_EQ(reset["bingo"].value("completed", 0), 1);
}

TEST_F(StandinBingoTest, ABombOpensItsNeighboursAndLinesTakeTheirRewards)
{
    Coins(500);
    // Open boxes by choice until one is a bomb whose neighbours were closed.
    json board = Must("GET", "/bingo", json::object(), h)["bingo"];
    // Walks the whole board and checks each bomb that is picked directly; boxes already opened by
    // an earlier bomb are skipped.
    for (int slot = 0; slot < 25; ++slot)
    {
        if (board["slots"][static_cast<size_t>(slot)].value("state", 0) >= 0)
            continue;
        // A copy, since board is overwritten by the reply and the two states are compared box by
        // box below.
        const json before = board;
        const json reply = Must("POST", "/bingo/select-user", {{"slot_index", slot}}, h);
        board = reply["bingo"];
        if (board["slots"][static_cast<size_t>(slot)].value("state", -1) != 0)
            continue;
        // Neighbours share a side on the 5 by 5 board, and the column checks stop a row from
        // wrapping. A bomb at 7 reaches 6, 8, 2 and 12; one at 5 reaches 6, 0 and 10, but not 4.
        std::set<int> around;
        if (slot % 5 != 0)
            around.insert(slot - 1);
        if (slot % 5 != 4)
            around.insert(slot + 1);
        if (slot >= 5)
            around.insert(slot - 5);
        if (slot < 20)
            around.insert(slot + 5);
        for (int i = 0; i < 25; ++i)
        {
            const bool wasClosed = before["slots"][static_cast<size_t>(i)].value("state", 0) < 0;
            const bool nowOpen = board["slots"][static_cast<size_t>(i)].value("state", -1) >= 0;
            // Checked both ways: nothing beyond the neighbours opens, so a bomb opened by another
            // sets off no chain, and no closed neighbour stays closed.
            if (wasClosed && nowOpen)
                EXPECT_TRUE(i == slot || around.count(i)) << "box " << i << " opened by the bomb at " << slot;
            if (wasClosed && around.count(i))
                EXPECT_TRUE(nowOpen) << "the bomb at " << slot << " leaves " << i << " closed";
        }
    }
    // Row 0 is all open now: its boxes no longer hold rewards.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(board["slots"][static_cast<size_t>(i)].value("has_reward", true)) << i;
}

} // namespace
} // namespace standin
