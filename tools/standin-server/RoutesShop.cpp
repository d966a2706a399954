// The shops: the general shop, the item and currency exchanges, the event shop with its point
// gauge, the random shop, and the exchange of paid diamonds. Prices and goods come from the
// shop rows of the content pack; purchase limits (`sell_count`) are counted in the account's
// activity record.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinLobby.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Random_store.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// The random shop shows this many entries and draws new ones after RandomShopSeconds.
constexpr size_t RandomShopEntries = 4;
constexpr int64_t RandomShopSeconds = 6 * 3600;
// A purchase asks for 1 to MaxCount units.
constexpr int32_t MaxCount = 999;

// The units a purchase asks for: `count`, 1 when absent; none when out of range.
std::optional<int32_t> Count(AccountCall& call)
{
    const int32_t count = call.Arg<int32_t>("count", 1);
    return count >= 1 && count <= MaxCount ? std::optional<int32_t>(count) : std::nullopt;
}

// Counts `count` purchases of `id` in a list of `PurchaseCountInfo`, refused when that would
// pass `limit` (0: no limit).
bool CountPurchase(json& purchases, int32_t id, int32_t count, int32_t limit)
{
    json* entry = nullptr;
    for (json& candidate : purchases)
        if (IntOf(candidate, "data_id") == id)
            entry = &candidate;
    const int32_t before = entry != nullptr ? IntOf(*entry, "count") : 0;
    if (limit > 0 && before + count > limit)
        return false;
    if (entry == nullptr)
        purchases.push_back({{"data_id", id}, {"count", count}});
    else
        (*entry)["count"] = before + count;
    return true;
}

// Pays `count` times one price and grants `count` times the goods; the rewards.
std::optional<json> Trade(AccountCall& call, std::array<int32_t, 3> price, const json& goods, int32_t count,
                          ErrorCode& error)
{
    error = call.account.PayKind(price[0], price[1], price[2] * count);
    if (error != ErrorCode::kSuccess)
        return std::nullopt;
    json rewards = json::array();
    for (const json& reward : goods)
        rewards.push_back(call.account.Grant(IntOf(reward, "type"), IntOf(reward, "id"), IntOf(reward, "amount") * count));
    return rewards;
}

// The same for an exchange row's price and goods columns.
template <class Row> std::optional<json> TradeRow(AccountCall& call, const Row& row, int32_t count, ErrorCode& error)
{
    return Trade(call, {row.price_type, row.price_id, row.price_count},
                 RewardsOf({{row.goods_type, row.goods_id, row.goods_count}}), count, error);
}

// The eight goods of a shop row, those with an amount.
json GoodsOf(const Table_Shop& row)
{
    return RewardsOf({{row.goods1_type, row.goods1_id, row.goods1_count},
                      {row.goods2_type, row.goods2_id, row.goods2_count},
                      {row.goods3_type, row.goods3_id, row.goods3_count},
                      {row.goods4_type, row.goods4_id, row.goods4_count},
                      {row.goods5_type, row.goods5_id, row.goods5_count},
                      {row.goods6_type, row.goods6_id, row.goods6_count},
                      {row.goods7_type, row.goods7_id, row.goods7_count},
                      {row.goods8_type, row.goods8_id, row.goods8_count}});
}

// The first purchase of a double-bonus row doubles its goods; the row is then listed in
// `shop_double_bonus_purchases`.
json FirstPurchaseGoods(const Table_Shop& row, json& activity, bool& doubled)
{
    json goods = GoodsOf(row);
    doubled = row.double_event == 1 && !Contains(ListOf(activity, "shop_double_bonus_purchases"), row.id);
    if (doubled)
        for (json& reward : goods)
            reward["amount"] = IntOf(reward, "amount") * 2;
    return goods;
}

// Whether goods `row` is on sale now by the server's clock: a row without both period texts
// always is; otherwise from its start to its end, both included, read as the client reads them
// (the clock time as written); a text that cannot be read sells nothing.
bool OnSale(const Table_Shop& row)
{
    if (row.open_tim.empty() || row.close_time.empty())
        return true;
    const auto open = GameUtil::ParseWallClock(row.open_tim);
    const auto close = GameUtil::ParseWallClock(row.close_time);
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(Now()));
    return open && close && *open <= now && now <= *close;
}

// Whether the account may buy goods `row`: a row that needs a heroine needs her owned.
bool MayBuy(AccountCall& call, const Table_Shop& row)
{
    if (row.need_tavrin_id < 1)
        return true;
    const json* hero = call.account.Hero(row.need_tavrin_id);
    return hero != nullptr && IntOf(*hero, "level") > 0;
}

StandinReply General(AccountCall& call)
{
    const auto row = Tables().GetData<Table_Shop>(call.ids[0]);
    // Goods out of their sale period, or that need a heroine not owned, are not sold: the
    // client offers neither.
    if (!row || !OnSale(*row) || !MayBuy(call, *row))
        return Fail(ErrorCode::kWrongDataId);
    json& activity = ObjectOf(call.account.User(), "activity");
    // The limit is checked first and counted only once the price is paid.
    json counted = ListOf(activity, "shop_purchases2");
    if (!CountPurchase(counted, row->id, 1, row->sell_count))
        return Fail(ErrorCode::kWrongDataId);
    bool doubled = false;
    const json goods = FirstPurchaseGoods(*row, activity, doubled);
    // Rows of money_type 0 are store purchases: offline play has no store, so the stand-in
    // grants them as bought.
    ErrorCode error = ErrorCode::kSuccess;
    const std::optional<json> rewards = row->money_type == 0 ? std::optional<json>(call.account.GrantAll(goods))
                                                             : Trade(call, {row->money_type, 0, row->price}, goods, 1, error);
    if (!rewards)
        return Fail(error);
    activity["shop_purchases2"] = counted;
    if (doubled)
        ListOf(activity, "shop_double_bonus_purchases").push_back(row->id);
    return call.Rewarded(json{{"rewards", *rewards}, {"activity", activity}});
}

StandinReply ExchangeItem(AccountCall& call)
{
    const auto row = FirstRow<Table_Item_exchange>([&](const auto& r) { return r.index == call.ids[0]; });
    const std::optional<int32_t> count = Count(call);
    if (!row || !count)
        return Fail(ErrorCode::kWrongDataId);
    ErrorCode error = ErrorCode::kSuccess;
    const std::optional<json> rewards = Trade(call, {ID_Currency::Item, row->price_id, row->price_count},
                                              RewardsOf({{ID_Currency::Item, row->goods_id, row->goods_count}}), *count, error);
    if (!rewards)
        return Fail(error);
    return Ok(json{{"rewards", *rewards}, {"items", call.account.User()["items"]}});
}

// The page of the guild shop's rows, sold by the buyer's lobby guild level.
constexpr int32_t GuildShopPage = 2;

StandinReply Exchange(AccountCall& call)
{
    const auto row = Tables().GetData<Table_Shop_exchange>(call.ids[0]);
    const std::optional<int32_t> count = Count(call);
    if (!row || !count)
        return Fail(ErrorCode::kWrongDataId);
    // The guild shop sells to the members of a guild of at least the row's level.
    if (row->page_type == GuildShopPage)
    {
        const json* guild = LobbyGuildOf(call.state, call.account.Document().value("user_id", std::string()));
        if (guild == nullptr || LobbyGuildLevel(*guild) < row->guild_level)
            return Fail(ErrorCode::kWrongDataId);
    }
    json& activity = ObjectOf(call.account.User(), "activity");
    // The limit is checked first and counted only once the price is paid.
    json counted = ListOf(activity, "exchange_shop_purchases2");
    if (!CountPurchase(counted, row->id, *count, row->sell_count))
        return Fail(ErrorCode::kWrongDataId);
    ErrorCode error = ErrorCode::kSuccess;
    const std::optional<json> rewards = TradeRow(call, *row, *count, error);
    if (!rewards)
        return Fail(error);
    activity["exchange_shop_purchases2"] = counted;
    return call.Rewarded(json{{"rewards", *rewards}, {"activity", activity}});
}

StandinReply EventShop(AccountCall& call)
{
    const auto row = Tables().GetData<Table_Shop_select>(call.ids[0]);
    const std::optional<int32_t> count = Count(call);
    if (!row || !count)
        return Fail(ErrorCode::kWrongDataId);
    // Each unit bought is one entry of `event_shop_purchases` and fills the point gauge.
    json& activity = ObjectOf(call.account.User(), "activity");
    json& purchases = ListOf(activity, "event_shop_purchases");
    const auto bought = static_cast<int32_t>(std::count(purchases.begin(), purchases.end(), json(row->id)));
    if (row->sell_count > 0 && bought + *count > row->sell_count)
        return Fail(ErrorCode::kWrongDataId);
    ErrorCode error = ErrorCode::kSuccess;
    const std::optional<json> rewards = TradeRow(call, *row, *count, error);
    if (!rewards)
        return Fail(error);
    for (int32_t i = 0; i < *count; ++i)
        purchases.push_back(row->id);
    activity["event_shop_point"] = IntOf(activity, "event_shop_point") + row->goods_point * *count;
    return call.Rewarded(json{{"rewards", *rewards}, {"activity", activity}});
}

StandinReply EventPoint(AccountCall& call)
{
    // The next gauge step after the last one taken, strictly in table order, once its
    // points are reached.
    json& activity = ObjectOf(call.account.User(), "activity");
    const int32_t points = IntOf(activity, "event_shop_point");
    const int32_t taken = IntOf(activity, "event_shop_point_reward");
    std::shared_ptr<const Table_Shop_select_mileage> next;
    for (const auto& row : Tables().GetDataList<Table_Shop_select_mileage>())
        if (row->point > taken)
        {
            next = row;
            break;
        }
    if (!next || next->point > points)
        return Fail(ErrorCode::kWrongDataId);
    json rewards = json::array({call.account.Grant(next->reward_type, next->reward_id, next->reward_count)});
    activity["event_shop_point_reward"] = next->point;
    return call.Rewarded(json{{"rewards", rewards}, {"activity", activity}});
}

// The random shop, drawn anew (weighted by `reward_percent`, with the seeded random) when its
// time ran out; `duration` is the seconds left.
json RandomShop(AccountCall& call)
{
    json& shop = call.account.Document()["random_shop"];
    const int64_t now = Now();
    if (!shop.is_object() || shop.value("refresh_at", int64_t{0}) <= now)
    {
        auto rows = Tables().GetDataList<Table_Random_store>();
        std::vector<std::shared_ptr<const Table_Random_store>> pool(rows.begin(), rows.end());
        json items = json::array();
        while (!pool.empty() && items.size() < RandomShopEntries)
        {
            std::vector<int32_t> weights;
            for (const auto& row : pool)
                weights.push_back(std::max(row->reward_percent, 1));
            const size_t pick = std::discrete_distribution<size_t>(weights.begin(), weights.end())(call.state.Random());
            const auto& row = pool[pick];
            items.push_back({{"data_id", row->id},
                             {"stock", row->sell_count},
                             {"gold", row->goods_price},
                             {"reward", {{"type", row->goods_type}, {"id", row->goods_id}, {"amount", row->goods_count}}},
                             {"purchase", 0}});
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        shop = {{"refresh_at", now + RandomShopSeconds}, {"items", items}};
    }
    return {{"duration", static_cast<int32_t>(shop.value("refresh_at", now) - now)}, {"items", shop["items"]}};
}

StandinReply RandomBuy(AccountCall& call)
{
    // Only the lineup the player was shown sells, and only while its time runs: once it ran
    // out (or none was drawn) the purchase is refused and the next look draws a new one.
    const json& document = call.account.Document();
    const auto shown = document.find("random_shop");
    if (shown == document.end() || !shown->is_object() || shown->value("refresh_at", int64_t{0}) <= Now())
        return Fail(ErrorCode::kWrongDataId);
    const std::optional<int32_t> count = Count(call);
    json* entry = nullptr;
    for (json& candidate : call.account.Document()["random_shop"]["items"])
        if (IntOf(candidate, "data_id") == call.ids[0])
            entry = &candidate;
    if (entry == nullptr || !count || IntOf(*entry, "purchase") + *count > IntOf(*entry, "stock"))
        return Fail(ErrorCode::kWrongDataId);
    ErrorCode error = ErrorCode::kSuccess;
    const std::optional<json> rewards =
        Trade(call, {ID_Currency::Gold, 0, IntOf(*entry, "gold")}, json::array({(*entry)["reward"]}), *count, error);
    if (!rewards)
        return Fail(error);
    (*entry)["purchase"] = IntOf(*entry, "purchase") + *count;
    return call.Rewarded(json{{"rewards", *rewards}, {"random_shop", RandomShop(call)}});
}

// Paid diamonds into `member` at the server setting's rate; the reply's own members.
StandinReply FromPCash(AccountCall& call, int32_t kind, const char* member, const char* rate)
{
    const int32_t amount = call.Arg<int32_t>("amount", 0);
    if (amount <= 0)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.Pay("pcash", amount); paid != ErrorCode::kSuccess)
        return Fail(paid);
    const json rewards = json::array({call.account.Grant(kind, 0, amount * call.Setting(rate))});
    return Ok(json{{"rewards", rewards}, {"pcash", call.account.Int("pcash")}, {member, call.account.Int(member)}});
}

} // namespace

std::optional<std::string> DeliverStoreProduct(StandinAccount& account, const std::string& productId)
{
    const auto row = FirstRow<Table_Shop>([&](const auto& r) { return !r.product_id.empty() && r.product_id == productId; });
    if (!row)
        return "no shop row sells the product '" + productId + "'";
    json& activity = ObjectOf(account.User(), "activity");
    if (!CountPurchase(ListOf(activity, "shop_purchases2"), row->id, 1, row->sell_count))
        return "the product '" + productId + "' is sold out";
    bool doubled = false;
    const json goods = FirstPurchaseGoods(*row, activity, doubled);
    if (doubled)
        ListOf(activity, "shop_double_bonus_purchases").push_back(row->id);
    if (row->instant_get != 0)
    {
        account.GrantAll(goods);
        return std::nullopt;
    }
    json& vaults = account.List("vaults");
    json& document = account.Document();
    const int64_t serial = document.value("vault_serial", int64_t{0}) + 1;
    document["vault_serial"] = serial;
    vaults.push_back({{"_id", "vault-" + std::to_string(serial)},
                      {"product_id", productId},
                      {"string_id", row->name},
                      {"rewards", goods}});
    return std::nullopt;
}

void ResetShopLimits(StandinAccount& account, const std::string& lastDay, const std::string& today)
{
    const auto dayOf = [](const std::string& text) -> std::optional<std::chrono::sys_days> {
        int y = 0;
        unsigned m = 0, d = 0;
        if (std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d) != 3)
            return std::nullopt;
        const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
        return date.ok() ? std::optional<std::chrono::sys_days>(date) : std::nullopt;
    };
    const auto before = dayOf(lastDay);
    const auto now = dayOf(today);
    if (!before || !now || *now <= *before)
        return;
    // Weeks begin on Monday: the Monday on or before a day.
    const auto monday = [](std::chrono::sys_days day) {
        return day - (std::chrono::weekday(day) - std::chrono::Monday);
    };
    const bool newWeek = monday(*now) != monday(*before);
    const bool newMonth = std::chrono::year_month_day(*now).month() != std::chrono::year_month_day(*before).month() ||
                          std::chrono::year_month_day(*now).year() != std::chrono::year_month_day(*before).year();
    json& user = account.User();
    if (!user.is_object() || !user.contains("activity"))
        return;
    // The goods and the exchanges count their purchases per `sell_type` period alike.
    const auto reset = [&](const char* list, const auto& periodOf) {
        if (!user["activity"].contains(list))
            return;
        json& purchases = user["activity"][list];
        for (auto it = purchases.begin(); it != purchases.end();)
        {
            const int32_t period = periodOf(IntOf(*it, "data_id"));
            const bool over = period == 1 || (period == 2 && newWeek) || (period == 3 && newMonth);
            it = over ? purchases.erase(it) : it + 1;
        }
    };
    reset("shop_purchases2", [](int32_t id) {
        const auto row = Tables().GetData<Table_Shop>(id);
        return row ? row->sell_type : 0;
    });
    reset("exchange_shop_purchases2", [](int32_t id) {
        const auto row = Tables().GetData<Table_Shop_exchange>(id);
        return row ? row->sell_type : 0;
    });
}

void RegisterShopRoutes(RouteTable& table)
{
    AddAccountRoute(table, "POST", "/shop/general/{}", General);
    AddAccountRoute(table, "POST", "/shop/exchange-item/{}", ExchangeItem);
    AddAccountRoute(table, "POST", "/shop/exchange/{}", Exchange);
    AddAccountRoute(table, "POST", "/shop/event/{}", EventShop);
    AddAccountRoute(table, "POST", "/shop/event-shop-point", EventPoint);
    AddAccountRoute(table, "GET", "/shop/random", [](AccountCall& call) { return Ok(json{{"random_shop", RandomShop(call)}}); });
    AddAccountRoute(table, "POST", "/shop/random/{}", RandomBuy);
    AddAccountRoute(table, "POST", "/shop/pcash/cash",
                    [](AccountCall& call) { return FromPCash(call, ID_Currency::Diamond, "cash", "cash_per_pcash"); });
    AddAccountRoute(table, "POST", "/shop/pcash/gold",
                    [](AccountCall& call) { return FromPCash(call, ID_Currency::Gold, "gold", "gold_per_pcash"); });
    AddAccountRoute(table, "POST", "/shop/pcash/heart", [](AccountCall& call) {
        StandinReply reply = FromPCash(call, ID_Currency::Heart, "heart", "heart_per_pcash");
        if (reply.record)
            (*reply.record)["heart_next_regen_seconds"] = call.account.Int("heart_next_regen_seconds");
        return reply;
    });
}

} // namespace standin
