#include "engine/AssetBundle.h"

#include <array>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/FolderAssetBundle.h"
#include "engine/Log.h"
#include "engine/ZipAssetBundle.h"

namespace engine
{

namespace
{

// A bundle's name is its file (or folder) name without extension: "bundles/ui.zip" is "ui".
std::string BundleName(const std::filesystem::path& path)
{
    std::filesystem::path named = path;
    if (!named.has_filename()) // "bundles/ui/" names the folder "ui"
        named = named.parent_path();
    return named.stem().string();
}

// A zip archive starts with a local file header, or with the end record when it is empty.
// Downloaded bundles may carry any file name ("data"), so the content decides, not the name.
bool StartsLikeZip(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<char, 4> magic{};
    if (!in.read(magic.data(), magic.size()))
        return false;
    const std::string_view head(magic.data(), magic.size());
    return head == std::string_view("PK\x03\x04", 4) || head == std::string_view("PK\x05\x06", 4);
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        return FolderAssetBundle::Open(path, BundleName(path));
    if (!std::filesystem::is_regular_file(status))
    {
        Log::Error(fmt::format("Asset bundle {} does not exist", path.string()));
        return nullptr;
    }
    if (!StartsLikeZip(path))
    {
        Log::Error(fmt::format("Asset bundle {} is neither a folder nor a zip archive", path.string()));
        return nullptr;
    }
    return ZipAssetBundle::Open(path, BundleName(path));
}

} // namespace engine
