/*
 * Reads content lists, decides which of their files need downloading and checks what was unpacked.
 * Stored text goes through `Decipher` to `Parse`, which returns a whole list or none;
 * `FindDownloads` then compares the new list with the previous one and with the files on disk.
 * `Matches` judges an unpacked file against its entry. The functions keep no state between calls.
 */
#include "boot/download/ContentList.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "boot/download/ContentServer.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"

namespace content_list
{

namespace
{

using nlohmann::json;

// A member that is missing or not a string reads as empty and does not refuse the list.
std::string Text(const json& object, const char* name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A fraction such as 12.0 is no integer to the JSON library and reads as 0. An unsigned value
// above INT64_MAX turns negative in the conversion, which `Parse` refuses as a size.
int64_t Number(const json& object, const char* name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// An absent member means a bundle, while a present one of unknown value gives none, which makes
// `Parse` refuse the whole list.
std::optional<Data_Asset::Type_Asset> AssetType(const json& object)
{
    const auto it = object.find("AssetType");
    if (it == object.end())
        return Data_Asset::Type_Asset::Bundle;
    if (it->is_number_integer())
    {
        const int64_t value = it->get<int64_t>();
        // Looked up among the enum's entries instead of cast, so a number without an entry never
        // becomes a `Type_Asset`.
        for (const auto& entry : EnumEntries<Data_Asset::Type_Asset>())
            if (static_cast<int64_t>(entry.value) == value)
                return entry.value;
        return std::nullopt;
    }
    if (it->is_string())
        return EnumFromString<Data_Asset::Type_Asset>(it->get<std::string>());
    return std::nullopt;
}

// Cuts the first marker found: "ui_high_01" becomes "ui01".
std::string WithoutHighMarker(std::string name)
{
    const size_t at = name.find(Data_Asset::Quality_High);
    if (at != std::string::npos)
        name.erase(at, Data_Asset::Quality_High.size());
    return name;
}

std::string WithSuffix(std::string name, const Data_Asset& asset)
{
    if (asset.AssetType == Data_Asset::Type_Asset::Video)
        name += ".mp4";
    return name;
}

} // namespace

std::optional<DownloadContentsInfo> Parse(std::string_view text)
{
    // With exceptions turned off, broken text yields a discarded value, which is not an object, so
    // the next test covers both cases.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object())
        return std::nullopt;
    DownloadContentsInfo list;
    list.Version = Text(root, "Version");
    const auto infos = root.find("Infos");
    if (infos == root.end() || infos->is_null())
        return list;
    if (!infos->is_array())
        return std::nullopt;
    for (const json& item : *infos)
    {
        // One bad entry refuses everything, so a caller never works from part of a list.
        if (!item.is_object())
            return std::nullopt;
        Data_Asset asset;
        const std::optional<Data_Asset::Type_Asset> type = AssetType(item);
        if (!type)
            return std::nullopt;
        asset.AssetType = *type;
        asset.BundleName = Text(item, "BundleName");
        asset.CRC16 = Text(item, "CRC16");
        asset.CRC32 = Text(item, "CRC32");
        asset.Size = Number(item, "Size");
        asset.OriginSize = Number(item, "OriginSize");
        // Sizes no download can have refuse the list (and keep every sum over it in range).
        if (asset.Size < 0 || asset.Size > static_cast<int64_t>(ContentServer::MaxDownloadBytes) ||
            asset.OriginSize < 0 || asset.OriginSize > ContentServer::MaxFileBytes)
        {
            LogManager::LogError("content list: the entry " + asset.BundleName + " has sizes past the download bound");
            return std::nullopt;
        }
        list.Infos.push_back(std::move(asset));
    }
    return list;
}

std::optional<DownloadContentsInfo> Decipher(std::string_view stored)
{
    const std::optional<std::string> text = Encrypt::AESDecrypt256(stored);
    if (!text)
        return std::nullopt;
    return Parse(*text);
}

std::string StoredName(const Data_Asset& asset) { return WithSuffix(WithoutHighMarker(asset.BundleName), asset); }

std::string UnpackedName(const Data_Asset& asset) { return WithSuffix(asset.BundleName, asset); }

bool CheckNames(const Data_Asset& asset)
{
    // The stored name is checked too: cutting "_high_" out of "._high_." leaves "..".
    return ContentServer::CheckName(asset.BundleName, "content file") &&
           ContentServer::CheckName(StoredName(asset), "content file");
}

std::vector<Data_Asset> FindDownloads(const std::filesystem::path& folder, const DownloadContentsInfo& list,
                                      const DownloadContentsInfo& previous)
{
    // The keys are views into the names held by `previous`, which must stay unchanged while the
    // map is in use.
    std::unordered_map<std::string_view, const Data_Asset*> previousByName;
    previousByName.reserve(previous.Infos.size());
    for (const Data_Asset& asset : previous.Infos)
        previousByName.emplace(asset.BundleName, &asset);
    std::vector<Data_Asset> downloads;
    for (const Data_Asset& asset : list.Infos)
    {
        if (!CheckNames(asset))
            continue;
        const std::filesystem::path file = folder / StoredName(asset);
        std::error_code error;
        // The overload with an error code does not throw for a missing file; `length` means
        // nothing until `error` has been tested.
        const uintmax_t length = std::filesystem::file_size(file, error);
        // Looked up by the full `BundleName`: if `previous` has just "ui_high_01", the entry
        // "ui01" finds no old one and is downloaded, although both are stored as the same file.
        const auto old = previousByName.find(asset.BundleName);
        if (!error && old != previousByName.end() && old->second->CRC32 == asset.CRC32 &&
            static_cast<int64_t>(length) == asset.OriginSize)
            continue;
        // An out-of-date file stays in use until its download replaces it whole.
        downloads.push_back(asset);
    }
    return downloads;
}

bool Matches(const Data_Asset& asset, uint32_t crc32, uint64_t bytes)
{
    // Tested before the checksum, so a wrong length fails even when the checksum text cannot be
    // read.
    if (static_cast<int64_t>(bytes) != asset.OriginSize)
        return false;
    uint32_t expected = 0;
    const char* first = asset.CRC32.data();
    const char* last = first + asset.CRC32.size();
    const auto [end, ec] = std::from_chars(first, last, expected, 16);
    // The whole text must be digits that fit 32 bits: "1F" reads as 31, but "0x1F" stops after the
    // "0", because `from_chars` takes no prefix, and counts as unreadable.
    if (asset.CRC32.empty() || ec != std::errc() || end != last)
    {
        LogManager::Log("content file " + asset.BundleName + ": the checksum \"" + asset.CRC32 +
                        "\" is not hexadecimal; not checked");
        return true;
    }
    return crc32 == expected;
}

int64_t TotalSize(const std::vector<Data_Asset>& assets)
{
    // Each size is bounded by the list's reading; the sum saturates all the same.
    int64_t total = 0;
    // Testing for a positive size first keeps the subtraction from overflowing. With `total` at
    // INT64_MAX − 5, a size of 10 gives INT64_MAX; a negative size adds 0.
    for (const Data_Asset& asset : assets)
        total = asset.Size > 0 && total > INT64_MAX - asset.Size ? INT64_MAX : total + std::max<int64_t>(asset.Size, 0);
    return total;
}

} // namespace content_list
