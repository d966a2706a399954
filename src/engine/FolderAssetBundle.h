#pragma once
// An asset bundle unpacked into a folder.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/AssetIndex.h"

namespace engine
{

/// A bundle whose assets are the regular files under one folder (development builds and
/// bundles the content tools write unpacked). The file list is read once at open; files
/// added later are not seen, files removed later read as missing. Symbolic links are
/// skipped, so every read stays inside the folder.
class FolderAssetBundle final : public AssetBundle
{
public:
    /// Indexes `folder`; nullptr when it cannot be listed.
    static std::shared_ptr<FolderAssetBundle> Open(const std::filesystem::path& folder, std::string name);

    std::optional<std::string> LoadText(std::string_view name) const override;
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name) const override;
    bool Contains(std::string_view name) const override;
    std::vector<std::string> GetAllAssetNames() const override;
    const std::string& Name() const override { return _name; }

private:
    FolderAssetBundle(std::filesystem::path folder, std::string name);

    std::filesystem::path _folder;
    std::string _name;
    AssetIndex _index;
};

} // namespace engine
