#pragma once
// Development runs: the `ledger` step of a screen script, which checks what a screen showed as
// a price or a reward against what the stand-in's record of the account changed by.

#ifdef GC_DEV_TOOLS

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine
{
class Engine;
}
namespace platform
{
class HttpRequest;
}

/// The ledger of a script run. Its steps, one a line:
///
///   ledger record                  the account's record as the stand-in keeps it now
///                                  (POST "/_standin/account" with no members) becomes the
///                                  ledger's starting point
///   ledger shown NAME PATH         the first number the label of PATH shows now ("700",
///                                  "x 1,500", "Max 5") is kept as the shown figure NAME
///   ledger spent ACTION MEMBER FIGURE
///   ledger gained ACTION MEMBER FIGURE
///                                  the record is read again: MEMBER must have fallen (spent)
///                                  or risen (gained) by FIGURE since the starting point, which
///                                  stays for the next check of the same action. FIGURE is a
///                                  shown figure's NAME or a number; MEMBER a number of the
///                                  player record ("gold", "cash", "pcash", "heart", "ticket",
///                                  ...), "item:ID" (the stack of an item; "item:ID+ID" the
///                                  stacks of either, for a reward that is one or the other)
///                                  or "limit:LIST:ID"
///                                  (the purchases of ID counted in the activity list LIST,
///                                  e.g. "limit:exchange_shop_purchases2:8001")
///
/// A mismatch fails the step naming the action, the shown figure and the record's change.
class UiScriptLedger
{
public:
    /// Empty when `args` (the words after "ledger") make a ledger step, else what is wrong.
    static std::string Check(std::string_view args);

    enum class Progress
    {
        Waiting,
        Done,
        Failed,
    };
    /// Runs the step of `args` after a frame of `engine`; `phase` is 0 when the step starts.
    /// On Waiting `seen` may say what the step waits on, on Failed `why` says what failed.
    Progress Run(engine::Engine& engine, std::string_view args, int& phase, std::string& seen, std::string& why);

    /// The value of MEMBER in a player record (see above); none when the member is not a number
    /// there. An item or a limit the record lacks counts 0.
    static std::optional<int64_t> ValueOf(const nlohmann::json& user, std::string_view member);
    /// The first number of a label's text, with its thousands separators; none without one.
    static std::optional<int64_t> FirstNumber(std::string_view text);

    UiScriptLedger();
    ~UiScriptLedger();

private:
    Progress Fetch(int& phase, std::string& why, nlohmann::json& record);

    std::unique_ptr<platform::HttpRequest> _request;
    std::optional<nlohmann::json> _start;
    std::map<std::string, int64_t, std::less<>> _shown;
};

#endif
