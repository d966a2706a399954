#pragma once
// Test support for the content tests: the keys the content pack was built with.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Encrypt.h"

namespace game_testing
{

/// Configures the content and log keys of config/client.json under `sourceDir`, the keys
/// the build enciphered the content pack with; false when they are not usable.
inline bool UseContentPackKeys(const std::filesystem::path& sourceDir)
{
    std::ifstream file(sourceDir / "config" / "client.json");
    const auto settings = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    return Encrypt::Configure(settings.at("content_key").get<std::string>(),
                              settings.at("log_key").get<std::string>());
}

} // namespace game_testing
