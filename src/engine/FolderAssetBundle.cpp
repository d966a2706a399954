/*
 * Serves the files under a folder as assets looked up by name. Open walks the tree once and hands
 * the sorted relative paths to the index; the loads find a name there, join its path to the folder
 * and read the file at that moment. File contents are not cached, so a changed file shows on the
 * next load, while one added after Open is not found.
 */
#include "engine/FolderAssetBundle.h"

#include "engine/FileRead.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/Log.h"

namespace engine
{

namespace
{


} // namespace

FolderAssetBundle::FolderAssetBundle(std::filesystem::path folder, std::string name)
    : _folder(std::move(folder)), _name(std::move(name))
{
}

std::shared_ptr<FolderAssetBundle> FolderAssetBundle::Open(const std::filesystem::path& folder, std::string name)
{
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::none, error);
    if (error)
    {
        Log::Error(fmt::format("Asset bundle folder {} cannot be listed: {}", folder.string(), error.message()));
        return nullptr;
    }
    std::vector<std::string> paths;
    for (; it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        if (error)
        {
            Log::Error(fmt::format("Asset bundle folder {} cannot be listed: {}", folder.string(), error.message()));
            return nullptr;
        }
        // A link could point outside the folder; bundles are written as plain files.
        if (it->is_symlink(error) || !it->is_regular_file(error))
            continue;
        // With folder "data/ui", the file "data/ui/icons/a.png" is stored as "icons/a.png";
        // generic_string gives forward slashes on every platform.
        paths.push_back(it->path().lexically_relative(folder).generic_string());
    }
    // Directory order is unspecified; sorting makes "first one keeps a shared name" stable.
    std::sort(paths.begin(), paths.end());

    std::shared_ptr<FolderAssetBundle> bundle(new FolderAssetBundle(folder, std::move(name)));
    for (size_t i = 0; i < paths.size(); ++i)
        bundle->_index.Add(std::move(paths[i]), i);
    return bundle;
}

// An unknown name and a file that can no longer be read both give nullopt. The bytes come back
// unconverted, line endings included.
std::optional<std::string> FolderAssetBundle::LoadText(std::string_view name) const
{
    const AssetIndex::Entry* entry = _index.Find(name);
    if (!entry)
        return std::nullopt;
    return ReadWholeFile<std::string>(_folder / entry->path);
}

std::optional<std::vector<uint8_t>> FolderAssetBundle::LoadBytes(std::string_view name) const
{
    const AssetIndex::Entry* entry = _index.Find(name);
    if (!entry)
        return std::nullopt;
    return ReadWholeFile<std::vector<uint8_t>>(_folder / entry->path);
}

bool FolderAssetBundle::Contains(std::string_view name) const
{
    // Asks the index, not the disk, so a load can still give nullopt after this returns true.
    return _index.Find(name) != nullptr;
}

std::vector<std::string> FolderAssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    names.reserve(_index.Entries().size());
    for (const AssetIndex::Entry& entry : _index.Entries())
        names.push_back(entry.path);
    return names;
}

} // namespace engine
