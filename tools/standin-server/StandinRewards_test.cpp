// The stand-in's reward calls: paid-diamond conversions, the maze potion, reset and tickets,
// mails with expiries, the welcome-back claim and the control that sets account members.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "core/ID_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Rest_reward.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::Headers;
using testing_support::StandinRoutesTest;

// Expected refusals go through Status, which hands back the envelope's status for comparison; Must
// would report them as failures.
class StandinRewardsTest : public StandinRoutesTest
{
protected:
    void TearDown() override
    {
        // The offset is set through a free function, not through the server object, so without
        // this reset it could carry over into the next test of the same process.
        SetClockOffset(0);
        StandinRoutesTest::TearDown();
    }
    StandinServer::HttpReply Control(const std::string& name, const json& body)
    {
        // Controls take plain JSON without the "/api" prefix, envelope or account headers, so
        // their outcome is the HTTP status and not a wire status.
        return server->Handle("POST", "/_standin/" + name, {}, body.dump());
    }
    int32_t Status(const std::string& method, const std::string& path, const json& record, const Headers& h)
    {
        return Call(method, path, record, h).status;
    }
    // Gives 0 both when the item has no entry and when the record has no items, so a used-up item
    // reads the same whether its entry is dropped or kept.
    static int32_t ItemCount(const json& user, int32_t id)
    {
        for (const json& item : user.value("items", json::array()))
            if (item.value("item_id", 0) == id)
                return item.value("quantity", 0);
        return 0;
    }
};

TEST_F(StandinRewardsTest, ConversionsAndMazePurchasesPayWhatTheSettingsAndRowsAsk)
{
    Start(false);
    const Headers h = SignIn();
    OpenContents({Type_Contents::Maze});
    // Fixes the two rates that the sums below rest on: 3 diamonds for a paid one and 150 for a
    // ticket trade.
    ASSERT_EQ(Control("settings", {{"cash_per_pcash", 3}, {"dungeon_ticket_cash", 150}}).status, 200u);
    const json before = Login(h);
    const int32_t pcash = before["pcash"], cash = before["cash"];

    // Beyond the paid diamonds held: refused, nothing taken.
    EXPECT_EQ(Status("POST", "/shop/pcash/cash", {{"amount", pcash + 1}}, h), -116);
    const json converted = Must("POST", "/shop/pcash/cash", {{"amount", 17}}, h);
    // Compared with the balances read before the refused call, so anything that call had taken
    // would show here. The 17 paid diamonds give 17 x 3 = 51.
    EXPECT_EQ(converted["pcash"], pcash - 17);
    EXPECT_EQ(converted["cash"], cash + 51);

    // The potion of shop row 3306, then the revivals that take it, until none is left.
    const int32_t potions = ItemCount(before, ID_Item::MazeRevivalPotion);
    const json bought = Must("POST", "/shop/general/3306", json::object(), h);
    // The potion costs 100. An account starting with 1000 diamonds would hold 1051 after the
    // conversion, 951 here and 801 after the first ticket trade.
    EXPECT_EQ(bought["cash"], cash + 51 - 100);
    EXPECT_EQ(ItemCount(Login(h), ID_Item::MazeRevivalPotion), potions + 1);
    Must("POST", "/dungeon/reset", json::object(), h);
    EXPECT_EQ(ItemCount(Login(h), ID_Item::MazeRevivalPotion), potions);
    // The reset above used the bought potion; this loop uses those held at the start, and does not
    // run if there were none.
    for (int32_t i = 0; i < potions; ++i)
        Must("POST", "/dungeon/reset", json::object(), h);
    EXPECT_EQ(Status("POST", "/dungeon/reset", json::object(), h), -107) << "no potion left";

    // One ticket trade: two maze tickets for the setting's diamonds.
    const json traded = Must("POST", "/dungeon/ticket", json::object(), h);
    EXPECT_EQ(traded["cash"], cash + 51 - 100 - 150);
    // The second trade lets the gain be measured between two replies, without knowing how many
    // tickets the account had before.
    const json again = Must("POST", "/dungeon/ticket", json::object(), h);
    EXPECT_EQ(again["dungeon"]["ticket"].get<int32_t>() - traded["dungeon"]["ticket"].get<int32_t>(), 2);
    // The new price applies to the running server, and one beyond the account's diamonds brings
    // out the refusal.
    ASSERT_EQ(Control("settings", {{"dungeon_ticket_cash", 1000000}}).status, 200u);
    EXPECT_EQ(Status("POST", "/dungeon/ticket", json::object(), h), -103);
}

TEST_F(StandinRewardsTest, MazeStartSpendsATicketAndTheFloorsHeartsAndAGradePaysOnce)
{
    Start(false);
    const Headers h = SignIn();
    OpenContents({Type_Contents::Maze});
    const auto floors = Tables().GetDataList<Table_Stage_maze>();
    const auto grades = Tables().GetDataList<Table_Maze_season_reward>();
    // Both lists are read at index 1 below, so two rows are the least this test can work with.
    ASSERT_GE(floors.size(), 2u);
    ASSERT_GE(grades.size(), 2u);
    // Level 1 makes the next start enter floor 2, whose row is floors[1]. The single ticket lets
    // one start through and leaves none for another.
    ASSERT_EQ(Control("account", {{"heart", 100},
                                  {"dungeon", {{"level", 1}, {"ticket", 1}, {"dead_hero_ids", json::array()},
                                               {"buffs", json::array()}, {"reward_ids", json::array()}}}})
                  .status,
              200u);
    // The team has eight places, with 0 for an empty one.
    EXPECT_NE(Status("POST", "/dungeon/start", {{"hero_ids", {0, 0, 0, 0, 0, 0, 0, 0}}}, h), 0) << "no heroine placed";
    // The team must be checked before the ticket is taken, or the start that follows would have
    // none to spend.
    EXPECT_EQ(Login(h)["dungeon"]["ticket"], 1) << "a refused start spends nothing";
    const json started = Must("POST", "/dungeon/start", {{"hero_ids", {1, 0, 0, 0, 0, 0, 0, 0}}}, h);
    EXPECT_FALSE(started["dungeon_token"].get<std::string>().empty());
    EXPECT_EQ(started["heart"], 100 - floors[1]->need_energy) << "the hearts of floor 2";
    EXPECT_EQ(Login(h)["dungeon"]["ticket"], 0);
    // The team is the one accepted a moment ago, so the missing ticket is what this refusal tests.
    EXPECT_EQ(Status("POST", "/dungeon/start", {{"hero_ids", {1, 0, 0, 0, 0, 0, 0, 0}}}, h), -107) << "no ticket";

    // The second grade: refused until its floors are cleared, then paid once.
    const auto& grade = *grades[1];
    // One floor short of the grade: with a clear_stage of 10, level 9 is refused and level 10 is
    // paid. Only the level differs between the two settings.
    ASSERT_EQ(Control("account", {{"dungeon", {{"level", grade.clear_stage - 1}, {"ticket", 0},
                                               {"reward_ids", json::array()}}}})
                  .status,
              200u);
    EXPECT_NE(Status("POST", "/dungeon/rewards/2", json::object(), h), 0);
    ASSERT_EQ(Control("account", {{"dungeon", {{"level", grade.clear_stage}, {"ticket", 0},
                                               {"reward_ids", json::array()}}}})
                  .status,
              200u);
    const json paid = Must("POST", "/dungeon/rewards/2", json::object(), h);
    // Grades are claimed and recorded by number, counted from 1, so grade 2 is the row at index 1.
    EXPECT_EQ(paid["dungeon"]["reward_ids"], json::array({2}));
    ASSERT_FALSE(paid["rewards"].empty());
    EXPECT_EQ(paid["rewards"][0]["amount"], grade.reward_cash_value);
    // The level is still high enough, so the earlier claim is what must refuse this one.
    EXPECT_NE(Status("POST", "/dungeon/rewards/2", json::object(), h), 0) << "a grade pays once";
}

TEST_F(StandinRewardsTest, MailsCountDownAndAnExpiredOrUnknownOneIsRefused)
{
    Start(false);
    const Headers h = SignIn();
    // The test account's two mails expire 100 seconds after its creation.
    json gifts = Must("GET", "/gifts", json::object(), h)["gifts"];
    ASSERT_EQ(gifts.size(), 2u);
    // A range is checked because real seconds may pass between the account's creation and this
    // read; two are allowed for.
    EXPECT_LE(gifts[0]["expires"].get<int32_t>(), 100);
    EXPECT_GE(gifts[0]["expires"].get<int32_t>(), 98);
    // Clients are given the seconds left, not an absolute time of expiry.
    EXPECT_FALSE(gifts[0].contains("expires_at"));
    // Offsets are set, not added up: this leaves at most 100 - 60 = 40 seconds, and the later 101
    // is one second past the mails' lifetime.
    SetClockOffset(60);
    gifts = Must("GET", "/gifts", json::object(), h)["gifts"];
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_LE(gifts[1]["expires"].get<int32_t>(), 40);
    // Takes the first mail while it is valid; the second stays unclaimed for the expiry check.
    Must("POST", "/gifts/" + gifts[0]["_id"].get<std::string>(), json::object(), h);

    EXPECT_EQ(Status("POST", "/gifts/unknown", json::object(), h), -2);
    SetClockOffset(101);
    EXPECT_TRUE(Must("GET", "/gifts", json::object(), h)["gifts"].empty()) << "an expired mail is not listed";
    // The list was last stored at offset 60, so it still holds the id of the mail that is no
    // longer listed. An expired mail gets the same status as an unknown id.
    EXPECT_EQ(Status("POST", "/gifts/" + gifts[1]["_id"].get<std::string>(), json::object(), h), -2);
}

TEST_F(StandinRewardsTest, TheWelcomeBackClaimGivesTheRowOfTheDaysAwayOnce)
{
    Start(false);
    EXPECT_EQ(Control("account", {{"welcome_back_reward", 3}}).status, 409u) << "nobody signed in yet";
    const Headers h = SignIn();
    // Sent after the sign-in, so that the 400 is about the body not being an object and not about
    // a missing account.
    EXPECT_EQ(Control("account", json::array()).status, 400u);
    const auto rows = Table_Manager::Instance().GetDataList<Table_Rest_reward>();
    ASSERT_EQ(rows.size(), 15u);

    // The expected row is the number of days less one, held at the last of the 15 rows: 1 day
    // gives index 0, 14 give 13, and both 15 and 40 give 14.
    struct Case
    {
        int32_t days, select;
        size_t row;
        int32_t type, id, amount; // the chosen reward (none for select 0)
    };
    const Case cases[] = {
        {1, 1, 0, 2, 0, rows[0]->gold_count},
        {14, 2, 13, 11, 0, rows[13]->pvpticket_count},
        {40, 3, 14, 6, ID_Item::EtherPiece, rows[14]->ether_chip_count},
        {15, 0, 14, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Setting the days again opens a new claim on the same account, so a case does not depend
        // on the one before it.
        ASSERT_EQ(Control("account", {{"welcome_back_reward", c.days}}).status, 200u);
        EXPECT_EQ(Login(h)["welcome_back_reward"], c.days);
        // A choice that does not exist must not use up the claim, since the valid one right after
        // it has to succeed.
        EXPECT_EQ(Status("POST", "/user/welcome-back-reward", {{"select", 4}}, h), -2) << "no such choice";
        const json reply = Must("POST", "/user/welcome-back-reward", {{"select", c.select}}, h);
        EXPECT_EQ(reply["welcome_back_reward"], 0);
        const json& rewards = reply["rewards"];
        // Stamina comes first whatever the choice, and select 0 gives nothing else. The size is
        // asserted because the entries are then read by index.
        ASSERT_EQ(rewards.size(), c.select == 0 ? 1u : 2u) << c.days;
        EXPECT_EQ(rewards[0]["type"], 3);
        EXPECT_EQ(rewards[0]["amount"], rows[c.row]->stamina_count) << c.days;
        if (c.select != 0)
        {
            EXPECT_EQ(rewards[1]["type"], c.type);
            EXPECT_EQ(rewards[1]["id"], c.id);
            EXPECT_EQ(rewards[1]["amount"], c.amount);
        }
        // Choice 1 is a valid one, so the refusal can only mean that the claim has been used.
        EXPECT_EQ(Status("POST", "/user/welcome-back-reward", {{"select", 1}}, h), -2) << "a second claim";
    }
}

} // namespace
} // namespace standin
