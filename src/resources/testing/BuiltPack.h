#pragma once
// Test support: the content pack as the content build writes it (tables, built-in folder,
// bundles and art), for the few tests that prove the whole pack.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "resources/AssetBundleManager.h"
#include "resources/testing/BuiltBundles.h"
#include "tables/Table_Manager.h"

namespace boot_testing
{

/// Opens the built pack while alive: the development settings' keys, the built-in folder
/// as the resource root with its tables loaded, and the built bundles. Opened() is false
/// when the keys cannot be read.
class BuiltPack
{
public:
    BuiltPack()
    {
        std::ifstream in(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json", std::ios::binary);
        const auto settings = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
        _opened = settings.is_object() && settings.contains("content_key") && settings.contains("log_key") &&
                  Encrypt::Configure(settings["content_key"].get<std::string>(), settings["log_key"].get<std::string>());
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        AssetBundleManager::Instance().Reset();
        Table_Manager::Instance().Init(true);
        _bundles.emplace();
    }
    ~BuiltPack()
    {
        _bundles.reset();
        Table_Manager::Instance().Init(true);
        engine::Resources::SetRoot({});
    }
    BuiltPack(const BuiltPack&) = delete;
    BuiltPack& operator=(const BuiltPack&) = delete;

    bool Opened() const { return _opened; }

private:
    bool _opened = false;
    std::optional<BuiltBundles> _bundles;
};

} // namespace boot_testing
