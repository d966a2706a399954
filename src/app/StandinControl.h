#pragma once
// Development builds: the client's door to the stand-in game server's run-time controls.

#ifdef GC_DEV_TOOLS

#include <memory>
#include <string>
#include <string_view>

namespace platform
{
class HttpRequest;
}

/// Posts to the control prefix "/_standin/" of the stand-in that the settings file's servers
/// name (scripts/run-offline and scripts/run-client point every environment at it), over the
/// same verified TLS as the game's requests.
class StandinControl
{
public:
    /// The server the controls go to: the live environment's base address (only its scheme,
    /// host and port are used) and the trust anchors of the settings file.
    static void Configure(std::string baseAddress, std::string caFile);
    /// "https://host:port/_standin/<name>" of the configured server; empty when none is.
    static std::string Url(std::string_view name);
    /// Starts `POST /_standin/<name>` with `json` as the body; the caller polls it once a
    /// frame. Null when no server is configured.
    static std::unique_ptr<platform::HttpRequest> Post(std::string_view name, std::string json);
};

#endif
