#include "app/UiScriptLedger.h"

#ifdef GC_DEV_TOOLS

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

#include "app/StandinControl.h"
#include "app/UiScript.h"
#include "core/ID_Currency.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/HttpRequest.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

// Splits at runs of spaces and tabs. The words are views into the text, so they are valid only as
// long as the caller's string is.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size())
    {
        const size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        // The last word has no blank after it: find_first_of then gives npos, which min turns into
        // the end of the text.
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Takes the text only when the whole of it is a decimal number that fits 64 bits. "-5" passes; "",
// "+5", "12x" and an overflowing number give none.
std::optional<int64_t> Integer(std::string_view text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The ids of "item:ID[+ID...]"; none when one is not a number.
std::optional<std::vector<int64_t>> ItemIds(std::string_view ids)
{
    std::vector<int64_t> out;
    // Each round reads up to the next '+'. "12+15" gives 12 and 15; "12+" leaves an empty last
    // part, which is not a number, so the whole list is refused.
    for (size_t at = 0;;)
    {
        const size_t plus = ids.find('+', at);
        const auto id = Integer(ids.substr(at, plus == std::string_view::npos ? std::string_view::npos : plus - at));
        if (!id)
            return std::nullopt;
        out.push_back(*id);
        if (plus == std::string_view::npos)
            return out;
        at = plus + 1;
    }
}

// A figure's name starts with a letter, so it can never read as a number. Run depends on this when
// it decides whether the last word of a spent or gained step is a number or a kept figure.
bool IsFigureName(std::string_view name)
{
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name.front())) == 0)
        return false;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '-')
            return false;
    return true;
}

// The number a heroine holds that a member names: "soul:ID" her recruiting tokens, "avatar:ID"
// her avatars; empty for any other member.
std::string_view HeroineCount(std::string_view member)
{
    if (member.starts_with("soul:"))
        return "soul";
    if (member.starts_with("avatar:"))
        return "avatar";
    return {};
}

// Accepts the forms of member that ValueOf can look up; a new form has to be added to both.
// ValueOf relies on this check, since it replaces an unreadable id with a fallback and does not
// report it.
bool IsMember(std::string_view member)
{
    if (member.starts_with("item:"))
        return ItemIds(member.substr(5)).has_value();
    if (!HeroineCount(member).empty())
        return Integer(member.substr(member.find(':') + 1)).has_value();
    if (member.starts_with("limit:"))
    {
        // The form is "limit:LIST:ID". The list's name may not be empty and the ID must be a whole
        // number.
        const std::string_view rest = member.substr(6);
        const size_t colon = rest.find(':');
        return colon != std::string_view::npos && colon > 0 && Integer(rest.substr(colon + 1)).has_value();
    }
    // "record.member": a number of a record inside the player record ("dungeon.ticket").
    if (const size_t dot = member.find('.'); dot != std::string_view::npos)
        return IsFigureName(member.substr(0, dot)) && IsFigureName(member.substr(dot + 1));
    return IsFigureName(member);
}

// Makes the expected direction positive. From 100 to 70 is 30 when spent and -30 when gained, so a
// change the wrong way cannot match a positive figure.
int64_t SignedChange(bool spent, int64_t before, int64_t after)
{
    return spent ? before - after : after - before;
}

} // namespace

UiScriptLedger::UiScriptLedger() = default;
UiScriptLedger::~UiScriptLedger() = default;

// Returns an empty string for a well-formed step and otherwise the reason it is refused. Run
// indexes the words without looking at their number, so only arguments that passed here may reach
// it.
std::string UiScriptLedger::Check(std::string_view args)
{
    const std::vector<std::string_view> words = Words(args);
    if (words.empty())
        return "ledger takes record, shown, fell, rewards or spent/gained";
    const std::string_view verb = words.front();
    if (verb == "record")
        return words.size() == 1 ? std::string() : "ledger record takes no more";
    if (verb == "shown" || verb == "fell")
        return words.size() == 3 && IsFigureName(words[1])
                   ? std::string()
                   : "ledger " + std::string(verb) + " takes a figure's name and a path";
    if (verb == "rewards")
        return words.size() == 3 && IsFigureName(words[1]) ? std::string()
                                                             : "ledger rewards takes an action and a path";
    if (verb == "spent" || verb == "gained")
    {
        if (words.size() != 4)
            return "ledger " + std::string(verb) + " takes an action, a member and a figure";
        if (!IsMember(words[2]))
            return "ledger " + std::string(verb) + ": " + std::string(words[2]) + " is not a member of the record";
        if (!Integer(words[3]) && !IsFigureName(words[3]))
            return "ledger " + std::string(verb) + ": " + std::string(words[3]) + " is neither a number nor a figure";
        return {};
    }
    return "unknown ledger step " + std::string(verb);
}

// Two kinds of absence are kept apart. Items, heroine counts and limits are lists in which a
// missing entry means zero held, so they give 0; a plain or dotted member that is missing or not
// an integer gives none, which Compare reports as a failure.
std::optional<int64_t> UiScriptLedger::ValueOf(const nlohmann::json& user, std::string_view member)
{
    if (!user.is_object())
        return std::nullopt;
    const auto count = [](const nlohmann::json& entry, const char* name) -> int64_t {
        const auto it = entry.find(name);
        return it != entry.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
    };
    if (member.starts_with("item:"))
    {
        const std::vector<int64_t> ids = ItemIds(member.substr(5)).value_or(std::vector<int64_t>{});
        // One item may lie in several stacks, and several ids may be asked for together, so the
        // quantities of all matching stacks are added. With "item:5+7", stacks of 3 and 4 of item
        // 5 and 2 of item 7 make 9. An id repeated in the list does not count twice.
        int64_t total = 0;
        if (const auto items = user.find("items"); items != user.end() && items->is_array())
            for (const nlohmann::json& stack : *items)
                if (stack.is_object() && std::find(ids.begin(), ids.end(), count(stack, "item_id")) != ids.end())
                    total += count(stack, "quantity");
        return total;
    }
    if (const std::string_view held = HeroineCount(member); !held.empty())
    {
        // The heroines are beside the player record in the stand-in's answer; one not yet met
        // holds none.
        const int64_t id = Integer(member.substr(member.find(':') + 1)).value_or(-1);
        if (const auto heroes = user.find("heroes"); heroes != user.end() && heroes->is_array())
            for (const nlohmann::json& hero : *heroes)
                if (hero.is_object() && count(hero, "hero_id") == id)
                    return count(hero, std::string(held).c_str());
        return 0;
    }
    if (member.starts_with("limit:"))
    {
        const std::string_view rest = member.substr(6);
        const size_t colon = rest.find(':');
        const std::string list(rest.substr(0, colon));
        const int64_t id = Integer(rest.substr(colon + 1)).value_or(-1);
        // The list may hold either form of entry. For id 3, a list of 3, 3, 5 gives 2, and a
        // record with data_id 3 and count 4 adds 4.
        int64_t total = 0;
        const auto activity = user.find("activity");
        if (activity != user.end() && activity->is_object())
            if (const auto entries = activity->find(list); entries != activity->end() && entries->is_array())
                for (const nlohmann::json& entry : *entries)
                {
                    // Counted records ({"data_id", "count"}) or one id per unit.
                    if (entry.is_object() && count(entry, "data_id") == id)
                        total += count(entry, "count");
                    else if (entry.is_number_integer() && entry.get<int64_t>() == id)
                        ++total;
                }
        return total;
    }
    // The lookup starts at the top of the record and goes down one level for a dotted name:
    // "dungeon.ticket" reads "ticket" inside the object "dungeon". IsFigureName admits no dot, so
    // deeper paths do not pass Check.
    const nlohmann::json* record = &user;
    std::string_view name = member;
    if (const size_t dot = member.find('.'); dot != std::string_view::npos)
    {
        const auto inner = user.find(std::string(member.substr(0, dot)));
        if (inner == user.end() || !inner->is_object())
            return std::nullopt;
        record = &*inner;
        name = member.substr(dot + 1);
    }
    const auto it = record->find(std::string(name));
    if (it == record->end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<int64_t>();
}

// Reads the first run of digits in a label and ignores what stands around it: "x1,250 / 3,000"
// gives 1250. A sign before the digits is not read. Text without a digit gives none, and so does a
// number too large for 64 bits.
std::optional<int64_t> UiScriptLedger::FirstNumber(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && std::isdigit(static_cast<unsigned char>(text[start])) == 0)
        ++start;
    if (start == text.size())
        return std::nullopt;
    std::string digits;
    for (size_t at = start; at < text.size(); ++at)
    {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0)
            digits += c;
        // A thousands separator sits between digits.
        else if (!(c == ',' && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])) != 0))
            break;
    }
    return Integer(digits);
}

// Translates the currency and id of a reward cell into a member string that ValueOf understands.
// The id matters only for the kinds held per item or per heroine. A currency without a case gives
// none, and ReadRewards then lists its cell as unread.
std::optional<std::string> UiScriptLedger::RewardMember(int32_t currency, int32_t id)
{
    switch (currency)
    {
    case ID_Currency::Diamond: return "cash";
    case ID_Currency::Gold: return "gold";
    case ID_Currency::Heart: return "heart";
    case ID_Currency::Item: return "item:" + std::to_string(id);
    case ID_Currency::PvPTicket: return "ticket";
    case ID_Currency::GuildCoin: return "guild_coin";
    case ID_Currency::PvPCoin: return "arena_coin";
    case ID_Currency::Arena3: return "ticket2";
    case ID_Currency::Arena3Coin: return "arena_coin2";
    case ID_Currency::CashDiamond: return "pcash";
    case ID_Currency::ValkyriePiece: return "soul:" + std::to_string(id);
    case ID_Currency::ValkyrieAvatar: return "avatar:" + std::to_string(id);
    default: return std::nullopt;
    }
}

// Adds up the cells under the root by member, because the record shows only one total change for
// each. Two cells of item 5 with 10 and 20 become 30 under "item:5". Cells still to appear and
// cells with no matching member are kept apart so that Run can wait or fail.
UiScriptLedger::ShownRewards UiScriptLedger::ReadRewards(const engine::GameObject& root)
{
    ShownRewards shown;
    for (const UICommonRewardSlot* cell : root.GetComponentsInChildren<UICommonRewardSlot>())
    {
        // A cell still waiting for its turn to appear shows nothing yet.
        if (cell->Window && !cell->Window->ActiveSelf())
        {
            ++shown.appearing;
            continue;
        }
        ++shown.cells;
        const int32_t currency = cell->ShownCurrencyID();
        const int32_t id = cell->ShownItemID();
        const std::optional<std::string> member = RewardMember(currency, id);
        if (!member)
        {
            shown.unread.push_back("kind " + std::to_string(currency) + " id " + std::to_string(id));
            continue;
        }
        // A single shows no count; a count drawn without a number shows none of it.
        int64_t amount = 1;
        // A missing or hidden count leaves the amount at 1. A visible count without a readable
        // number gives 0, so the comparison fails if the account did gain something.
        if (const engine::ui::Text* count = cell->Count.Get(); count != nullptr && count->GameObject().ActiveInHierarchy())
            amount = FirstNumber(count->VisibleText()).value_or(0);
        shown.amounts[*member] += amount;
    }
    return shown;
}

// Sends the request in phase 0 and polls it in phase 1, once a call, so the frames go on
// meanwhile. The caller must keep the phase between frames and start each step at 0; otherwise a
// step would poll a request that was never sent.
UiScriptLedger::Progress UiScriptLedger::Fetch(int& phase, std::string& why, nlohmann::json& record)
{
    if (phase == 0)
    {
        // An empty member list changes nothing and answers the record.
        _request = StandinControl::Post("account", "{}");
        if (!_request)
        {
            why = "no stand-in server is configured";
            return Progress::Failed;
        }
        phase = 1;
    }
    const platform::HttpRequest::State state = _request->Poll();
    if (state == platform::HttpRequest::State::Running)
        return Progress::Waiting;
    if (state != platform::HttpRequest::State::Finished || _request->Status() != 200)
    {
        why = state == platform::HttpRequest::State::Finished
                  ? "the stand-in's record answered HTTP " + std::to_string(_request->Status()) + ": " + _request->Body()
                  : "the stand-in's record was not answered: " + _request->Failure();
        return Progress::Failed;
    }
    // With exceptions turned off, a body that is not JSON parses to a discarded value. That is not
    // an object, so the check below turns it into an ordinary failure.
    record = nlohmann::json::parse(_request->Body(), nullptr, false);
    _request.reset();
    if (!record.is_object())
    {
        why = "the stand-in's record is not a JSON object";
        return Progress::Failed;
    }
    return Progress::Done;
}

// Called again each frame with the same arguments until it no longer returns Waiting. While the
// screen is not ready, seen holds what was found last; why is set when the step fails.
UiScriptLedger::Progress UiScriptLedger::Run(engine::Engine& engine, std::string_view args, int& phase,
                                             std::string& seen, std::string& why)
{
    const std::vector<std::string_view> words = Words(args);
    const std::string_view verb = words.front();
    if (verb == "shown" || verb == "fell")
    {
        engine::GameObject* object = UiScript::Find(engine, words[2]);
        if (object == nullptr || !object->ActiveInHierarchy())
        {
            seen = object == nullptr ? "no such object" : "the object is inactive";
            return Progress::Waiting;
        }
        auto* label = object->GetComponent<engine::ui::Text>();
        if (label == nullptr)
            label = object->GetComponentInChildren<engine::ui::Text>();
        const std::string text = label != nullptr ? label->VisibleText() : std::string();
        const std::optional<int64_t> figure = FirstNumber(text);
        if (!figure)
        {
            seen = label == nullptr ? "the object has no label" : "it shows \"" + text + "\", no number";
            return Progress::Waiting;
        }
        if (verb == "shown")
        {
            // Showing a figure again under the same name replaces the earlier one.
            _shown[std::string(words[1])] = *figure;
            return Progress::Done;
        }
        const auto kept = _shown.find(words[1]);
        if (kept == _shown.end())
        {
            why = "ledger: no figure " + std::string(words[1]) + " was shown before it fell";
            return Progress::Failed;
        }
        // The kept figure becomes the drop: 500 shown and then 380 read leaves 120, which a spent
        // step can name as the cost. The first reading is gone after this, so measuring another
        // drop needs a new shown step.
        kept->second -= *figure;
        return Progress::Done;
    }

    // The cells are read again each frame until none is still to appear. Once Fetch has moved the
    // phase to 1 this block is skipped, so the amounts in _rewards stay as read even if the screen
    // changes before the answer comes.
    if (verb == "rewards" && phase == 0)
    {
        engine::GameObject* object = UiScript::Find(engine, words[2]);
        if (object == nullptr || !object->ActiveInHierarchy())
        {
            seen = object == nullptr ? "no such object" : "the object is inactive";
            return Progress::Waiting;
        }
        _rewards = ReadRewards(*object);
        if (_rewards.cells == 0 || _rewards.appearing > 0)
        {
            seen = _rewards.cells == 0 ? "no reward cell is shown there"
                                       : std::to_string(_rewards.appearing) + " reward cells are still to appear";
            return Progress::Waiting;
        }
        if (!_rewards.unread.empty())
        {
            why = "ledger: " + std::string(words[1]) + ": the record keeps no number of the cell of " +
                  _rewards.unread.front();
            return Progress::Failed;
        }
    }

    // The steps from here on need the account as it is now. Waiting and failure go straight back
    // to the caller, and the code below runs only in the frame in which the answer arrives.
    nlohmann::json record;
    const Progress fetched = Fetch(phase, why, record);
    if (fetched != Progress::Done)
        return fetched;
    if (verb == "record")
    {
        // The snapshot stays until the next record step; comparisons do not move it forward. After
        // two purchases of 100 gold, a spent step sees 200 unless a record step came between them.
        _start = std::move(record);
        return Progress::Done;
    }

    const std::string action(words[1]);
    if (!_start)
    {
        why = "ledger: " + action + ": no ledger record to compare with (a ledger record step comes first)";
        return Progress::Failed;
    }
    if (verb == "rewards")
    {
        // The first member that does not match ends the step, so the failure names only that one.
        // Rewards count as gains, hence the false.
        for (const auto& [member, amount] : _rewards.amounts)
            if (!Compare(action, member, false, amount, record, why))
                return Progress::Failed;
        return Progress::Done;
    }
    const std::string_view member = words[2];
    // A number written in the script is used as it is; any other word names a figure that shown or
    // fell kept.
    std::optional<int64_t> figure = Integer(words[3]);
    if (!figure)
    {
        const auto kept = _shown.find(words[3]);
        if (kept == _shown.end())
        {
            why = "ledger: " + action + ": no figure " + std::string(words[3]) + " was shown";
            return Progress::Failed;
        }
        figure = kept->second;
    }
    return Compare(action, member, verb == "spent", *figure, record, why) ? Progress::Done : Progress::Failed;
}

// The change must equal the figure exactly. Gold going from 1000 to 880 in a spent step is a
// change of 120 and matches only 120. The snapshot is read without a test here, so the caller has
// to make sure that it exists.
bool UiScriptLedger::Compare(const std::string& action, std::string_view member, bool spent, int64_t figure,
                             const nlohmann::json& record, std::string& why) const
{
    const std::optional<int64_t> before = ValueOf(*_start, member);
    const std::optional<int64_t> after = ValueOf(record, member);
    if (!before || !after)
    {
        why = "ledger: " + action + ": the record holds no number " + std::string(member);
        return false;
    }
    const int64_t change = SignedChange(spent, *before, *after);
    if (change == figure)
        return true;
    why = "ledger: " + action + ": the screen showed " + std::string(spent ? "a cost" : "a reward") + " of " +
          std::to_string(figure) + " " + std::string(member) + ", the stand-in's record " +
          (spent ? "lost " : "gained ") + std::to_string(change) + " (" + std::to_string(*before) + " to " +
          std::to_string(*after) + ")";
    return false;
}

#endif
