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
    std::string message;
};

void ReadString(const json& object, const char* member, const std::string& where, std::string& out)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return;
    if (!it->is_string())
        throw WrongType{"\"" + where + member + "\" must be a string"};
    out = it->get<std::string>();
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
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
    catch (const json::parse_error& e)
    {
        return {std::nullopt, "not valid JSON: " + WithoutExceptionTag(e.what())};
    }
    if (!root.is_object())
        return {std::nullopt, "the settings must be a JSON object"};

    ClientConfig config;
    try
    {
        ReadString(root, "content_key", "", config.contentKey);
        ReadString(root, "log_key", "", config.logKey);
        ReadString(root, "packet_key", "", config.packetKey);
        if (const auto servers = root.find("servers"); servers != root.end() && !servers->is_null())
        {
            if (!servers->is_object())
                throw WrongType{"\"servers\" must be an object of environment name to addresses"};
            for (const auto& [name, entry] : servers->items())
            {
                const std::string where = "servers." + name + ".";
                if (!entry.is_object())
                    throw WrongType{"\"servers." + name + "\" must be an object with api, lobby and content"};
                ServerAddresses addresses;
                ReadString(entry, "api", where, addresses.api);
                ReadString(entry, "lobby", where, addresses.lobby);
                ReadString(entry, "content", where, addresses.content);
                config.servers.emplace(name, std::move(addresses));
            }
        }
    }
    catch (const WrongType& e)
    {
        return {std::nullopt, e.message};
    }
    return {std::move(config), {}};
}

ClientConfigResult ClientConfig::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {std::nullopt, "cannot read settings file " + file.string() + ": " + std::strerror(errno)};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {std::nullopt, "cannot read settings file " + file.string()};
    ClientConfigResult result = Parse(text.str());
    if (!result.config)
        result.error = "settings file " + file.string() + ": " + result.error;
    return result;
}
