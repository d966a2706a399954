/*
 * Runs the guild lobby over a WebSocket. Serve checks the upgrade request, ties the session to an
 * account by its token and then loops over the client's packets, passing each event to Answer
 * under the state lock. Answer reads and changes the guild records inside the state document,
 * saves changes and queues pushes in session outboxes, which the session's own loop writes out
 * after an incoming packet. HTTP code shares the same guild records through the free functions and
 * leaves its pushes in a global queue that the next flushing session hands out. The state lock is
 * taken before the session lock, never the other way round, and no lock is held while a packet is
 * written.
 */
#include "StandinLobby.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "RouteSupport.h"
#include "StandinAccount.h"
#include "StandinServer.h"
#include "core/Type_Achievement.h"
#include "net/ErrorCode.h"
#include "StandinContent.h"
#include "tables/Table_Guild_exp.h"
#include "tables/Table_Manager.h"

namespace standin
{

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using nlohmann::json;

namespace
{

// Sent to the client in the handshake. Outboxes are flushed only after an incoming packet, so this
// interval also sets how long a push to an otherwise idle client can wait.
constexpr int PingIntervalMs = 1000;
// Chat lines are stored as histories too, so a busy chat pushes older joins and kicks out of the
// list.
constexpr size_t KeptHistories = 50;

// A refusal is an array holding just the code, with no reply element after it.
json Code(Network::ErrorCode code)
{
    return json::array({static_cast<int32_t>(code)});
}

const json Acked = json::array({0}); // acknowledged with code 0 and no reply

} // namespace

// Finds the record by its type and makes a zeroed one on first use, so callers need not prepare
// the account.
void CountAchievement(StandinAccount& account, int32_t kind)
{
    json& records = account.List("achievements");
    json* record = nullptr;
    for (json& r : records)
        if (r.value("achievement_type", 0) == kind)
            record = &r;
    if (record == nullptr)
    {
        records.push_back({{"achievement_type", kind}, {"lifetime", 0}, {"daily", 0}, {"weekly", 0}});
        // The pointer is taken only after push_back, because growing the array can move its
        // elements.
        record = &records.back();
    }
    // A counter missing from an older record counts as 0 and so becomes 1 here.
    for (const char* member : {"lifetime", "daily", "weekly"})
        (*record)[member] = record->value(member, 0) + 1;
}

namespace
{

// The value of a query parameter of `target`, percent-decoded; none when absent.
std::optional<std::string> QueryValue(std::string_view target, std::string_view name)
{
    // Walks the pairs from left to right and returns the first whose undecoded name matches. For
    // "/lobby/?EIO=3&token=a%2Bb" the name "token" gives "a+b": %2B is decoded to a plus, while a
    // bare plus would become a space.
    const size_t question = target.find('?');
    if (question == std::string_view::npos)
        return std::nullopt;
    std::string_view query = target.substr(question + 1);
    while (!query.empty())
    {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const size_t eq = pair.find('=');
        if (pair.substr(0, eq) != name)
            continue;
        // A name without "=" is present but empty, which differs from the absent case that returns
        // nullopt.
        const std::string_view raw = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
        std::string out;
        for (size_t i = 0; i < raw.size(); ++i)
        {
            unsigned value = 0;
            // Both characters after the percent sign must be hexadecimal digits, which is checked
            // by from_chars stopping exactly behind them. Otherwise the percent sign is kept as it
            // is: "%zz" stays "%zz".
            if (raw[i] == '%' && i + 2 < raw.size() &&
                std::from_chars(raw.data() + i + 1, raw.data() + i + 3, value, 16).ptr == raw.data() + i + 3)
            {
                out.push_back(static_cast<char>(value));
                i += 2;
            }
            else
                out.push_back(raw[i] == '+' ? ' ' : raw[i]);
        }
        return out;
    }
    return std::nullopt;
}

// A missing argument and one of the wrong type both become an empty string, so the event handlers
// need only one check for bad input.
std::string Text(const json& args, size_t index)
{
    return index < args.size() && args[index].is_string() ? args[index].get<std::string>() : std::string();
}

// Works on lists of records with a "user_id", such as members and applicants. The pointer leads
// into the list itself and is good only until that list is changed. A null list has no elements
// and gives nullptr.
json* FindMember(json& list, const std::string& userId)
{
    for (json& member : list)
        if (member.value("user_id", "") == userId)
            return &member;
    return nullptr;
}

// For lists of plain id strings, such as "managers" or the result of Members; a member record
// never equals an id.
bool Contains(const json& list, const std::string& userId)
{
    return std::any_of(list.begin(), list.end(), [&](const json& id) { return id == userId; });
}

// Takes both kinds of list: plain id strings and records with a "user_id". The list is rebuilt, so
// repeated entries of the user all go, the order of the rest stays, and pointers from FindMember
// into this list are no longer valid afterwards.
void Remove(json& list, const std::string& userId)
{
    json kept = json::array();
    for (json& entry : list)
        if (!(entry.is_string() ? entry == userId : entry.value("user_id", "") == userId))
            kept.push_back(std::move(entry));
    list = std::move(kept);
}

// A copy of the ids at this moment, so it can still address a player who is removed right after.
// The guild must have a "members" entry, since operator[] on a const object does not add a missing
// one.
json Members(const json& guild)
{
    json ids = json::array();
    for (const json& member : guild["members"])
        ids.push_back(member.value("user_id", ""));
    return ids;
}

// The guild as the client reads it (without the histories, which travel apart).
json Wire(const json& guild)
{
    // Works on a copy, so erasing the histories leaves the stored guild whole. Clients get them as
    // the third value of the sign-in answer and then entry by entry as "guild-history".
    json out = guild;
    out.erase("histories");
    return out;
}

// A guild member record of a player who has just joined.
json NewMember(const std::string& userId, const json& user)
{
    // Name, level and profile are copied from the user at this moment; the record holds values,
    // not a link to the account.
    return json{{"user_id", userId},
                {"name", user.value("name", "")},
                {"level", user.value("level", 1)},
                {"profile_hero_id", user.value("profile_hero_id", 0)},
                {"profile_hero_skin_id", user.value("profile_hero_skin_id", 0)},
                {"attack_power", 0},
                {"guild_exp", 0},
                {"updated_at", ""}};
}

// The summary shown in search results. The whole member record of the owner is included, or an
// empty object when no member has the owner's id; `waiting` tells whether the asking player has
// applied to this guild.
json Search(const json& guild, bool waiting)
{
    json owner = json::object();
    for (const json& member : guild["members"])
        if (member.value("user_id", "") == guild.value("owner_id", ""))
            owner = member;
    return {{"user_level", guild.value("user_level", 0)}, {"guild_id", guild.value("guild_id", "")},
            {"owner", owner},                             {"name", guild.value("name", "")},
            {"message", guild.value("message", "")},      {"is_public", guild.value("is_public", false)},
            {"member_count", guild["members"].size()},   {"total_exp", guild.value("total_exp", 0)},
            {"waiting", waiting}};
}

} // namespace

// Both references are kept, so the mutex and the state must outlive the lobby. The state's address
// is also the key under which this lobby finds its pushes from the HTTP routes.
StandinLobby::StandinLobby(std::mutex& stateMutex, StandinState& state) : _stateMutex(stateMutex), _state(state) {}

// The reference leads into the state document, so changes made through it change the stored guilds
// directly. When "guilds" is not an array the whole "lobby" member is built anew, from the content
// if there is any and otherwise with an empty list.
json& LobbyGuilds(StandinState& state)
{
    json& lobby = state.Document()["lobby"];
    if (!lobby.is_object() || !lobby["guilds"].is_array())
    {
        const json* initial = state.Content() ? &state.Content()->Guilds() : nullptr;
        lobby = json::object();
        lobby["guilds"] = initial && initial->contains("guilds") && (*initial)["guilds"].is_array()
                              ? (*initial)["guilds"]
                              : json::array();
    }
    return lobby["guilds"];
}

// Searches the member lists only; an applicant who is still waiting has no guild here. The pointer
// must not be used after guilds are added or erased.
json* LobbyGuildOf(StandinState& state, const std::string& userId)
{
    for (json& guild : LobbyGuilds(state))
        if (FindMember(guild["members"], userId))
            return &guild;
    return nullptr;
}

// Returns the first row whose total is above the guild's, which relies on rows in rising order.
// With totals of 100 for level 1 and 300 for level 2, an experience of 99 is level 1 and 100 is
// already level 2. From 300 on the last row's level stays, and without rows the level is 0.
int32_t LobbyGuildLevel(const json& guild)
{
    const auto rows = Tables().GetDataList<Table_Guild_exp>();
    const int64_t total = guild.value("total_exp", int64_t{0});
    for (const auto& row : rows)
        if (row->guild_total_exp > total)
            return row->level;
    return rows.empty() ? 0 : rows.back()->level;
}

// Chooses the guild, optionally sets its experience, takes the player out of the membership lists
// of all guilds and then adds a new record. The caller gets a copy of the guild with its
// histories, or the error text in the other alternative.
std::variant<json, std::string> SeatInLobbyGuild(StandinState& state, json& account, const json& request)
{
    if (!request.is_object())
        return std::string("a guild seat is {\"guild_id\": id, \"level\": N, \"raid\": bool, \"raid_season\": N, "
                           "\"raid_play_count\": N}");
    // A raid member who has played this many tries of the day already (its free tries spent).
    int32_t raidPlays = 0;
    if (request.contains("raid_play_count"))
    {
        // The type is checked first, because get<int64_t> throws on a value that is not a number.
        if (!request["raid_play_count"].is_number_integer() || request["raid_play_count"].get<int64_t>() < 0 ||
            request["raid_play_count"].get<int64_t>() > 1000)
            return std::string("the raid play count is a number from 0 to 1000");
        raidPlays = request["raid_play_count"].get<int32_t>();
    }
    json& guilds = LobbyGuilds(state);
    const std::string wanted = request.value("guild_id", std::string());
    json* guild = nullptr;
    // Without an id the first guild is taken: the pointer is null only until the first candidate
    // has been stored.
    for (json& candidate : guilds)
        if (wanted.empty() ? guild == nullptr : candidate.value("guild_id", "") == wanted)
            guild = &candidate;
    if (guild == nullptr)
        return std::string("no lobby guild '") + wanted + "'";
    if (request.contains("level"))
    {
        if (!request["level"].is_number_integer())
            return std::string("the level is a number");
        // The start of a level: the total of the level below it.
        const int32_t level = request["level"].get<int32_t>();
        // Reverses LobbyGuildLevel: a level begins at the total of the row before it. With row
        // totals of 100 and 300, level 1 gives 0 and level 2 gives 100, which LobbyGuildLevel
        // reads back as 2. The -1 remains when no row has the level, since 0 is a valid result.
        int64_t total = -1;
        int64_t previous = 0;
        for (const auto& row : Tables().GetDataList<Table_Guild_exp>())
        {
            if (row->level == level)
                total = previous;
            previous = row->guild_total_exp;
        }
        if (total < 0)
            return "no guild level " + std::to_string(level);
        (*guild)["total_exp"] = total;
    }
    const std::string userId = account.value("user_id", std::string());
    // The chosen guild is cleaned as well, so seating a player again in the same guild gives one
    // member record and not two. Only the inner lists are replaced, so `guild` still points at its
    // element in `guilds`.
    for (json& other : guilds)
    {
        Remove(other["members"], userId);
        Remove(ListOf(other, "managers"), userId);
        Remove(ListOf(other, "waiting_members"), userId);
        Remove(ListOf(other, "guild_raid_members"), userId);
    }
    // The raid record below takes its name, level and profile from this record, and holds its
    // counts as strings: 3 tries are written as "3".
    const json member = NewMember(userId, account["user"]);
    ListOf(*guild, "members").push_back(member);
    if (request.value("raid", false))
        ListOf(*guild, "guild_raid_members")
            .push_back({{"_id", userId}, {"name", member["name"]}, {"level", member["level"]},
                        {"profile_hero_id", member["profile_hero_id"]}, {"profile_hero_skin_id", member["profile_hero_skin_id"]},
                        {"play_count", std::to_string(raidPlays)}, {"limited_stage_play_count", "0"}, {"point", "0"},
                        {"point_reward_ids", json::array()}, {"guild_point_reward_ids", json::array()}});
    // A raid season of the guild's own, as a guild still in an ended (or another) season has.
    if (request.contains("raid_season"))
    {
        if (!request["raid_season"].is_number_integer())
            return std::string("the raid season is a number");
        (*guild)["guild_raid_season"] = request["raid_season"];
    }
    // The user's "guild_name" repeats the name of the guild joined and has to be written whenever
    // the membership changes, as the join, leave and kick events do too.
    account["user"]["guild_name"] = guild->value("name", "");
    return *guild;
}

json& StandinLobby::Guilds()
{
    return LobbyGuilds(_state);
}

// Only the digest of a token is stored, so the given token is hashed and compared with each
// account. An account without a stored digest reads as an empty string, which no digest equals.
std::string StandinLobby::UserOfToken(const std::string& token)
{
    if (token.empty())
        return {};
    const std::string digest = Sha256Hex(token);
    json& accounts = _state.Document()["accounts"];
    if (!accounts.is_object())
        return {};
    for (auto& [userId, account] : accounts.items())
        if (account.is_object() && account.value("lobby_token_sha256", "") == digest)
            return userId;
    return {};
}

size_t StandinLobby::Sessions()
{
    std::lock_guard lock(_sessionMutex);
    return _sessions.size();
}

// The event name and the arguments become one flat array behind the "42" prefix, such as
// 42["guild",{...}]. The packet is only queued here; the session's thread sends it from its flush.
void StandinLobby::Push(const std::string& event, const json& args)
{
    json packet = json::array({event});
    for (const json& arg : args)
        packet.push_back(arg);
    std::lock_guard lock(_sessionMutex);
    for (auto& [id, outbox] : _sessions)
        outbox->packets.push_back("42" + packet.dump());
}

// Builds the same packet as Push but queues it only for sessions whose user is in `userIds`. A
// user with several sessions gets it in each, and for a user without a session nothing is kept. It
// takes the session lock itself, so it must not be called with that lock held.
void StandinLobby::PushTo(const json& userIds, const std::string& event, const json& args)
{
    json packet = json::array({event});
    for (const json& arg : args)
        packet.push_back(arg);
    std::lock_guard lock(_sessionMutex);
    for (auto& [id, outbox] : _sessions)
        if (Contains(userIds, outbox->userId))
            outbox->packets.push_back("42" + packet.dump());
}

// The receivers are read from the guild as it is now. A player just removed is no longer among
// them and needs a separate PushTo, as the kick event does.
void StandinLobby::PushGuild(const json& guild)
{
    PushTo(Members(guild), "guild", json::array({Wire(guild)}));
}

json MakeLobbyHistory(json& guild, const std::string& userId, const std::string& action, const std::string& targetId,
                      const std::string& message)
{
    // Looks among the members and then among the applicants, and copies name and profile into the
    // entry so that it stays readable after the player has gone. An unknown or empty id gives an
    // empty name and zeros, so a player must be looked up before being removed from the guild.
    const auto user = [&](const std::string& id) {
        const json* member = FindMember(guild["members"], id);
        if (!member)
            member = FindMember(guild["waiting_members"], id);
        return json{{"user_id", id},
                    {"profile_hero_id", member ? member->value("profile_hero_id", 0) : 0},
                    {"profile_hero_skin_id", member ? member->value("profile_hero_skin_id", 0) : 0},
                    {"name", member ? member->value("name", "") : ""}};
    };
    // The id's first eight characters are the entry's time in hexadecimal seconds.
    const int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() +
        ClockOffset();
    // Eight digits and the terminating zero. The mask below keeps the number within eight digits,
    // and the padding keeps it from being shorter: 1700000000 seconds give "6553f100".
    char time[9];
    std::snprintf(time, sizeof time, "%08llx", static_cast<unsigned long long>(seconds & 0xffffffff));
    json entry = {{"_id", std::string(time) + RandomHex(8)},
                  {"source_user", user(userId)},
                  {"target_user", user(targetId)},
                  {"action", action},
                  {"message", message}};
    json& histories = ListOf(guild, "histories");
    histories.push_back(entry);
    // The oldest entries stand at the front, so the surplus is cut there: with 51 entries the
    // first one goes.
    if (histories.size() > KeptHistories)
        histories.erase(histories.begin(), histories.begin() + static_cast<long>(histories.size() - KeptHistories));
    return entry;
}

namespace
{
// The HTTP routes' pushes, by the state of the server they belong to.
std::mutex SharedPushMutex;
std::map<const StandinState*, std::vector<std::tuple<json, std::string, json>>> SharedPushes;
} // namespace

// HTTP code needs no StandinLobby object for this: the entry waits under the state's address until
// some session of that server flushes and hands it to the outboxes. The queue has its own lock, so
// adding to it never waits for a socket.
void QueueLobbyPush(StandinState& state, const json& userIds, const std::string& event, const json& args)
{
    std::lock_guard lock(SharedPushMutex);
    SharedPushes[&state].emplace_back(userIds, event, args);
}

// The entry goes to the members at this moment. Callers therefore add a joining player before this
// call and remove a leaving or kicked one after it, so that the player concerned hears of it too.
void StandinLobby::AddHistory(json& guild, const std::string& userId, const std::string& action,
                              const std::string& targetId, const std::string& message)
{
    const json entry = MakeLobbyHistory(guild, userId, action, targetId, message);
    PushTo(Members(guild), "guild-history", json::array({entry}));
}

// Finds the player's guild and role first and then tests the event name step by step. Events up to
// "guild/join/cancel" work without a guild, the later ones need one, and an unknown event is
// refused with kWrongDataId. `mine`, `guild` and what byId returns lead into the guild array and
// must not be used after an element is added or erased.
json StandinLobby::Answer(const std::string& userId, const std::string& event, const json& args)
{
    using Network::ErrorCode;
    json& guilds = Guilds();
    // In this method NoteEntry comes before each use of an account entry for writing, also for the
    // other player in an approval or a kick. Keep that order when adding an event that changes an
    // account.
    _state.NoteEntry("accounts", userId);
    json& account = _state.Document()["accounts"][userId];
    StandinAccount player(account);
    json* mine = nullptr;
    for (json& guild : guilds)
        if (FindMember(guild["members"], userId))
            mine = &guild;
    const auto byId = [&](const std::string& id) -> json* {
        for (json& guild : guilds)
            if (guild.value("guild_id", "") == id)
                return &guild;
        return nullptr;
    };
    const bool owner = mine && mine->value("owner_id", "") == userId;
    // The owner has a manager's rights even when the "managers" list does not name them.
    const bool manager = owner || (mine && Contains((*mine)["managers"], userId));
    const auto self = [&] { return NewMember(userId, player.User()); };
    const auto setGuildName = [&](const std::string& name) { player.User()["guild_name"] = name; };
    // Each branch that changes state returns through this, after the change is complete. Pure
    // reads such as "guild/info" and the searches return directly and do not save.
    const auto save = [&](json answer) {
        _state.Save();
        return answer;
    };

    if (event == "guild/info")
    {
        json* guild = byId(Text(args, 0));
        return guild ? json::array({0, Wire(*guild)}) : Code(ErrorCode::kWrongDataId);
    }
    if (event == "guild/signin")
    {
        if (!mine)
            return Acked;
        // A member's sign-in is the day's guild visit (the visit mission counts it).
        CountAchievement(player, static_cast<int32_t>(Type_Achievement::GuildVisit));
        return save(json::array({0, Wire(*mine), ListOf(*mine, "histories")}));
    }
    if (event == "guild/search/name" || event == "guild/search" || event == "guild/search/waiting")
    {
        const std::string name = Text(args, 0);
        json found = json::array();
        for (const json& guild : guilds)
        {
            // FindMember takes a list it may hand out for writing, hence the cast; the guild array
            // itself is not const, so casting is permitted.
            const bool waiting = FindMember(const_cast<json&>(guild)["waiting_members"], userId) != nullptr;
            bool match = false;
            // The name search is a case-sensitive substring match, and an empty name finds
            // nothing. "guild/search" takes a public flag and a level: for level 10 a guild asking
            // for 10 is found and one asking for 11 is not.
            if (event == "guild/search/name")
                match = !name.empty() && guild.value("name", "").find(name) != std::string::npos;
            else if (event == "guild/search")
                match = args.size() >= 2 && args[0].is_boolean() && args[1].is_number_integer() &&
                        guild.value("is_public", false) == args[0].get<bool>() &&
                        guild.value("user_level", 0) <= args[1].get<int32_t>();
            else
                match = waiting;
            if (match)
                found.push_back(Search(guild, waiting));
        }
        return json::array({0, found});
    }
    if (event == "guild/create")
    {
        // With exceptions turned off, broken JSON gives a discarded value that is not an object,
        // so the check below refuses it like any other bad request.
        const json request = json::parse(Text(args, 0), nullptr, false);
        if (!request.is_object() || !request.contains("name") || !request["name"].is_string() ||
            request["name"].get<std::string>().empty())
            return Code(ErrorCode::kWrongDataId);
        if (mine)
            return Code(ErrorCode::kWrongDataId);
        for (const json& guild : guilds)
            if (guild.value("name", "") == request["name"])
                return Code(ErrorCode::kNameAlreadyTaken);
        const json* rules = _state.Content() ? &_state.Content()->Guilds() : nullptr;
        const int32_t price = rules ? rules->value("create_cash", 500) : 500;
        // Payment is the last check, after the request, the membership and the name, so a refused
        // creation costs nothing. The answer's third value is the cash left after it.
        if (const ErrorCode paid = player.Pay("cash", price); paid != ErrorCode::kSuccess)
            return Code(paid);
        json guild = {{"guild_id", "guild-" + RandomHex(8)},
                      {"owner_id", userId},
                      {"name", request["name"]},
                      {"message", request.value("message", "")},
                      {"notice", request.value("notice", "")},
                      {"is_public", request.value("is_public", false)},
                      {"user_level", request.value("user_level", 0)},
                      {"total_exp", 0},
                      // The owner is listed among the managers, where clients look the owner up.
                      {"managers", json::array({userId})},
                      {"members", json::array({self()})},
                      {"waiting_members", json::array()},
                      {"guild_raid_season", 1},
                      {"guild_raid_point", 0},
                      {"guild_raid_members", json::array()},
                      {"guild_raid_buff_exps", json::array({0, 0, 0, 0})},
                      {"histories", json::array()}};
        // The array stores a copy, and the answer is built from the local `guild`. Adding can move
        // the other guilds, which does no harm here because `mine` is null in this branch.
        guilds.push_back(guild);
        setGuildName(guild["name"]);
        return save(json::array({0, Wire(guild), player.Int("cash")}));
    }
    if (event == "guild/join")
    {
        json* guild = byId(Text(args, 0));
        if (!guild || mine)
            return Code(ErrorCode::kWrongDataId);
        // A second application is acknowledged without adding another entry to the waiting list.
        if (FindMember((*guild)["waiting_members"], userId))
            return Acked;
        // A public guild takes a player below its join level on approval instead.
        const bool levelMet = player.Int("level") >= guild->value("user_level", 0);
        // For a guild asking for level 10, a level 12 player joins a public guild at once and
        // waits for a closed one, while a level 8 player waits for a public guild and is refused
        // by a closed one.
        if (!levelMet && !guild->value("is_public", false))
            return Code(ErrorCode::kWrongDataId);
        if (levelMet && guild->value("is_public", false))
        {
            (*guild)["members"].push_back(self());
            setGuildName(guild->value("name", ""));
            AddHistory(*guild, userId, "join", "", "");
            PushGuild(*guild);
        }
        else
        {
            (*guild)["waiting_members"].push_back(self());
            PushGuild(*guild);
        }
        return save(Acked);
    }
    if (event == "guild/join/cancel")
    {
        // An unknown guild id is acknowledged as well, so cancelling twice is no error for the
        // client.
        if (json* guild = byId(Text(args, 0)))
        {
            Remove((*guild)["waiting_members"], userId);
            PushGuild(*guild);
        }
        return save(Acked);
    }
    // From here on the player is a member of a guild, and `guild` and the first argument can be
    // used without a further check for null.
    if (!mine)
        return Code(ErrorCode::kWrongDataId);
    json& guild = *mine;
    const std::string target = Text(args, 0);
    if (event == "guild/chat")
    {
        // A line is at most 60 characters (code points), as the client's input allows.
        const size_t codePoints = static_cast<size_t>(
            std::count_if(target.begin(), target.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        // The count skips UTF-8 continuation bytes, those of the form 10xxxxxx, so "é" with its
        // two bytes C3 A9 counts as one character.
        if (target.empty() || codePoints > 60)
            return Code(ErrorCode::kWrongDataId);
        AddHistory(guild, userId, "chat", "", target);
        return save(Acked);
    }
    if (event == "guild/leave")
    {
        // An owner can leave only as the last member, so a guild with members is not left behind
        // without its owner.
        if (owner && guild["members"].size() > 1)
            return Code(ErrorCode::kWrongDataId);
        const json members = Members(guild);
        // Written while the player is still a member, so that the entry carries their name and
        // reaches them as well.
        AddHistory(guild, userId, "leave", "", "");
        Remove(guild["members"], userId);
        Remove(guild["managers"], userId);
        setGuildName("");
        const json* rules = _state.Content() ? &_state.Content()->Guilds() : nullptr;
        const int32_t restrict = rules ? rules->value("leave_restrict_seconds", 3600) : 3600;
        // The last member's leaving removes the guild itself. After the erase `guild` no longer
        // refers to it, so nothing below may touch it.
        if (guild["members"].empty())
            guilds.erase(std::remove_if(guilds.begin(), guilds.end(), [](const json& g) { return g["members"].empty(); }),
                         guilds.end());
        else
            PushGuild(guild);
        return save(json::array({0, restrict}));
    }
    if (event == "guild/delete")
    {
        // The owner has to be alone, so no other member's "guild_name" is left naming a deleted
        // guild.
        if (!owner || guild["members"].size() > 1)
            return Code(ErrorCode::kWrongDataId);
        setGuildName("");
        guilds.erase(std::remove_if(guilds.begin(), guilds.end(),
                                    [&](const json& g) { return g.value("owner_id", "") == userId; }),
                     guilds.end());
        return save(Acked);
    }
    if (event == "guild/edit")
    {
        const json request = json::parse(Text(args, 0), nullptr, false);
        if (!manager || !request.is_object())
            return Code(ErrorCode::kWrongDataId);
        // Only these four members are taken from the request, and those it leaves out keep their
        // value. Anything else in it, such as "owner_id" or "total_exp", is ignored.
        for (const char* member : {"is_public", "user_level", "message", "notice"})
            if (request.contains(member))
                guild[member] = request[member];
        PushGuild(guild);
        return save(Acked);
    }
    if (event == "guild/approve" || event == "guild/refuse")
    {
        // Points into the waiting list, so the record is copied to the members before Remove
        // rebuilds that list.
        json* applicant = FindMember(guild["waiting_members"], target);
        if (!manager || !applicant)
            return Code(ErrorCode::kWrongDataId);
        if (event == "guild/approve")
        {
            // An applicant who joined another guild meanwhile is only taken off the list.
            bool elsewhere = false;
            for (json& other : guilds)
                elsewhere = elsewhere || FindMember(other["members"], target) != nullptr;
            if (!elsewhere)
            {
                guild["members"].push_back(*applicant);
                _state.NoteEntry("accounts", target);
                _state.Document()["accounts"][target]["user"]["guild_name"] = guild.value("name", "");
            }
            // The history entry comes after the move: the new member then receives it too and is
            // found in the member list by name.
            Remove(guild["waiting_members"], target);
            if (!elsewhere)
                AddHistory(guild, userId, "approve", target, "");
        }
        else
            Remove(guild["waiting_members"], target);
        PushGuild(guild);
        return save(Acked);
    }
    if (event == "guild/kick")
    {
        // Nobody can kick the owner or themselves, and a manager cannot kick another manager; only
        // the owner can.
        if (!manager || target == guild.value("owner_id", "") || target == userId ||
            !FindMember(guild["members"], target) || (!owner && Contains(guild["managers"], target)))
            return Code(ErrorCode::kWrongDataId);
        AddHistory(guild, userId, "kick", target, "");
        // The removed member hears the guild without itself too: that is how its client
        // learns of the removal.
        const json before = Members(guild);
        // `before` was taken ahead of this removal and still holds the target, while the guild
        // sent below no longer does.
        Remove(guild["members"], target);
        Remove(guild["managers"], target);
        _state.NoteEntry("accounts", target);
        _state.Document()["accounts"][target]["user"]["guild_name"] = "";
        PushTo(json::array({target}), "guild-restrict", json::array({0}));
        PushTo(before, "guild", json::array({Wire(guild)}));
        return save(Acked);
    }
    if (event == "guild/promote" || event == "guild/depromote" || event == "guild/ownership")
    {
        if (!owner || target == userId || !FindMember(guild["members"], target))
            return Code(ErrorCode::kWrongDataId);
        // The target is first taken off the list whatever the event, so promoting a manager again
        // adds no second entry, and for "guild/depromote" this removal is the whole change.
        json& managers = ListOf(guild, "managers");
        Remove(managers, target);
        if (event == "guild/promote")
            managers.push_back(target);
        else if (event == "guild/ownership")
        {
            guild["owner_id"] = target;
            managers.push_back(userId);
        }
        // Dropping the six characters of "guild/" leaves the history action: "guild/promote" is
        // recorded as "promote".
        AddHistory(guild, userId, event.substr(6), target, "");
        PushGuild(guild);
        return save(Acked);
    }
    return Code(ErrorCode::kWrongDataId);
}

// Blocks its thread until the connection ends. All socket reads and writes of the session happen
// here, while other threads only add to its outbox.
void StandinLobby::Serve(Stream& stream, beast::flat_buffer& buffer, const Request& request)
{
    beast::error_code ec;
    const std::string_view target(request.target().data(), request.target().size());
    // An absent parameter is an empty optional, which differs from any string, so it is refused
    // just like a wrong value. This is still plain HTTP, before the WebSocket upgrade.
    if (QueryValue(target, "EIO") != "3" || QueryValue(target, "transport") != "websocket")
    {
        http::response<http::string_body> refused{http::status::bad_request, request.version()};
        refused.set(http::field::content_type, "application/json");
        refused.body() = R"({"code":5,"message":"Unsupported protocol version"})";
        refused.prepare_payload();
        http::write(stream, refused, ec);
        return;
    }
    websocket::stream<Stream&> ws(stream);
    // What the client sent after its upgrade request belongs to the WebSocket.
    ws.accept(request, ec);
    if (ec)
        return;
    ws.text(true);
    // The client sends no frame before the handshake's answer, so nothing read with the
    // upgrade request is left over.
    buffer.consume(buffer.size());
    beast::flat_buffer frames;
    // Writes one text message and reports success. The error stays in the shared `ec`, which the
    // wrong-token loop below also tests.
    const auto send = [&](const std::string& text) {
        ws.write(boost::asio::buffer(text), ec);
        return !ec;
    };
    // The handshake packet is the digit 0 directly followed by the JSON object, so the digit is
    // inserted in front of the dumped text.
    const std::string sid = RandomHex(10);
    if (!send(json{{"sid", sid}, {"upgrades", json::array()}, {"pingInterval", PingIntervalMs}, {"pingTimeout", 5000}}
                  .dump()
                  .insert(0, "0")))
        return;

    std::string userId;
    {
        // The lock covers only the lookup, so a slow client cannot hold up the rest of the server
        // during the writes that follow.
        std::lock_guard lock(_stateMutex);
        userId = UserOfToken(QueryValue(target, "token").value_or(""));
    }
    if (userId.empty())
    {
        send("44\"wrong token\"");
        // The client gives the attempt up; the connection ends when it closes.
        while (!ec)
        {
            ws.read(frames, ec);
            frames.consume(frames.size());
        }
        return;
    }
    // The outbox is registered before "40" is sent, so a push queued from then on is kept and goes
    // out with the first flush.
    auto outbox = std::make_shared<Outbox>();
    outbox->userId = userId;
    uint64_t session = 0;
    {
        std::lock_guard lock(_sessionMutex);
        session = _nextSession++;
        _sessions[session] = outbox;
    }
    // First hands the HTTP routes' pushes to the outboxes of all sessions they are meant for, then
    // sends this session's own packets. A push for another player may thus be picked up here and
    // leaves when that player's session flushes. Both queues are swapped out under their locks, so
    // the writes run without any lock.
    const auto flush = [&] {
        std::vector<std::tuple<json, std::string, json>> shared;
        {
            std::lock_guard lock(SharedPushMutex);
            if (auto found = SharedPushes.find(&_state); found != SharedPushes.end())
                shared.swap(found->second);
        }
        for (const auto& [users, event, args] : shared)
            PushTo(users, event, args);
        std::deque<std::string> packets;
        {
            std::lock_guard lock(_sessionMutex);
            packets.swap(outbox->packets);
        }
        for (const std::string& packet : packets)
            if (!send(packet))
                return false;
        return true;
    };
    bool open = send("40");
    while (open)
    {
        ws.read(frames, ec);
        if (ec)
            break;
        const std::string text = beast::buffers_to_string(frames.data());
        frames.consume(frames.size());
        // "2" is the client's ping and "3" the reply; "41" leaves the namespace and "1" closes the
        // transport, and either ends the loop.
        if (text == "2")
            open = send("3");
        else if (text == "41" || text == "1")
            break;
        else if (text.starts_with("42"))
        {
            // Digits between "42" and the array are the acknowledgement id. In
            // 4217["guild/info","x"] the id is 17, the event is "guild/info" and the arguments are
            // ["x"]; the answer begins with 4317.
            std::string_view rest = std::string_view(text).substr(2);
            size_t digits = 0;
            while (digits < rest.size() && digits < 18 && rest[digits] >= '0' && rest[digits] <= '9')
                ++digits;
            const std::string ackId(rest.substr(0, digits));
            const json packet = json::parse(rest.substr(digits), nullptr, false);
            // A packet that is not an array starting with an event name is dropped without an
            // answer, and the session goes on.
            if (!packet.is_array() || packet.empty() || !packet[0].is_string())
                continue;
            json args = packet;
            args.erase(args.begin());
            json answer;
            {
                // The state lock ends with this block, before the answer is sent. The pushes that
                // Answer causes are only queued meanwhile.
                std::lock_guard lock(_stateMutex);
                answer = Answer(userId, packet[0].get<std::string>(), args);
            }
            // Without an id the event still takes effect but gets no reply. The replace handler
            // turns invalid UTF-8 into a replacement character, where the default would throw.
            if (!ackId.empty())
                open = send("43" + ackId + answer.dump(-1, ' ', false, json::error_handler_t::replace));
        }
        // Runs after the answer, so the client sees its acknowledgement before the pushes its
        // event caused. After a failed write the flush is skipped and the loop ends.
        open = open && flush();
    }
    {
        // From here on pushes no longer find this session, and whatever is still in its outbox is
        // discarded.
        std::lock_guard lock(_sessionMutex);
        _sessions.erase(session);
    }
    // After a failed read or a close by the client the stream is usually no longer open; a close
    // frame is sent only when the loop ended with the socket still up.
    if (ws.is_open())
        ws.close(websocket::close_code::normal, ec);
}

} // namespace standin
