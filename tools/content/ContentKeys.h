#pragma once
// Reading the content and log keys from the client's settings file, for the content tools.

#include "core/Encrypt.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace content_tools
{

/// Reads "content_key" and "log_key" from the settings file and hands them to `Encrypt`;
/// false, with a message on stderr, when the file or a key is missing or malformed.
inline bool ConfigureKeys(const std::filesystem::path& settingsFile)
{
    std::ifstream in(settingsFile);
    if (!in)
    {
        std::cerr << "cannot read the settings file " << settingsFile << "\n";
        return false;
    }
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.is_object())
    {
        std::cerr << "the settings file " << settingsFile << " is not a JSON object\n";
        return false;
    }
    const auto text = [&](const char* member)
    {
        auto it = settings.find(member);
        return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (!Encrypt::Configure(text("content_key"), text("log_key")))
    {
        std::cerr << "the settings file " << settingsFile
                  << " needs \"content_key\" and \"log_key\", each 32 characters long\n";
        return false;
    }
    return true;
}

} // namespace content_tools
