#pragma once
// The calls the stand-in server answers under "/api".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin
{

class StandinState;

/// A deciphered call.
struct StandinRequest
{
    std::string method;                                       // "GET", "POST", "PUT"
    std::string path;                                         // below "/api", without the query
    std::vector<std::string> params;                          // the "{}" segments of the route, in order
    std::vector<std::pair<std::string, std::string>> headers; // as received, in order
    nlohmann::json record;                                    // the request record; {} without a body
};

/// A reply: the envelope's status and, unless none, the reply record to encipher, sent with
/// the HTTP status `httpStatus`.
struct StandinReply
{
    int32_t status = 0;
    std::optional<nlohmann::json> record;
    unsigned httpStatus = 200;
};

using RouteHandler = std::function<StandinReply(const StandinRequest&, StandinState&)>;

/// Routes by method and path. A pattern is a path whose "{}" segments match any one segment
/// and are handed to the handler in order: "/stage/v1/{}" matches "/stage/v1/1011". Where
/// several routes match, the one with the most fixed segments answers ("/stage/v1/free" before
/// "/stage/v1/{}"), and among those the one added last, so a test can stand in for a call.
/// Handlers run one at a time (the server holds its state lock around them).
class RouteTable
{
public:
    void Add(std::string method, std::string pattern, RouteHandler handler);

    /// The handler of the call, with the matched segments written to `params`; null when no
    /// route matches.
    const RouteHandler* Find(std::string_view method, std::string_view path, std::vector<std::string>& params) const;

    size_t Size() const { return _routes.size(); }

private:
    struct Route
    {
        std::string method;
        std::vector<std::string> segments;
        RouteHandler handler;
    };
    std::vector<Route> _routes;
};

/// Fills the table with every call the stand-in answers. Each area of calls adds its
/// routes here, one Register call per area.
void RegisterRoutes(RouteTable& table);

} // namespace standin
