#pragma once
// An asset bundle read from a zip archive.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/AssetIndex.h"

struct zip;

namespace engine
{

/// A bundle in a zip archive (the downloaded form). The archive stays open for the
/// bundle's lifetime and every read goes through that one libzip handle, so a zip bundle
/// is used from the main thread only. Entries are never extracted: an entry named with an
/// absolute path or a ".." segment is left out of the index, so it can be neither listed
/// nor read. A read is bounded by the entry's declared size and checked against its CRC;
/// a damaged entry reads as missing.
class ZipAssetBundle final : public AssetBundle
{
public:
    /// The most bytes one entry may declare to be read at all: an asset of a bundle is far
    /// smaller, and a larger claim is damage or a bomb.
    static constexpr uint64_t MaxEntryBytes = uint64_t{256} << 20;

    /// Opens `file` as a zip archive; nullptr (and one log line) when libzip refuses it.
    static std::shared_ptr<ZipAssetBundle> Open(const std::filesystem::path& file, std::string name);
    ~ZipAssetBundle() override;
    ZipAssetBundle(const ZipAssetBundle&) = delete;
    ZipAssetBundle& operator=(const ZipAssetBundle&) = delete;

    std::optional<std::string> LoadText(std::string_view name) const override;
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name) const override;
    bool Contains(std::string_view name) const override;
    std::vector<std::string> GetAllAssetNames() const override;
    const std::string& Name() const override { return _name; }

private:
    ZipAssetBundle(zip* archive, std::string name);

    zip* _archive;
    std::string _name;
    AssetIndex _index;
};

} // namespace engine
