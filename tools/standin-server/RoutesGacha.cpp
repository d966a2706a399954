// The summon banners of Gacha_basic and the event roulette of Random_box, drawn with the
// server's seeded random (--seed), so two runs with the same seed summon alike.
//
// A draw takes a heroine of the content pack, a lower grade more likely (weight 6 - grade, at
// least 1). On a custom-pick banner with a chosen group, the draw first takes one of the
// group's three heroines at the step rate of Gacha_step_rate (per ten thousand, the step
// being the draws made on the group, up to the last step).

#include <algorithm>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Gacha_step_rate.h"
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
constexpr int32_t PointPerRoulette = 100;

// The account's state of banner `id` (a `GachaInfo`), made when missing.
json& Banner(AccountCall& call, int32_t id)
{
    json& banners = call.account.Document()["gachas"];
    if (!banners.is_object())
        banners = json::object();
    json& banner = banners[std::to_string(id)];
    if (!banner.is_object())
        banner = {{"gacha", id}, {"count", 0}, {"custom_group", 0}, {"group_heroes", json::object()}};
    return banner;
}

// The banner's state as the reply record: the chosen group with the heroines it gave.
json BannerInfo(AccountCall& call, int32_t id)
{
    json& banner = Banner(call, id);
    json info = {{"gacha", id}, {"count", IntOf(banner, "count")}, {"custom_group", IntOf(banner, "custom_group")},
                 {"gacha_groups", json::array()}};
    if (const auto group = Tables().GetData<Table_Gacha_custom_group>(IntOf(banner, "custom_group")))
    {
        json heroes = json::array();
        int32_t drawn = 0;
        for (const int32_t heroId : {group->tavrin1_id, group->tavrin2_id, group->tavrin3_id})
        {
            const int32_t count = IntOf(banner["group_heroes"], std::to_string(heroId));
            drawn += count;
            heroes.push_back({{"hero_id", heroId}, {"count", count}});
        }
        info["gacha_groups"].push_back({{"group", group->id}, {"count", drawn}, {"max_count", 3},
                                        {"gacha_heroes", heroes}, {"reset", drawn > 0}});
    }
    return info;
}

int32_t DrawHero(AccountCall& call, const Table_Gacha_basic& row)
{
    std::mt19937& random = call.state.Random();
    json& banner = Banner(call, row.id);
    if (const auto group = Tables().GetData<Table_Gacha_custom_group>(IntOf(banner, "custom_group"));
        group && row.gacha_type == CustomBanner)
    {
        std::shared_ptr<const Table_Gacha_step_rate> step;
        const int32_t made = IntOf(banner, "count");
        for (const auto& candidate : Tables().GetDataList<Table_Gacha_step_rate>())
            if (!step || candidate->step_id <= made + 1)
                step = candidate;
        if (step && std::uniform_int_distribution<int32_t>(0, 9999)(random) < step->step_rate)
        {
            const int32_t picks[] = {group->tavrin1_id, group->tavrin2_id, group->tavrin3_id};
            const int32_t heroId = picks[std::uniform_int_distribution<size_t>(0, 2)(random)];
            json& counts = banner["group_heroes"];
            counts[std::to_string(heroId)] = IntOf(counts, std::to_string(heroId)) + 1;
            return heroId;
        }
    }
    std::vector<int32_t> ids;
    std::vector<int32_t> weights;
    for (const auto& hero : Tables().GetDataList<Table_Character>())
    {
        ids.push_back(hero->id);
        weights.push_back(std::max(6 - hero->grade, 1));
    }
    if (ids.empty())
        return 0;
    return ids[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
}

// `count` draws on the banner; the ids drawn, each heroine joining the account.
json Draw(AccountCall& call, const Table_Gacha_basic& row, int32_t count, json& rewards)
{
    json ids = json::array();
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t heroId = DrawHero(call, row);
        Banner(call, row.id)["count"] = IntOf(Banner(call, row.id), "count") + 1;
        ids.push_back(heroId);
        rewards.push_back(call.account.Grant(ID_Currency::Valkyrie, heroId, 1));
    }
    return ids;
}

StandinReply Paid(AccountCall& call)
{
    const auto row = Tables().GetData<Table_Gacha_basic>(call.ids[0]);
    const int32_t count = call.Arg<int32_t>("count", 1);
    if (!row || (count != 1 && count != ChainCount))
        return Fail(ErrorCode::kWrongDataId);
    // A summon ticket of the banner pays first; without one, its currency price.
    const int32_t ticket = count == 1 ? row->ticket_id : row->chain_ticket_id;
    const ErrorCode paid = ticket != 0 && call.account.ItemCount(ticket) > 0
                               ? call.account.PayKind(ID_Currency::Item, ticket, 1)
                               : call.account.PayKind(row->cost_type, 0, count == 1 ? row->cost_value : row->chain_cost_value);
    if (paid != ErrorCode::kSuccess)
        return Fail(paid);
    json rewards = json::array();
    const json ids = Draw(call, *row, count, rewards);
    return call.Rewarded(json{{"gacha_hero_ids", ids}, {"rewards", rewards}, {"gacha", BannerInfo(call, row->id)}});
}

// The daily free summon (`video` false) or the one a rewarded video pays for; banners whose
// `free_value` is 0 have neither.
StandinReply Free(AccountCall& call, bool video)
{
    const auto row = Tables().GetData<Table_Gacha_basic>(call.ids[0]);
    if (!row || row->free_value <= 0)
        return Fail(ErrorCode::kWrongDataId);
    json& activity = ObjectOf(call.account.User(), "activity");
    json& videoUsed = ListOf(call.account.Document(), "gacha_video_summons");
    if (video ? Contains(videoUsed, row->id) : activity.value("daily_play_free_gacha", false))
        return Fail(ErrorCode::kWrongDataId);
    if (video)
        videoUsed.push_back(row->id);
    else
        activity["daily_play_free_gacha"] = true;
    json rewards = json::array();
    json reply = {{"gacha_hero_ids", Draw(call, *row, 1, rewards)},
                  {"updated_heroes", call.account.TouchedHeroes()},
                  {"gacha", BannerInfo(call, row->id)}};
    if (video)
        reply["ads_reward_ids"] = ListOf(call.account.User(), "ads_reward_ids");
    else
        reply["activity"] = activity;
    return Ok(std::move(reply));
}

StandinReply Roulette(AccountCall& call)
{
    const int32_t count = call.Arg<int32_t>("count", 0);
    if (count != 1 && count != 5)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.Pay("point", count * PointPerRoulette); paid != ErrorCode::kSuccess)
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
        if (!row || row->gacha_type != CustomBanner || !Tables().GetData<Table_Gacha_custom_group>(group))
            return Fail(ErrorCode::kWrongDataId);
        json& banner = Banner(call, row->id);
        if (IntOf(banner, "custom_group") != group)
            banner["group_heroes"] = json::object();
        banner["custom_group"] = group;
        return Ok(json{{"gacha", BannerInfo(call, row->id)}});
    });
    AddAccountRoute(table, "POST", "/gacha/{}/reset", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Gacha_basic>(call.ids[0]);
        if (!row || row->gacha_type != CustomBanner)
            return Fail(ErrorCode::kWrongDataId);
        json& banner = Banner(call, row->id);
        banner["custom_group"] = 0;
        banner["group_heroes"] = json::object();
        return Ok(json{{"gacha", BannerInfo(call, row->id)}});
    });
    AddAccountRoute(table, "POST", "/gacha/{}", Paid);
    AddAccountRoute(table, "POST", "/gacha/{}/free", [](AccountCall& call) { return Free(call, false); });
    AddAccountRoute(table, "POST", "/gacha/{}/free2", [](AccountCall& call) { return Free(call, true); });
    AddAccountRoute(table, "POST", "/gacha/point", Roulette);
}

} // namespace standin
