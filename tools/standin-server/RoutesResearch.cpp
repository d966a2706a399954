// The workshop and the inventory: heroine production in timed slots, the token grinder, the
// faction rune research with its page rewards, and the sale and use of items, all from the
// content pack's rows.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "game/GameFormula.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_slot_value.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_House.h"
#include "tables/Table_House_rewrad.h"
#include "tables/Table_House_type_cost.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Production_piece.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// The production slots are the rows of `Character_slot_value`; a slot whose row costs nothing
// is open from the start. A locked slot opens for free once the account has the row's
// `free_account_level`, else for the row's `dia` diamonds.
// A production takes each base material at 100 to 1000 and one faction material at 10 to 100,
// and one production kit.
constexpr int32_t MaterialMin = 100;
constexpr int32_t MaterialMax = 1000;
constexpr int32_t FactionMin = 10;
constexpr int32_t FactionMax = 100;
constexpr int32_t FactionItemFirst = 4;
constexpr int32_t FactionItemLast = 9;
constexpr int32_t ProductionKitItem = 4000;
// The rewarded video taken for a slot reset, and how many the account may take.
constexpr int32_t ProductResetVideo = 7;
constexpr int32_t ProductResetLimit = 2;
// The grinder's gauge: a full gauge (the client shows its reward from 300 points) gives the
// gauge reward. A ground token adds its grade's `dismantle_point`, costs its `gold`, and pays
// its `material_1` to `material_3` of the base materials and one experience potion (a main
// reward of the item table).
constexpr int32_t BreakGaugePoints = 300;
constexpr int32_t BreakGaugeItem = 1002;
constexpr int32_t BreakMainRewardItem = 1001;
// How many results the production history keeps.
constexpr size_t HistoryLength = 10;
// The base materials of a production.
constexpr int32_t BaseMaterials[] = {1, 2, 3};
// The item whose use gives astron dungeon tickets.
constexpr int32_t AstronTicketItem = 2000;

// The stand-in's side of the slots ("ready_at" and the heroine in production), beside the
// account's `research_heroes`; both made when the account has none.
std::shared_ptr<const Table_Character_slot_value> SlotRow(size_t index)
{
    for (const auto& row : Tables().GetDataList<Table_Character_slot_value>())
        if (row->index == static_cast<int32_t>(index) + 1)
            return row;
    return nullptr;
}

json& Slots(AccountCall& call)
{
    json& slots = ListOf(call.account.Document(), "research_slots");
    json& info = ListOf(call.account.User(), "research_heroes");
    const size_t rows = Tables().GetDataList<Table_Character_slot_value>().size();
    while (info.size() < rows)
    {
        const auto row = SlotRow(info.size());
        info.push_back({{"locked", row && row->dia > 0}, {"faction", 0}, {"duration", 0}, {"eta", -1}});
    }
    while (slots.size() < info.size())
        slots.push_back({{"hero_id", 0}, {"ready_at", 0}, {"items", json::array()}});
    return slots;
}

// `research_heroes` with each slot's seconds left as of now: above 0 running, 0 done, -1 for
// an empty slot.
json SlotInfo(AccountCall& call)
{
    json& slots = Slots(call);
    json& info = call.account.User()["research_heroes"];
    for (size_t i = 0; i < info.size() && i < slots.size(); ++i)
    {
        const int64_t left = slots[i].value("ready_at", int64_t{0}) - Now();
        info[i]["eta"] = IntOf(slots[i], "hero_id") != 0 ? static_cast<int32_t>(std::max<int64_t>(left, 0)) : -1;
    }
    return info;
}

// The diamonds that finish a production with `second` seconds left: the client's
// instant-completion price, which its slot and complete-all buttons show.
int32_t FinishPrice(int32_t second)
{
    return GameFormula::GetImmediatelyCompleteDiaValue(second);
}

// The recipe a production request names, as item records: the three base materials, then the
// faction material, then the kit. Empty when the recipe breaks the rules.
json Recipe(AccountCall& call)
{
    const json counts = call.Arg<json>("reagent_counts", json::array());
    const json faction = call.Arg<json>("faction_reagent", json::object());
    if (!counts.is_array() || counts.size() != std::size(BaseMaterials) || !faction.is_object())
        return json::array();
    json recipe = json::array();
    for (size_t i = 0; i < counts.size(); ++i)
    {
        const int32_t count = counts[i].is_number_integer() ? counts[i].get<int32_t>() : 0;
        if (count < MaterialMin || count > MaterialMax)
            return json::array();
        recipe.push_back({{"item_id", BaseMaterials[i]}, {"quantity", count}});
    }
    const int32_t item = IntOf(faction, "item_id");
    const int32_t quantity = IntOf(faction, "quantity");
    if (item < FactionItemFirst || item > FactionItemLast || quantity < FactionMin || quantity > FactionMax)
        return json::array();
    recipe.push_back({{"item_id", item}, {"quantity", quantity}});
    return recipe;
}

// The slot at the request's `index`; null when there is none.
json* SlotAt(AccountCall& call, int32_t index)
{
    json& slots = Slots(call);
    return index >= 0 && static_cast<size_t>(index) < slots.size() ? &slots[static_cast<size_t>(index)] : nullptr;
}

// Takes a slot's heroine: she joins the account (a new one, or a token of one owned), the
// result goes into the history and the slot is free again.
json FinishSlot(AccountCall& call, size_t index, json& rewards)
{
    json& slot = Slots(call)[index];
    const int32_t heroId = IntOf(slot, "hero_id");
    rewards.push_back(call.account.Grant(ID_Currency::Valkyrie, heroId, 1));
    json result = {{"hero_id", heroId}, {"items", slot["items"]}};
    json& history = ListOf(call.account.Document(), "research_history");
    history.insert(history.begin(), result);
    if (history.size() > HistoryLength)
        history.erase(history.begin() + static_cast<std::ptrdiff_t>(HistoryLength), history.end());
    slot = {{"hero_id", 0}, {"ready_at", 0}, {"items", json::array()}};
    json& info = call.account.User()["research_heroes"][index];
    info["faction"] = 0;
    info["duration"] = 0;
    return result;
}

StandinReply StartProduction(AccountCall& call)
{
    const int32_t index = call.Arg<int32_t>("index", -1);
    json* slot = SlotAt(call, index);
    if (slot == nullptr || call.account.User()["research_heroes"][static_cast<size_t>(index)].value("locked", true) ||
        IntOf(*slot, "hero_id") != 0)
        return Fail(ErrorCode::kWrongDataId);
    const json spent = Recipe(call);
    if (spent.empty())
        return Fail(ErrorCode::kWrongDataId);
    json paid = spent;
    paid.push_back({{"item_id", ProductionKitItem}, {"quantity", 1}});
    if (const ErrorCode code = call.account.PayItems(paid); code != ErrorCode::kSuccess)
        return Fail(code);
    // The faction material limits the draw to that faction's heroines.
    const auto material = Tables().GetData<Table_Item>(spent.back()["item_id"].get<int32_t>());
    const int32_t affiliation = material ? material->affiliation : 0;
    std::vector<std::shared_ptr<const Table_Production_piece>> pool;
    for (const auto& row : Tables().GetDataList<Table_Production_piece>())
    {
        const auto hero = Tables().GetData<Table_Character>(row->valkyri_id);
        if (hero && (affiliation == 0 || hero->affiliation == affiliation))
            pool.push_back(row);
    }
    if (pool.empty())
        return Fail(ErrorCode::kWrongDataId);
    const auto& row = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(call.state.Random())];
    *slot = {{"hero_id", row->valkyri_id}, {"ready_at", Now() + row->time}, {"items", spent}};
    json& info = call.account.User()["research_heroes"][static_cast<size_t>(index)];
    info["faction"] = Tables().GetData<Table_Character>(row->valkyri_id)->affiliation;
    info["duration"] = row->time;
    return Ok(json{{"research_heroes", SlotInfo(call)}, {"items", call.account.User()["items"]}});
}

StandinReply CompleteProduction(AccountCall& call)
{
    const int32_t index = call.Arg<int32_t>("index", -1);
    json* slot = SlotAt(call, index);
    if (slot == nullptr || IntOf(*slot, "hero_id") == 0)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t left = SlotInfo(call)[static_cast<size_t>(index)]["eta"].get<int32_t>();
    if (const ErrorCode paid = call.account.Pay("cash", left > 0 ? FinishPrice(left) : 0); paid != ErrorCode::kSuccess)
        return Fail(paid);
    json rewards = json::array();
    json result = FinishSlot(call, static_cast<size_t>(index), rewards);
    return Ok(json{{"rewards", rewards},
                   {"research_hero_result", result},
                   {"research_heroes", SlotInfo(call)},
                   {"cash", call.account.Int("cash")},
                   {"updated_heroes", call.account.TouchedHeroes()}});
}

StandinReply CompleteAll(AccountCall& call)
{
    // Every occupied slot completes: the running ones for the sum of their instant prices,
    // which the client asks the player to pay first, the done ones for free (running slots
    // were left running while the player's confirmation had said they would complete).
    const json info = SlotInfo(call);
    int32_t price = 0;
    for (size_t i = 0; i < info.size(); ++i)
        if (IntOf(Slots(call)[i], "hero_id") != 0 && IntOf(info[i], "eta") > 0)
            price += FinishPrice(IntOf(info[i], "eta"));
    if (const ErrorCode paid = call.account.Pay("cash", price); paid != ErrorCode::kSuccess)
        return Fail(paid);
    json rewards = json::array();
    json results = json::array();
    for (size_t i = 0; i < info.size(); ++i)
        if (IntOf(Slots(call)[i], "hero_id") != 0)
            results.push_back(FinishSlot(call, i, rewards));
    return Ok(json{{"rewards", rewards},
                   {"research_hero_results", results},
                   {"research_heroes", SlotInfo(call)},
                   {"updated_heroes", call.account.TouchedHeroes()},
                   {"cash", call.account.Int("cash")}});
}

StandinReply BreakHero(AccountCall& call)
{
    const int32_t heroId = call.Arg<int32_t>("hero_id", 0);
    const int32_t amount = call.Arg<int32_t>("amount", 0);
    json* hero = call.account.Hero(heroId);
    const auto character = Tables().GetData<Table_Character>(heroId);
    const auto row = character ? FirstRow<Table_Decomposition>([&](const auto& candidate)
                                                               { return candidate.character_grade == character->grade; })
                               : nullptr;
    if (hero == nullptr || !row || amount <= 0)
        return Fail(ErrorCode::kWrongDataId);
    if (IntOf(*hero, "avatar") < amount)
        return Fail(ErrorCode::kNotEnoughItem);
    // Checked before anything is paid, so a refused grind costs nothing.
    if (call.account.Int("gold") < row->gold * amount)
        return Fail(ErrorCode::kNotEnoughGold);
    if (const ErrorCode paid = call.account.Pay("gold", row->gold * amount); paid != ErrorCode::kSuccess)
        return Fail(paid);
    (*hero)["avatar"] = IntOf(*hero, "avatar") - amount;
    call.account.SetInt("break_hero_point", call.account.Int("break_hero_point") + amount * row->dismantle_point);
    const json rewards = call.account.GrantAll(RewardsOf({{ID_Currency::Item, BaseMaterials[0], row->material_1 * amount},
                                                          {ID_Currency::Item, BaseMaterials[1], row->material_2 * amount},
                                                          {ID_Currency::Item, BaseMaterials[2], row->material_3 * amount},
                                                          {ID_Currency::Item, BreakMainRewardItem, amount}}));
    return Ok(json{{"rewards", rewards},
                   {"break_hero_point", call.account.Int("break_hero_point")},
                   {"gold", call.account.Int("gold")},
                   {"items", call.account.User()["items"]},
                   {"hero", *hero}});
}

StandinReply BreakHeroReward(AccountCall& call)
{
    if (call.account.Int("break_hero_point") < BreakGaugePoints)
        return Fail(ErrorCode::kWrongDataId);
    call.account.SetInt("break_hero_point", call.account.Int("break_hero_point") - BreakGaugePoints);
    const json rewards = json::array({call.account.Grant(ID_Currency::Item, BreakGaugeItem, 1)});
    return Ok(json{{"rewards", rewards},
                   {"break_hero_point", call.account.Int("break_hero_point")},
                   {"items", call.account.User()["items"]}});
}

/// The fixed first material of every rune study.
constexpr int32_t RuneBaseItem = 110;
constexpr int32_t ResearchEventType = 8;

int32_t ItemCount(AccountCall& call, int32_t itemId)
{
    for (const json& stack : ListOf(call.account.User(), "items"))
        if (IntOf(stack, "item_id") == itemId)
            return IntOf(stack, "quantity");
    return 0;
}

/// The success rate the client shows for a rune, in whole percent: the table chance (in
/// hundredths of a percent) less 6 % of it per level, reckoned in single precision in the
/// client's order.
int32_t ShownRuneRate(int32_t level, int32_t percent)
{
    const float p = static_cast<float>(percent);
    float t = p * -0.06f;
    t = t * static_cast<float>(level);
    t = p + t;
    const float rate = std::max(t * 0.0001f, 0.0f);
    return static_cast<int32_t>(std::floor(rate * 100.0f));
}

/// The value of the first research event when it runs now; the client looks at the first one
/// only. Event times are compared as UTC texts.
int32_t ResearchEventBonus(const AccountCall& call)
{
    const json& events = call.content.GameEvents();
    if (!events.contains("game_events") || !events["game_events"].is_array())
        return 0;
    const std::string now = UtcNow("%Y-%m-%dT%H:%M:%S");
    for (const json& event : events["game_events"])
    {
        if (!event.is_object() || IntOf(event, "type") != ResearchEventType)
            continue;
        const std::string from = event.value("from", std::string()).substr(0, 19);
        const std::string until = event.value("until", std::string()).substr(0, 19);
        return from <= now && now < until ? IntOf(event, "value") : 0;
    }
    return 0;
}

StandinReply ResearchRune(AccountCall& call)
{
    const auto rune = Tables().GetData<Table_House>(call.ids[0]);
    if (!rune)
        return Fail(ErrorCode::kWrongDataId);
    json& runes = ListOf(call.account.User(), "runes");
    json* entry = nullptr;
    for (json& candidate : runes)
        if (IntOf(candidate, "rune_id") == rune->id)
            entry = &candidate;
    const int32_t level = entry != nullptr ? IntOf(*entry, "level") : 0;
    const auto cost = FirstRow<Table_House_type_cost>(
        [&](const auto& row) { return row.house_type == rune->house_type && row.house_lv == level; });
    if (!cost)
        return Fail(ErrorCode::kWrongDataId);
    // Everything is checked before anything is paid, so a refused study costs nothing.
    const json price = json::array({{{"item_id", RuneBaseItem}, {"quantity", cost->base_item_count}},
                                    {{"item_id", cost->material_item_id}, {"quantity", cost->material_count}}});
    if (call.account.Int("gold") < cost->gold)
        return Fail(ErrorCode::kNotEnoughGold);
    for (const json& stack : price)
        if (ItemCount(call, IntOf(stack, "item_id")) < IntOf(stack, "quantity"))
            return Fail(ErrorCode::kNotEnoughItem);
    if (const ErrorCode paid = call.account.Pay("gold", cost->gold); paid != ErrorCode::kSuccess)
        return Fail(paid);
    if (const ErrorCode paid = call.account.PayItems(price); paid != ErrorCode::kSuccess)
        return Fail(paid);
    // The chance is the rate the client shows, plus a running research event, at most 100.
    const int32_t chance = std::min(ShownRuneRate(level, rune->percent) + ResearchEventBonus(call), 100);
    const bool success = std::uniform_int_distribution<int32_t>(0, 99)(call.state.Random()) < chance;
    if (success && entry == nullptr)
        runes.push_back({{"rune_id", rune->id}, {"level", 1}});
    else if (success)
        (*entry)["level"] = level + 1;
    return Ok(json{{"is_success", success},
                   {"runes", runes},
                   {"gold", call.account.Int("gold")},
                   {"items", call.account.User()["items"]}});
}

StandinReply PageReward(AccountCall& call)
{
    const int32_t faction = call.Arg<int32_t>("faction", 0);
    const int32_t page = call.Arg<int32_t>("page", 0);
    const auto row = FirstRow<Table_House_rewrad>(
        [&](const auto& candidate) { return candidate.affiliation == faction && candidate.page_number == page; });
    if (!row || page < 1 || page > 30)
        return Fail(ErrorCode::kWrongDataId);
    // Entry i is the bit set of the pages of faction i + 1 whose reward was taken.
    json& progress = ListOf(call.account.User(), "house_reward_progress");
    while (progress.size() < static_cast<size_t>(faction))
        progress.push_back(0);
    json& taken = progress[static_cast<size_t>(faction - 1)];
    const int32_t bit = 1 << (page - 1);
    if ((taken.get<int32_t>() & bit) != 0)
        return Fail(ErrorCode::kWrongDataId);
    taken = taken.get<int32_t>() | bit;
    const json rewards = call.account.GrantAll(RewardsOf({{row->reward_type1, row->reward_id1, row->reward_count1},
                                                          {row->reward_type2, row->reward_id2, row->reward_count2},
                                                          {row->reward_type3, row->reward_id3, row->reward_count3}}));
    return call.Rewarded(json{{"house_reward_progress", progress}, {"rewards", rewards}});
}

StandinReply SellItems(AccountCall& call)
{
    const json items = call.Arg<json>("items", json::array());
    if (!items.is_array())
        return Fail(ErrorCode::kWrongDataId);
    int32_t pendant = 0;
    for (const json& stack : items)
    {
        const auto row = Tables().GetData<Table_Item>(IntOf(stack, "item_id"));
        if (!row || row->sell_coin <= 0)
            return Fail(ErrorCode::kWrongDataId);
        pendant += row->sell_coin * IntOf(stack, "quantity");
    }
    if (const ErrorCode paid = call.account.PayItems(items); paid != ErrorCode::kSuccess)
        return Fail(paid);
    // The pendant currency has no reward kind: the sale shows in `pendant` alone.
    call.account.SetInt("pendant", call.account.Int("pendant") + pendant);
    return Ok(json{{"rewards", json::array()}, {"pendant", call.account.Int("pendant")}, {"items", call.account.User()["items"]}});
}

StandinReply UseItem(AccountCall& call)
{
    const int32_t itemId = call.ids[0];
    const int32_t quantity = call.Arg<int32_t>("quantity", 0);
    const auto row = Tables().GetData<Table_Item>(itemId);
    if (!row || quantity <= 0)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.PayItems(json::array({{{"item_id", itemId}, {"quantity", quantity}}}));
        paid != ErrorCode::kSuccess)
        return Fail(paid);
    // The dungeon ticket item turns into astron tickets; other items (the card redeal) are
    // spent for their effect in the battle.
    if (itemId == AstronTicketItem)
        call.account.SetInt("astron_pass", call.account.Int("astron_pass") + quantity * std::max(row->value1, 1));
    return Ok(json{{"cash", call.account.Int("cash")},
                   {"astron_pass", call.account.Int("astron_pass")},
                   {"items", call.account.User()["items"]}});
}

} // namespace

void RegisterResearchRoutes(RouteTable& table)
{
    AddAccountRoute(table, "GET", "/research/hero", [](AccountCall& call) {
        return Ok(json{{"research_history", ListOf(call.account.Document(), "research_history")}});
    });
    AddAccountRoute(table, "POST", "/research/hero-v1", StartProduction);
    AddAccountRoute(table, "POST", "/research/hero/free", [](AccountCall& call) {
        // The video resets the slot's wait: the production is ready at once. Two videos at most.
        const int32_t index = call.Arg<int32_t>("index", -1);
        json* slot = SlotAt(call, index);
        json& taken = ListOf(call.account.User(), "ads_reward_ids");
        if (slot == nullptr || IntOf(*slot, "hero_id") == 0 ||
            std::count(taken.begin(), taken.end(), json(ProductResetVideo)) >= ProductResetLimit)
            return Fail(ErrorCode::kWrongDataId);
        taken.push_back(ProductResetVideo);
        (*slot)["ready_at"] = Now();
        return Ok(json{{"research_heroes", SlotInfo(call)}, {"ads_reward_ids", taken}});
    });
    AddAccountRoute(table, "POST", "/research/hero/complete", CompleteProduction);
    AddAccountRoute(table, "POST", "/research/hero/complete-all", CompleteAll);
    AddAccountRoute(table, "POST", "/research/hero/unlock", [](AccountCall& call) {
        const int32_t index = call.Arg<int32_t>("index", -1);
        if (SlotAt(call, index) == nullptr || !call.account.User()["research_heroes"][static_cast<size_t>(index)].value("locked", false))
            return Fail(ErrorCode::kWrongDataId);
        const auto row = SlotRow(static_cast<size_t>(index));
        if (!row)
            return Fail(ErrorCode::kWrongDataId);
        // The recruit window asks for the row's diamonds at every account level (it shows the
        // row's level without comparing it), so the unlock takes them at every level too.
        if (const ErrorCode paid = call.account.Pay("cash", row->dia); paid != ErrorCode::kSuccess)
            return Fail(paid);
        call.account.User()["research_heroes"][static_cast<size_t>(index)]["locked"] = false;
        return Ok(json{{"research_heroes", SlotInfo(call)}, {"cash", call.account.Int("cash")}});
    });
    AddAccountRoute(table, "POST", "/research/break-hero", BreakHero);
    AddAccountRoute(table, "POST", "/research/break-hero-reward", BreakHeroReward);
    AddAccountRoute(table, "POST", "/house/runes/{}", ResearchRune);
    AddAccountRoute(table, "POST", "/house/reward", PageReward);
    AddAccountRoute(table, "POST", "/items/sell", SellItems);
    AddAccountRoute(table, "POST", "/items/{}", UseItem);
}

} // namespace standin
