// Heroines, formations and the player's profile, priced from the content pack's tables.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Item.h"
#include "core/ID_Currency.h"
#include "game/GameDefine.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Enchant.h"
#include "tables/EnhancementRate.h"
#include "tables/HeroineGrowthCost.h"
#include "tables/HeroineRefund.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Formation_exp.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Transcendence.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// The reset of a heroine paid with a ticket takes one reset ticket, as the workshop's button
// counts it.
constexpr int32_t RefundTicketItem = ID_Item::ValkyrieResetTicket;
// The lowest level a reset takes.
constexpr int32_t RefundMinLevel = 10;
// The enhancement materials 100 to 102.
constexpr int32_t EnhanceMaterialFirst = 100;
constexpr int32_t EnhanceMaterialLast = 102;
// The kits that some skill levels cost besides their material, as the skill tab counts them.
constexpr int32_t SkillMaxKitItem = ID_Item::Skill_Max_Kit;
// The enchant scrolls 200 to 202.
constexpr int32_t EnchantScrollFirst = 200;
constexpr int32_t EnchantScrollLast = 202;
// The last rebirth, and the avatars one rebirth takes.
constexpr int32_t MaxRebirth = 5;
constexpr int32_t RebirthAvatars = 1;

int32_t Grade(int32_t heroId)
{
    const auto row = Tables().GetData<Table_Character>(heroId);
    return row ? row->grade : 0;
}

// The route's owned heroine; null when the account does not own her.
json* OwnedHero(AccountCall& call)
{
    json* hero = call.account.Hero(call.ids.at(0));
    return hero != nullptr && IntOf(*hero, "level") > 0 ? hero : nullptr;
}

// The heroine's record and the currencies a growth call replies with.
StandinReply HeroGrowth(AccountCall& call, const json& hero, json reply = json::object())
{
    reply["hero"] = hero;
    reply["gold"] = call.account.Int("gold");
    reply["items"] = call.account.User()["items"];
    return Ok(std::move(reply));
}

// Whether an equipment attempt succeeds: its row's `base_rate_cost` is the chance per ten
// thousand, drawn from the server's seeded random.
bool Succeeds(AccountCall& call, int32_t rate)
{
    return std::uniform_int_distribution<int32_t>(0, 9999)(call.state.Random()) < rate;
}

// The gold of an equipment attempt: the row's own gold and each material piece the request
// lists at its item's gold, as the popup adds it up; a total beyond the int range cannot be paid.
int32_t AttemptGold(int32_t rowGold, const json& items)
{
    int64_t gold = rowGold;
    if (items.is_array())
        for (const json& item : items)
            gold += static_cast<int64_t>(enhancement_rate::MaterialGold(IntOf(item, "item_id"))) *
                    std::max(IntOf(item, "quantity"), 0);
    return static_cast<int32_t>(std::min<int64_t>(gold, std::numeric_limits<int32_t>::max()));
}

// The gold of an equipment attempt and the materials the request lists, the gold checked first.
ErrorCode PayWithMaterials(AccountCall& call, int32_t rowGold)
{
    const json items = call.Arg<json>("items", json::array());
    const int32_t gold = AttemptGold(rowGold, items);
    if (call.account.Int("gold") < gold)
        return ErrorCode::kNotEnoughGold;
    if (const ErrorCode paid = call.account.PayItems(items); paid != ErrorCode::kSuccess)
        return paid;
    return call.account.Pay("gold", gold);
}

// The success percent of an enhancement with the materials sent: the level's base and bonus
// percent, then each piece's own percent, at most 100. Items that are not enhancement
// materials add nothing.
float EnhanceChance(const Table_Enhancement& row, int32_t upgradeBonus, const json& items)
{
    float total = enhancement_rate::Start(row, upgradeBonus).total;
    if (!items.is_array())
        return std::min(total, 100.0f);
    // Summed from the highest material down, as the client sums them, so both reach the same float.
    std::map<int32_t, int32_t, std::greater<>> quantities;
    for (const json& item : items)
    {
        const int32_t id = IntOf(item, "item_id");
        if (id >= EnhanceMaterialFirst && id <= EnhanceMaterialLast)
            quantities[id] += std::max(IntOf(item, "quantity"), 0);
    }
    for (const auto& [id, quantity] : quantities)
    {
        const auto material = Tables().GetData<Table_Item>(id);
        if (!material)
            continue;
        const float rate = enhancement_rate::MaterialRate(material->value1, row.success_max_cost);
        for (int32_t piece = 0; piece < quantity && total < 100.0f; ++piece)
            total += rate;
    }
    return std::min(total, 100.0f);
}

StandinReply Enhance(AccountCall& call)
{
    json* hero = OwnedHero(call);
    const int32_t index = call.Arg<int32_t>("index", -1);
    if (hero == nullptr || index < 0 || index > 1 || !(*hero)["equips"].is_array() ||
        (*hero)["equips"].size() < 2)
        return Fail(ErrorCode::kWrongDataId);
    json& slot = (*hero)["equips"][static_cast<size_t>(index)];
    const int32_t level = IntOf(slot, "level");
    // The attempt from a level is priced and rated by that level's row, as the client shows it.
    std::shared_ptr<const Table_Enhancement> row;
    for (const auto& candidate : Tables().GetDataList<Table_Enhancement>())
        if (candidate->enhancement_level == level)
        {
            row = candidate;
            break;
        }
    if (!row || level + 1 > IntOf(*hero, "max_equip_level"))
        return Fail(ErrorCode::kWrongDataId);
    const json items = call.Arg<json>("items", json::array());
    const float percent = EnhanceChance(*row, IntOf(slot, "upgrade_bonus"), items);
    if (const ErrorCode paid = PayWithMaterials(call, row->gold); paid != ErrorCode::kSuccess)
        return Fail(paid);
    // A failed attempt still costs its gold and materials.
    const bool success = Succeeds(call, static_cast<int32_t>(std::lround(percent * 100.0f)));
    const int32_t next = level + 1;
    if (success)
        slot["level"] = next;
    return HeroGrowth(call, *hero, json{{"is_success", success}});
}

// The success percent of an enchantment with the scrolls sent: the row's base rate, then each
// scroll's `value1` (items 200 to 202 only), both over the row's `success_max_cost` in
// percent, at most 100.
float EnchantChance(const Table_Enchant& row, const json& items)
{
    if (row.success_max_cost <= 0)
        return 0.0f;
    const float max = static_cast<float>(row.success_max_cost);
    float total = static_cast<float>(row.base_rate_cost) / max * 100.0f;
    if (items.is_array())
        for (const json& item : items)
            if (const auto scroll = Tables().GetData<Table_Item>(IntOf(item, "item_id"));
                scroll && scroll->id >= EnchantScrollFirst && scroll->id <= EnchantScrollLast)
                total += static_cast<float>(scroll->value1) / max * 100.0f *
                         static_cast<float>(std::max(IntOf(item, "quantity"), 0));
    return std::min(total, 100.0f);
}

// One enchantment the account owns, of the type asked, on a piece its row fits (part 0 fits
// every part): paid either way, succeeding with the chance the client shows.
StandinReply Enchant(AccountCall& call)
{
    json* hero = OwnedHero(call);
    const auto row = Tables().GetData<Table_Enchant>(call.Arg<int32_t>("enchant_id", 0));
    const int32_t part = call.Arg<int32_t>("part", -1);
    if (hero == nullptr || !row || (row->enchant_parts != 0 && row->enchant_parts != part) ||
        call.Arg<int32_t>("enchant_type", 0) != row->enchant_type || !(*hero)["equips"].is_array() ||
        (*hero)["equips"].size() < 2)
        return Fail(ErrorCode::kWrongDataId);
    const json& owned = call.account.User()["enchant_ids"];
    if (!owned.is_array() || std::find(owned.begin(), owned.end(), json(row->id)) == owned.end())
        return Fail(ErrorCode::kWrongDataId);
    const float percent = EnchantChance(*row, call.Arg<json>("items", json::array()));
    if (const ErrorCode paid = PayWithMaterials(call, row->enchant_price); paid != ErrorCode::kSuccess)
        return Fail(paid);
    // The first enchantment kind goes into the prefix, the others into the suffix.
    const bool success = Succeeds(call, static_cast<int32_t>(std::lround(percent * 100.0f)));
    json& slot = (*hero)["equips"][part <= 1 ? 0 : 1];
    if (success)
        slot[row->enchant_type <= 1 ? "prefix" : "suffix"] = row->id;
    return HeroGrowth(call, *hero, json{{"is_success", success}});
}

// One more level of skill slot `skill_index` (0 and 1 active, 2 awakening), priced by the
// first cost row of the skill's level: its material, its kits (item 51) and its gold. A row
// with gold 0 is the last level; without a row the level costs nothing.
StandinReply TrainSkill(AccountCall& call)
{
    json* hero = OwnedHero(call);
    const int32_t index = call.Arg<int32_t>("skill_index", -1);
    if (hero == nullptr || index < 0 || index > 2 || !(*hero)["skill_levels"].is_array() ||
        static_cast<size_t>(index) >= (*hero)["skill_levels"].size())
        return Fail(ErrorCode::kWrongDataId);
    json& level = (*hero)["skill_levels"][static_cast<size_t>(index)];
    const int32_t current = level.is_number_integer() ? level.get<int32_t>() : 0;
    struct Cost
    {
        int32_t item = 0, count = 0, kits = 0, gold = 0;
        bool found = false, last = false;
    } cost;
    auto price = [&](const auto& rows) {
        int32_t maxLevel = 0;
        for (const auto& row : rows)
        {
            if (row->gold == 0)
                maxLevel = row->skill_level;
            if (!cost.found && row->skill_level == current)
                cost = {row->needitem_id, row->needitem_count, row->token, row->gold, true, false};
        }
        cost.last = maxLevel != 0 && current >= maxLevel;
    };
    if (index == 2)
        price(Tables().GetDataList<Table_Awakening_skill>());
    else
        price(Tables().GetDataList<Table_Basic_skill>());
    if (cost.last)
        return Fail(ErrorCode::kWrongDataId);
    json items = json::array();
    if (cost.item != 0 && cost.count > 0)
        items.push_back({{"item_id", cost.item}, {"quantity", cost.count}});
    if (cost.kits > 0)
        items.push_back({{"item_id", SkillMaxKitItem}, {"quantity", cost.kits}});
    // Everything is checked before anything is charged.
    for (const json& stack : items)
        if (call.account.ItemCount(IntOf(stack, "item_id")) < IntOf(stack, "quantity"))
            return Fail(ErrorCode::kNotEnoughItem);
    if (call.account.Int("gold") < cost.gold)
        return Fail(ErrorCode::kNotEnoughGold);
    if (const ErrorCode paid = call.account.Pay("gold", cost.gold); paid != ErrorCode::kSuccess)
        return Fail(paid);
    if (const ErrorCode paid = call.account.PayItems(items); paid != ErrorCode::kSuccess)
        return Fail(paid);
    level = current + 1;
    return Ok(json{{"gold", call.account.Int("gold")}, {"hero", *hero}, {"items", call.account.User()["items"]}});
}

// The heroine's faction (`affiliation` of her character row); 0 when unknown.
int32_t Faction(int32_t heroId)
{
    const auto row = Tables().GetData<Table_Character>(heroId);
    return row ? row->affiliation : 0;
}

// One awakening, at her maximum level, for the price the awakening tab shows: the cost row
// of her current grade and awakening with her faction's main material.
StandinReply Awake(AccountCall& call)
{
    json* hero = OwnedHero(call);
    if (hero == nullptr)
        return Fail(ErrorCode::kWrongDataId);
    if (IntOf(*hero, "level") < IntOf(*hero, "max_level"))
        return Fail(ErrorCode::kWrongDataId);
    const int32_t grade = Grade(call.ids[0]) + IntOf(*hero, "upgrade");
    const int32_t current = IntOf(*hero, "awake");
    // A faction past the end of the material list has no cost row, as the client reads it.
    const auto price = growth_cost::AwakenCostOf(grade, current, Faction(call.ids[0]));
    if (!price)
        return Fail(ErrorCode::kWrongDataId);
    const auto& row = price->row;
    json cost = json::array();
    for (const growth_cost::Material& material : growth_cost::AwakenMaterials(*price))
        cost.push_back({{"item_id", material.itemID}, {"quantity", material.count}});
    for (const json& item : cost)
        if (call.account.ItemCount(IntOf(item, "item_id")) < IntOf(item, "quantity"))
            return Fail(ErrorCode::kNotEnoughItem);
    if (const ErrorCode paid = call.account.Pay("gold", row->gold); paid != ErrorCode::kSuccess)
        return Fail(paid);
    if (const ErrorCode paid = call.account.PayItems(cost); paid != ErrorCode::kSuccess)
        return Fail(paid);
    const int32_t next = current + 1;
    (*hero)["awake"] = next;
    // The awakening reward opens once: at awakening 5, or at her grade's last step when it
    // ends earlier.
    bool lastStep = true;
    for (const auto& candidate : Tables().GetDataList<Table_Advancement_cost>())
        if (candidate->grade_id == grade && candidate->advancement_id == next)
            lastStep = false;
    if (next == 5 || lastStep)
        (*hero)["awake_reward"] = true;
    StandinAccount::RefreshHeroCaps(*hero);
    return HeroGrowth(call, *hero);
}

// One more star for one avatar, while a rebirth row of her grade exists for it; never past
// the fifth.
StandinReply Rebirth(AccountCall& call)
{
    json* hero = OwnedHero(call);
    if (hero == nullptr)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t next = IntOf(*hero, "star") + 1;
    if (next > MaxRebirth)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t grade = Grade(call.ids[0]);
    const auto rows = Tables().GetDataList<Table_Breaking_limits>();
    if (std::none_of(rows.begin(), rows.end(),
                     [&](const auto& row) { return row->char_grade == grade && row->rebirth_grade == next; }))
        return Fail(ErrorCode::kWrongDataId);
    if (IntOf(*hero, "avatar") < RebirthAvatars)
        return Fail(ErrorCode::kNotEnoughItem);
    (*hero)["avatar"] = IntOf(*hero, "avatar") - RebirthAvatars;
    (*hero)["star"] = next;
    return Ok(json{{"hero", *hero}});
}

StandinReply Transcend(AccountCall& call)
{
    json* hero = OwnedHero(call);
    if (hero == nullptr)
        return Fail(ErrorCode::kWrongDataId);
    // Only a fully grown heroine of grade R or SR: maximum level and rebirth, both pieces of
    // equipment at their maximum level.
    const int32_t origin = Grade(call.ids[0]);
    const int32_t grade = origin + IntOf(*hero, "upgrade");
    const json& equips = (*hero)["equips"];
    bool grown = IntOf(*hero, "level") >= IntOf(*hero, "max_level") && IntOf(*hero, "star") == MaxRebirth &&
                 equips.is_array() && equips.size() >= 2 && (grade == 2 || grade == 3);
    for (size_t slot = 0; grown && slot < 2; ++slot)
        grown = IntOf(equips[slot], "level") >= IntOf(*hero, "max_equip_level");
    if (!grown)
        return Fail(ErrorCode::kWrongDataId);
    // The step the transcendence tab shows, at its price.
    const auto row = growth_cost::TranscendenceOf(origin, grade);
    if (!row)
        return Fail(ErrorCode::kWrongDataId);
    if (call.account.Int("gold") < row->needs_gold)
        return Fail(ErrorCode::kNotEnoughGold);
    json items = json::array();
    for (const growth_cost::Material& material : growth_cost::TranscendenceMaterials(*row))
        items.push_back({{"item_id", material.itemID}, {"quantity", material.count}});
    if (const ErrorCode paid = call.account.PayItems(items); paid != ErrorCode::kSuccess)
        return Fail(paid);
    call.account.Pay("gold", row->needs_gold);
    (*hero)["upgrade"] = IntOf(*hero, "upgrade") + 1;
    return HeroGrowth(call, *hero);
}

StandinReply Consume(AccountCall& call)
{
    json* hero = OwnedHero(call);
    const json items = call.Arg<json>("items", json::array());
    if (hero == nullptr || !items.is_array())
        return Fail(ErrorCode::kWrongDataId);
    int32_t exp = 0;
    for (const json& stack : items)
    {
        const auto row = Tables().GetData<Table_Item>(IntOf(stack, "item_id"));
        if (!row || row->value1 <= 0)
            return Fail(ErrorCode::kWrongDataId);
        exp += row->value1 * IntOf(stack, "quantity");
    }
    if (const ErrorCode paid = call.account.PayItems(items); paid != ErrorCode::kSuccess)
        return Fail(paid);
    StandinAccount::AddHeroExp(*hero, exp);
    return Ok(json{{"items", call.account.User()["items"]}, {"hero", *hero}, {"attack_power", 0}});
}

StandinReply Sell(AccountCall& call)
{
    const json sold = call.Arg<json>("heroes", json::array());
    if (!sold.is_array() || sold.empty())
        return Fail(ErrorCode::kWrongDataId);
    // Every entry is checked against the avatars held (a heroine named twice counts both)
    // before anything changes.
    std::map<int32_t, int32_t> wanted;
    for (const json& entry : sold)
    {
        const int32_t count = IntOf(entry, "avatar");
        if (count < 1)
            return Fail(ErrorCode::kNotEnoughItem);
        wanted[IntOf(entry, "hero_id")] += count;
    }
    for (const auto& [heroId, count] : wanted)
    {
        const json* hero = call.account.Hero(heroId);
        if (hero == nullptr || IntOf(*hero, "avatar") < count)
            return Fail(ErrorCode::kNotEnoughItem);
    }
    // Each avatar pays the heroine tokens of its grade's decomposition row.
    int32_t tokens = 0;
    for (const auto& [heroId, count] : wanted)
    {
        json* hero = call.account.Hero(heroId);
        int32_t price = 0;
        for (const auto& row : Tables().GetDataList<Table_Decomposition>())
            if (row->character_grade == Grade(heroId))
            {
                price = row->exchange_result;
                break;
            }
        (*hero)["avatar"] = IntOf(*hero, "avatar") - count;
        call.account.Touch(heroId);
        tokens += price * count;
    }
    json rewards = json::array({call.account.Grant(ID_Currency::Item, ID_Item::CommonToken, tokens)});
    return Ok(json{{"rewards", rewards}, {"updated_items", call.account.User()["items"]},
                   {"updated_heroes", call.account.TouchedHeroes()}});
}

// The growth of a stored heroine as the refund computation reads it.
heroine_refund::Growth GrowthOf(int32_t heroId, const json& hero)
{
    heroine_refund::Growth growth;
    growth.level = IntOf(hero, "level");
    growth.exp = IntOf(hero, "exp");
    growth.grade = Grade(heroId) + IntOf(hero, "upgrade");
    const auto row = Tables().GetData<Table_Character>(heroId);
    growth.affiliation = row ? row->affiliation : 0;
    growth.awaken = IntOf(hero, "awake");
    const json& equips = hero.contains("equips") ? hero["equips"] : json();
    for (size_t slot = 0; slot < 2 && equips.is_array() && slot < equips.size(); ++slot)
        growth.equipment[slot] = {IntOf(equips[slot], "level"), IntOf(equips[slot], "prefix"), IntOf(equips[slot], "suffix")};
    const json& skills = hero.contains("skill_levels") ? hero["skill_levels"] : json();
    int32_t* levels[] = {&growth.active1SkillLevel, &growth.active2SkillLevel, &growth.awakenSkillLevel};
    for (size_t i = 0; i < 3 && skills.is_array() && i < skills.size(); ++i)
        if (skills[i].is_number_integer())
            *levels[i] = skills[i].get<int32_t>();
    return growth;
}

StandinReply Refund(AccountCall& call)
{
    json* hero = OwnedHero(call);
    if (hero == nullptr || IntOf(*hero, "level") < RefundMinLevel)
        return Fail(ErrorCode::kWrongDataId);
    const ErrorCode paid = call.Arg<bool>("use_ticket", false)
                               ? call.account.PayItems(json::array({{{"item_id", RefundTicketItem}, {"quantity", 1}}}))
                               : call.account.Pay("pcash", call.Setting("hero_refund_pcash"));
    if (paid != ErrorCode::kSuccess)
        return Fail(paid);
    // The same share of the growth as the client's preview, then the growth undone.
    const heroine_refund::Refund refund =
        heroine_refund::Compute(GrowthOf(call.ids[0], *hero), call.Setting("hero_refund_pct"));
    json rewards = json::array();
    for (const heroine_refund::Entry& entry : refund.items)
        if (entry.count > 0)
            rewards.push_back(call.account.Grant(ID_Currency::Item, entry.itemID, entry.count));
    if (refund.gold > 0)
        rewards.push_back(call.account.Grant(ID_Currency::Gold, 0, refund.gold));
    (*hero)["level"] = 1;
    (*hero)["exp"] = 0;
    (*hero)["awake"] = 0;
    if (json& equips = (*hero)["equips"]; equips.is_array())
        for (json& slot : equips)
        {
            slot["level"] = 0;
            slot["prefix"] = 0;
            slot["suffix"] = 0;
        }
    (*hero)["skill_levels"] = json::array({1, 1, 1});
    StandinAccount::RefreshHeroCaps(*hero);
    call.account.Touch(call.ids[0]);
    return call.Rewarded(json{{"hero", *hero}, {"rewards", rewards}});
}

} // namespace

void RegisterHeroRoutes(RouteTable& table)
{
    AddAccountRoute(table, "POST", "/formations/{}/exp", [](AccountCall& call) {
        // A formation not owned, or at the last level of the formation level table, buys
        // nothing and keeps the diamonds.
        int32_t level = -1;
        const json& user = call.account.User();
        if (const auto formations = user.find("formations"); formations != user.end() && formations->is_array())
            for (const json& formation : *formations)
                if (IntOf(formation, "formation_id") == call.ids[0])
                    level = IntOf(formation, "level");
        if (level < 0 || !Tables().GetData<Table_Formation_exp>(level + 1))
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid = call.account.Pay("cash", call.Setting("formation_exp_cash"));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        const json* formation = call.account.AddFormationExp(call.ids[0], call.Setting("formation_add_exp"));
        if (formation == nullptr)
            return Fail(ErrorCode::kWrongDataId);
        return Ok(json{{"cash", call.account.Int("cash")}, {"formation", *formation}});
    });
    AddAccountRoute(table, "GET", "/heroes", [](AccountCall& call) { return Ok(json{{"heroes", call.account.List("heroes")}}); });
    AddAccountRoute(table, "POST", "/heroes/{}", [](AccountCall& call) {
        json& hero = call.account.HeroOrNew(call.ids[0]);
        // The tokens the collection shows as needed; the settings' `hero_hatching_soul` only
        // reports them.
        const int32_t need = GameDefine::Valkyrie_MaxPieceCount;
        if (!Tables().GetData<Table_Character>(call.ids[0]))
            return Fail(ErrorCode::kWrongDataId);
        if (IntOf(hero, "soul") < need)
            return Fail(ErrorCode::kNotEnoughItem);
        hero["soul"] = IntOf(hero, "soul") - need;
        // An owned heroine recruited again turns the pieces into one avatar of her.
        if (IntOf(hero, "level") > 0)
            hero["avatar"] = IntOf(hero, "avatar") + 1;
        else
            hero["level"] = 1;
        StandinAccount::RefreshHeroCaps(hero);
        return Ok(json{{"hero", hero}});
    });
    AddAccountRoute(table, "POST", "/heroes/{}/awake-reward", [](AccountCall& call) {
        json* hero = OwnedHero(call);
        if (hero == nullptr || !hero->value("awake_reward", false))
            return Fail(ErrorCode::kWrongDataId);
        (*hero)["awake_reward"] = false;
        json rewards = json::array({call.account.Grant(ID_Currency::Diamond, 0, call.Setting("hero_awake_reward_cash"))});
        return Ok(json{{"rewards", rewards}, {"cash", call.account.Int("cash")}, {"hero", *hero}});
    });
    AddAccountRoute(table, "POST", "/heroes/{}/awake", Awake);
    AddAccountRoute(table, "POST", "/heroes/{}/rebirth/v1", Rebirth);
    AddAccountRoute(table, "POST", "/heroes/{}/equipment", Enhance);
    AddAccountRoute(table, "POST", "/heroes/{}/skill", TrainSkill);
    AddAccountRoute(table, "POST", "/heroes/{}/equipment/enchant", Enchant);
    AddAccountRoute(table, "POST", "/heroes/{}/upgrade", Transcend);
    AddAccountRoute(table, "POST", "/heroes/{}/consumable", Consume);
    AddAccountRoute(table, "POST", "/heroes/sell", Sell);
    AddAccountRoute(table, "POST", "/heroes/{}/skins/{}", [](AccountCall& call) {
        json* hero = OwnedHero(call);
        const int32_t skin = call.ids[1];
        const json& owned = call.account.User()["hero_skin_ids"];
        const auto row = Tables().GetData<Table_Character_skin>(skin);
        const bool wearable = skin == 0 || (row && row->charactor_id == call.ids[0] && owned.is_array() &&
                                            std::find(owned.begin(), owned.end(), json(skin)) != owned.end());
        if (hero == nullptr || !wearable)
            return Fail(ErrorCode::kWrongDataId);
        (*hero)["skin"] = skin;
        return Ok(json{{"hero", *hero}});
    });
    AddAccountRoute(table, "POST", "/heroes/{}/refund", Refund);

    AddAccountRoute(table, "POST", "/user/name", [](AccountCall& call) {
        const std::string name = call.Arg<std::string>("name", "");
        if (name.empty())
            return Fail(ErrorCode::kWrongDataId);
        if (call.book.FindByName(name, call.account.Document()) != nullptr)
            return Fail(ErrorCode::kNameAlreadyTaken);
        call.account.User()["name"] = name;
        return Ok(json{{"name", name}});
    });
    AddAccountRoute(table, "POST", "/user/profile/hero", [](AccountCall& call) {
        call.account.SetInt("profile_hero_id", call.Arg<int32_t>("profile_hero_id", 0));
        call.account.SetInt("profile_hero_skin_id", call.Arg<int32_t>("profile_hero_skin_id", 0));
        return Ok(json{{"profile_hero_id", call.account.Int("profile_hero_id")},
                       {"profile_hero_skin_id", call.account.Int("profile_hero_skin_id")}});
    });
    AddAccountRoute(table, "POST", "/user/profile/message", [](AccountCall& call) {
        call.account.User()["profile_message"] = call.Arg<std::string>("profile_message", "");
        return Ok(json{{"profile_message", call.account.User()["profile_message"]}});
    });
}

} // namespace standin
