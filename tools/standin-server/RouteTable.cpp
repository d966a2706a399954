#include "RouteTable.h"

namespace standin
{

namespace
{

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

const RouteHandler* RouteTable::Find(std::string_view method, std::string_view path,
                                     std::vector<std::string>& params) const
{
    const std::vector<std::string> segments = Segments(path);
    for (auto it = _routes.rbegin(); it != _routes.rend(); ++it)
    {
        const Route& route = *it;
        if (route.method != method || route.segments.size() != segments.size())
            continue;
        std::vector<std::string> matched;
        bool same = true;
        for (size_t i = 0; i < segments.size() && same; ++i)
        {
            if (route.segments[i] == "{}")
                matched.push_back(segments[i]);
            else
                same = route.segments[i] == segments[i];
        }
        if (same)
        {
            params = std::move(matched);
            return &route.handler;
        }
    }
    return nullptr;
}

} // namespace standin
