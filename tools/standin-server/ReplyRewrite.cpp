/*
 * Alters replies on their way out to imitate a misbehaving server. Add queues a rewrite for a
 * route, and Apply, given a call and its reply, uses the first queued one that matches and drops
 * it once its count is used up. Rewrite does the work on a copy of the record, with helpers that
 * walk the JSON recursively.
 */
#include "ReplyRewrite.h"

#include <array>
#include <utility>

namespace standin
{

using nlohmann::json;

namespace
{

// The size must equal the number of entries: a spare slot would hold an empty name and the enum's
// zero value, so RewriteKindOf("") would answer WrongType.
constexpr std::array<std::pair<std::string_view, RewriteKind>, 8> KindNames = {{
    {"wrongtype", RewriteKind::WrongType},
    {"missing", RewriteKind::Missing},
    {"nulls", RewriteKind::Nulls},
    {"negative", RewriteKind::Negative},
    {"huge", RewriteKind::Huge},
    {"hugearray", RewriteKind::HugeArray},
    {"unknownids", RewriteKind::UnknownIds},
    {"errstatus", RewriteKind::ErrStatus},
}};

constexpr int64_t UnknownId = 99999999;

// A value of another type than `value`.
json OtherType(const json& value)
{
    switch (value.type())
    {
    case json::value_t::string: return 12345;
    case json::value_t::object: return json::array({1, 2});
    case json::value_t::array: return json::object({{"x", 1}});
    case json::value_t::boolean: return "yes";
    case json::value_t::null: return json::array();
    default: return "text";
    }
}

// Names must match whole or by suffix: "hero_id" counts, "grid" and "userid" do not.
bool IsIdName(std::string_view name)
{
    return name == "id" || name == "ids" || name.ends_with("_id") || name.ends_with("_ids");
}

// Sets every integer under `value` (`idsOnly`: under members named like ids) to `to`.
void SetIntegers(json& value, int64_t to, bool idsOnly, bool underId = false)
{
    if (value.is_number_integer() || value.is_number_unsigned())
    {
        if (!idsOnly || underId)
            value = to;
        return;
    }
    if (value.is_array())
        for (json& entry : value)
            SetIntegers(entry, to, idsOnly, underId);
    else if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it)
            SetIntegers(*it, to, idsOnly, IsIdName(it.key()));
}

// The longest list anywhere under `value`; null when it holds none.
json* LongestList(json& value)
{
    json* longest = nullptr;
    if (value.is_array())
        longest = &value;
    if (value.is_array() || value.is_object())
        for (json& entry : value)
            if (json* inner = LongestList(entry); inner != nullptr && (longest == nullptr || inner->size() > longest->size()))
                longest = inner;
    return longest;
}

} // namespace

std::optional<RewriteKind> RewriteKindOf(std::string_view name)
{
    for (const auto& [text, kind] : KindNames)
        if (text == name)
            return kind;
    return std::nullopt;
}

bool ReplyRewrites::Add(const std::string& route, RewriteKind kind, int times, std::string& error)
{
    const size_t space = route.find(' ');
    // The size test comes before route[space + 1] is read, so "POST " is refused without looking
    // past its last character.
    if (space == std::string::npos || space == 0 || route.size() <= space + 1 || route[space + 1] != '/')
    {
        error = "a route is \"METHOD /pattern\", e.g. \"POST /gacha/{}\"";
        return false;
    }
    Pending rewrite{{}, kind, times};
    // The handler is a placeholder: Apply only asks whether Find returns one. Using a RouteTable
    // lets patterns match here as they do for real routes.
    rewrite.match.Add(route.substr(0, space), route.substr(space + 1), [](const StandinRequest&, StandinState&) {
        return StandinReply{};
    });
    _rewrites.push_back(std::move(rewrite));
    return true;
}

void ReplyRewrites::Apply(std::string_view method, std::string_view path, StandinReply& reply)
{
    // At most one rewrite acts on a call; later ones for the same route wait until this one is
    // used up.
    for (auto it = _rewrites.begin(); it != _rewrites.end(); ++it)
    {
        std::vector<std::string> params;
        if (it->match.Find(method, path, params) == nullptr)
            continue;
        // A refusal stays a refusal: only a success has a result to spoil.
        if (reply.status == 0)
        {
            if (it->kind == RewriteKind::ErrStatus)
                reply.status = ErrStatus;
            else
                reply.record = Rewrite(reply.record.value_or(json::object()), it->kind);
        }
        // The count drops for a refused reply too. A rewrite added with zero or fewer times still
        // acts once, because the test follows the decrement. Erasing invalidates `it`, which the
        // return below leaves unused.
        if (--it->left <= 0)
            _rewrites.erase(it);
        return;
    }
}

json ReplyRewrites::Rewrite(const json& record, RewriteKind kind)
{
    json out = record;
    switch (kind)
    {
    // Only the top-level members change type; a nested record is replaced whole by a list. A
    // record that is not an object is itself replaced.
    case RewriteKind::WrongType:
        if (out.is_object())
            for (json& member : out)
                member = OtherType(member);
        else
            out = OtherType(out);
        break;
    case RewriteKind::Missing: out = json::object(); break;
    case RewriteKind::Nulls:
        if (out.is_object())
            for (json& member : out)
                member = nullptr;
        break;
    case RewriteKind::Negative: SetIntegers(out, -999999, false); break;
    case RewriteKind::Huge: SetIntegers(out, 2147483647, false); break;
    case RewriteKind::UnknownIds: SetIntegers(out, UnknownId, true); break;
    case RewriteKind::HugeArray:
        // An empty list has nothing to repeat and would make the modulo below divide by zero.
        if (json* list = LongestList(out); list != nullptr && !list->empty())
        {
            // Indexing a copy keeps the source fixed while the list grows. For [a, b], index 2
            // takes a, index 3 takes b, and so on up to the full length.
            const json copy = *list;
            while (list->size() < HugeArrayLength)
                list->push_back(copy[list->size() % copy.size()]);
        }
        break;
    case RewriteKind::ErrStatus: break;
    }
    return out;
}

} // namespace standin
