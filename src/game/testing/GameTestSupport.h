#pragma once
// Test support for the game-level core services: a built-in resource folder of the test's
// own, a downloaded bundle held in memory, and a bus runner.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "core/MessageController.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "tables/Table_Manager.h"

namespace game_testing
{

/// A fresh, empty built-in resource folder for one test, removed again afterwards. The
/// downloaded bundle "data" is dropped for the test's duration.
class TempResources
{
public:
    explicit TempResources(std::string_view tag)
    {
        _root = std::filesystem::temp_directory_path() /
                (std::string("gc_game_") + std::string(tag) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        engine::Resources::SetRoot(_root);
        ResourceLoad::SetDataFolder({});
        ResourceLoad::SetDataBundle(nullptr);
    }
    ~TempResources()
    {
        ResourceLoad::SetDataBundle(nullptr);
        engine::Resources::SetRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    /// Writes `content` at `relativePath` under the root, creating folders.
    std::filesystem::path Write(std::string_view relativePath, std::string_view content) const
    {
        const auto path = _root / std::filesystem::path(std::string(relativePath));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }

private:
    std::filesystem::path _root;
};

/// A downloaded bundle of texts held in memory.
class MemoryBundle : public engine::AssetBundle
{
public:
    explicit MemoryBundle(std::map<std::string, std::string, std::less<>> texts, std::string name = "data")
        : _texts(std::move(texts)), _name(std::move(name))
    {
    }
    std::optional<std::string> LoadText(std::string_view name) const override
    {
        auto it = _texts.find(name);
        return it == _texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name) const override
    {
        auto it = _texts.find(name);
        if (it == _texts.end())
            return std::nullopt;
        return std::vector<uint8_t>(it->second.begin(), it->second.end());
    }
    bool Contains(std::string_view name) const override { return _texts.find(name) != _texts.end(); }
    std::vector<std::string> GetAllAssetNames() const override
    {
        std::vector<std::string> names;
        for (const auto& [name, text] : _texts)
            names.push_back(name);
        return names;
    }
    const std::string& Name() const override { return _name; }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    std::string _name;
};

/// Fixture tables for one test: each table's plain comma-separated text, enciphered into the
/// built-in folder of `resources` with a content key made for the test, then loaded. The
/// tables are loaded again (empty) when the fixture goes.
class FixtureTables
{
public:
    FixtureTables(const TempResources& resources, std::map<std::string, std::string> tables)
    {
        const std::string key(32, 'k');
        Encrypt::Configure(key, std::string(32, 'l'));
        for (const auto& [name, csv] : tables)
            resources.Write("Data/TableData/" + name, *Encrypt::AESEncrypt256(csv, key));
        Table_Manager::Instance().Init(true);
        _names = std::move(tables);
        _root = resources.Root();
    }
    ~FixtureTables()
    {
        std::error_code ignored;
        for (const auto& [name, csv] : _names)
            std::filesystem::remove(_root / "Data" / "TableData" / name, ignored);
        Table_Manager::Instance().Init(true);
    }
    FixtureTables(const FixtureTables&) = delete;
    FixtureTables& operator=(const FixtureTables&) = delete;

private:
    std::map<std::string, std::string> _names;
    std::filesystem::path _root;
};

/// Creates the bus runner, without which deferred messages are dropped.
inline MessageController* CreateBusRunner()
{
    return engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
}

} // namespace game_testing
