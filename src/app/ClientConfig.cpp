/*
 * Turns the JSON settings text into a ClientConfig, or into one error line. Load reads the file
 * and hands its text to Parse, which starts from the built-in values and overwrites just the
 * members it finds. The Read helpers throw WrongType at the first bad member, and Parse catches it
 * and drops the half-filled settings, so a caller sees a whole configuration or none.
 */
#include "app/ClientConfig.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace
{

using nlohmann::json;

// Thrown inside Parse only, to leave the nested reads with the member's path.
struct WrongType
{
    // The finished error text, which Parse returns as it stands.
    std::string message;
};

// A missing or null member leaves `out` as it was, which is how defaults survive. `where` is the
// path in front of the member: "servers.live." with "base" reports "servers.live.base".
void ReadString(const json& object, const char* member, const std::string& where, std::string& out)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return;
    if (!it->is_string())
        throw WrongType{"\"" + where + member + "\" must be a string"};
    out = it->get<std::string>();
}

void ReadHttpsUrl(const json& object, const char* member, std::string& out)
{
    ReadString(object, member, "", out);
    if (!out.empty() && !out.starts_with("https://"))
        throw WrongType{"\"" + std::string(member) + "\" must be an https address"};
}

void ReadSeconds(const json& object, const char* member, long& out)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return;
    // The type is tested first, so get runs on integers only: 1.5 and "5" stop there, then 0 and
    // 86401 fail the range. An unsigned value too large for int64_t turns negative and is refused
    // too.
    if (!it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > 86400)
        throw WrongType{std::string("\"") + member + "\" must be a whole number of seconds from 1 to 86400"};
    out = static_cast<long>(it->get<int64_t>());
}

// nlohmann's messages start with a tag such as "[json.exception.parse_error.101] "; the rest says where.
std::string WithoutExceptionTag(const char* what)
{
    std::string_view text(what);
    if (const size_t close = text.find("] "); text.starts_with("[json.exception") && close != std::string_view::npos)
        text.remove_prefix(close + 2);
    return std::string(text);
}

} // namespace

ClientConfigResult ClientConfig::Parse(std::string_view text)
{
    json root;
    try
    {
        root = json::parse(text.begin(), text.end());
    }
    catch (const json::exception& e)
    {
        // A syntax error, or a number too large to read ("1e999"): unreadable either way.
        return {std::nullopt, "not valid JSON: " + WithoutExceptionTag(e.what())};
    }
    if (!root.is_object())
        return {std::nullopt, "the settings must be a JSON object"};

    // Filled member by member; any throw below leaves it behind, so no partly read settings get
    // out.
    ClientConfig config;
    try
    {
        ReadString(root, "content_key", "", config.contentKey);
        ReadString(root, "log_key", "", config.logKey);
        ReadString(root, "packet_key", "", config.packetKey);
        ReadString(root, "packet_iv", "", config.packetIv);
        ReadString(root, "content_root", "", config.contentRoot);
        ReadString(root, "ca_file", "", config.caFile);
        // Pages the client opens in the browser: nothing but secure web pages.
        ReadHttpsUrl(root, "store_url", config.storeUrl);
        ReadHttpsUrl(root, "terms_url", config.termsUrl);
        ReadHttpsUrl(root, "privacy_url", config.privacyUrl);
        ReadHttpsUrl(root, "social_url", config.socialUrl);
        ReadSeconds(root, "connect_timeout_seconds", config.connectTimeoutSeconds);
        ReadSeconds(root, "total_timeout_seconds", config.totalTimeoutSeconds);
        ReadSeconds(root, "lobby_ack_timeout_seconds", config.lobbyAckTimeoutSeconds);
        ReadSeconds(root, "cut_in_start_timeout_seconds", config.cutInStartTimeoutSeconds);
        // A missing or null "servers" leaves the map empty, which is valid.
        if (const auto servers = root.find("servers"); servers != root.end() && !servers->is_null())
        {
            if (!servers->is_object())
                throw WrongType{"\"servers\" must be an object of environment name to address"};
            for (const auto& [name, entry] : servers->items())
            {
                const std::string where = "servers." + name + ".";
                if (!entry.is_object())
                    throw WrongType{"\"servers." + name + "\" must be an object with a base address"};
                // A server without "base" is still entered, with an empty address.
                ServerAddresses addresses;
                ReadString(entry, "base", where, addresses.base);
                config.servers.emplace(name, std::move(addresses));
            }
        }
    }
    catch (const WrongType& e)
    {
        return {std::nullopt, e.message};
    }
    catch (const json::exception& e)
    {
        return {std::nullopt, "unreadable settings: " + WithoutExceptionTag(e.what())};
    }
    return {std::move(config), {}};
}

ClientConfigResult ClientConfig::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // errno is read straight after the failed open, before another call can change it.
    if (!in)
        return {std::nullopt, "cannot read settings file " + file.string() + ": " + std::strerror(errno)};
    std::ostringstream text;
    // An empty file gives an empty string, which Parse then reports as invalid JSON.
    text << in.rdbuf();
    if (in.bad())
        return {std::nullopt, "cannot read settings file " + file.string()};
    ClientConfigResult result = Parse(text.str());
    // Parse knows nothing of the file, so its name is put in front here.
    if (!result.config)
        result.error = "settings file " + file.string() + ": " + result.error;
    return result;
}
