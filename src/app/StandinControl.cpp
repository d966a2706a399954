/*
 * Builds addresses and POST requests for a control server. Configure stores the origin and trust
 * file in this file's globals, so it must run first: until then Url gives an empty string, which
 * Post turns into null.
 */
#include "app/StandinControl.h"

#ifdef GC_DEV_TOOLS

#include <utility>

#include "platform/HttpRequest.h"

namespace
{
std::string g_origin;
std::string g_caFile;
} // namespace

void StandinControl::Configure(std::string baseAddress, std::string caFile)
{
    // Only the origin: the game's base may carry a path of its own.
    const size_t scheme = baseAddress.find("://");
    const size_t path = baseAddress.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path != std::string::npos)
        baseAddress.resize(path);
    g_origin = std::move(baseAddress);
    g_caFile = std::move(caFile);
}

std::string StandinControl::Url(std::string_view name)
{
    if (g_origin.empty())
        return {};
    return g_origin + "/_standin/" + std::string(name);
}

std::unique_ptr<platform::HttpRequest> StandinControl::Post(std::string_view name, std::string json)
{
    std::string url = Url(name);
    if (url.empty())
        return nullptr;
    platform::HttpRequest::Options options;
    options.caFile = g_caFile;
    options.maxRetries = 0;
    return std::make_unique<platform::HttpRequest>(platform::HttpRequest::Method::Post, std::move(url),
                                                   platform::HttpRequest::Headers{{"Content-Type", "application/json"}},
                                                   std::move(json), options);
}

#endif
