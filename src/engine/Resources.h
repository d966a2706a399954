#pragma once
// Built-in resources and downloadable asset bundles.
//
// The built-in resource folder plays the part of the application's packaged resources:
// assets are named by a path without extension ("Data/TableData/Stage", "BGM/lobby"),
// and a lookup tries the path as given and then with the usual extensions. A missing
// asset is empty (std::nullopt / nullptr), never an error.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A named set of assets loaded from one file: a folder or a zip archive. Names are matched
/// case-insensitively, either as the whole relative path or as the file's stem (the name
/// without folders and extension), as game code asks for assets by bare name.
class AssetBundle
{
public:
    virtual ~AssetBundle() = default;

    /// Opens a bundle from a folder or a zip archive; nullptr when it cannot be opened.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);

    virtual std::optional<std::string> LoadText(std::string_view name) const = 0;
    virtual std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name) const = 0;
    virtual bool Contains(std::string_view name) const = 0;
    virtual std::vector<std::string> GetAllAssetNames() const = 0;
    /// The bundle's name: its file name without extension.
    virtual const std::string& Name() const = 0;
};

/// The built-in resource folder. Set once at start-up (the client passes the folder built
/// next to it; tests point it at fixtures).
class Resources
{
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static bool Exists(std::string_view path);
    /// The file a resource path resolves to, if any (for backends that open files themselves).
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
};

} // namespace engine
