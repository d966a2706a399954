#pragma once
// Asset bundles: named assets loaded from a downloaded folder or zip archive.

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
/// case-insensitively, either as the whole relative path (with or without extension) or as
/// the file's stem (the name without folders and extension), as game code asks for assets
/// by bare name. When several assets share a name, the one whose path sorts first keeps it;
/// a path match wins over a stem match. Use a bundle from the main thread only.
class AssetBundle
{
public:
    virtual ~AssetBundle() = default;

    /// Opens a bundle from a folder or a zip archive (recognised by its content, whatever
    /// its name); nullptr, with one log line, when it cannot be opened or is not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);

    virtual std::optional<std::string> LoadText(std::string_view name) const = 0;
    virtual std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name) const = 0;
    virtual bool Contains(std::string_view name) const = 0;
    /// The relative paths of every asset, with their extensions and their original case.
    virtual std::vector<std::string> GetAllAssetNames() const = 0;
    /// The bundle's name: its file name without extension.
    virtual const std::string& Name() const = 0;
};

} // namespace engine
