/*
 * Keeps one player's account as a JSON document and changes it in place: it builds a new account
 * from a template, takes payments, grants rewards and turns experience into levels. Currencies,
 * items and formations lie in the document's `user` object, while the heroes stand in a list
 * beside it. Paying and granting both map a currency kind to its counter first and treat the other
 * kinds one by one. Whatever changes the hearts or their cap must settle the regeneration
 * afterwards, so that the stored timer matches. Heroes changed by a grant are remembered in the
 * handle, not in the document, and go out with the reward members of a reply.
 */
#include "StandinAccount.h"

#include <algorithm>
#include <string>

#include "RouteSupport.h"
#include "core/ID_Currency.h"
#include "net/HeroInfo.h"
#include "net/RecordJson.h"
#include "net/UserInfo.h"
#include "tables/Table_Account_exp.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Formation_exp.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tavrin_lv_exp.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// Gives 0 when the level has no row; AddHeroExp takes that as a level that cannot be left.
int32_t HeroExpToNext(int32_t level)
{
    const auto row = Table_Manager::Instance().GetData<Table_Tavrin_lv_exp>(level);
    return row ? row->account_exp_maximum : 0;
}

// Keeps an id list free of duplicates. A member that does not exist yet arrives as null, which the
// first push_back turns into an array.
json& InsertOnce(json& list, int32_t value)
{
    if (std::find(list.begin(), list.end(), json(value)) == list.end())
        list.push_back(value);
    return list;
}

// The user member a currency kind changes; empty for kinds that are not a plain counter.
std::string_view CurrencyMember(int32_t type)
{
    switch (type)
    {
    case ID_Currency::Diamond:
        return "cash";
    case ID_Currency::Gold:
        return "gold";
    case ID_Currency::Heart:
        return "heart";
    case ID_Currency::CashDiamond:
        return "pcash";
    case ID_Currency::PvPTicket:
        return "ticket";
    case ID_Currency::Arena3:
        return "ticket2";
    case ID_Currency::GuildCoin:
        return "guild_coin";
    case ID_Currency::PvPCoin:
        return "arena_coin";
    case ID_Currency::Arena3Coin:
        return "arena_coin2";
    default:
        // The empty name sends PayKind on to the item case and Grant on to its switch.
        return {};
    }
}

} // namespace

json StandinAccount::Create(const json& accountTemplate, std::string_view userId)
{
    json account = json::object();
    account["user_id"] = userId;
    // A default record, written out and parsed back, gives the user its full set of members before
    // the template replaces some of them.
    json user = json::parse(Network::WriteRecordJson(Network::UserInfo()).dump());
    const json start = accountTemplate.value("user", json::object());
    for (const auto& [member, value] : start.items())
        user[member] = value;
    // Set after the template's members so that a `user_id` in the template cannot replace the real
    // one.
    user["user_id"] = userId;
    account["user"] = std::move(user);
    account["heroes"] = json::array();
    // The handle works on the local document, so `user` and `heroes` have to be in place before it
    // is used.
    StandinAccount handle(account);
    const int32_t level = handle.Int("level");
    if (const auto row = Table_Manager::Instance().GetData<Table_Account_exp>(level))
        handle.SetInt("max_heart", row->energy_maximum);
    // A heroine of the template is her id (owned, at level 1) or her record's members.
    for (const json& entry : accountTemplate.value("heroes", json::array()))
    {
        // A bare 7 becomes {"hero_id": 7, "level": 1}; an entry without an integer id is skipped
        // below.
        const json initial = entry.is_object() ? entry : json{{"hero_id", entry}, {"level", 1}};
        if (!initial.value("hero_id", json()).is_number_integer())
            continue;
        json& hero = handle.HeroOrNew(initial["hero_id"].get<int32_t>());
        for (const auto& [member, value] : initial.items())
            hero[member] = value;
        // Comes after the members are copied, because the caps follow from `awake` and `level`.
        RefreshHeroCaps(hero);
    }
    json& gifts = handle.List("gifts");
    int serial = 0;
    for (json gift : accountTemplate.value("gifts", json::array()))
    {
        // Numbered from 1 per account: the second gift of user "u1" gets "u1-gift-2". The last
        // number used is stored as `gift_serial`.
        gift["_id"] = std::string(userId) + "-gift-" + std::to_string(++serial);
        // The template's "expires" counts from the account's creation; the list answers the
        // seconds left from the moment it is asked.
        if (gift.contains("expires") && gift["expires"].is_number_integer())
            gift["expires_at"] = Now() + gift["expires"].get<int64_t>();
        gifts.push_back(std::move(gift));
    }
    account["gift_serial"] = serial;
    account["vaults"] = accountTemplate.value("vaults", json::array());
    // Needs the final `max_heart`; it starts the timer if the account begins below the cap.
    StandinAccount(account).SettleHeart(Now());
    return account;
}

json& StandinAccount::List(std::string_view name)
{
    return ListOf(*_document, name);
}

// Looks the user up without creating it, so reading a missing member gives 0 and leaves the
// document unchanged.
int32_t StandinAccount::Int(std::string_view member) const
{
    const auto user = _document->find("user");
    return user == _document->end() ? 0 : IntOf(*user, member);
}

void StandinAccount::SetInt(std::string_view member, int32_t value)
{
    User()[std::string(member)] = value;
}

// Takes the whole amount or nothing; the error names the currency that fell short. A negative
// amount is refused too, since subtracting it would raise the balance.
ErrorCode StandinAccount::Pay(std::string_view member, int32_t amount)
{
    const int32_t held = Int(member);
    if (amount < 0 || held < amount)
    {
        if (member == "gold")
            return ErrorCode::kNotEnoughGold;
        if (member == "cash")
            return ErrorCode::kNotEnoughCash;
        if (member == "heart")
            return ErrorCode::kNotEnoughHeart;
        if (member == "pcash")
            return ErrorCode::kNotEnoughPCash;
        return ErrorCode::kNotEnoughItem;
    }
    SetInt(member, held - amount);
    // Spending may bring the hearts below the cap, and that is the moment the regeneration has to
    // start.
    if (member == "heart")
        SettleHeart(Now());
    return ErrorCode::kSuccess;
}

// Brings the hearts up to date from the stored time of the next gain, so no background timer is
// needed. With interval 300, amount 1, cap 10, 5 hearts and the next gain due at 1000, a call at
// 1700 counts 700 / 300 + 1 = 3 steps: 8 hearts, next gain at 1900, 200 seconds left.
void StandinAccount::SettleHeart(int64_t now)
{
    json& document = *_document;
    const int32_t cap = Int("max_heart");
    const int64_t interval = std::max(Int("heart_regen_interval"), 1);
    const int32_t amount = std::max(Int("heart_regen_amount"), 0);
    int32_t heart = Int("heart");
    // Hearts at or above the cap are left as they are, and the timer is dropped, so that a later
    // payment starts a full interval instead of being credited for the time spent full.
    if (heart >= cap || amount == 0)
    {
        document.erase("heart_regen_at");
        SetInt("heart_next_regen_seconds", 0);
        return;
    }
    int64_t next = document.value("heart_regen_at", int64_t{0});
    // No stored time means the regeneration starts now, with the first gain one interval away.
    if (next <= 0)
        next = now + interval;
    if (next <= now)
    {
        // Every whole interval passed brings its points, never past the cap.
        const int64_t steps = (now - next) / interval + 1;
        // Computed in 64 bits because a long absence can make many steps; the room left below the
        // cap then bounds the result.
        const int64_t gained = std::min<int64_t>(steps * amount, static_cast<int64_t>(cap) - heart);
        heart += static_cast<int32_t>(gained);
        next += steps * interval;
        SetInt("heart", heart);
    }
    if (heart >= cap)
    {
        document.erase("heart_regen_at");
        SetInt("heart_next_regen_seconds", 0);
        return;
    }
    document["heart_regen_at"] = next;
    SetInt("heart_next_regen_seconds", static_cast<int32_t>(next - now));
}

// For plain counters `id` is ignored. Items are paid as a list of one stack, and other kinds are
// refused as wrong data.
ErrorCode StandinAccount::PayKind(int32_t type, int32_t id, int32_t amount)
{
    if (const std::string_view member = CurrencyMember(type); !member.empty())
        return Pay(member, amount);
    if (type == ID_Currency::Item)
        return PayItems(json::array({{{"item_id", id}, {"quantity", amount}}}));
    return ErrorCode::kWrongDataId;
}

int32_t StandinAccount::ItemCount(int32_t itemId) const
{
    const auto user = _document->find("user");
    if (user == _document->end())
        return 0;
    for (const json& stack : user->value("items", json::array()))
        if (IntOf(stack, "item_id") == itemId)
            return IntOf(stack, "quantity");
    return 0;
}

// A negative count takes items away. A stack that falls to 0 or below is removed, so 3 held and -3
// added leaves no entry; taking from an item not held does nothing.
void StandinAccount::AddItem(int32_t itemId, int32_t count)
{
    json& items = User()["items"];
    if (!items.is_array())
        items = json::array();
    for (auto it = items.begin(); it != items.end(); ++it)
        if (IntOf(*it, "item_id") == itemId)
        {
            const int32_t left = IntOf(*it, "quantity") + count;
            if (left <= 0)
                items.erase(it);
            else
                (*it)["quantity"] = left;
            // Leaving here also matters after the erase, which invalidates the iterator.
            return;
        }
    if (count > 0)
        items.push_back({{"item_id", itemId}, {"quantity", count}});
}

// Checks the whole list before taking anything, so a refused payment leaves the items unchanged.
ErrorCode StandinAccount::PayItems(const json& items)
{
    if (!items.is_array())
        return ErrorCode::kWrongDataId;
    for (const json& stack : items)
    {
        const int32_t count = IntOf(stack, "quantity");
        if (count < 0 || ItemCount(IntOf(stack, "item_id")) < count)
            return ErrorCode::kNotEnoughItem;
    }
    for (const json& stack : items)
        AddItem(IntOf(stack, "item_id"), -IntOf(stack, "quantity"));
    return ErrorCode::kSuccess;
}

// The pointer leads into the `heroes` array; adding another hero may move the records and leave it
// dangling.
json* StandinAccount::Hero(int32_t heroId)
{
    for (json& hero : List("heroes"))
        if (IntOf(hero, "hero_id") == heroId)
            return &hero;
    return nullptr;
}

// A new record does not mean the heroine is owned: the level stays at the record's default, and
// Grant raises a level of 0 when she herself is granted. The returned reference holds until the
// next hero is added.
json& StandinAccount::HeroOrNew(int32_t heroId)
{
    if (json* hero = Hero(heroId))
        return *hero;
    json hero = json::parse(Network::WriteRecordJson(Network::HeroInfo()).dump());
    hero["hero_id"] = heroId;
    hero["skill_levels"] = json::array({1, 1, 1});
    const json slot = json::parse(Network::WriteRecordJson(Network::HeroInfo::Equips()).dump());
    hero["equips"] = json::array({slot, slot});
    RefreshHeroCaps(hero);
    json& heroes = List("heroes");
    heroes.push_back(std::move(hero));
    return heroes.back();
}

void StandinAccount::Touch(int32_t heroId)
{
    if (std::find(_touched.begin(), _touched.end(), heroId) == _touched.end())
        _touched.push_back(heroId);
}

// Copies the records as they stand at the time of the call, in the order they were first touched,
// so several grants to one hero show up once with their final result.
json StandinAccount::TouchedHeroes() const
{
    json updated = json::array();
    for (const int32_t heroId : _touched)
        for (const json& hero : _document->value("heroes", json::array()))
            if (IntOf(hero, "hero_id") == heroId)
                updated.push_back(hero);
    return updated;
}

// Must run again after `awake` or `level` changes. If no row matches `awake`, the two level caps
// keep their former values, while `max_exp` is still renewed.
void StandinAccount::RefreshHeroCaps(json& hero)
{
    const int32_t awake = IntOf(hero, "awake");
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Advancement>())
        if (row->advancement_id == awake)
        {
            hero["max_level"] = row->max_level;
            hero["max_equip_level"] = row->equip_enhancement;
        }
    hero["max_exp"] = HeroExpToNext(IntOf(hero, "level"));
}

// The returned reward repeats what was asked for, not what changed: a wallpaper already owned is
// reported again although its list stays the same.
json StandinAccount::Grant(int32_t type, int32_t id, int32_t amount)
{
    const json reward = {{"type", type}, {"id", id}, {"amount", amount}};
    if (const std::string_view member = CurrencyMember(type); !member.empty())
    {
        SetInt(member, Int(member) + amount);
        if (member == "heart")
            SettleHeart(Now());
        return reward;
    }
    switch (type)
    {
    case ID_Currency::Item:
        AddItem(id, amount);
        break;
    case ID_Currency::Enchant:
        InsertOnce(User()["enchant_ids"], id);
        break;
    case ID_Currency::ValkyrieSkin:
        InsertOnce(User()["hero_skin_ids"], id);
        break;
    case ID_Currency::LobbyBack:
        InsertOnce(User()["wallpaper_ids"], id);
        break;
    case ID_Currency::ValkyriePiece:
    case ID_Currency::ValkyrieAvatar: {
        // Pieces may arrive before the heroine does, so this can create her record without making
        // her owned.
        json& hero = HeroOrNew(id);
        const char* member = type == ID_Currency::ValkyriePiece ? "soul" : "avatar";
        hero[member] = IntOf(hero, member) + amount;
        Touch(id);
        break;
    }
    case ID_Currency::Valkyrie: {
        json& hero = HeroOrNew(id);
        // Level 0 marks a record whose heroine is not owned yet. For an owned one the grant counts
        // as duplicates: `avatar` 3 with amount 1 becomes 4.
        if (IntOf(hero, "level") == 0)
        {
            hero["level"] = 1;
            RefreshHeroCaps(hero);
        }
        else
            hero["avatar"] = IntOf(hero, "avatar") + amount;
        Touch(id);
        break;
    }
    default:
        break;
    }
    return reward;
}

// Anything but an array grants nothing and gives an empty list.
json StandinAccount::GrantAll(const json& rewards)
{
    json granted = json::array();
    if (rewards.is_array())
        for (const json& reward : rewards)
            granted.push_back(Grant(IntOf(reward, "type"), IntOf(reward, "id"), IntOf(reward, "amount")));
    return granted;
}

// Carries the rest over from level to level. If levels 1 and 2 need 100 and 150, a total of 270 at
// level 1 ends at level 3 with 20, given that level 3 needs more than that.
bool StandinAccount::AddUserExp(int32_t exp)
{
    int32_t level = Int("level");
    int32_t total = Int("exp") + std::max(exp, 0);
    bool levelUp = false;
    for (;;)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Account_exp>(level);
        const auto next = Table_Manager::Instance().GetData<Table_Account_exp>(level + 1);
        // Without a row for the next level the last level is reached and further experience simply
        // adds up. A need of 0 or less also stops the loop, as it would otherwise give levels for
        // free.
        if (!row || !next || row->account_exp_maximum <= 0 || total < row->account_exp_maximum)
            break;
        total -= row->account_exp_maximum;
        ++level;
        levelUp = true;
        // The diamonds are the left level's: its row says what rising from it pays.
        SetInt("max_heart", next->energy_maximum);
        SetInt("cash", Int("cash") + row->diamond);
    }
    SetInt("level", level);
    SetInt("exp", total);
    // A raised cap starts (or ends) the regeneration.
    if (levelUp)
        SettleHeart(Now());
    return levelUp;
}

// Gives the changed formation inside the user's list, or null when the account does not have it.
// Rising needs a row for the next level as well, so the last level keeps collecting experience.
json* StandinAccount::AddFormationExp(int32_t formationId, int32_t exp)
{
    for (json& formation : ListOf(User(), "formations"))
        if (IntOf(formation, "formation_id") == formationId)
        {
            int32_t level = IntOf(formation, "level");
            int32_t total = IntOf(formation, "exp") + std::max(exp, 0);
            for (auto row = Tables().GetData<Table_Formation_exp>(level);
                 row && Tables().GetData<Table_Formation_exp>(level + 1) && total >= row->formation_exp_maximum;
                 row = Tables().GetData<Table_Formation_exp>(level))
            {
                total -= row->formation_exp_maximum;
                ++level;
            }
            formation["level"] = level;
            formation["exp"] = total;
            return &formation;
        }
    return nullptr;
}

// Relies on `max_level` being current, as RefreshHeroCaps leaves it. Negative experience counts as
// 0.
void StandinAccount::AddHeroExp(json& hero, int32_t exp)
{
    int32_t level = IntOf(hero, "level");
    const int32_t cap = IntOf(hero, "max_level");
    int32_t total = IntOf(hero, "exp") + std::max(exp, 0);
    while (level < cap)
    {
        const int32_t need = HeroExpToNext(level);
        if (need <= 0 || total < need)
            break;
        total -= need;
        ++level;
    }
    // At the cap the experience stops at the level's need: with a need of 500, a total of 800 is
    // kept as 500. Once the cap is raised, the next call then lifts the level at once.
    if (level >= cap)
        total = std::min(total, HeroExpToNext(level));
    hero["level"] = level;
    hero["exp"] = total;
    hero["max_exp"] = HeroExpToNext(level);
}

void StandinAccount::PutRewardMembers(json& record) const
{
    // The default record serves twice: its member names choose what is copied, and its values
    // stand in where the user's member is missing or null.
    const json defaults = json::parse(Network::WriteRecordJson(Network::UserInfoRewardRelated()).dump());
    const json& user = _document->contains("user") ? (*_document)["user"] : json::object();
    for (const auto& [member, initial] : defaults.items())
        record[member] = user.contains(member) && !user[member].is_null() ? user[member] : initial;
    record["updated_heroes"] = TouchedHeroes();
    record["updated_items"] = json::array();
}

} // namespace standin
