#include "net/RecordJson.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace Network
{

std::string RecordReadError::Describe() const
{
    std::string where;
    for (auto it = path.rbegin(); it != path.rend(); ++it)
    {
        if (!where.empty() && !it->starts_with("["))
            where += '.';
        where += *it;
    }
    if (where.empty())
        return message;
    return where + ": " + message;
}

namespace record_json
{
namespace
{

std::string_view KindOf(const Json& j)
{
    switch (j.type())
    {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    default:
        return "an unreadable value";
    }
}

} // namespace

bool FailType(RecordReadError& error, std::string_view expected, const Json& got)
{
    error.message = fmt::format("expected {}, got {}", expected, KindOf(got));
    return false;
}

bool FailRange(RecordReadError& error, std::string_view expected, const Json& got)
{
    // The number itself helps find the reply in the server log; it is never a secret.
    error.message = fmt::format("expected {}, got {}", expected, got.dump());
    return false;
}

void LogReadError(std::string_view what, const RecordReadError& error)
{
    engine::Log::Error(fmt::format("[JSON] {}: {}", what, error.Describe()));
}

std::optional<Json> ParseText(std::string_view text, std::string_view what)
{
    try
    {
        return Json::parse(text.begin(), text.end());
    }
    catch (const Json::parse_error& e)
    {
        // Only the position: the parser's own message quotes the reply, which may hold tokens.
        engine::Log::Error(fmt::format("[JSON] {}: not JSON (error at byte {})", what, e.byte));
        return std::nullopt;
    }
    catch (const Json::exception& e)
    {
        // A number too large for a double ("1e999") is refused this way.
        engine::Log::Error(fmt::format("[JSON] {}: not readable JSON (error {})", what, e.id));
        return std::nullopt;
    }
}

} // namespace record_json
} // namespace Network
