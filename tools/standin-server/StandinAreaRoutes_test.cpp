// The stand-in's answers for the workshop, guild, arena, shop, summon, bingo, ranking and race
// calls: credentials, changes by the content rows, refusals, play tokens, and the seeded draws.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "StateFile.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Enchant.h"
#include "tables/EnhancementRate.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Guild_donation.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

namespace standin
{
namespace
{

using nlohmann::json;
using namespace testing_support;

// Adds readings of the user record that Login returns at the moment of the call, so reading a
// value before and after a request shows what the request changed.
class StandinAreaRoutesTest : public StandinRoutesTest
{
protected:
    int32_t UserInt(const Headers& h, const char* member) { return IntOf(Login(h), member); }
    // Answers 0 when no stack has the id, so an item never owned and one used up compare alike.
    // The first matching stack is the one counted.
    int32_t ItemCount(const Headers& h, int32_t itemId)
    {
        const json user = Login(h);
        for (const json& stack : user["items"])
            if (IntOf(stack, "item_id") == itemId)
                return IntOf(stack, "quantity");
        return 0;
    }
};

// Calls each listed route once with no headers given and once with a known user id but a wrong
// credential, and expects HTTP 401 both times rather than a status inside a normal reply.
TEST_F(StandinAreaRoutesTest, EveryCallNeedsTheCredentialOfASignIn)
{
    const char* calls[][2] = {
        {"GET", "/research/hero"},          {"POST", "/research/hero-v1"},       {"POST", "/research/hero/free"},
        {"POST", "/research/hero/complete"}, {"POST", "/research/hero/complete-all"}, {"POST", "/research/hero/unlock"},
        {"POST", "/research/break-hero"},   {"POST", "/research/break-hero-reward"}, {"POST", "/house/runes/12"},
        {"POST", "/house/reward"},          {"POST", "/items/sell"},            {"POST", "/items/3000"},
        {"POST", "/guild/token"},           {"POST", "/guild/attendance"},      {"POST", "/guild/mission-reward"},
        {"POST", "/guild/donations/2"},     {"POST", "/guild-raid/buffs/6"},    {"POST", "/guild-raid/donation"},
        {"POST", "/guild-raid/stages/3/complete"}, {"POST", "/guild-raid/point-rewards/3000"},
        {"POST", "/guild-raid/guild-point-rewards/50000"},
        {"GET", "/arena/user"},             {"GET", "/arena/histories"},        {"POST", "/arena/enemies"},
        {"POST", "/arena/teams/defense"},   {"POST", "/arena/battle"},          {"POST", "/arena/battle/revenge"},
        {"POST", "/arena/battle/complete"}, {"POST", "/arena/battle/quick"},    {"POST", "/arena/ticket"},
        {"POST", "/arena/season-reward"},   {"GET", "/group-arena/user"},       {"GET", "/group-arena/histories"},
        {"POST", "/group-arena/enemies"},   {"POST", "/group-arena/teams/attack"}, {"POST", "/group-arena/battle"},
        {"POST", "/group-arena/battle/revenge"}, {"POST", "/group-arena/battle/complete"},
        {"POST", "/group-arena/ticket"},    {"POST", "/group-arena/daily-reward"}, {"POST", "/group-arena/weekly-reward"},
        {"POST", "/group-arena/grade-reward"}, {"POST", "/shop/general/3306"}, {"POST", "/shop/exchange-item/41"},
        {"POST", "/shop/exchange/12"},      {"POST", "/shop/event/8"},          {"POST", "/shop/event-shop-point"},
        {"GET", "/shop/random"},            {"POST", "/shop/random/901"},       {"POST", "/shop/pcash/cash"},
        {"POST", "/shop/pcash/gold"},       {"POST", "/shop/pcash/heart"},      {"GET", "/gacha"},
        {"POST", "/gacha/7/custom"},        {"POST", "/gacha/7/reset"},         {"POST", "/gacha/7"},
        {"POST", "/gacha/7/free"},          {"POST", "/gacha/7/free2"},         {"POST", "/gacha/point"},
        {"GET", "/bingo"},                  {"POST", "/bingo/select-com"},      {"POST", "/bingo/select-user"},
        {"POST", "/bingo/reset"},           {"POST", "/bingo/complete"},        {"GET", "/rankings/attack-power"},
        {"POST", "/rankings/attack-power"}, {"GET", "/rankings/arena/v1"},      {"GET", "/rankings/group-arena"},
        {"GET", "/rudolf-race"},            {"POST", "/rudolf-race/2"},
    };
    // 12 ids from 70 to 81 and 59 from 99 to 157, less the unused one, make 70. A route dropped
    // from the list by mistake fails here instead of going unchecked.
    EXPECT_EQ(std::size(calls), 70u); // ids 70 to 81 and 99 to 157, 130 unused
    // 10000001 is the id the account book gives its first account when the state has no counter
    // yet. With that account made by the SignIn below, the call has to fail on the credential and
    // not on an unknown user.
    const Headers wrong = {{"X-QV-id", "10000001"}, {"X-QV-credential", "not-the-credential"}};
    SignIn();
    for (const auto& [method, path] : calls)
    {
        SCOPED_TRACE(std::string(method) + " " + path);
        EXPECT_EQ(Call(method, path).http, 401u);
        EXPECT_EQ(Call(method, path, json::object(), wrong).http, 401u);
    }
}

// Runs one successful call per case and compares the account before and after it. Most expected
// changes are worked out from the same content rows the server uses, so new table data needs no
// new numbers here as long as the row kinds asserted below stay the same.
TEST_F(StandinAreaRoutesTest, CallsChangeTheAccountByTheContentRows)
{
    const auto donation = FirstRow<Table_Guild_donation>([](const auto& row) { return row.donation_id == 2; });
    const auto goods = Tables().GetData<Table_Shop>(11);
    const auto trade = FirstRow<Table_Item_exchange>([](const auto& row) { return row.index == 1; });
    const int32_t goldPerPcash = 100; // testdata settings.json
    int32_t sellTokens = 0;
    if (const auto row = FirstRow<Table_Decomposition>([](const auto& r) { return r.character_grade == 3; }))
        sellTokens = row->exchange_result;
    // The rows are dereferenced while the case table is built, so a missing one has to end the
    // test before that.
    ASSERT_TRUE(donation && goods && trade);
    // These checks pin the kinds the cases take for granted. If a row were paid in another
    // currency, the case would watch the wrong member and its failure would be hard to read.
    ASSERT_EQ(donation->donation_item, 1); // paid in diamonds
    ASSERT_EQ(goods->money_type, 1);
    ASSERT_EQ(goods->goods1_type, 2); // gives gold

    struct Case
    {
        const char* method;
        const char* path;
        json body;
        std::vector<std::pair<const char*, int32_t>> members; // user member → change
        std::vector<std::pair<int32_t, int32_t>> items;         // item id → change
    };
    // Changes are signed. Two paid diamonds at 100 gold each give pcash -2 and gold +200; two
    // exchanges take twice the price count and give twice the goods count. The break-hero totals
    // are for two tokens, so 15 points and 3000 gold for one. A change of 0, as for gold in the
    // heroine sale, checks that the member stays as it was.
    const Case cases[] = {
        {"POST", "/guild/donations/2", json::object(),
         {{"cash", -donation->donation_item_count}, {"guild_coin", donation->reward_guildcoin}, {"guild_exp", donation->reward_guildexp}},
         {}},
        {"POST", "/shop/general/11", json::object(), {{"cash", -goods->price}, {"gold", goods->goods1_count}}, {}},
        {"POST", "/shop/pcash/gold", {{"amount", 2}}, {{"pcash", -2}, {"gold", 2 * goldPerPcash}}, {}},
        {"POST", "/shop/exchange-item/1", {{"count", 2}}, {},
         {{trade->price_id, -2 * trade->price_count}, {trade->goods_id, 2 * trade->goods_count}}},
        // Two tokens of a grade 3 heroine ground: per token the row's points, gold, materials and
        // one potion.
        {"POST", "/research/break-hero", {{"hero_id", 1002}, {"amount", 2}}, {{"break_hero_point", 30}, {"gold", -6000}},
         {{1, 12}, {2, 6}, {3, 2}, {1001, 2}}},
        {"POST", "/items/2000", {{"quantity", 1}}, {}, {{2000, -1}}},
        // Two avatars of the grade 3 heroine sold: heroine tokens by her grade's row, no gold.
        {"POST", "/heroes/sell", {{"heroes", {{{"hero_id", 1002}, {"avatar", 2}}}}}, {{"gold", 0}},
         {{5001, 2 * sellTokens}}},
        {"POST", "/guild-raid/donation", {{"items", {{{"item_id", 10005}, {"quantity", 3}}}}}, {}, {{10005, -3}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        // The path makes the guest id, so each case has its own account and what one case spends
        // cannot upset the next.
        const Headers h = SignIn("guest-" + std::string(c.path));
        OpenContents({Type_Contents::Guild});
        // Read after the sign-in and right before the call, so whatever the new account starts
        // with is already part of the base value.
        std::vector<int32_t> before;
        for (const auto& [member, change] : c.members)
            before.push_back(UserInt(h, member));
        std::vector<int32_t> itemsBefore;
        for (const auto& [item, change] : c.items)
            itemsBefore.push_back(ItemCount(h, item));
        Must(c.method, c.path, c.body, h);
        for (size_t i = 0; i < c.members.size(); ++i)
            EXPECT_EQ(UserInt(h, c.members[i].first), before[i] + c.members[i].second) << c.members[i].first;
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(ItemCount(h, c.items[i].first), itemsBefore[i] + c.items[i].second) << c.items[i].first;
    }
}

// A refusal must give the exact status, carry no record and leave the holdings untouched. The last
// point catches a handler that takes the price first and finds the reason to refuse afterwards.
TEST_F(StandinAreaRoutesTest, RefusedCallsChangeNothing)
{
    struct Case
    {
        const char* method;
        const char* path;
        json body;
        int32_t status;
        const char* before; // a call that must succeed first, or null
    };
    // The escaped path decodes to "attack/..", which must not pass for "attack". Cases that name
    // their own path as the earlier call check that a second claim is refused after a first one
    // succeeded.
    const Case cases[] = {
        // Only "attack" and "defense" name a team side.
        {"POST", "/arena/teams/middle", {{"team", json::object()}}, -2, nullptr},
        {"POST", "/group-arena/teams/attack%2F..", {{"teams", json::array()}}, -2, nullptr},
        {"POST", "/arena/battle", {{"enemy_id", "nobody"}}, -2, "/arena/enemies"},
        {"POST", "/arena/battle/complete", {{"star", 1}, {"token", "forged"}}, -2, nullptr},
        {"POST", "/arena/battle/revenge", {{"enemy_id", "cpu-1"}}, -2, nullptr}, // no lost fight
        {"POST", "/gacha/1", {{"count", 3}}, -2, nullptr},
        {"POST", "/gacha/1/custom", {{"custom_group", 1}}, -2, nullptr}, // not a custom banner
        {"POST", "/research/hero/complete", {{"index", 0}}, -2, nullptr}, // nothing in production
        {"POST", "/research/hero/unlock", {{"index", 0}}, -2, nullptr},   // already open
        {"POST", "/research/hero-v1", {{"index", 3}}, -2, nullptr},       // locked
        {"POST", "/research/break-hero", {{"hero_id", 1002}, {"amount", 1000}}, -107, nullptr},
        // The first claim takes the full gauge; the second finds it below 300.
        {"POST", "/research/break-hero-reward", json::object(), -2, "/research/break-hero-reward"},
        {"POST", "/items/2000", {{"quantity", 0}}, -2, nullptr},
        {"POST", "/guild/attendance", json::object(), -2, "/guild/attendance"},
        {"POST", "/house/reward", {{"faction", 1}, {"page", 1}}, -2, "/house/reward"},
        {"POST", "/guild-raid/point-rewards/1000", json::object(), -2, nullptr}, // no raid points yet
        {"POST", "/shop/pcash/cash", {{"amount", 100000}}, -116, nullptr},
        {"POST", "/shop/exchange-item/1", {{"count", 0}}, -2, nullptr},
        {"POST", "/bingo/select-user", {{"slot_index", 99}}, -2, nullptr},
        {"POST", "/bingo/complete", json::object(), -2, nullptr}, // boxes still closed
        {"POST", "/rudolf-race/99", json::object(), -2, nullptr},
        {"POST", "/rudolf-race/2", json::object(), -2, "/rudolf-race/2"}, // one bet per race
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const Headers h = SignIn("guest-refused-" + std::string(c.path));
        OpenContents({Type_Contents::PvP, Type_Contents::PvP3vs3, Type_Contents::Guild});
        // The earlier call is sent with the body of the refused one, so for a repeated claim the
        // two requests are identical and only the state between them differs.
        if (c.before != nullptr)
            Must("POST", c.before, c.body.is_null() ? json::object() : c.body, h);
        // Taken after the earlier call, so what that call rightly gave or took does not count as a
        // change made by the refused one.
        const json before = Holdings(h);
        const Answer answer = Call(c.method, c.path, c.body, h);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_TRUE(answer.record.is_null());
        EXPECT_EQ(Holdings(h), before);
    }
}

// Plays a fight from the opponent list to the history for both arenas. The token from the start
// reply ties the result to its fight and works once.
TEST_F(StandinAreaRoutesTest, AFightIsSettledOnceWithItsTokenAndKeepsItsStatistics)
{
    const Headers h = SignIn();
    OpenContents({Type_Contents::PvP, Type_Contents::PvP3vs3});
    struct Case
    {
        const char* base;
        const char* record;
        int32_t star;    // sent with the result
        int32_t change;  // rating change
        bool win;
    };
    // The same star count means different things: star 1 wins in the arena but loses in the group
    // arena, where this table wins with 2. A win adds 20 to the rating and a loss takes 10.
    const Case cases[] = {
        {"/arena", "pvp_user", 1, 20, true},
        {"/arena", "pvp_user", 0, -10, false},
        {"/group-arena", "group_pvp_user", 2, 20, true},
        {"/group-arena", "group_pvp_user", 1, -10, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.base) + " star " + std::to_string(c.star));
        const std::string base = c.base;
        const json enemies = Must("POST", base + "/enemies", json::object(), h)[c.record]["enemies"];
        ASSERT_EQ(enemies.size(), 3u);
        const std::string enemy = enemies[0]["user_id"];
        Must("POST", base + "/ticket", json::object(), h);
        const json start = Must("POST", base + "/battle", {{"enemy_id", enemy}}, h);
        const std::string token = start[c.record]["token"];
        ASSERT_FALSE(token.empty());
        // The cases share one account, so ratings carry over and the check is relative to the
        // rating at the start of this fight. The win and the loss in one arena add up to +10.
        const int32_t rating = IntOf(start[c.record], "rating");
        // A JSON text with escaped quotes inside it. It must come back as the very same string,
        // which would fail if the server parsed and rewrote it or escaped it once too often.
        const std::string custom = R"({"damage":[1,2,3],"note":"\"quoted\""})";
        const json result = {{"star", c.star}, {"playtime", 30}, {"token", token}, {"custom", custom}};
        const json done = Must("POST", base + "/battle/complete", result, h);
        EXPECT_EQ(IntOf(done, "inc_rating"), c.change);
        EXPECT_EQ(IntOf(done[c.record], "rating"), rating + c.change);
        // The identical result sent again must be refused, or one won fight could raise the rating
        // twice.
        EXPECT_EQ(Call("POST", base + "/battle/complete", result, h).status, -2); // the token is spent
        const json history = Must("GET", base + "/histories", json::object(), h)["pvp_histories"];
        ASSERT_FALSE(history.empty());
        // The fight just settled has to be the first entry, so the history is expected newest
        // first.
        EXPECT_EQ(history[0]["custom"], custom);
        EXPECT_EQ(history[0]["win"], c.win);
        EXPECT_EQ(history[0]["enemy"]["user_id"], enemy);
    }
}

// A revenge needs a lost fight against the opponent, so one is lost first; the cases then vary the
// diamonds, the tickets and the switch that leaves the opponent out of the reply.
TEST_F(StandinAreaRoutesTest, ARevengeCostsItsDiamondsAndATicketAndBringsItsOpponentBack)
{
    const Headers h = SignIn();
    OpenContents({Type_Contents::PvP});
    // An ASSERT returns from the function it stands in, here the lambda, which therefore has to
    // return nothing. A failure is recorded, but the test body goes on after the call.
    auto account = [this](const json& members) {
        ASSERT_EQ(server->Handle("POST", "/_standin/account", {}, members.dump()).status, 200u);
    };
    auto settings = [this](const json& members) {
        ASSERT_EQ(server->Handle("POST", "/_standin/settings", {}, members.dump()).status, 200u);
    };
    // Fights the first listed opponent and reports star 0, a loss, which opens the revenge. The
    // tickets are set just before the start so the fight cannot fail for want of one. Returns the
    // opponent's id.
    auto lose = [&]() -> std::string {
        const json enemies = Must("POST", "/arena/enemies", json::object(), h)["pvp_user"]["enemies"];
        const std::string enemy = enemies[0]["user_id"];
        account({{"ticket", 5}});
        const json start = Must("POST", "/arena/battle", {{"enemy_id", enemy}}, h);
        Must("POST", "/arena/battle/complete",
             {{"star", 0}, {"playtime", 9}, {"token", start["pvp_user"]["token"]}, {"custom", "{}"}}, h);
        return enemy;
    };
    settings({{"arena_revenge_cash", 30}});
    const std::string enemy = lose();
    struct Case
    {
        const char* what;
        int32_t cash, tickets;
        bool leaveOut;
        int32_t status;
    };
    // Each refused case lacks just one of the two costs: 29 diamonds against a price of 30 with
    // tickets to spare, then no ticket with plenty of diamonds. The status -1 stands for any
    // refusal, since the loop only checks that it is not 0.
    const Case cases[] = {
        {"too few diamonds", 29, 3, false, -1},
        {"no ticket", 100, 0, false, -1},
        {"paid, the control leaves the opponent out", 100, 3, true, 0},
        {"paid", 100, 3, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        account({{"cash", c.cash}, {"ticket", c.tickets}});
        // The switch is sent as 0 as well as 1, so the third case does not leave it on for the
        // fourth.
        settings({{"arena_revenge_cash", 30}, {"standin_revenge_leave_out", c.leaveOut ? 1 : 0}});
        const auto reply = Call("POST", "/arena/battle/revenge", {{"enemy_id", enemy}}, h);
        // A refused revenge must take neither cost, also when the other one could have been paid.
        if (c.status != 0)
        {
            EXPECT_NE(reply.status, 0);
            EXPECT_EQ(UserInt(h, "cash"), c.cash);
            EXPECT_EQ(UserInt(h, "ticket"), c.tickets);
            continue;
        }
        ASSERT_EQ(reply.status, 0);
        EXPECT_EQ(IntOf(reply.record, "cash"), c.cash - 30);
        EXPECT_EQ(IntOf(reply.record, "ticket"), c.tickets - 1) << "a revenge is paid with a ticket too";
        // The opponent has to be in the reply's list unless the switch leaves it out; from 100
        // diamonds and 3 tickets, the paid cases end with 70 and 2.
        bool listed = false;
        for (const json& e : reply.record["pvp_user"]["enemies"])
            listed = listed || e.value("user_id", "") == enemy;
        EXPECT_EQ(listed, !c.leaveOut);
        EXPECT_FALSE(reply.record["pvp_user"].value("token", "").empty());
        // Settled by its token, so the next case starts from a lost fight again.
        Must("POST", "/arena/battle/complete",
             {{"star", 0}, {"playtime", 9}, {"token", reply.record["pvp_user"]["token"]}, {"custom", "{}"}}, h);
    }
}

TEST_F(StandinAreaRoutesTest, EnchantmentsSucceedByTheirChanceAndCostEitherWay)
{
    // Enchantment 1 (the head of slot 0) succeeds with 8000 in ten thousand: forty attempts
    // with the fixture's seed come out both ways.
    const Headers h = SignIn();
    const auto row = Tables().GetData<Table_Enchant>(1);
    ASSERT_TRUE(row);
    bool succeeded = false;
    bool failed = false;
    // Stops as soon as both outcomes were seen. At 80 % the chance of forty successes in a row is
    // 0.8 to the 40th, about 1 in 7500, and the fixed seed makes the result repeatable.
    for (int attempt = 0; attempt < 40 && !(succeeded && failed); ++attempt)
    {
        SCOPED_TRACE(attempt);
        // Read anew for each attempt, because the one before has already been paid for, whether it
        // succeeded or not.
        const int32_t gold = UserInt(h, "gold");
        const json reply = Must("POST", "/heroes/1001/equipment/enchant",
                                {{"part", 0}, {"enchant_type", 1}, {"enchant_id", 1}, {"items", json::array()}}, h);
        EXPECT_EQ(IntOf(reply, "gold"), gold - row->enchant_price) << "paid either way";
        const bool success = reply.value("is_success", false);
        // The head enchantment stays off until the first success, and on from then.
        EXPECT_EQ(IntOf(reply["hero"]["equips"][0], "prefix"), succeeded || success ? 1 : 0);
        (success ? succeeded : failed) = true;
    }
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(failed);
}

TEST_F(StandinAreaRoutesTest, EnhancementChanceCountsTheMaterialsSent)
{
    // Materials that lift the rate to 100 % make every attempt succeed, up to the piece's cap;
    // each attempt pays the gold of the row of the level it starts from and the gold of each
    // material piece sent, as the popup adds them up.
    const Headers h = SignIn();
    const json items = {{{"item_id", 102}, {"quantity", 3}}, {{"item_id", 100}, {"quantity", 2}}};
    int32_t level = 0;
    // Stays -1 until a first success, so a run in which nothing was accepted cannot pass the last
    // check by accident.
    int32_t cap = -1;
    // The refusal at the cap is what normally ends the loop; 30 only bounds it should the server
    // never refuse. With a cap of 10, say, the attempts from levels 0 to 9 succeed, the one from
    // 10 is refused and level stays 10.
    for (; level < 30; ++level)
    {
        SCOPED_TRACE(level);
        std::shared_ptr<const Table_Enhancement> row;
        // Several rows may share a level; the first one counts.
        for (const auto& candidate : Tables().GetDataList<Table_Enhancement>())
            if (!row && candidate->enhancement_level == level)
                row = candidate;
        ASSERT_TRUE(row);
        const int32_t gold = UserInt(h, "gold");
        const int32_t high = ItemCount(h, 102);
        const Answer answer = Call("POST", "/heroes/1001/equipment", {{"index", 1}, {"items", items}}, h);
        if (answer.status != 0)
            break;
        const json& reply = answer.record;
        cap = IntOf(reply["hero"], "max_equip_level");
        EXPECT_TRUE(reply.value("is_success", false));
        EXPECT_EQ(IntOf(reply["hero"]["equips"][1], "level"), level + 1);
        // Three pieces of item 102 and two of item 100 are sent each time, so their gold is added
        // to the price of the starting level's row.
        EXPECT_EQ(IntOf(reply, "gold"),
                  gold - row->gold - 3 * enhancement_rate::MaterialGold(102) - 2 * enhancement_rate::MaterialGold(100));
        EXPECT_EQ(ItemCount(h, 102), high - 3);
    }
    EXPECT_GT(level, 0);
    // A refusal for any other reason, such as materials running out, would leave level below the
    // cap and fail here.
    EXPECT_EQ(level, cap);
}

// Starts the server three times, with seeds 7, 7 and 8. The first two runs must agree in
// everything drawn and the third must differ.
TEST_F(StandinAreaRoutesTest, TheSameSeedDrawsTheSameSummonsAndOpponents)
{
    std::vector<json> runs;
    for (const uint32_t runSeed : {7u, 7u, 8u})
    {
        // Set before Start, so that the new server draws with this seed.
        seed = runSeed;
        Start(false);
        const Headers h = SignIn();
        OpenContents({Type_Contents::PvP});
        json draws = Must("POST", "/gacha/1", {{"count", 10}}, h)["gacha_hero_ids"];
        // The opponent list goes in as one more element after the summoned ids, so a single
        // comparison covers both. Runs are equal only if both draws match, and unequal as soon as
        // one differs.
        draws.push_back(Must("POST", "/arena/enemies", json::object(), h)["pvp_user"]["enemies"]);
        runs.push_back(draws);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

// Asks for two tokens in a row and then searches the state file as plain text, which finds a
// leftover under whatever member it may be stored.
TEST_F(StandinAreaRoutesTest, TheLobbyTokenIsFreshAndOnlyTheLatestDigestIsKept)
{
    const Headers h = SignIn();
    const std::string first = Must("POST", "/guild/token", json::object(), h)["lobby_server_token"];
    const std::string second = Must("POST", "/guild/token", json::object(), h)["lobby_server_token"];
    EXPECT_EQ(first.size(), 48u);
    EXPECT_NE(first, second);
    // The whole state, as a stop writes it.
    ASSERT_TRUE(server->FlushState());
    const std::string state = *ReadWholeFile(dir / "state.json");
    // Only the latest token's digest is kept, no token text.
    EXPECT_EQ(state.find(first), std::string::npos);
    EXPECT_EQ(state.find(second), std::string::npos);
    // The second token replaces the first, so the older digest must be gone while the latest one
    // is still there.
    EXPECT_EQ(state.find(Sha256Hex(first)), std::string::npos);
    EXPECT_NE(state.find(Sha256Hex(second)), std::string::npos);
}

// Checks the limits on both sides: awakening is refused below the maximum level, and rebirth works
// five times and no more.
TEST_F(StandinAreaRoutesTest, AwakeningNeedsTheMaximumLevelAndRebirthAnAvatarUpToTheFifth)
{
    // Heroine 1001 is level 1; heroine 1002 holds 40 avatars and her grade has rows for
    // rebirths 1 to 5.
    const Headers h = SignIn();
    EXPECT_EQ(Call("POST", "/heroes/1001/awake", json::object(), h).status, -2) << "below her maximum level";
    for (int32_t star = 1; star <= 5; ++star)
    {
        const json reborn = Must("POST", "/heroes/1002/rebirth/v1", json::object(), h);
        EXPECT_EQ(IntOf(reborn["hero"], "star"), star);
        EXPECT_EQ(IntOf(reborn["hero"], "avatar"), 40 - star) << "one avatar a rebirth";
    }
    // 35 of the 40 avatars are left after five rebirths, so this refusal comes from the star limit
    // and not from a lack of avatars.
    EXPECT_EQ(Call("POST", "/heroes/1002/rebirth/v1", json::object(), h).status, -2) << "no sixth star";
}

// Each refused case changes a single value of the accepted one, the enchantment or its type, so
// the status shows which condition was missed.
TEST_F(StandinAreaRoutesTest, EnchantmentNeedsAnOwnedFittingRowOfTheTypeAsked)
{
    // Enchantment 1 (owned, type 1, every part) and 2 (not owned, type 1, part 1).
    const Headers h = SignIn();
    struct Case
    {
        const char* name;
        json body;
        int32_t status;
    };
    // The accepted case expects 0 whether or not the draw succeeds: the status tells that the
    // attempt was allowed, and is_success how it came out.
    const Case cases[] = {
        {"a row fitting every part, on part 1", {{"part", 1}, {"enchant_type", 1}, {"enchant_id", 1}}, 0},
        {"not owned", {{"part", 1}, {"enchant_type", 1}, {"enchant_id", 2}}, -2},
        {"another type than the row's", {{"part", 1}, {"enchant_type", 2}, {"enchant_id", 1}}, -2},
    };
    for (const Case& c : cases)
    {
        json body = c.body;
        // The cases leave the material list out because it is the same empty one for all three.
        body["items"] = json::array();
        EXPECT_EQ(Call("POST", "/heroes/1001/equipment/enchant", body, h).status, c.status) << c.name;
    }
}

// The daily dungeon: a start takes an entry and stamina, a won stage fills the gauge by the
// setting's percent, a key refills entries, the gauge pays at 10000 ten-thousandths and up,
// and the event stage window can be set for a run.
TEST_F(StandinAreaRoutesTest, TheDailyDungeonSpendsEntriesFillsItsGaugeAndPaysWhenFull)
{
    const Headers h = SignIn();
    const auto control = [this](const char* path, const json& members) {
        ASSERT_EQ(server->Handle("POST", path, {}, members.dump()).status, 200u);
    };
    // One entry and a gauge just short of full, so a single won stage crosses the 10000 mark: 10 %
    // is 1000 ten-thousandths, and 9500 becomes 10500.
    control("/_standin/account", {{"astron_pass", 1}, {"astron_progress", 9500}});
    control("/_standin/settings", {{"astron_increase_progress", 10}});
    const int32_t heart = UserInt(h, "heart");
    const json started = Must("POST", "/stage/v1/20001", {{"team_index", 0}}, h);
    EXPECT_EQ(UserInt(h, "astron_pass"), 0);
    EXPECT_EQ(IntOf(started, "heart"), heart - 10) << "the stage's stamina";
    // The only entry went to the first start. The stamina is read again below to show that the
    // entry is checked before anything is taken.
    EXPECT_EQ(Call("POST", "/stage/v1/20001", {{"team_index", 0}}, h).status, -2) << "no entry left";
    EXPECT_EQ(UserInt(h, "heart"), heart - 10) << "the refused start took no stamina";

    EXPECT_EQ(Call("POST", "/user/astron-reward", json::object(), h).status, -2) << "9500 is not full";
    // The token comes from the accepted start; the refused one in between must not have made it
    // invalid.
    const json done =
        Must("POST", "/stage/v1/20001/complete", {{"star", 1}, {"token", started["stage"]["token"]}}, h);
    EXPECT_EQ(IntOf(done, "astron_progress"), 10500) << "10 % more";

    // The entry is used up by now, so at least one entry in the reply must come from the key,
    // which is itself spent.
    const int32_t keys = ItemCount(h, 2000);
    const json used = Must("POST", "/items/2000", {{"quantity", 1}}, h);
    EXPECT_GE(IntOf(used, "astron_pass"), 1);
    EXPECT_EQ(ItemCount(h, 2000), keys - 1);

    const int32_t cash = UserInt(h, "cash");
    const json paid = Must("POST", "/user/astron-reward", json::object(), h);
    // The payout takes 10000 and keeps the rest: 10500 leaves 500. That is why the claim repeated
    // below is refused again.
    EXPECT_EQ(IntOf(paid, "astron_progress"), 500);
    EXPECT_GT(IntOf(paid, "cash"), cash);
    EXPECT_EQ(Call("POST", "/user/astron-reward", json::object(), h).status, -2);

    // The window must come back exactly as it was set, with the same date texts and the limit, so
    // the whole object is compared.
    const json window = {{"from", "2026-02-01T00:00:00+00:00"}, {"until", "2026-02-02T00:00:00+00:00"}, {"limit_count", 1}};
    control("/_standin/settings", {{"standin_event_stage", window}});
    EXPECT_EQ(Must("GET", "/game-contents", json::object(), h)["event_stage"], window);
}

} // namespace

// Claims the reward, then looks at its flag in the claim's own reply and in a later login, with a
// refused second claim between them.
TEST_F(StandinAreaRoutesTest, TheAttackPowerRewardIsTakenOncePerGrade)
{
    const Headers h = SignIn();
    Login(h);
    const json first = Must("POST", "/rankings/attack-power", json::object(), h);
    EXPECT_FALSE(first["ranking"].value("user_reward_avail", true));
    const Answer again = Call("POST", "/rankings/attack-power", json::object(), h);
    EXPECT_NE(again.status, 0) << "the grade's reward is taken";
    const json listed = Must("GET", "/rankings/attack-power", json::object(), h);
    EXPECT_TRUE(listed["ap_rankers"].is_array());
    // A new login must not open the reward again while the grade is unchanged. The default of true
    // makes a missing flag fail the check as well.
    EXPECT_FALSE(Login(h)["ranking"].value("user_reward_avail", true)) << "the same grade stays taken";
}

} // namespace standin
