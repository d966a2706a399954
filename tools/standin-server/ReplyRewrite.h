#pragma once
// Faults of a hostile server, laid over the replies of chosen routes: the stand-in's
// "/_standin/rewrite" control. Each rewrite names a route by method and pattern
// ("POST /gacha/{}"), a kind, and how many of its next calls it spoils.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "RouteTable.h"

namespace standin
{

enum class RewriteKind
{
    WrongType,  ///< every member of the record holds a value of another type
    Missing,    ///< the record is {}
    Nulls,      ///< every member of the record is null
    Negative,   ///< every integer anywhere in the record is -999999
    Huge,       ///< every integer anywhere in the record is 2147483647
    HugeArray,  ///< the longest list of the record repeats its entries to 100,000
    UnknownIds, ///< every integer member named like an id ("id", "..._id", "..._ids") names none
    ErrStatus,  ///< the envelope's status is 77, the success record kept
};

/// The kind of its name ("wrongtype", "missing", "nulls", "negative", "huge", "hugearray",
/// "unknownids", "errstatus"); none for another name.
std::optional<RewriteKind> RewriteKindOf(std::string_view name);

/// The rewrites waiting, in the order they were asked for.
class ReplyRewrites
{
public:
    static constexpr size_t HugeArrayLength = 100000;
    static constexpr int32_t ErrStatus = 77;

    /// Adds a rewrite of the next `times` calls of `route` ("METHOD /pattern"); false, with
    /// `error`, for a route of another shape.
    bool Add(const std::string& route, RewriteKind kind, int times, std::string& error);
    void Clear() { _rewrites.clear(); }
    size_t Size() const { return _rewrites.size(); }

    /// Spoils `reply` when a waiting rewrite matches the call, using up one of its times.
    void Apply(std::string_view method, std::string_view path, StandinReply& reply);

    /// The rewritten record (the kinds that change the record).
    static nlohmann::json Rewrite(const nlohmann::json& record, RewriteKind kind);

private:
    struct Pending
    {
        RouteTable match; // one route: the pattern
        RewriteKind kind;
        int left;
    };
    std::vector<Pending> _rewrites;
};

} // namespace standin
