// The summon banners of Gacha_basic and the event roulette of Random_box, drawn with the
// server's seeded random (--seed), so two runs with the same seed summon alike.
//
// A draw takes a heroine of the banner's Gacha_step_tavrin_rate rows by their weights: the
// rows of group 0 and, on a custom-pick banner with a chosen group, that group's rows. A
// banner without rate rows draws any heroine of the content pack, a lower grade more likely
// (weight 6 - grade, at least 1). Heroines laid for the account's next draws come first.

#include <algorithm>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "game/GachaTenPrice.h"
#include "game/PointDrawPrice.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Gacha_step_rate.h"
#include "tables/Table_Gacha_step_tavrin_rate.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Random_box.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

constexpr int32_t CustomBanner = 2; // gacha_type of a custom-pick banner
constexpr int32_t ChainCount = 10;
constexpr int32_t SecondFreeSummon = 6; // the rewarded-video reward of the second free summon
constexpr int32_t DiscountEventType = 6; // the game event that discounts the ten-summon

// The account's state of banner `id`, made when missing: the summons made, the chosen group
// and, per group ("0" for the banner's common draws), the summons made and the heroines drawn.
json& Banner(AccountCall& call, int32_t id)
{
    json& banners = call.account.Document()["gachas"];
    if (!banners.is_object())
        banners = json::object();
    json& banner = banners[std::to_string(id)];
    if (!banner.is_object())
        banner = {{"gacha", id}, {"count", 0}, {"custom_group", 0}, {"groups", json::object()}};
    return banner;
}

// The banner's limit of summons per group: the last step of its step rate, 0 for none.
int32_t GroupLimit(int32_t bannerId)
{
    int32_t most = 0;
    for (const auto& row : Tables().GetDataList<Table_Gacha_step_rate>())
        if (row->id == bannerId)
            most = std::max(most, row->step_max);
    return most;
}

// The banner's state as the reply record: the group drawn from with its summons and heroines.
json BannerInfo(AccountCall& call, int32_t id)
{
    json& banner = Banner(call, id);
    const int32_t chosen = IntOf(banner, "custom_group");
    json info = {{"gacha", id}, {"count", IntOf(banner, "count")}, {"custom_group", chosen},
                 {"gacha_groups", json::array()}};
    const int32_t limit = GroupLimit(id);
    const std::string key = std::to_string(chosen);
    json& groups = ObjectOf(banner, "groups");
    if (chosen == 0 && limit == 0)
        return info;
    json& group = ObjectOf(groups, key);
    json heroes = json::array();
    for (const auto& [hero, count] : ObjectOf(group, "heroes").items())
        heroes.push_back({{"hero_id", std::stoi(hero)}, {"count", count}});
    info["gacha_groups"].push_back({{"group", chosen}, {"count", IntOf(group, "count")}, {"max_count", limit},
                                    {"gacha_heroes", heroes}, {"reset", IntOf(group, "count") > 0}});
    return info;
}

// The first of the heroines laid for the account's next draws (`/_standin/account` with
// "gacha_draws"), taken off the list; 0 when none is laid. Ids the content lacks are dropped.
int32_t LaidDraw(AccountCall& call)
{
    json& laid = call.account.Document()["gacha_draws"];
    while (laid.is_array() && !laid.empty())
    {
        const json first = laid[0];
        laid.erase(laid.begin());
        if (first.is_number_integer() && Tables().GetData<Table_Character>(first.get<int32_t>()))
            return first.get<int32_t>();
    }
    return 0;
}

int32_t DrawHero(AccountCall& call, const Table_Gacha_basic& row)
{
    if (const int32_t laid = LaidDraw(call); laid != 0)
        return laid;
    std::mt19937& random = call.state.Random();
    const int32_t chosen = row.gacha_type == CustomBanner ? IntOf(Banner(call, row.id), "custom_group") : 0;
    std::vector<int32_t> ids;
    std::vector<int32_t> weights;
    for (const auto& rate : Tables().GetDataList<Table_Gacha_step_tavrin_rate>())
        if (rate->id == row.id && (rate->custom_group == 0 || rate->custom_group == chosen) && rate->tavrin_rate > 0 &&
            Tables().GetData<Table_Character>(rate->tavrin_id))
        {
            ids.push_back(rate->tavrin_id);
            weights.push_back(rate->tavrin_rate);
        }
    if (ids.empty())
        for (const auto& hero : Tables().GetDataList<Table_Character>())
        {
            ids.push_back(hero->id);
            weights.push_back(std::max(6 - hero->grade, 1));
        }
    if (ids.empty())
        return 0;
    return ids[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
}

// `count` draws on the banner; the ids drawn, each heroine joining the account, counted on
// the banner and on the group drawn from.
json Draw(AccountCall& call, const Table_Gacha_basic& row, int32_t count, json& rewards)
{
    json ids = json::array();
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t heroId = DrawHero(call, row);
        json& banner = Banner(call, row.id);
        banner["count"] = IntOf(banner, "count") + 1;
        json& group = ObjectOf(ObjectOf(banner, "groups"), std::to_string(IntOf(banner, "custom_group")));
        group["count"] = IntOf(group, "count") + 1;
        json& heroes = ObjectOf(group, "heroes");
        heroes[std::to_string(heroId)] = IntOf(heroes, std::to_string(heroId)) + 1;
        ids.push_back(heroId);
        rewards.push_back(call.account.Grant(ID_Currency::Valkyrie, heroId, 1));
    }
    return ids;
}

// The ten-summon price under the first running summon discount event (type 6), by the
// client's own rule. Event times are compared as UTC texts.
int32_t ChainPrice(const AccountCall& call, int32_t price)
{
    const json& events = call.content.GameEvents();
    if (!events.is_object() || !events.contains("game_events") || !events["game_events"].is_array())
        return price;
    const std::string now = UtcNow("%Y-%m-%dT%H:%M:%S");
    for (const json& event : events["game_events"])
        if (event.is_object() && IntOf(event, "type") == DiscountEventType &&
            event.value("from", std::string()).substr(0, 19) <= now &&
            now <= event.value("until", std::string()).substr(0, 19))
        {
            return gacha_price::TenSummonPrice(price, IntOf(event, "value"));
        }
    return price;
}

// Whether `count` more summons stay within the banner's limit (none when it is 0).
bool WithinLimit(AccountCall& call, const Table_Gacha_basic& row, int32_t count)
{
    return row.gacha_limit_num <= 0 || IntOf(Banner(call, row.id), "count") + count <= row.gacha_limit_num;
}

StandinReply Paid(AccountCall& call)
{
    const auto row = Tables().GetData<Table_Gacha_basic>(call.ids[0]);
    const int32_t count = call.Arg<int32_t>("count", 1);
    if (!row || (count != 1 && count != ChainCount) || !WithinLimit(call, *row, count))
        return Fail(ErrorCode::kWrongDataId);
    // Tickets of the banner pay first, as its buttons show them: a single takes one ticket of
    // the single summon; a ten-summon one ticket of the ten-summon, else ten of the single
    // summon's. Without them, the currency price (the ten-summon discounted by a running
    // event), so a shortfall answers -103 (diamonds) or -116 (paid diamonds).
    const auto holds = [&](int32_t item, int32_t quantity) {
        return item != 0 && call.account.ItemCount(item) >= quantity;
    };
    ErrorCode paid = ErrorCode::kSuccess;
    if (count == 1 && holds(row->ticket_id, 1))
        paid = call.account.PayKind(ID_Currency::Item, row->ticket_id, 1);
    else if (count == ChainCount && holds(row->chain_ticket_id, 1))
        paid = call.account.PayKind(ID_Currency::Item, row->chain_ticket_id, 1);
    else if (count == ChainCount && holds(row->ticket_id, ChainCount))
        paid = call.account.PayKind(ID_Currency::Item, row->ticket_id, ChainCount);
    else
        paid = call.account.PayKind(row->cost_type, 0,
                                    count == 1 ? row->cost_value : ChainPrice(call, row->chain_cost_value));
    if (paid != ErrorCode::kSuccess)
        return Fail(paid);
    json rewards = json::array();
    const json ids = Draw(call, *row, count, rewards);
    return call.Rewarded(json{{"gacha_hero_ids", ids}, {"rewards", rewards}, {"gacha", BannerInfo(call, row->id)}});
}

// The daily free summon (`second` false, once a day) or the second free summon a rewarded
// video pays for (while the video rewards used lack 6, which it then adds); banners whose
// `free_value` is 0 have neither.
StandinReply Free(AccountCall& call, bool second)
{
    const auto row = Tables().GetData<Table_Gacha_basic>(call.ids[0]);
    if (!row || row->free_value <= 0 || !WithinLimit(call, *row, 1))
        return Fail(ErrorCode::kWrongDataId);
    json& activity = ObjectOf(call.account.User(), "activity");
    json& used = ListOf(call.account.User(), "ads_reward_ids");
    if (second ? Contains(used, SecondFreeSummon) : activity.value("daily_play_free_gacha", false))
        return Fail(ErrorCode::kWrongDataId);
    if (second)
        used.push_back(SecondFreeSummon);
    else
        activity["daily_play_free_gacha"] = true;
    json rewards = json::array();
    json reply = {{"gacha_hero_ids", Draw(call, *row, 1, rewards)},
                  {"updated_heroes", call.account.TouchedHeroes()},
                  {"gacha", BannerInfo(call, row->id)}};
    if (second)
        reply["ads_reward_ids"] = used;
    else
        reply["activity"] = activity;
    return Ok(std::move(reply));
}

StandinReply Roulette(AccountCall& call)
{
    const int32_t count = call.Arg<int32_t>("count", 0);
    if (count != 1 && count != 5)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.Pay("point", gacha_price::PointDrawPrice(count)); paid != ErrorCode::kSuccess)
        return Fail(paid);
    const auto rows = Tables().GetDataList<Table_Random_box>();
    std::vector<int32_t> weights;
    for (const auto& row : rows)
        weights.push_back(std::max(row->reward_percent, 1));
    if (weights.empty())
        return Fail(ErrorCode::kWrongDataId);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    json ids = json::array();
    json rewards = json::array();
    for (int32_t i = 0; i < count; ++i)
    {
        const auto& row = rows[pick(call.state.Random())];
        ids.push_back(row->id);
        rewards.push_back(call.account.Grant(row->goods_type, row->goods_id, row->goods_count));
    }
    return call.Rewarded(json{{"point_gacha_ids", ids}, {"point", call.account.Int("point")}, {"rewards", rewards}});
}

} // namespace

void RegisterGachaRoutes(RouteTable& table)
{
    AddAccountRoute(table, "GET", "/gacha", [](AccountCall& call) {
        json gachas = json::array();
        for (const auto& row : Tables().GetDataList<Table_Gacha_basic>())
            gachas.push_back(BannerInfo(call, row->id));
        return Ok(json{{"gachas", gachas}});
    });
    AddAccountRoute(table, "POST", "/gacha/{}/custom", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Gacha_basic>(call.ids[0]);
        const int32_t group = call.Arg<int32_t>("custom_group", 0);
        if (!row || row->gacha_type != CustomBanner)
            return Fail(ErrorCode::kWrongDataId);
        const auto rows = Tables().GetDataList<Table_Gacha_custom_group>();
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r->id == row->id && r->group == group; }))
            return Fail(ErrorCode::kWrongDataId);
        json& banner = Banner(call, row->id);
        // The chosen group stays until a reset.
        if (const int32_t chosen = IntOf(banner, "custom_group"); chosen != 0 && chosen != group)
            return Fail(ErrorCode::kWrongDataId);
        banner["custom_group"] = group;
        return Ok(json{{"gacha", BannerInfo(call, row->id)}});
    });
    AddAccountRoute(table, "POST", "/gacha/{}/reset", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Gacha_basic>(call.ids[0]);
        if (!row || row->gacha_type != CustomBanner)
            return Fail(ErrorCode::kWrongDataId);
        json& banner = Banner(call, row->id);
        ObjectOf(banner, "groups").erase(std::to_string(IntOf(banner, "custom_group")));
        banner["custom_group"] = 0;
        return Ok(json{{"gacha", BannerInfo(call, row->id)}});
    });
    AddAccountRoute(table, "POST", "/gacha/{}", Paid);
    AddAccountRoute(table, "POST", "/gacha/{}/free", [](AccountCall& call) { return Free(call, false); });
    AddAccountRoute(table, "POST", "/gacha/{}/free2", [](AccountCall& call) { return Free(call, true); });
    AddAccountRoute(table, "POST", "/gacha/point", Roulette);
}

} // namespace standin
