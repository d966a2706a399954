#include "engine/ZipAssetBundle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <zip.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine
{

namespace
{

// Read step: memory grows with what the entry really inflates to, not with what its header
// claims, so a damaged size field cannot make us allocate gigabytes up front.
constexpr zip_uint64_t ReadChunk = 64 * 1024;

// Reads entry `index` whole into a byte container; nullopt when the entry is damaged.
template <typename Container>
std::optional<Container> ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& bundleName,
                                   const std::string& path)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    {
        Log::Error(fmt::format("Asset bundle {}: entry {} has no size", bundleName, path));
        return std::nullopt;
    }
    if (stat.size > ZipAssetBundle::MaxEntryBytes)
    {
        Log::Error(fmt::format("Asset bundle {}: entry {} declares {} bytes, more than an asset may hold", bundleName,
                               path, stat.size));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
    {
        Log::Error(fmt::format("Asset bundle {}: entry {} cannot be opened: {}", bundleName, path,
                               zip_strerror(archive)));
        return std::nullopt;
    }

    Container data;
    zip_uint64_t total = 0;
    std::string damage;
    while (total < stat.size && damage.empty())
    {
        const zip_uint64_t step = std::min(ReadChunk, stat.size - total);
        data.resize(static_cast<size_t>(total + step));
        const zip_int64_t got = zip_fread(file, data.data() + total, step);
        if (got < 0)
            damage = zip_file_strerror(file);
        else if (got == 0)
            damage = "shorter than its declared size";
        else
            total += static_cast<zip_uint64_t>(got);
    }
    if (damage.empty())
    {
        // One read past the declared size: libzip checks the CRC when it reaches the end of
        // the entry, and an entry holding more than it declares is damaged too.
        char extra = 0;
        const zip_int64_t got = zip_fread(file, &extra, 1);
        if (got < 0)
            damage = zip_file_strerror(file);
        else if (got > 0)
            damage = "longer than its declared size";
    }
    zip_fclose(file);
    if (!damage.empty())
    {
        Log::Error(fmt::format("Asset bundle {}: entry {} is damaged: {}", bundleName, path, damage));
        return std::nullopt;
    }
    data.resize(static_cast<size_t>(total));
    return data;
}

} // namespace

ZipAssetBundle::ZipAssetBundle(zip* archive, std::string name) : _archive(archive), _name(std::move(name))
{
}

ZipAssetBundle::~ZipAssetBundle()
{
    // Read-only: nothing to write back, so discard rather than close.
    zip_discard(_archive);
}

std::shared_ptr<ZipAssetBundle> ZipAssetBundle::Open(const std::filesystem::path& file, std::string name)
{
    int errorCode = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &errorCode);
    if (!archive)
    {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        Log::Error(fmt::format("Asset bundle {} cannot be opened as a zip archive: {}", file.string(),
                               zip_error_strerror(&error)));
        zip_error_fini(&error);
        return nullptr;
    }
    std::shared_ptr<ZipAssetBundle> bundle(new ZipAssetBundle(archive, std::move(name)));

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<std::pair<std::string, zip_uint64_t>> entries;
    size_t refused = 0;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        const char* entryName = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entryName)
            continue;
        std::string_view view(entryName);
        if (view.empty() || view.back() == '/')
            continue; // a folder entry
        if (!Resources::IsSafeRelativePath(view))
        {
            ++refused;
            continue;
        }
        entries.emplace_back(std::string(view), static_cast<zip_uint64_t>(i));
    }
    if (refused > 0)
        Log::Error(fmt::format("Asset bundle {}: ignored {} entries named outside the archive", file.string(),
                               refused));
    // Sorted by path, as folder bundles are, so both kinds settle shared names the same way.
    std::sort(entries.begin(), entries.end());
    for (auto& [path, index] : entries)
        bundle->_index.Add(std::move(path), index);
    return bundle;
}

std::optional<std::string> ZipAssetBundle::LoadText(std::string_view name) const
{
    const AssetIndex::Entry* entry = _index.Find(name);
    if (!entry)
        return std::nullopt;
    return ReadEntry<std::string>(_archive, entry->id, _name, entry->path);
}

std::optional<std::vector<uint8_t>> ZipAssetBundle::LoadBytes(std::string_view name) const
{
    const AssetIndex::Entry* entry = _index.Find(name);
    if (!entry)
        return std::nullopt;
    return ReadEntry<std::vector<uint8_t>>(_archive, entry->id, _name, entry->path);
}

bool ZipAssetBundle::Contains(std::string_view name) const
{
    return _index.Find(name) != nullptr;
}

std::vector<std::string> ZipAssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    names.reserve(_index.Entries().size());
    for (const AssetIndex::Entry& entry : _index.Entries())
        names.push_back(entry.path);
    return names;
}

} // namespace engine
