// The stand-in charges what the client shows: each priced route against the client's own price
// rule, under events and limits, and the refusals a player who overspends meets.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "game/GameDefine.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "game/PointDrawPrice.h"
#include "model/Data_Affiliation.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "net/ServerSetting.h"
#include "shop/GachaPrice.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Guild_donation.h"
#include "tables/Table_Guild_request_info.h"
#include "net/Packet_GameEvents.h"
#include "tables/EnhancementRate.h"
#include "tables/HeroineGrowthCost.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_House.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Transcendence.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::Answer;
using testing_support::Headers;
using testing_support::StandinRoutesTest;

constexpr char EventFrom[] = "2026-01-01T00:00:00+00:00";
constexpr char EventUntil[] = "2036-12-31T23:59:59+00:00";

class StandinEconomyTest : public StandinRoutesTest
{
protected:
    void TearDown() override
    {
        SetClockOffset(0);
        StandinRoutesTest::TearDown();
        if (!content.empty())
            std::filesystem::remove_all(content);
    }

    // The test server data with `events` as its running game events.
    void StartWithEvents(const json& events)
    {
        content = std::filesystem::temp_directory_path() / ("gc_standin_economy_" + std::to_string(::getpid()));
        std::filesystem::remove_all(content);
        std::filesystem::copy(std::filesystem::path(GC_STANDIN_TESTDATA) / "server", content,
                              std::filesystem::copy_options::recursive);
        std::ofstream(content / "game_events.json") << json{{"game_events", events}}.dump();
        Start(false, content);
    }

    int32_t UserInt(const Headers& h, const char* member) { return IntOf(Login(h), member); }

    // Plays and wins the stage `stageId`, as a player opens the stage after it.
    void WinStage(const Headers& h, int32_t stageId)
    {
        const std::string path = "/stage/v1/" + std::to_string(stageId);
        const json started = Must("POST", path, {{"team_index", 0}}, h);
        Must("POST", path + "/complete", {{"star", 1}, {"token", started["stage"]["token"]}}, h);
    }

    // The settings the client reads from the stand-in's own setting call, as it keeps them.
    Network::ServerSetting ClientSettings()
    {
        const auto setting = Network::ReadRecordText<Network::ServerSetting>(
            Must("GET", "/setting", json::object(), {}).dump());
        EXPECT_TRUE(setting);
        return setting ? *setting : Network::ServerSetting{};
    }

    std::filesystem::path content;
};

// The game event of `type` and `percent` that runs now, as the client keeps it from the list.
EventController::GameEventInfo RunningEvent(int32_t type, int32_t percent)
{
    EventController::GameEventInfo info;
    info.EventInfo.type = type;
    info.EventInfo.value = percent;
    info.EventInfo.from = EventFrom;
    info.EventInfo.until = EventUntil;
    return info;
}

// A stage start and a sweep run cost the stamina the ready panel and the sweep button show: the
// client's own event rule over the stage's `need_energy`, whatever the event's percent.
TEST_F(StandinEconomyTest, StageStartsAndSweepsChargeTheStaminaTheClientShows)
{
    const struct
    {
        const char* what;
        int32_t percent; // of a running stamina event; -1: none runs
        int32_t stage;
    } cases[] = {
        {"no event", -1, 101}, {"20 %", 20, 101}, {"20 % on another stage", 20, 102},
        {"25 %", 25, 101},     {"33 %", 33, 101}, {"50 %", 50, 102},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Network::Packet_GameEvents::Encrypted::Game_events event;
        event.type = 1;
        event.value = c.percent;
        event.from = EventFrom;
        event.until = EventUntil;
        StartWithEvents(c.percent < 0 ? json::array()
                                      : json::array({{{"type", 1}, {"value", c.percent}, {"from", EventFrom},
                                                      {"until", EventUntil}}}));
        const auto row = Table_Manager::Instance().GetData<Table_Stage>(c.stage);
        ASSERT_TRUE(row);
        const int32_t shown =
            c.percent < 0 ? row->need_energy : GameUtil_Rules::CalculatEventValue(row->need_energy, &event);
        const Headers h = SignIn();
        Login(h);
        for (int32_t earlier = 101; earlier < c.stage; ++earlier)
            WinStage(h, earlier);
        // The stand-in settles its own heart regeneration before a call: compare within one call.
        const int32_t before = UserInt(h, "heart");
        const json started = Must("POST", "/stage/v1/" + std::to_string(c.stage), {{"team_index", 0}}, h);
        EXPECT_EQ(before - IntOf(started, "heart"), shown) << "start";
        Must("POST", "/stage/v1/" + std::to_string(c.stage) + "/complete",
             {{"star", 1}, {"token", started["stage"]["token"]}}, h);
        const int32_t beforeSweep = UserInt(h, "heart");
        const json swept = Must("POST", "/stage/v1/" + std::to_string(c.stage) + "/quick", {{"team_index", 0}}, h);
        EXPECT_EQ(beforeSweep - IntOf(swept, "heart"), shown) << "sweep";
    }
}

// Each summon costs what the banner's button shows: held tickets first (a single one ticket of
// the single summon; a ten-summon one ticket of its own, else ten of the single summon's, as
// the button then shows them), else the price in the banner's currency, the ten-summon less a
// running discount event by the client's own rule; the free summon costs nothing. A summon the
// purse cannot pay is refused and takes nothing.
TEST_F(StandinEconomyTest, SummonsChargeWhatTheBannerShowsAndARefusalTakesNothing)
{
    enum class Held
    {
        None,
        SingleTickets,
        TenTickets,
    };
    const struct
    {
        const char* what;
        int32_t banner;
        const char* route; // after /gacha/{id}
        int32_t count;
        int32_t discount; // of a running discount event; -1: none runs
        Held held;        // the tickets held
        int32_t quantity; // how many of them
        int32_t taken;    // tickets the summon takes (then no currency)
        bool refused;     // the purse holds one short of the price
    } cases[] = {
        {"single", 1, "", 1, -1, Held::None, 0, 0, false},
        {"ten", 1, "", 10, -1, Held::None, 0, 0, false},
        {"ten under 10 %", 1, "", 10, 10, Held::None, 0, 0, false},
        {"ten under 33 %", 2, "", 10, 33, Held::None, 0, 0, false},
        {"single under a discount", 1, "", 1, 25, Held::None, 0, 0, false},
        {"single ticket", 1, "", 1, -1, Held::SingleTickets, 1, 1, false},
        {"ten-summon ticket", 1, "", 10, 10, Held::TenTickets, 1, 1, false},
        {"ten for ten single tickets", 3, "", 10, 10, Held::SingleTickets, 12, 10, false},
        {"ten with nine single tickets", 3, "", 10, -1, Held::SingleTickets, 9, 0, false},
        {"single beside a ten-summon ticket", 3, "", 1, -1, Held::TenTickets, 1, 0, false},
        {"free", 1, "/free", 1, -1, Held::None, 0, 0, false},
        {"free beside a discount", 1, "/free", 1, 10, Held::None, 0, 0, false},
        {"second free, after a video", 1, "/free2", 1, -1, Held::None, 0, 0, false},
        {"single short", 1, "", 1, -1, Held::None, 0, 0, true},
        {"ten short under 10 %", 1, "", 10, 10, Held::None, 0, 0, true},
        {"ten short with nine single tickets", 3, "", 10, -1, Held::SingleTickets, 9, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        StartWithEvents(c.discount < 0 ? json::array()
                                       : json::array({{{"type", 6}, {"value", c.discount}, {"from", EventFrom},
                                                       {"until", EventUntil}}}));
        const auto row = Table_Manager::Instance().GetData<Table_Gacha_basic>(c.banner);
        ASSERT_TRUE(row);
        std::vector<EventController::GameEventInfo> events;
        if (c.discount >= 0)
            events.push_back(RunningEvent(6, c.discount));
        const bool free = std::string(c.route).starts_with("/free");
        const int32_t price = free || c.taken > 0 ? 0
                              : c.count == 1
                                  ? row->cost_value
                                  : gacha_price::TenSummonPrice(row->chain_cost_value, gacha_price::DiscountRate(events));
        const std::string member = row->cost_type == ID_Currency::CashDiamond ? "pcash" : "cash";
        const int32_t ticketId = c.held == Held::TenTickets ? row->chain_ticket_id : row->ticket_id;
        const Headers h = SignIn();
        Login(h);
        if (row->gacha_type == 2)
            Must("POST", "/gacha/" + std::to_string(c.banner) + "/custom", {{"custom_group", 1}}, h);
        json purse = {{member, c.refused ? price - 1 : price + 500}, {"items", json::array()}};
        if (c.held != Held::None)
            purse["items"].push_back({{"item_id", ticketId}, {"quantity", c.quantity}});
        ControlAccount(purse);
        const json before = Holdings(h);
        const Answer answer =
            Call("POST", "/gacha/" + std::to_string(c.banner) + c.route, {{"count", c.count}}, h);
        const json after = Holdings(h);
        if (c.refused)
        {
            EXPECT_NE(answer.status, 0);
            EXPECT_EQ(after, before) << "a refused summon takes nothing";
            continue;
        }
        ASSERT_EQ(answer.status, 0);
        EXPECT_EQ(IntOf(before, member.c_str()) - IntOf(after, member.c_str()), price);
        const auto held = [&](const json& user) {
            for (const json& stack : user["items"])
                if (IntOf(stack, "item_id") == ticketId)
                    return IntOf(stack, "quantity");
            return 0;
        };
        EXPECT_EQ(held(before) - held(after), c.taken) << "the tickets";
        EXPECT_EQ(answer.record["gacha_hero_ids"].size(), static_cast<size_t>(c.count));
    }
}

// The arenas' opponent lists cost the gold the lobby's refresh button shows for the lists
// drawn today, and a ticket the diamonds the charge popup shows, up to the day's purchases;
// past the limit or the purse the purchase is refused and takes nothing.
TEST_F(StandinEconomyTest, ArenaListsAndTicketsChargeWhatTheLobbyShows)
{
    const struct
    {
        const char* what;
        const char* base;
        const char* ticket;
    } arenas[] = {{"arena", "/arena", "ticket"}, {"group arena", "/group-arena", "ticket2"}};
    for (const auto& arena : arenas)
    {
        SCOPED_TRACE(arena.what);
        const Headers h = SignIn(std::string("guest-") + arena.what);
        Login(h);
        OpenContents({Type_Contents::PvP, Type_Contents::PvP3vs3});
        GameDefine::Instance().ServerSetting = ClientSettings();
        const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
        ASSERT_GT(setting.arena_matching_gold, 0);
        ControlAccount({{"gold", 100000}});
        for (int32_t drawn = 0; drawn < 4; ++drawn)
        {
            SCOPED_TRACE(drawn);
            const int32_t before = UserInt(h, "gold");
            Must("POST", std::string(arena.base) + "/enemies", json::object(), h);
            EXPECT_EQ(before - UserInt(h, "gold"), GameUtil::GetPvPListRefleshCost(drawn));
        }
        // The last list's price, with one gold less held: refused.
        ControlAccount({{"gold", GameUtil::GetPvPListRefleshCost(4) - 1}});
        json before = Holdings(h);
        EXPECT_EQ(Call("POST", std::string(arena.base) + "/enemies", json::object(), h).status, -102);
        EXPECT_EQ(Holdings(h), before);

        // A ticket one diamond short: refused.
        ControlAccount({{"cash", setting.ticket_price_cash - 1}});
        before = Holdings(h);
        EXPECT_EQ(Call("POST", std::string(arena.base) + "/ticket", json::object(), h).status, -103);
        EXPECT_EQ(Holdings(h), before);
        ControlAccount({{"cash", setting.ticket_price_cash * setting.ticket_purchasable_count}});
        for (int32_t bought = 0; bought < setting.ticket_purchasable_count; ++bought)
        {
            before = Holdings(h);
            Must("POST", std::string(arena.base) + "/ticket", json::object(), h);
            const json after = Login(h);
            EXPECT_EQ(IntOf(before, "cash") - IntOf(after, "cash"), setting.ticket_price_cash);
            EXPECT_EQ(IntOf(after, arena.ticket) - IntOf(before, arena.ticket), 1);
        }
        EXPECT_EQ(UserInt(h, "cash"), 0);
        ControlAccount({{"cash", setting.ticket_price_cash}});
        before = Holdings(h);
        EXPECT_NE(Call("POST", std::string(arena.base) + "/ticket", json::object(), h).status, 0) << "the day's limit";
        EXPECT_EQ(Holdings(h), before);
    }
    GameDefine::Instance().ServerSetting = Network::ServerSetting{};
}

// The maze's entry costs the hearts its start button shows for the floor to play (the
// client's stamina event rule) and one entry; entries are bought for the diamonds the trade
// popup shows, the buffs reset for the diamonds the buff panel shows, the fallen revived for
// one potion. Short of any of them the call is refused and takes nothing.
TEST_F(StandinEconomyTest, TheMazeChargesWhatItsScreensShowAndARefusalTakesNothing)
{
    const auto floors = Table_Manager::Instance().GetDataList<Table_Stage_maze>();
    ASSERT_FALSE(floors.empty());
    const auto potion = Table_Manager::Instance().GetData<Table_Shop>(3306);
    ASSERT_TRUE(potion);
    const struct
    {
        const char* what;
        int32_t percent; // of a running stamina event; -1: none runs
    } events[] = {{"no event", -1}, {"20 %", 20}, {"50 %", 50}};
    for (const auto& e : events)
    {
        SCOPED_TRACE(e.what);
        StartWithEvents(e.percent < 0 ? json::array()
                                      : json::array({{{"type", 1}, {"value", e.percent}, {"from", EventFrom},
                                                      {"until", EventUntil}}}));
        Network::Packet_GameEvents::Encrypted::Game_events event;
        event.type = 1;
        event.value = e.percent;
        event.from = EventFrom;
        event.until = EventUntil;
        const Headers h = SignIn();
        const json login = Login(h);
        OpenContents({Type_Contents::Maze});
        const Network::ServerSetting setting = ClientSettings();
        ASSERT_GT(setting.dungeon_ticket_cash, 0);
        // The floor to play is the one after those cleared.
        const auto level = static_cast<size_t>(IntOf(login["dungeon"], "level"));
        ASSERT_LT(level, floors.size());
        const int32_t hearts =
            GameUtil_Rules::CalculatEventValue(floors[level]->need_energy, e.percent < 0 ? nullptr : &event);
        const auto entries = [&] { return IntOf(Login(h)["dungeon"], "ticket"); };
        const json team = {{"hero_ids", {1001, 0, 0, 0}}};

        // No entry left: refused, nothing taken; diamonds short of an entry trade: the same.
        json dungeon = login["dungeon"];
        dungeon["ticket"] = 0;
        ControlAccount({{"dungeon", dungeon}, {"cash", setting.dungeon_ticket_cash - 1}});
        json before = Holdings(h);
        EXPECT_NE(Call("POST", "/dungeon/start", team, h).status, 0) << "no entry";
        EXPECT_EQ(Holdings(h), before);
        EXPECT_EQ(Call("POST", "/dungeon/ticket", json::object(), h).status, -103) << "diamonds short";
        EXPECT_EQ(Holdings(h), before);

        ControlAccount({{"cash", setting.dungeon_ticket_cash}});
        Must("POST", "/dungeon/ticket", json::object(), h);
        EXPECT_EQ(UserInt(h, "cash"), 0) << "the trade's price";
        const int32_t bought = entries();
        EXPECT_GT(bought, 0);

        // Hearts short of the floor's: refused with the entry kept.
        ControlAccount({{"heart", hearts - 1}});
        before = Holdings(h);
        EXPECT_NE(Call("POST", "/dungeon/start", team, h).status, 0) << "hearts short";
        EXPECT_EQ(Holdings(h), before);
        ControlAccount({{"heart", hearts + 10}});
        const json started = Must("POST", "/dungeon/start", team, h);
        EXPECT_EQ(IntOf(started, "heart"), 10) << "the start button's hearts";
        EXPECT_EQ(entries(), bought - 1);

        // The buff reset and the revival.
        ControlAccount({{"cash", setting.dungeon_buff_reset_cash - 1}});
        before = Holdings(h);
        EXPECT_EQ(Call("POST", "/dungeon/buff-reset", json::object(), h).status, -103);
        EXPECT_EQ(Holdings(h), before);
        ControlAccount({{"cash", setting.dungeon_buff_reset_cash}});
        Must("POST", "/dungeon/buff-reset", json::object(), h);
        EXPECT_EQ(UserInt(h, "cash"), 0);
        ControlAccount({{"items", json::array()}});
        before = Holdings(h);
        EXPECT_NE(Call("POST", "/dungeon/reset", json::object(), h).status, 0) << "no potion";
        EXPECT_EQ(Holdings(h), before);
        ControlAccount({{"items", {{{"item_id", potion->goods1_id}, {"quantity", 1}}}}});
        Must("POST", "/dungeon/reset", json::object(), h);
        EXPECT_TRUE(Login(h)["items"].empty()) << "one potion taken";
    }
}

// A tower floor costs the hearts the floor list's start button shows (the client's tower event
// rule); the first towers open free and then each for the paid diamonds the lobby popup shows,
// refused with nothing taken when they are short.
TEST_F(StandinEconomyTest, TowerFloorsAndUnlocksChargeWhatTheTowerScreensShow)
{
    const auto floor = Table_Manager::Instance().GetData<Table_Stage_tower_list>(7101);
    ASSERT_TRUE(floor);
    const struct
    {
        const char* what;
        int32_t percent; // of a running tower stamina event; -1: none runs
    } events[] = {{"no event", -1}, {"20 %", 20}, {"40 %", 40}};
    for (const auto& e : events)
    {
        SCOPED_TRACE(e.what);
        StartWithEvents(e.percent < 0 ? json::array()
                                      : json::array({{{"type", 5}, {"value", e.percent}, {"from", EventFrom},
                                                      {"until", EventUntil}}}));
        Network::Packet_GameEvents::Encrypted::Game_events event;
        event.type = 5;
        event.value = e.percent;
        event.from = EventFrom;
        event.until = EventUntil;
        const int32_t hearts = GameUtil_Rules::CalculatEventValue(floor->st_stemina, e.percent < 0 ? nullptr : &event);
        const Headers h = SignIn();
        Login(h);
        OpenContents({Type_Contents::New_Tower});
        const Network::ServerSetting setting = ClientSettings();
        ControlAccount({{"pcash", 0}, {"tower_unlocked_ids", json::array()}});
        // The free unlocks, then one short of the price, then the price.
        for (int32_t tower = 1; tower <= setting.tower_unlock_free; ++tower)
            Must("POST", "/tower/towers/" + std::to_string(tower), json::object(), h);
        const std::string next = "/tower/towers/" + std::to_string(setting.tower_unlock_free + 1);
        ControlAccount({{"pcash", setting.tower_unlock_pcash - 1}});
        json before = Holdings(h);
        EXPECT_EQ(Call("POST", next, json::object(), h).status, -116) << "paid diamonds short";
        EXPECT_EQ(Holdings(h), before);
        ControlAccount({{"pcash", setting.tower_unlock_pcash}});
        Must("POST", next, json::object(), h);
        EXPECT_EQ(UserInt(h, "pcash"), 0);

        ControlAccount({{"heart", hearts - 1}});
        before = Holdings(h);
        EXPECT_NE(Call("POST", "/tower/stages/7101", {{"team_index", 0}}, h).status, 0) << "hearts short";
        EXPECT_EQ(Holdings(h), before);
        ControlAccount({{"heart", hearts + 10}});
        Must("POST", "/tower/stages/7101", {{"team_index", 0}}, h);
        EXPECT_EQ(UserInt(h, "heart"), 10) << "the start button's hearts";
    }
}

// Each guild donation takes the good and amount its card shows and pays the guild coins it
// shows, up to the day's donations; past the limit, or short of the good, it is refused and
// takes nothing.
TEST_F(StandinEconomyTest, GuildDonationsChargeAndPayWhatTheirCardsShowUpToTheDaysLimit)
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_donation>();
    ASSERT_FALSE(rows.empty());
    const auto memberOf = [](int32_t kind) { return kind == ID_Currency::Gold ? "gold" : "cash"; };
    const Headers h = SignIn();
    Login(h);
    OpenContents({Type_Contents::Guild});
    const Network::ServerSetting setting = ClientSettings();
    ASSERT_GT(setting.guild_daily_donation_limit, 0);
    // One short of the first card's amount: refused.
    const auto& first = *rows.front();
    ControlAccount({{memberOf(first.donation_item), first.donation_item_count - 1}});
    json before = Holdings(h);
    EXPECT_NE(Call("POST", "/guild/donations/" + std::to_string(first.donation_id), json::object(), h).status, 0);
    EXPECT_EQ(Holdings(h), before) << "short";

    ControlAccount({{"gold", 1000000}, {"cash", 1000000}});
    for (int32_t made = 0; made < setting.guild_daily_donation_limit; ++made)
    {
        const auto& row = *rows[static_cast<size_t>(made) % rows.size()];
        SCOPED_TRACE(row.donation_id);
        ASSERT_TRUE(row.donation_item == ID_Currency::Gold || row.donation_item == ID_Currency::Diamond);
        const char* member = memberOf(row.donation_item);
        before = Holdings(h);
        Must("POST", "/guild/donations/" + std::to_string(row.donation_id), json::object(), h);
        const json after = Login(h);
        EXPECT_EQ(IntOf(before, member) - IntOf(after, member), row.donation_item_count);
        EXPECT_EQ(IntOf(after, "guild_coin") - IntOf(before, "guild_coin"), row.reward_guildcoin);
    }
    before = Holdings(h);
    EXPECT_NE(Call("POST", "/guild/donations/" + std::to_string(first.donation_id), json::object(), h).status, 0)
        << "the day's limit";
    EXPECT_EQ(Holdings(h), before);
}

// A bingo pick costs the coins its button shows (the computer's pick or the player's) and a
// fresh board the diamonds the reset button shows; one short of any is refused and takes
// nothing.
TEST_F(StandinEconomyTest, BingoPicksAndResetsChargeWhatTheirButtonsShow)
{
    StartDemoAccount();
    const Headers h = SignIn();
    Login(h);
    const Network::ServerSetting setting = ClientSettings();
    const auto coins = [&] {
        const json user = Login(h);
        for (const json& stack : user["items"])
            if (IntOf(stack, "item_id") == 20005)
                return IntOf(stack, "quantity");
        return 0;
    };
    const auto holdCoins = [&](int32_t quantity) {
        ControlAccount({{"items", json::array({{{"item_id", 20005}, {"quantity", quantity}}})}});
    };
    const struct
    {
        const char* what;
        const char* route;
        json body;
        int32_t price;
        bool diamonds;
    } cases[] = {
        {"computer's pick", "/bingo/select-com", json::object(), setting.bingo_cost_com, false},
        {"player's pick", "/bingo/select-user", {{"slot_index", 0}}, setting.bingo_cost_user, false},
        {"fresh board", "/bingo/reset", json::object(), setting.bingo_reset_cash, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.price, 0);
        if (c.diamonds)
            ControlAccount({{"cash", c.price - 1}});
        else
            holdCoins(c.price - 1);
        const json before = Holdings(h);
        const json board = Must("GET", "/bingo", json::object(), h);
        // The player picks a box still closed: the computer's pick before opened one at random.
        json body = c.body;
        if (body.contains("slot_index"))
            for (size_t i = 0; i < board["bingo"]["slots"].size(); ++i)
                if (IntOf(board["bingo"]["slots"][i], "state") == -1)
                {
                    body["slot_index"] = i;
                    break;
                }
        EXPECT_NE(Call("POST", c.route, body, h).status, 0) << "one short";
        EXPECT_EQ(Holdings(h), before);
        EXPECT_EQ(Must("GET", "/bingo", json::object(), h), board) << "the board is as it was";
        if (c.diamonds)
            ControlAccount({{"cash", c.price}});
        else
            holdCoins(c.price + 5);
        Must("POST", c.route, body, h);
        if (c.diamonds)
            EXPECT_EQ(UserInt(h, "cash"), 0);
        else
            EXPECT_EQ(coins(), 5);
    }
}

// Every goods row priced in a game currency costs the price its card shows in that currency;
// one short is refused and takes nothing; its limit (`sell_count`) refuses the next purchase,
// taking nothing, until its period (`sell_type`: for the account, a day, a week, a month)
// begins again, by the period the card's limit text names. A row out of its sale period, or
// that needs a heroine the player does not own, is not offered by the client and is refused.
TEST_F(StandinEconomyTest, EveryPricedGoodsRowChargesItsCardsPriceAndKeepsItsLimitsPeriod)
{
    const auto memberOf = [](int32_t kind) -> const char* {
        switch (kind)
        {
        case ID_Currency::Diamond: return "cash";
        case ID_Currency::Gold: return "gold";
        case ID_Currency::CashDiamond: return "pcash";
        default: return nullptr;
        }
    };
    const auto now = [] { return static_cast<int64_t>(std::time(nullptr)); };
    // Monday 2030-01-07 00:00 UTC: a day later is the same week and month, a week later the
    // same month. A row with a sale period is bought an hour into it instead.
    const int64_t monday = 1893974400;
    int rows = 0;
    int periods = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        if (row->money_type == 0)
            continue; // a store purchase
        SCOPED_TRACE(row->id);
        const char* member = memberOf(row->money_type);
        ASSERT_NE(member, nullptr) << "price kind " << row->money_type;
        ++rows;
        const auto open = GameUtil::ParseWallClock(row->open_tim);
        const auto close = GameUtil::ParseWallClock(row->close_time);
        const bool period = open && close;
        const int64_t start =
            period ? std::chrono::duration_cast<std::chrono::seconds>(open->time_since_epoch()).count() + 3600 : monday;
        const auto setDay = [&](int64_t day) { SetClockOffset(start + day * 86400 - now()); };
        setDay(0);
        const Headers h = SignIn("guest-goods-" + std::to_string(row->id));
        Login(h);
        const std::string path = "/shop/general/" + std::to_string(row->id);
        if (row->need_tavrin_id > 0)
        {
            bool owned = false;
            const json heroes = Must("GET", "/heroes", json::object(), h)["heroes"];
            for (const json& hero : heroes)
                owned = owned || (IntOf(hero, "hero_id") == row->need_tavrin_id && IntOf(hero, "level") > 0);
            if (!owned)
            {
                ControlAccount({{member, row->price}});
                const json before = Holdings(h);
                EXPECT_NE(Call("POST", path, json::object(), h).status, 0) << "the needed heroine is not owned";
                EXPECT_EQ(Holdings(h), before);
                continue;
            }
        }
        if (period)
        {
            ++periods;
            ControlAccount({{member, row->price}});
            const int64_t end = std::chrono::duration_cast<std::chrono::seconds>(close->time_since_epoch()).count();
            for (const int64_t outside : {start - 2 * 3600, end + 1})
            {
                SetClockOffset(outside - now());
                const json before = Holdings(h);
                EXPECT_NE(Call("POST", path, json::object(), h).status, 0) << "out of its sale at " << outside;
                EXPECT_EQ(Holdings(h), before);
            }
            setDay(0);
        }
        if (row->price > 0)
        {
            ControlAccount({{member, row->price - 1}});
            const json before = Holdings(h);
            EXPECT_NE(Call("POST", path, json::object(), h).status, 0) << "one short";
            EXPECT_EQ(Holdings(h), before);
        }
        // Enough for the whole limit and one more.
        const int32_t units = row->sell_count > 0 ? row->sell_count : 2;
        ControlAccount({{member, static_cast<int64_t>(row->price) * (units + 1)}});
        for (int32_t bought = 0; bought < units; ++bought)
        {
            const int32_t held = UserInt(h, member);
            const json reply = Must("POST", path, json::object(), h);
            // Goods of the price's own kind (free diamonds) come back on top.
            int32_t back = 0;
            for (const json& reward : reply["rewards"])
                if (IntOf(reward, "type") == row->money_type)
                    back += IntOf(reward, "amount");
            EXPECT_EQ(held - UserInt(h, member) + back, row->price) << "unit " << bought;
        }
        if (row->sell_count == 0 || period)
            continue;
        json before = Holdings(h);
        EXPECT_NE(Call("POST", path, json::object(), h).status, 0) << "the limit";
        EXPECT_EQ(Holdings(h), before);
        // The next day, the next week and the next month (2030-02-04 is a Monday of February).
        const struct
        {
            int64_t day;
            bool back;
        } next[] = {{1, row->sell_type == 1}, {7, row->sell_type == 1 || row->sell_type == 2},
                    {28, row->sell_type >= 1}};
        for (const auto& n : next)
        {
            setDay(n.day);
            SCOPED_TRACE(n.day);
            const Answer answer = Call("POST", path, json::object(), h);
            EXPECT_EQ(answer.status == 0, n.back) << "sell_type " << row->sell_type;
            if (answer.status == 0)
                break;
        }
    }
    EXPECT_GT(rows, 3);
    EXPECT_GT(periods, 1) << "rows with a sale period";
}

// Goods that need a heroine are refused to a new player who does not own her, and take nothing,
// while on sale: the client sends her to the lack-of-heroine popup instead.
TEST_F(StandinEconomyTest, GoodsThatNeedAHeroineAreRefusedWithoutHer)
{
    Start(false, std::filesystem::path(GC_SOURCE_DIR) / "content/server");
    const Headers h = SignIn("guest-without-her");
    Login(h);
    const json heroes = Must("GET", "/heroes", json::object(), h)["heroes"];
    int checked = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        if (row->need_tavrin_id < 1 || row->money_type == 0)
            continue;
        SCOPED_TRACE(row->id);
        const bool owned = std::any_of(heroes.begin(), heroes.end(), [&](const json& hero) {
            return IntOf(hero, "hero_id") == row->need_tavrin_id && IntOf(hero, "level") > 0;
        });
        ASSERT_FALSE(owned) << "a new player owns heroine " << row->need_tavrin_id;
        if (const auto open = GameUtil::ParseWallClock(row->open_tim))
            SetClockOffset(std::chrono::duration_cast<std::chrono::seconds>(open->time_since_epoch()).count() + 3600 -
                           static_cast<int64_t>(std::time(nullptr)));
        ControlAccount({{row->money_type == ID_Currency::CashDiamond ? "pcash" : "cash", row->price}});
        const json before = Holdings(h);
        EXPECT_NE(Call("POST", "/shop/general/" + std::to_string(row->id), json::object(), h).status, 0);
        EXPECT_EQ(Holdings(h), before);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Every exchange row costs its price (kind, id, amount) times the count, as the trade popup
// totals it, in whichever currency it names (diamonds, gold, tokens, the arenas' and the
// guild's coins); one short of the total is refused and takes nothing, and so is a count past
// the row's limit.
TEST_F(StandinEconomyTest, EveryExchangeRowChargesThePopupsTotalInItsCurrency)
{
    StartDemoAccount();
    const Headers h = SignIn("guest-exchanges");
    Login(h);
    OpenContents({Type_Contents::Guild});
    int32_t topGuildLevel = 1;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Shop_exchange>();
    for (const auto& row : rows)
        topGuildLevel = std::max(topGuildLevel, row->guild_level);
    ASSERT_EQ(server->Handle("POST", "/_standin/guild", {}, json{{"level", topGuildLevel}}.dump()).status, 200u);
    // The member of the player record a price kind is paid from, and how much of it is held.
    const auto memberOf = [](int32_t kind) -> std::string {
        switch (kind)
        {
        case ID_Currency::Diamond: return "cash";
        case ID_Currency::Gold: return "gold";
        case ID_Currency::GuildCoin: return "guild_coin";
        case ID_Currency::PvPCoin: return "arena_coin";
        case ID_Currency::Arena3Coin: return "arena_coin2";
        case ID_Currency::Item: return "items";
        default: return {};
        }
    };
    const auto held = [&](const Table_Shop_exchange& row) {
        const json user = Login(h);
        if (row.price_type != ID_Currency::Item)
            return IntOf(user, memberOf(row.price_type).c_str());
        for (const json& stack : user["items"])
            if (IntOf(stack, "item_id") == row.price_id)
                return IntOf(stack, "quantity");
        return 0;
    };
    const auto hold = [&](const Table_Shop_exchange& row, int64_t amount) {
        if (row.price_type == ID_Currency::Item)
            ControlAccount({{"items", json::array({{{"item_id", row.price_id}, {"quantity", amount}}})},
                            {"activity", json::object()}});
        else
            ControlAccount({{memberOf(row.price_type), amount}, {"activity", json::object()}});
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row->id);
        ASSERT_FALSE(memberOf(row->price_type).empty()) << "price kind " << row->price_type;
        ASSERT_GT(row->price_count, 0);
        const int32_t count = row->sell_count == 1 ? 1 : 2;
        const std::string path = "/shop/exchange/" + std::to_string(row->id);
        hold(*row, static_cast<int64_t>(row->price_count) * count - 1);
        json before = Holdings(h);
        EXPECT_NE(Call("POST", path, {{"count", count}}, h).status, 0) << "one short";
        EXPECT_EQ(Holdings(h), before);

        hold(*row, static_cast<int64_t>(row->price_count) * (count + row->sell_count));
        const int32_t had = held(*row);
        Must("POST", path, {{"count", count}}, h);
        // Goods of the price's own kind and id would come back on top: none of the rows trades
        // a currency for itself.
        ASSERT_FALSE(row->goods_type == row->price_type && row->goods_id == row->price_id);
        EXPECT_EQ(had - held(*row), row->price_count * count);
        if (row->sell_count > 0)
        {
            before = Holdings(h);
            EXPECT_NE(Call("POST", path, {{"count", row->sell_count - count + 1}}, h).status, 0) << "past the limit";
            EXPECT_EQ(Holdings(h), before);
        }
    }
}

// A guild request stage is free for the day's free plays, then costs the guild coins its
// coin popup shows and no hearts; short of them, or above the guild's level, it is refused
// and takes nothing.
TEST_F(StandinEconomyTest, GuildRequestStagesCostTheCoinsTheirPopupShowsPastTheFreePlays)
{
    StartDemoAccount();
    const Headers h = SignIn("guest-requests");
    Login(h);
    OpenContents({Type_Contents::Guild});
    const Network::ServerSetting setting = ClientSettings();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_request_info>();
    ASSERT_FALSE(rows.empty());
    int32_t lowest = rows.front()->open_guild_lv;
    for (const auto& row : rows)
        lowest = std::min(lowest, row->open_guild_lv);
    // Above the guild's level: refused.
    ASSERT_EQ(server->Handle("POST", "/_standin/guild", {}, json{{"level", lowest}}.dump()).status, 200u);
    for (const auto& row : rows)
        if (row->open_guild_lv > lowest)
        {
            const json before = Holdings(h);
            EXPECT_NE(Call("POST", "/stage/v1/" + std::to_string(row->stage_id), {{"team_index", 0}}, h).status, 0)
                << "request " << row->id << " above the guild's level";
            EXPECT_EQ(Holdings(h), before);
            break;
        }
    int32_t top = lowest;
    for (const auto& row : rows)
        top = std::max(top, row->open_guild_lv);
    ASSERT_EQ(server->Handle("POST", "/_standin/guild", {}, json{{"level", top}}.dump()).status, 200u);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row->id);
        // A request whose stage has no row is never started by the client.
        if (!Table_Manager::Instance().GetData<Table_Stage>(row->stage_id))
            continue;
        const std::string path = "/stage/v1/" + std::to_string(row->stage_id);
        // The day's free plays: nothing taken.
        ControlAccount({{"daily_play_guild_stage", 0}, {"guild_coin", 0}});
        const int32_t hearts = UserInt(h, "heart");
        json started;
        for (int32_t play = 0; play < setting.guild_stage_free_play; ++play)
            started = Must("POST", path, {{"team_index", 0}}, h);
        // Won, it opens the next request.
        Must("POST", path + "/complete", {{"star", 1}, {"token", started["stage"]["token"]}}, h);
        ControlAccount({{"guild_coin", 0}});
        EXPECT_EQ(UserInt(h, "heart"), hearts) << "no hearts";
        // Past them: the popup's coins, refused one short.
        if (row->cost_guild_coin > 0)
        {
            ControlAccount({{"guild_coin", row->cost_guild_coin - 1}});
            const json before = Holdings(h);
            EXPECT_NE(Call("POST", path, {{"team_index", 0}}, h).status, 0) << "one coin short";
            EXPECT_EQ(Holdings(h), before);
        }
        ControlAccount({{"guild_coin", row->cost_guild_coin}});
        Must("POST", path, {{"team_index", 0}}, h);
        EXPECT_EQ(UserInt(h, "guild_coin"), 0);
    }
}

// A locked content refuses its calls the way the client's lock reads the content-open row:
// below the row's account level or before its gate stage is won the call is refused with
// nothing changed; at the level, or with the stage won, the same call goes through. A stage
// of a difficulty list waits for the one before it.
TEST_F(StandinEconomyTest, LockedContentsRefuseUntilTheirRowOpensThem)
{
    const struct
    {
        const char* what;
        Type_Contents content; // None: a stage that waits for the one before it
        const char* path;
        json body;
    } cases[] = {
        {"arena", Type_Contents::PvP, "/arena/enemies", json::object()},
        {"arena ticket", Type_Contents::PvP, "/arena/ticket", json::object()},
        {"group arena", Type_Contents::PvP3vs3, "/group-arena/enemies", json::object()},
        {"guild attendance", Type_Contents::Guild, "/guild/attendance", json::object()},
        {"maze ticket", Type_Contents::Maze, "/dungeon/ticket", json::object()},
        {"tower unlock", Type_Contents::New_Tower, "/tower/towers/1", json::object()},
        {"second stage", Type_Contents::None, "/stage/v1/102", {{"team_index", 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Headers h = SignIn(std::string("guest-locked-") + c.what);
        const auto row = Tables().GetData<Table_Contents_open_info>(static_cast<int32_t>(c.content));
        const bool byLevel = row && row->limit_type == static_cast<int32_t>(Type_ContentOpenLimit::Account);
        if (byLevel)
            ControlAccount({{"level", row->limit_value - 1}});
        const json before = Holdings(h);
        const Answer refused = Call("POST", c.path, c.body, h);
        EXPECT_EQ(refused.status, static_cast<int32_t>(Network::ErrorCode::kWrongDataId)) << "locked";
        EXPECT_TRUE(refused.record.is_null());
        EXPECT_EQ(Holdings(h), before) << "a refused call changes nothing";

        if (byLevel)
            ControlAccount({{"level", row->limit_value}});
        else if (row)
            OpenContents({c.content});
        else
            WinStage(h, 101);
        EXPECT_EQ(Call("POST", c.path, c.body, h).status, 0) << "open";
    }
    // A content the open table has no row for cannot be opened through the control, and the
    // request opens none of the others either.
    const json account = ControlAccount(json::object());
    EXPECT_EQ(server->Handle("POST", "/_standin/open", {}, R"({"contents": [12, 15]})").status, 404u);
    EXPECT_EQ(ControlAccount(json::object()), account);
    // The first-play tutorial's battles are in no world's list: the second opens without the first.
    const Headers h = SignIn("guest-tutorial-battles");
    EXPECT_EQ(Call("POST", "/stage/v1/90002", {{"team_index", 0}}, h).status, 0);
}

// A manual enhancement costs the row's gold and each material piece's gold (`value2`), as the
// popup totals it; an enchantment its price and each scroll's gold likewise.
TEST_F(StandinEconomyTest, EquipmentAttemptsChargeTheGoldThePopupTotals)
{
    const Headers h = SignIn();
    Login(h);
    // The row of the level the piece is at prices the attempt.
    const auto rowOf = [&]() -> std::shared_ptr<const Table_Enhancement> {
        const json heroes = Must("GET", "/heroes", json::object(), h)["heroes"];
        int32_t level = -1;
        for (const json& hero : heroes)
            if (IntOf(hero, "hero_id") == 1001)
                level = IntOf(hero["equips"][0], "level");
        for (const auto& candidate : Table_Manager::Instance().GetDataList<Table_Enhancement>())
            if (candidate->enhancement_level == level)
                return candidate;
        return nullptr;
    };
    const struct
    {
        const char* what;
        json items;
    } cases[] = {
        {"no material", json::array()},
        {"one stone 100", json::array({{{"item_id", 100}, {"quantity", 1}}})},
        {"two stones 101 and one 102",
         json::array({{{"item_id", 101}, {"quantity", 2}}, {{"item_id", 102}, {"quantity", 1}}})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto row = rowOf();
        ASSERT_TRUE(row);
        int64_t shown = row->gold;
        for (const json& item : c.items)
            shown += static_cast<int64_t>(enhancement_rate::MaterialGold(item["item_id"].get<int32_t>())) *
                     item["quantity"].get<int32_t>();
        const int32_t before = UserInt(h, "gold");
        const json reply = Must("POST", "/heroes/1001/equipment", {{"index", 0}, {"items", c.items}}, h);
        EXPECT_EQ(before - IntOf(reply, "gold"), shown);
    }

    // Gold short of the total: refused with the gold shortage, nothing taken.
    const auto row = rowOf();
    ASSERT_TRUE(row);
    server->Handle("POST", "/_standin/account", {}, json{{"gold", row->gold}}.dump());
    const auto stones = [&] {
        const json user = Login(h);
        for (const json& stack : user["items"])
            if (IntOf(stack, "item_id") == 100)
                return IntOf(stack, "quantity");
        return 0;
    };
    const int32_t held = stones();
    ASSERT_GT(held, 0);
    EXPECT_GT(enhancement_rate::MaterialGold(100), 0);
    EXPECT_EQ(Call("POST", "/heroes/1001/equipment", {{"index", 0}, {"items", {{{"item_id", 100}, {"quantity", 1}}}}}, h)
                  .status,
              -102);
    EXPECT_EQ(UserInt(h, "gold"), row->gold);
    EXPECT_EQ(stones(), held);
}

// A skill training short of the gold its level's cost row asks (the figure the training popup
// shows) is refused with the gold shortage and takes nothing, as a player who overspent meets it.
TEST_F(StandinEconomyTest, SkillTrainingShortOfItsLevelsGoldIsRefusedAndTakesNothing)
{
    const Headers h = SignIn();
    Login(h);
    int32_t level = 0;
    const json heroes = Must("GET", "/heroes", json::object(), h)["heroes"];
    for (const json& hero : heroes)
        if (IntOf(hero, "hero_id") == 1001)
            level = hero["skill_levels"][0].get<int32_t>();
    int32_t shown = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Basic_skill>())
        if (row->skill_level == level)
            shown = row->gold;
    ASSERT_GT(shown, 0) << "level " << level;
    server->Handle("POST", "/_standin/account", {}, json{{"gold", shown - 1}}.dump());
    const json before = Holdings(h);
    EXPECT_EQ(Call("POST", "/heroes/1001/skill", {{"skill_index", 0}}, h).status, -102);
    EXPECT_EQ(Holdings(h), before);
    // With the shown gold exactly, the same training goes through and takes all of it.
    server->Handle("POST", "/_standin/account", {}, json{{"gold", shown}}.dump());
    EXPECT_EQ(IntOf(Must("POST", "/heroes/1001/skill", {{"skill_index", 0}}, h), "gold"), 0);
}

// The random shop sells only from the lineup the player saw, while its time runs.
TEST_F(StandinEconomyTest, TheRandomShopRefusesALineupWhoseTimeRanOut)
{
    StartDemoAccount();
    const Headers h = SignIn();
    Login(h);
    EXPECT_EQ(Call("POST", "/shop/random/1", {{"count", 1}}, h).status, -2) << "no lineup was shown";
    const json shop = Must("GET", "/shop/random", json::object(), h)["random_shop"];
    ASSERT_FALSE(shop["items"].empty());
    const int32_t id = shop["items"][0].value("data_id", 0);
    const int32_t gold = UserInt(h, "gold");
    SetClockOffset(25 * 3600);
    EXPECT_EQ(Call("POST", "/shop/random/" + std::to_string(id), {{"count", 1}}, h).status, -2) << "25 h past 6 h";
    EXPECT_EQ(UserInt(h, "gold"), gold);
    // The next look draws a fresh lineup, which sells.
    const json next = Must("GET", "/shop/random", json::object(), h)["random_shop"];
    const int32_t fresh = next["items"][0].value("data_id", 0);
    const json bought = Must("POST", "/shop/random/" + std::to_string(fresh), {{"count", 1}}, h);
    EXPECT_EQ(UserInt(h, "gold"), gold - next["items"][0].value("gold", 0));
}

// Stamina below the cap comes back one point per interval, and every reply carries the real
// seconds to the next point; at the cap there is none pending.
TEST_F(StandinEconomyTest, StaminaBelowTheCapRegeneratesAndSaysWhenTheNextPointComes)
{
    const Headers h = SignIn();
    const json login = Login(h);
    const int32_t cap = IntOf(login, "max_heart");
    const int32_t interval = 300;
    ASSERT_GT(cap, 10);
    server->Handle("POST", "/_standin/account", {},
                   json{{"heart", cap}, {"heart_regen_interval", interval}, {"heart_regen_amount", 1}}.dump());
    EXPECT_EQ(IntOf(Login(h), "heart_next_regen_seconds"), 0) << "at the cap";
    // The clock is held for the countdowns: a second of the wall clock between two calls would
    // move them.
    const int64_t startedAt = Now();
    HoldClock(startedAt);
    const json started = Must("POST", "/stage/v1/101", {{"team_index", 0}}, h);
    const int32_t spent = cap - IntOf(started, "heart");
    ASSERT_GT(spent, 2);
    EXPECT_EQ(IntOf(started, "heart_next_regen_seconds"), interval) << "the clock starts at the fall below the cap";
    const struct
    {
        int64_t after;
        int32_t gained;
        int32_t next;
    } steps[] = {
        {interval - 10, 0, 10},
        {interval, 1, interval},
        {2 * interval + 5, 2, interval - 5},
        {100LL * interval, spent, 0}, // never past the cap
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.after);
        HoldClock(startedAt + step.after);
        const json user = Login(h);
        EXPECT_EQ(IntOf(user, "heart"), cap - spent + step.gained);
        EXPECT_EQ(IntOf(user, "heart_next_regen_seconds"), step.next);
    }
}

// The lobby's stamina exchange row comes back by its `sell_type` (weekly for the content's row),
// and a purchase past the limit or the diamonds is refused.
TEST_F(StandinEconomyTest, TheStaminaExchangeLimitComesBackByItsRowsPeriod)
{
    const auto row = Table_Manager::Instance().GetData<Table_Shop_exchange>(8001);
    ASSERT_TRUE(row);
    ASSERT_GT(row->sell_count, 0);
    // Monday 2030-01-07 00:00 UTC, then days of the same week and the next.
    const int64_t monday = 1893974400;
    SetClockOffset(monday - static_cast<int64_t>(std::time(nullptr)));
    const Headers h = SignIn();
    Login(h);
    server->Handle("POST", "/_standin/account", {}, json{{"cash", 1000000}}.dump());
    Must("POST", "/shop/exchange/8001", {{"count", row->sell_count}}, h);
    EXPECT_EQ(Call("POST", "/shop/exchange/8001", {{"count", 1}}, h).status, -2) << "the limit is reached";
    const struct
    {
        int64_t day;
        bool back;
    } days[] = {{1, row->sell_type == 1}, {6, row->sell_type == 1}, {7, true}};
    for (const auto& d : days)
    {
        SCOPED_TRACE(d.day);
        SetClockOffset(monday + d.day * 86400 - static_cast<int64_t>(std::time(nullptr)));
        const Answer answer = Call("POST", "/shop/exchange/8001", {{"count", 1}}, h);
        EXPECT_EQ(answer.status, d.back ? 0 : -2);
        if (answer.status == 0)
            break;
    }
    server->Handle("POST", "/_standin/account", {}, json{{"cash", row->price_count - 1}}.dump());
    EXPECT_EQ(Call("POST", "/shop/exchange/8001", {{"count", 1}}, h).status, -103) << "diamonds short";
}

// A new account starts as a new player: the first-play tutorial ahead, the tutorial's heroines
// and a new player's currencies; the demo account is the option's.
// Complete-all finishes a running production for its instant price, as the single completion
// does and as the client's confirmation says; a second call finds nothing left to pay for.
TEST_F(StandinEconomyTest, CompleteAllFinishesTheRunningProductionsForTheirPrice)
{
    StartDemoAccount();
    const Headers h = SignIn("guest-demo-recruit");
    const int32_t cash = IntOf(Login(h), "cash");
    Must("POST", "/research/hero-v1",
         {{"index", 0}, {"reagent_counts", {209, 337, 190}}, {"faction_reagent", {{"item_id", 6}, {"quantity", 24}}}}, h);
    const json done = Must("POST", "/research/hero/complete-all", json::object(), h);
    EXPECT_EQ(done["research_hero_results"].size(), 1u);
    EXPECT_EQ(IntOf(done["research_heroes"][0], "eta"), -1) << "the slot is empty again";
    const int32_t paid = cash - IntOf(done, "cash");
    EXPECT_GT(paid, 0) << "a running production is paid for";
    const json again = Must("POST", "/research/hero/complete-all", json::object(), h);
    EXPECT_TRUE(again["research_hero_results"].empty());
    EXPECT_EQ(IntOf(again, "cash"), IntOf(done, "cash"));
}

TEST_F(StandinEconomyTest, AProductionFinishedAtOnceTakesThePriceOfItsTimeLeftAndARefusalTakesNothing)
{
    StartDemoAccount();
    int guest = 0;
    for (const char* path : {"/research/hero/complete", "/research/hero/complete-all"})
    {
        SCOPED_TRACE(path);
        const Headers h = SignIn("guest-demo-finish-" + std::to_string(++guest));
        Login(h);
        const json started = Must("POST", "/research/hero-v1",
                                  {{"index", 0},
                                   {"reagent_counts", {209, 337, 190}},
                                   {"faction_reagent", {{"item_id", 6}, {"quantity", 24}}}},
                                  h);
        // The slot's button prices the seconds it shows left; a second may pass before the call.
        const int32_t left = IntOf(started["research_heroes"][0], "eta");
        ASSERT_GT(left, 61);
        const int32_t most = GameFormula::GetImmediatelyCompleteDiaValue(left);
        const int32_t least = GameFormula::GetImmediatelyCompleteDiaValue(left - 1);
        const json body = std::string(path).ends_with("all") ? json::object() : json{{"index", 0}};

        ControlAccount({{"cash", least - 1}});
        EXPECT_NE(Call("POST", path, body, h).status, 0) << "one short";
        const json kept = Login(h);
        EXPECT_EQ(IntOf(kept, "cash"), least - 1) << "a refusal takes nothing";
        EXPECT_GT(IntOf(kept["research_heroes"][0], "eta"), 0) << "and leaves the production running";

        ControlAccount({{"cash", most + 7}});
        Must("POST", path, body, h);
        const int32_t taken = most + 7 - IntOf(Login(h), "cash");
        EXPECT_GE(taken, least);
        EXPECT_LE(taken, most);
    }
}

TEST_F(StandinEconomyTest, ANewAccountStartsAtTheBeginningAndTheDemoAccountByOption)
{
    Start(false, std::filesystem::path(GC_SOURCE_DIR) / "content/server");
    const Headers h = SignIn();
    const json user = Login(h);
    for (const json& id : user["tutorials"])
        EXPECT_LE(id.get<int>(), 1000) << "no first-play group is done";
    const json heroes = Must("GET", "/heroes", json::object(), h)["heroes"];
    json owned = json::array();
    for (const json& hero : heroes)
        if (IntOf(hero, "level") > 0)
            owned.push_back(IntOf(hero, "hero_id"));
    EXPECT_EQ(owned, json::array({1, 2, 3}));
    const int32_t gold = IntOf(user, "gold");

    StartDemoAccount();
    const Headers demo = SignIn("guest-demo");
    const json rich = Login(demo);
    EXPECT_GT(IntOf(rich, "gold"), gold);
    EXPECT_NE(std::find(rich["tutorials"].begin(), rich["tutorials"].end(), json(1008)), rich["tutorials"].end());
}

// The priced routes the tables above leave out, one row each: the call takes from the player
// record what the client shows for it (a setting, a table row read by the client's own model)
// and gives what it shows it gives; one short of the first price, it is refused and takes
// nothing.
TEST_F(StandinEconomyTest, EveryOtherPricedRouteTakesWhatItsScreenShowsAndARefusalTakesNothing)
{
    // A member of the player record ("cash", "ticket", "item:ID", a heroine's tokens
    // "soul:ID" or avatars "avatar:ID") and the figure shown for it.
    struct Amount
    {
        std::string member;
        int32_t figure;
    };
    struct Row
    {
        const char* what;
        std::string path;
        // Lays what the call needs besides its price (an opponent drawn, a lower level) and
        // answers the call's body.
        std::function<json(const Headers&)> prepare;
        std::vector<Amount> takes; // the first is held one short for the refusal
        std::vector<Amount> gives;
    };
    // A heroine's member ("soul:1004" is {"soul", 1004}); none for the player's own members.
    const auto heroineMember = [](const std::string& member) -> std::optional<std::pair<std::string, int32_t>> {
        for (const char* kind : {"soul", "avatar"})
            if (member.starts_with(std::string(kind) + ":"))
                return std::pair{std::string(kind), std::stoi(member.substr(member.find(':') + 1))};
        return std::nullopt;
    };
    // The player record with the heroines beside it, as the ledger reads both.
    const auto record = [this](const Headers& h) {
        json user = Holdings(h);
        user["heroes"] = Must("GET", "/heroes", json::object(), h)["heroes"];
        return user;
    };
    const auto held = [&](const json& user, const std::string& member) {
        if (const auto heroine = heroineMember(member))
        {
            for (const json& hero : user["heroes"])
                if (IntOf(hero, "hero_id") == heroine->second)
                    return IntOf(hero, heroine->first.c_str());
            return 0;
        }
        if (!member.starts_with("item:"))
            return IntOf(user, member);
        const int32_t id = std::stoi(member.substr(5));
        int32_t count = 0;
        for (const json& stack : user["items"])
            if (IntOf(stack, "item_id") == id)
                count += IntOf(stack, "quantity");
        return count;
    };
    // Holds `amounts` (items as the only stacks held, each given amount).
    const auto hold = [&](const std::vector<Amount>& amounts) {
        json members = json::object();
        json items = json::array();
        json heroes = json::array();
        for (const Amount& a : amounts)
            if (const auto heroine = heroineMember(a.member))
                heroes.push_back({{"hero_id", heroine->second}, {heroine->first, a.figure}});
            else if (a.member.starts_with("item:"))
                items.push_back({{"item_id", std::stoi(a.member.substr(5))}, {"quantity", a.figure}});
            else
                members[a.member] = a.figure;
        if (!items.empty())
            members["items"] = items;
        if (!heroes.empty())
            members["heroes"] = heroes;
        ControlAccount(members);
    };
    // Sets members of a heroine before the call (an awakening or a grade she is at).
    const auto heroine = [this](json members) {
        return [this, members](const Headers&) {
            ControlAccount({{"heroes", json::array({members})}});
            return json::object();
        };
    };
    const auto noBody = [](const Headers&) { return json::object(); };
    const auto opponent = [&](const char* base, const char* record) {
        return [this, base, record](const Headers& h) {
            const json drawn = Must("POST", std::string(base) + "/enemies", json::object(), h);
            EXPECT_FALSE(drawn[record]["enemies"].empty());
            return json{{"enemy_id", drawn[record]["enemies"][0].value("user_id", "")}};
        };
    };

    const Network::ServerSetting setting = ClientSettings();
    // The production slot the new account has locked, as the recruit window reads its row.
    const Data_ValkyrieProduction slot(2, 0, 0, true, Type_Affiliation{});
    // The first rune of the research board at level 0, as its upgrade popup reads its cost.
    const auto runeRow = Table_Manager::Instance().GetDataList<Table_House>().front();
    Data_Affiliation::Rune rune(static_cast<Type_Affiliation>(runeRow->affiliation), runeRow->page_number);
    rune.SetRuneData(runeRow);
    ASSERT_GT(setting.cash_per_pcash, 0);
    ASSERT_GT(setting.formation_exp_cash, 0);
    ASSERT_GT(setting.hero_refund_pcash, 0);
    ASSERT_GT(slot.UnlockCost(), 0);
    ASSERT_GT(rune.UpgardeGold(), 0);

    const std::string material = "item:" + std::to_string(rune.UpgardeMaterial2ID());

    // An awakening's price as the awakening tab reads it: her current grade (with
    // transcendence), awakening and faction; the materials first, then the gold.
    const auto awakening = [](int32_t heroId, int32_t upgrade, int32_t awake) {
        const auto character = Table_Manager::Instance().GetData<Table_Character>(heroId);
        EXPECT_TRUE(character) << heroId;
        const auto cost = character ? growth_cost::AwakenCostOf(character->grade + upgrade, awake, character->affiliation)
                                    : std::nullopt;
        EXPECT_TRUE(cost) << heroId;
        std::vector<Amount> takes;
        if (!cost)
            return takes;
        for (const growth_cost::Material& m : growth_cost::AwakenMaterials(*cost))
            takes.push_back({"item:" + std::to_string(m.itemID), m.count});
        takes.push_back({"gold", cost->row->gold});
        return takes;
    };
    // The test account's 1008 is a fully grown R heroine at awakening 5 and 1006 one at the
    // level of her first awakening. Set as transcended once and back at awakening 0, 1008
    // awakens by the row of her new grade.
    const std::vector<Amount> firstAwakening = awakening(1006, 0, 0);
    const std::vector<Amount> transcendedAwakening = awakening(1008, 1, 0);
    ASSERT_FALSE(firstAwakening.empty());
    ASSERT_FALSE(transcendedAwakening.empty());
    ASSERT_GT(firstAwakening.front().figure, 0);
    ASSERT_GT(transcendedAwakening.front().figure, 0);
    const auto transcendence = [](int32_t heroId) {
        const auto character = Table_Manager::Instance().GetData<Table_Character>(heroId);
        EXPECT_TRUE(character) << heroId;
        const auto step = character ? growth_cost::TranscendenceOf(character->grade, character->grade) : nullptr;
        EXPECT_TRUE(step) << heroId;
        std::vector<Amount> takes;
        if (!step)
            return takes;
        takes.push_back({"gold", step->needs_gold});
        for (const growth_cost::Material& m : growth_cost::TranscendenceMaterials(*step))
            takes.push_back({"item:" + std::to_string(m.itemID), m.count});
        return takes;
    };
    const std::vector<Amount> firstTranscendence = transcendence(1008);
    ASSERT_FALSE(firstTranscendence.empty());
    ASSERT_GT(firstTranscendence.front().figure, 0);
    // The collection's recruit takes the game's count of tokens.
    constexpr int32_t tokens = GameDefine::Valkyrie_MaxPieceCount;

    const Row rows[] = {
        {"paid diamonds into diamonds", "/shop/pcash/cash", [](const Headers&) { return json{{"amount", 3}}; },
         {{"pcash", 3}}, {{"cash", 3 * setting.cash_per_pcash}}},
        {"formation experience", "/formations/1/exp", noBody, {{"cash", setting.formation_exp_cash}}, {}},
        {"heroine reset for paid diamonds", "/heroes/1008/refund",
         [](const Headers&) { return json{{"use_ticket", false}}; }, {{"pcash", setting.hero_refund_pcash}}, {}},
        {"heroine reset for a ticket", "/heroes/1008/refund", [](const Headers&) { return json{{"use_ticket", true}}; },
         {{"item:" + std::to_string(ID_Item::ValkyrieResetTicket), 1}}, {}},
        {"arena fight", "/arena/battle", opponent("/arena", "pvp_user"), {{"ticket", 1}}, {}},
        {"arena sweep", "/arena/battle/quick", opponent("/arena", "pvp_user"), {{"ticket", 1}}, {}},
        {"group arena fight", "/group-arena/battle", opponent("/group-arena", "group_pvp_user"), {{"ticket2", 1}}, {}},
        {"production slot", "/research/hero/unlock",
         [&](const Headers&) {
             ControlAccount({{"level", std::max(1, slot.UnlockLevel() - 1)}});
             return json{{"index", 2}};
         },
         {{"cash", slot.UnlockCost()}}, {}},
        {"production slot at its shown level", "/research/hero/unlock",
         [&](const Headers&) {
             ControlAccount({{"level", slot.UnlockLevel()}});
             return json{{"index", 2}};
         },
         {{"cash", slot.UnlockCost()}}, {}},
        {"rune study", "/house/runes/" + std::to_string(runeRow->id), noBody,
         {{"gold", rune.UpgardeGold()},
          {"item:" + std::to_string(Data_Affiliation::RuneMaterial1ID), rune.UpgardeMaterial1Count()},
          {material, rune.UpgardeMaterial2Count()}},
         {}},
        {"roulette draw", "/gacha/point", [](const Headers&) { return json{{"count", 1}}; },
         {{"point", gacha_price::PointDrawPrice(1)}}, {}},
        {"five roulette draws", "/gacha/point", [](const Headers&) { return json{{"count", 5}}; },
         {{"point", gacha_price::PointDrawPrice(5)}}, {}},
        {"awakening", "/heroes/1006/awake", noBody, firstAwakening, {}},
        {"awakening of a transcended heroine", "/heroes/1008/awake", heroine({{"hero_id", 1008}, {"upgrade", 1}, {"awake", 0}}),
         transcendedAwakening, {}},
        {"transcendence", "/heroes/1008/upgrade", noBody, firstTranscendence, {}},
        {"recruit from her tokens", "/heroes/1004", noBody, {{"soul:1004", tokens}}, {}},
        {"recruit of an owned heroine", "/heroes/1008", noBody, {{"soul:1008", tokens}}, {{"avatar:1008", 1}}},
    };
    int guest = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const Headers h = SignIn("guest-priced-" + std::to_string(++guest));
        Login(h);
        OpenContents({Type_Contents::PvP, Type_Contents::PvP3vs3});
        const json body = row.prepare(h);

        std::vector<Amount> short_ = row.takes;
        short_.front().figure -= 1;
        hold(short_);
        const json before = record(h);
        const Answer refused = Call("POST", row.path, body, h);
        EXPECT_NE(refused.status, 0) << "one short";
        EXPECT_EQ(record(h), before) << "a refusal takes nothing";

        // Each price held with some to spare, so that what is left tells what was taken.
        std::vector<Amount> purse = row.takes;
        for (Amount& a : purse)
            a.figure += 7;
        hold(purse);
        const json start = record(h);
        Must("POST", row.path, body, h);
        const json after = record(h);
        for (const Amount& a : row.takes)
            EXPECT_EQ(held(start, a.member) - held(after, a.member), a.figure) << "takes " << a.member;
        for (const Amount& a : row.gives)
            EXPECT_EQ(held(after, a.member) - held(start, a.member), a.figure) << "gives " << a.member;
    }
}

} // namespace
} // namespace standin
