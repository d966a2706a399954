/*
 * Gives the route handlers their common ground: tolerant JSON access, an adjustable clock, reply
 * building, parsing of path segments, and the wrappers that register routes. AddAccountRoute
 * authenticates a call, brings the account's day up to date, parses the path, runs the handler,
 * then either counts progress and saves or restores the account. AddContentRoute is the shorter
 * form for calls without an account. Both run handlers through Guarded, so a JSON error becomes a
 * 500 reply. The clock is process-wide state, and the daily resets read it through Now.
 */
#include "RouteSupport.h"

#include "RouteAreas.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "StandinContent.h"
#include "StandinServer.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// Two lowercase digits per byte, high half first: 0x4F gives "4f".
std::string Hex(const unsigned char* bytes, size_t size)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i)
    {
        out.push_back(Digits[bytes[i] >> 4]);
        out.push_back(Digits[bytes[i] & 0x0f]);
    }
    return out;
}

StandinReply ServerFailure()
{
    StandinReply reply = Fail(ErrorCode::kInternalServerError);
    reply.httpStatus = 500;
    return reply;
}

// A handler that meets a state or request member of an unexpected shape answers 500 rather
// than ending the server.
template <typename F> StandinReply Guarded(F&& run)
{
    try
    {
        return run();
    }
    catch (const nlohmann::json::exception& error)
    {
        std::fprintf(stderr, "game-server-standin: a call failed: %s\n", error.what());
        return ServerFailure();
    }
}

} // namespace

const Table_Manager& Tables()
{
    return Table_Manager::Instance();
}

// A missing member, one that is not an integer, and a parent that is not an object all read as 0,
// so callers cannot tell them from a stored 0.
int32_t IntOf(const json& object, std::string_view member)
{
    if (!object.is_object())
        return 0;
    const auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

// JSON numbers compare by value across their signed and unsigned forms, so it does not matter how
// the list stored them.
bool Contains(const json& list, int32_t value)
{
    return list.is_array() && std::find(list.begin(), list.end(), json(value)) != list.end();
}

// Creates the member when it is missing and overwrites a value of another type with []. The
// reference points into `object`, so changes through it change the document.
json& ListOf(json& object, std::string_view member)
{
    json& list = object[std::string(member)];
    if (!list.is_array())
        list = json::array();
    return list;
}

// Copies the integers in order, duplicates included, and drops everything else; a value that is
// not a list gives [].
json IntegerList(const json& list)
{
    json out = json::array();
    if (list.is_array())
        for (const json& entry : list)
            if (entry.is_number_integer())
                out.push_back(entry);
    return out;
}

json& ObjectOf(json& object, std::string_view member)
{
    json& record = object[std::string(member)];
    if (!record.is_object())
        record = json::object();
    return record;
}

std::string HeaderOf(const StandinRequest& request, std::string_view name, std::string_view fallback)
{
    // The lengths are compared first because strncasecmp looks only at the first name.size()
    // characters and would accept a longer field that merely starts with the name. The first
    // matching header wins.
    for (const auto& [field, value] : request.headers)
        if (field.size() == name.size() && ::strncasecmp(field.data(), name.data(), name.size()) == 0)
            return value;
    return std::string(fallback);
}

namespace
{
std::atomic<int64_t> g_clockOffset{0};
// Zero means the clock is not held, so the clock cannot be held at time 0 itself.
std::atomic<int64_t> g_clockHeldAt{0};

// The empty value of a counter's type: 0, false, an empty list or record.
json Cleared(const json& value)
{
    if (value.is_boolean())
        return false;
    if (value.is_array())
        return json::array();
    if (value.is_object())
        return json::object();
    if (value.is_number())
        return 0;
    return value;
}

// Looks at direct members only and does not descend, which is why StartAccountDay calls it again
// for "activity". Members keep their place and type; only the value is emptied.
void ClearDailyMembers(json& record)
{
    if (!record.is_object())
        return;
    for (auto& [member, value] : record.items())
        if (member.starts_with("daily_"))
            value = Cleared(value);
}
} // namespace

// A held time takes precedence and ignores the offset. Otherwise an offset of 86400 puts the clock
// one day ahead of the system's.
int64_t Now()
{
    if (const int64_t held = g_clockHeldAt.load(); held != 0)
        return held;
    return static_cast<int64_t>(std::time(nullptr)) + g_clockOffset.load();
}

void SetClockOffset(int64_t seconds)
{
    // Setting an offset also releases a held clock, as the offset would have no effect otherwise.
    g_clockHeldAt.store(0);
    g_clockOffset.store(seconds);
}

// Leaves the offset in place, so holding at 0 lets the clock run on with the earlier offset.
void HoldClock(int64_t at)
{
    g_clockHeldAt.store(at);
}

int64_t ClockOffset()
{
    return g_clockOffset.load();
}

// An account without a "day" is only stamped, with nothing reset. Any different day counts as new,
// so moving the clock back resets as well; a second call on the same day changes nothing.
void StartAccountDay(StandinAccount& account)
{
    const std::string today = UtcNow("%Y-%m-%d");
    json& document = account.Document();
    const auto last = document.find("day");
    if (last != document.end() && last->is_string() && *last != today)
    {
        json& user = account.User();
        ClearDailyMembers(user);
        if (user.is_object() && user.contains("activity"))
            ClearDailyMembers(user["activity"]);
        // A running subscription pays again each day.
        if (user.is_object() && user.contains("subscriptions") && user["subscriptions"].is_array())
            for (json& subscription : user["subscriptions"])
                if (subscription.is_object() && subscription.value("expires", 0) > 0)
                    subscription["has_reward"] = true;
        // Must run before "day" is overwritten below, since `last` points at that member and the
        // limits need the previous day to tell whether a week or month has changed.
        ResetShopLimits(account, last->get<std::string>(), today);
    }
    document["day"] = today;
}

// Formats the adjustable clock's time, not the system's. The result must fit 64 bytes with its
// terminator.
std::string UtcNow(const char* format)
{
    const std::time_t now = static_cast<std::time_t>(Now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof(text), format, &utc);
    return text;
}

// A column of type 0 is an unused slot and is left out: {2, 0, 5} and {0, 0, 0} give one reward.
// An id of 0 is kept.
json RewardsOf(std::initializer_list<std::array<int32_t, 3>> columns)
{
    json rewards = json::array();
    for (const auto& [type, id, amount] : columns)
        if (type != 0)
            rewards.push_back({{"type", type}, {"id", id}, {"amount", amount}});
    return rewards;
}

StandinReply Ok(json record)
{
    return StandinReply{0, std::move(record)};
}

// The wrappers take any nonzero status as a refusal, so the code passed here must not be 0.
StandinReply Fail(ErrorCode code)
{
    return StandinReply{static_cast<int32_t>(code), std::nullopt};
}

std::string RandomHex(size_t bytes)
{
    std::vector<unsigned char> buffer(bytes);
    // Throws rather than return a buffer that was not filled, which would be all zeros.
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no random bytes");
    return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, size);
}

// The whole text must be a number within int32_t: "12" and "-5" pass, while "12a", "+5", "" and
// "2147483648" give none.
std::optional<int32_t> ParseId(std::string_view text)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Turns "a%2Fb" into "a/b" and leaves "+" as it is. One malformed escape refuses the whole
// segment.
std::optional<std::string> PercentDecode(std::string_view segment)
{
    std::string out;
    out.reserve(segment.size());
    for (size_t i = 0; i < segment.size(); ++i)
    {
        if (segment[i] != '%')
        {
            out.push_back(segment[i]);
            continue;
        }
        unsigned value = 0;
        const char* first = segment.data() + i + 1;
        // Two characters must follow the percent sign, and parsing must use both: "%4" fails on
        // length, and "%4g" because it stops after one digit.
        if (i + 2 >= segment.size() || std::from_chars(first, first + 2, value, 16).ptr != first + 2)
            return std::nullopt;
        out.push_back(static_cast<char>(value));
        i += 2;
    }
    return out;
}

int32_t AccountCall::Setting(const char* member) const
{
    const json settings = state.Settings();
    const auto it = settings.find(member);
    return it != settings.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

json AccountCall::GameContents() const
{
    json contents = content.GameContents();
    const json settings = state.Settings();
    // An "event_stage" from the settings replaces the content's own entirely, and only in this
    // copy.
    if (const auto it = settings.find("standin_event_stage"); it != settings.end() && it->is_object())
        contents["event_stage"] = *it;
    return contents;
}

StandinReply AccountCall::Rewarded(json record)
{
    account.PutRewardMembers(record);
    return Ok(std::move(record));
}

// Finds the stage's entry or appends one with zero counts. The reference is good until the list
// next grows, because appending can move its entries.
nlohmann::json& StageRecord(StandinAccount& account, int32_t stageId)
{
    nlohmann::json& stages = account.List("stages");
    for (nlohmann::json& stage : stages)
        if (IntOf(stage, "stage_id") == stageId)
            return stage;
    stages.push_back({{"stage_id", stageId}, {"play", 0}, {"victory", 0}, {"token", ""}});
    return stages.back();
}

// Unlike StageRecord, it adds no entry for a stage that was never played; that simply reads as not
// won.
bool StageWon(AccountCall& call, int32_t stageId)
{
    for (const nlohmann::json& stage : call.account.List("stages"))
        if (IntOf(stage, "stage_id") == stageId)
            return IntOf(stage, "victory") > 0;
    return false;
}

bool ContentOpen(AccountCall& call, Type_Contents content)
{
    const auto row = Tables().GetData<Table_Contents_open_info>(static_cast<int32_t>(content));
    // Content without a row in the table has no condition and counts as open.
    return !row || row->IsOpenFor(call.account.Int("level"), [&](int32_t stageId) { return StageWon(call, stageId); });
}

// The condition is tested on each call, not at registration, so a route opens as soon as the
// account qualifies.
AccountHandler WhenOpen(Type_Contents content, AccountHandler handler)
{
    return [content, handler = std::move(handler)](AccountCall& call) {
        return ContentOpen(call, content) ? handler(call) : Fail(Network::ErrorCode::kWrongDataId);
    };
}

// Meets the content's condition by changing the account itself. Values are only raised: with a
// limit of 10, level 4 becomes 10 and level 12 stays. A row with another limit type changes
// nothing but still returns true; false means no such row.
bool OpenContent(StandinAccount& account, int32_t contentId)
{
    const auto row = Tables().GetData<Table_Contents_open_info>(contentId);
    if (!row)
        return false;
    if (row->limit_type == static_cast<int32_t>(Type_ContentOpenLimit::Account))
        account.SetInt("level", std::max(account.Int("level"), row->limit_value));
    else if (row->limit_type == static_cast<int32_t>(Type_ContentOpenLimit::Stage))
    {
        nlohmann::json& stage = StageRecord(account, row->limit_value);
        stage["play"] = std::max(IntOf(stage, "play"), 1);
        stage["victory"] = std::max(IntOf(stage, "victory"), 1);
    }
    return true;
}

void AddAccountRoute(RouteTable& table, std::string method, std::string pattern, AccountHandler handler,
                     PathArgs args, AccountAccess access)
{
    // Copied before the originals are moved into the table, because the handler below needs both
    // to count mission progress.
    const std::string routeMethod = method;
    const std::string routePattern = pattern;
    table.Add(std::move(method), std::move(pattern),
              [handler = std::move(handler), args, access, routeMethod, routePattern](const StandinRequest& request,
                                                                                      StandinState& state) {
                  if (state.Content() == nullptr)
                      return ServerFailure();
                  StandinAccountBook book(state.Document());
                  json* account = book.Authenticate(request);
                  if (account == nullptr)
                  {
                      StandinReply reply = Fail(ErrorCode::kUnauthorized);
                      reply.httpStatus = 401;
                      return reply;
                  }
                  AccountCall call{request, state, *state.Content(), book, StandinAccount(*account), {}};
                  // A reading call of a day already begun leaves the account as it is: no copy
                  // to fall back to, nothing to compare or to save.
                  const bool reading = access == AccountAccess::Read &&
                                       call.account.Document().value("day", "") == UtcNow("%Y-%m-%d") &&
                                       MissionPeriodsAreCurrent(call.account);
                  // A call registered as Read still takes the writing path when its day or mission
                  // periods are out of date, so the resets are saved along with its success. On
                  // the reading path nothing is restored or saved, so a Read handler must not
                  // change the account.
                  if (!reading)
                  {
                      StartAccountDay(call.account);
                      StartMissionPeriods(call.account);
                      call.account.SettleHeart(Now());
                  }
                  // Segments go to `ids` or `texts` in path order, depending on `args`. One that
                  // does not parse refuses the call before the handler runs.
                  for (const std::string& segment : request.params)
                  {
                      if (args == PathArgs::Integers)
                      {
                          const std::optional<int32_t> id = ParseId(segment);
                          if (!id)
                              return Fail(ErrorCode::kWrongDataId);
                          call.ids.push_back(*id);
                      }
                      else if (std::optional<std::string> text = PercentDecode(segment))
                          call.texts.push_back(std::move(*text));
                      else
                          return Fail(ErrorCode::kWrongDataId);
                  }
                  if (reading)
                      return Guarded([&] { return handler(call); });
                  // A refused call changes nothing, whatever the handler did before it refused.
                  json before = *account;
                  // The copy above is taken after the day was started, so a refusal undoes the
                  // handler's changes but not the daily resets.
                  StandinReply reply = Guarded([&] { return handler(call); });
                  if (reply.status == 0)
                  {
                      // Progress is counted only for a success, and before the save so that it is
                      // stored with it.
                      CountMissionProgress(call, routeMethod, routePattern);
                      CountEventMissionProgress(call, routeMethod, routePattern, reply.record);
                      // The account as it was serves the save's comparison too.
                      state.NoteEntry("accounts", account->value("user_id", ""), std::move(before));
                      state.Save();
                  }
                  else
                      *account = before;
                  return reply;
              });
}

// No copy is kept here, so a refusal restores nothing: a handler should finish its checks before
// it changes the state.
void AddContentRoute(RouteTable& table, std::string method, std::string pattern,
                     std::function<StandinReply(const StandinRequest&, StandinState&, const StandinContent&)> handler)
{
    table.Add(std::move(method), std::move(pattern),
              [handler = std::move(handler)](const StandinRequest& request, StandinState& state) {
                  if (state.Content() == nullptr)
                      return ServerFailure();
                  StandinReply reply = Guarded([&] { return handler(request, state, *state.Content()); });
                  if (reply.status == 0)
                      state.Save();
                  return reply;
              });
}

} // namespace standin
