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
#include <vector>

#include <nlohmann/json.hpp>

namespace engine
{
class Engine;
class GameObject;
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
///   ledger fell NAME PATH          the shown figure NAME becomes how far the first number
///                                  the label of PATH shows now has fallen from it: a held
///                                  count read before and after steps that each took some
///   ledger spent ACTION MEMBER FIGURE
///   ledger gained ACTION MEMBER FIGURE
///                                  the record is read again: MEMBER must have fallen (spent)
///                                  or risen (gained) by FIGURE since the starting point, which
///                                  stays for the next check of the same action. FIGURE is a
///                                  shown figure's NAME or a number; MEMBER a number of the
///                                  player record ("gold", "cash", "pcash", "heart", "ticket",
///                                  ...), "RECORD.NUMBER" (a number of a record inside it,
///                                  "dungeon.ticket"), "item:ID" (the stack of an item; "item:ID+ID" the
///                                  stacks of either, for a reward that is one or the other),
///                                  "soul:ID" or "avatar:ID" (the tokens or avatars heroine
///                                  ID holds, from the heroines beside the record)
///                                  or "limit:LIST:ID"
///                                  (the purchases of ID counted in the activity list LIST,
///                                  e.g. "limit:exchange_shop_purchases2:8001")
///   ledger rewards ACTION PATH     every reward cell shown under PATH (a reward dialog's
///                                  list) is read as the player reads it, its kind and id from
///                                  the cell and its amount from its count as drawn (a cell
///                                  without a count shows one; the step waits for cells still
///                                  to appear); the record is read again and
///                                  each member the cells name must have risen by what they
///                                  show together since the starting point. A cell of a kind
///                                  the record keeps no number of (a heroine herself, a skin)
///                                  fails the step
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

    /// The player record's member of a reward kind (`ID_Currency`) and id ("gold", "cash",
    /// "item:ID", ...); none for a kind the record keeps no number of.
    static std::optional<std::string> RewardMember(int32_t currency, int32_t id);
    /// What the active reward cells under `root` show, summed by member; `unread` names the
    /// cells whose kind has no member.
    struct ShownRewards
    {
        std::map<std::string, int64_t, std::less<>> amounts;
        std::vector<std::string> unread;
        int cells = 0;
        /// Cells whose delayed appearance has not come yet (not read; the step waits for them).
        int appearing = 0;
    };
    static ShownRewards ReadRewards(const engine::GameObject& root);

    UiScriptLedger();
    ~UiScriptLedger();

private:
    Progress Fetch(int& phase, std::string& why, nlohmann::json& record);
    /// Whether `member` fell (spent) or rose by `figure` from the starting point to `record`;
    /// else `why` says by how much it changed.
    bool Compare(const std::string& action, std::string_view member, bool spent, int64_t figure,
                 const nlohmann::json& record, std::string& why) const;

    std::unique_ptr<platform::HttpRequest> _request;
    std::optional<nlohmann::json> _start;
    std::map<std::string, int64_t, std::less<>> _shown;
    /// The cells a rewards step read before it asked for the record.
    ShownRewards _rewards;
};

#endif
