#pragma once
// The client's settings file: the keys, the server addresses of each environment, the trust
// anchors and the time-outs of the game API.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The address of one server environment ("live", "beta", "alpha"): scheme and host; the game
/// API lies below base + "/api", the lobby socket below base + "/lobby/".
struct ServerAddresses
{
    std::string base;
    bool operator==(const ServerAddresses&) const = default;
};

struct ClientConfigResult;

/// The settings read at start-up. Keys and addresses are configuration, never literals in
/// code; a member missing from the file keeps its empty built-in value (the time-outs their
/// defaults), so a partial file works, while a member of the wrong type (or a time-out that
/// is not a positive whole number) rejects the whole file.
struct ClientConfig
{
    std::string contentKey;   // "content_key"
    std::string logKey;       // "log_key"
    std::string packetKey;    // "packet_key": 32 characters, used as their UTF-8 bytes
    std::string packetIv;     // "packet_iv": 16 characters, the one IV of every body
    std::string contentRoot;  // "content_root": the content server's root address
    std::string caFile;       // "ca_file": trust anchors added to the system store; empty: none
    std::string storeUrl;     // "store_url": the application's store page; https only, empty: none
    std::string termsUrl;     // "terms_url": the terms of use page; https only, empty: none
    std::string privacyUrl;   // "privacy_url": the personal information terms page; https only
    std::string socialUrl;    // "social_url": the game's social page, from the notice board; https only
    long connectTimeoutSeconds = 10; // "connect_timeout_seconds"
    long totalTimeoutSeconds = 30;   // "total_timeout_seconds": a whole request
    long lobbyAckTimeoutSeconds = 15; // "lobby_ack_timeout_seconds": a lobby socket acknowledgement
    long cutInStartTimeoutSeconds = 5; // "cut_in_start_timeout_seconds": a battle cut-in clip's start
    std::map<std::string, ServerAddresses, std::less<>> servers;   // "servers": name -> {"base"}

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
