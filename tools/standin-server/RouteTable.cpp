/*
 * Patterns and paths go through the same splitter, so they are compared segment by segment. Adding
 * a route stores its pattern already cut; a lookup cuts the path once and scans every route for
 * the best match. The winner's "{}" positions then pick the handler's parameters out of the path.
 */
#include "RouteTable.h"

namespace standin
{

namespace
{

// Empty pieces are dropped, so "/stage//v1/" and "stage/v1" both give "stage", "v1", and "/" gives
// no segment at all.
std::vector<std::string> Segments(std::string_view path)
{
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos <= path.size())
    {
        const size_t slash = path.find('/', pos);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > pos)
            out.emplace_back(path.substr(pos, end - pos));
        if (slash == std::string_view::npos)
            break;
        pos = slash + 1;
    }
    return out;
}

} // namespace

void RouteTable::Add(std::string method, std::string pattern, RouteHandler handler)
{
    _routes.push_back(Route{std::move(method), Segments(pattern), std::move(handler)});
}

// The pointer leads into the route list, so a later Add may leave it dangling.
const RouteHandler* RouteTable::Find(std::string_view method, std::string_view path,
                                     std::vector<std::string>& params) const
{
    const std::vector<std::string> segments = Segments(path);
    const Route* best = nullptr;
    size_t bestLiterals = 0;
    for (const Route& route : _routes)
    {
        if (route.method != method || route.segments.size() != segments.size())
            continue;
        size_t literals = 0;
        bool same = true;
        for (size_t i = 0; i < segments.size() && same; ++i)
        {
            if (route.segments[i] != "{}")
            {
                same = route.segments[i] == segments[i];
                ++literals;
            }
        }
        // More fixed segments win ("/stage/v1/free" over "/stage/v1/{}"); among equals the
        // route added last.
        if (same && (best == nullptr || literals >= bestLiterals))
        {
            best = &route;
            bestLiterals = literals;
        }
    }
    if (best == nullptr)
        return nullptr;
    // Filled once the winner is known: a lookup that matches nothing leaves `params` as it was.
    params.clear();
    for (size_t i = 0; i < segments.size(); ++i)
        if (best->segments[i] == "{}")
            params.push_back(segments[i]);
    return &best->handler;
}

} // namespace standin
