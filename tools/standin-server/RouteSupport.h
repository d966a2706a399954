#pragma once
// What the route files of the stand-in share: replies, digests and the routes of a
// signed-in account.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "RouteTable.h"
#include "StandinAccount.h"
#include "StandinAccountBook.h"
#include "core/Type_Contents.h"
#include "net/ErrorCode.h"
#include "tables/Table_Manager.h"

namespace standin
{

class StandinContent;

/// The game tables of the content pack (loaded once at start, read-only afterwards).
const Table_Manager& Tables();
/// The first row of table T that `matches`; null when none. Tables without a key column
/// (every row has DataID 0) are searched this way.
template <class T, class Pred> std::shared_ptr<const T> FirstRow(Pred matches)
{
    for (const auto& row : Tables().GetDataList<T>())
        if (matches(*row))
            return row;
    return nullptr;
}
/// An integer member of a JSON object; 0 when it is missing or not an integer.
int32_t IntOf(const nlohmann::json& object, std::string_view member);
/// Whether a JSON list holds the integer `value`.
bool Contains(const nlohmann::json& list, int32_t value);
/// The list member `member` of `object`, made an empty list when it is missing or not a list.
nlohmann::json& ListOf(nlohmann::json& object, std::string_view member);
/// The record member `member` of `object`, made an empty record when it is missing or not one.
nlohmann::json& ObjectOf(nlohmann::json& object, std::string_view member);
/// The integers of a JSON list (other entries dropped); empty when it is no list.
nlohmann::json IntegerList(const nlohmann::json& list);
/// The value of the request header `name` (case-insensitive); `fallback` without one.
std::string HeaderOf(const StandinRequest& request, std::string_view name, std::string_view fallback = {});
/// The stand-in's one clock, which every route, period, limit and daily reset reads: the
/// system time in seconds since the epoch moved by the offset that POST /_standin/clock sets
/// (0 when the server starts).
int64_t Now();
void SetClockOffset(int64_t seconds);
int64_t ClockOffset();
/// Holds the clock at `at` (seconds since the epoch) until it is let go with 0, so that
/// countdowns read across several calls are read at known instants; setting an offset lets
/// it go too.
void HoldClock(int64_t at);
/// The clock's UTC time in a strftime format.
std::string UtcNow(const char* format);
/// Starts the account's day on the clock: when the last call of the account fell on an
/// earlier UTC day, every daily counter of its record ("daily_*" members of "user" and of
/// its "activity") goes back to zero (false, empty), and every running subscription has its
/// reward of the day again, before the call is answered.
void StartAccountDay(StandinAccount& account);

/// The rewards of a table row's (kind, id, amount) columns as `RewardInfo` records; columns
/// of kind 0 are empty and left out.
nlohmann::json RewardsOf(std::initializer_list<std::array<int32_t, 3>> columns);

/// A reply with status 0 and `record`.
StandinReply Ok(nlohmann::json record = nlohmann::json::object());
/// A reply with an error status and no record.
StandinReply Fail(Network::ErrorCode code);

/// `bytes` random bytes as lower-case hexadecimal text.
std::string RandomHex(size_t bytes);
/// The SHA-256 digest of `text` as lower-case hexadecimal text.
std::string Sha256Hex(std::string_view text);

/// The integer of a decimal path segment; none when it is not one.
std::optional<int32_t> ParseId(std::string_view text);
/// A percent-encoded path segment decoded (RFC 3986); none when a "%" is not followed by two
/// hexadecimal digits.
std::optional<std::string> PercentDecode(std::string_view segment);

/// One call of a signed-in account.
struct AccountCall
{
    const StandinRequest& request;
    StandinState& state;
    const StandinContent& content;
    StandinAccountBook book;
    StandinAccount account;
    /// The route's "{}" segments as integers (routes whose segments are integers).
    std::vector<int32_t> ids;
    /// The route's "{}" segments percent-decoded (routes whose segments are text).
    std::vector<std::string> texts;

    /// A member of the request record; `fallback` when it is missing or null.
    template <typename T> T Arg(const char* member, T fallback) const
    {
        const auto it = request.record.find(member);
        if (it == request.record.end() || it->is_null())
            return fallback;
        try
        {
            return it->get<T>();
        }
        catch (const nlohmann::json::exception&)
        {
            return fallback;
        }
    }
    /// A server setting of settings.json; 0 when missing.
    int32_t Setting(const char* member) const;
    /// The game contents of the pack, with the event stage window that the setting
    /// `standin_event_stage` (an object of `from`, `until` and `limit_count`) puts in its place.
    nlohmann::json GameContents() const;
    /// `record` with the 18 reward members of the account after the call.
    StandinReply Rewarded(nlohmann::json record);
};

using AccountHandler = std::function<StandinReply(AccountCall&)>;

/// Starts the account's mission periods on the clock: on a new UTC day every kind's daily
/// counter goes back to zero, on a new ISO week its weekly counter and the weekly missions
/// claimed (the daily claims are daily members, cleared with the day).
void StartMissionPeriods(StandinAccount& account);
/// Whether the account's mission periods are today's and this week's (StartMissionPeriods
/// would change nothing).
bool MissionPeriodsAreCurrent(const StandinAccount& account);
/// Counts what a successful call `method` `pattern` did into the account's per-kind
/// lifetime, daily and weekly counters (the "achievements" records).
void CountMissionProgress(AccountCall& call, std::string_view method, std::string_view pattern);
/// Counts what a successful call did into the account's event mission records, by the rows of
/// the event mission table, as the client's tracker counts the same replies.
void CountEventMissionProgress(AccountCall& call, std::string_view method, std::string_view pattern,
                               const std::optional<nlohmann::json>& reply);
/// The lifetime counter of an achievement kind (0 without a record).
int32_t LifetimeCount(StandinAccount& account, int32_t kind);

/// The account's record of the stage `stageId`, made (not played) when it has none.
nlohmann::json& StageRecord(StandinAccount& account, int32_t stageId);
/// Whether the account has won the stage `stageId`.
bool StageWon(AccountCall& call, int32_t stageId);
/// Whether `content` is open for the account by the rule of its content-open row, which the
/// client's locks read too: from the row's account level, or once its gate stage is won. A
/// content the table has no row for is not locked here.
bool ContentOpen(AccountCall& call, Type_Contents content);
/// `handler` behind the lock of `content`: while the content is not open for the account the
/// call is refused (kWrongDataId, as a server refuses a call it does not expect) with nothing
/// changed.
AccountHandler WhenOpen(Type_Contents content, AccountHandler handler);
/// Opens the content `contentId` for the account as a player who got there has it, by its
/// content-open row: the level raised to the row's account level (never lowered), or the row's
/// gate stage won. False, with nothing changed, when the table has no row for it.
bool OpenContent(StandinAccount& account, int32_t contentId);

/// How the "{}" segments of an account route are read.
enum class PathArgs
{
    Integers, // decimal ids: a segment that is not one is answered with kWrongDataId
    Text      // percent-decoded text (gift and vault ids); a bad escape is kWrongDataId
};

/// What an account route does with the account.
enum class AccountAccess
{
    Change, // may change it: kept as it was for a refusal, compared and saved after a success
    Read    // only reads it and counts toward no mission: answered without a copy or a save
};

/// Adds a call of a signed-in account: the request must carry the "X-QV-id" and
/// "X-QV-credential" of a sign-in, else HTTP 401; the state is saved after every success. A
/// reading call on an account whose day has turned takes the changing road, for the day's
/// start.
void AddAccountRoute(RouteTable& table, std::string method, std::string pattern, AccountHandler handler,
                     PathArgs args = PathArgs::Integers, AccountAccess access = AccountAccess::Change);

/// Adds a call that needs no sign-in but the server data (settings, sign-in itself).
void AddContentRoute(RouteTable& table, std::string method, std::string pattern,
                     std::function<StandinReply(const StandinRequest&, StandinState&, const StandinContent&)> handler);

} // namespace standin
