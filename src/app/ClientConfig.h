#pragma once
// The client's settings file: the keys and the server addresses of each environment.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The addresses of one server environment ("dev", "live", ...).
struct ServerAddresses
{
    std::string api;
    std::string lobby;
    std::string content;
    bool operator==(const ServerAddresses&) const = default;
};

struct ClientConfigResult;

/// The settings read at start-up. Keys and addresses are configuration, never literals in
/// code; a member missing from the file keeps its empty built-in value, so a partial file
/// works, while a member of the wrong type rejects the whole file.
struct ClientConfig
{
    std::string contentKey;   // "content_key"
    std::string logKey;       // "log_key"
    std::string packetKey;    // "packet_key"
    std::map<std::string, ServerAddresses, std::less<>> servers;   // "servers": name -> addresses

    /// Reads settings from JSON text. Unknown members are ignored.
    static ClientConfigResult Parse(std::string_view json);
    /// Reads a settings file; the error line names the file.
    static ClientConfigResult Load(const std::filesystem::path& file);
};

/// The settings, or one line that says what is wrong with them.
struct ClientConfigResult
{
    std::optional<ClientConfig> config;
    std::string error;
};
