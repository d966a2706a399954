#pragma once
// The content lists of the content server and the change check over them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boot/download/DownloadContentsInfo.h"
#include "core/Data_Asset.h"

namespace content_list
{

/// Reads a list from its JSON text: members by name, an absent "Infos" as empty, "AssetType"
/// as a number or as the value's name. None when the text is not such a list, or when an
/// entry's `Size` or `OriginSize` is negative or past the download bounds of ContentServer.
std::optional<DownloadContentsInfo> Parse(std::string_view json);
/// Deciphers a list as it travels and is stored (the Base64 text of its encryption with the
/// content key) and reads it; none when either step fails.
std::optional<DownloadContentsInfo> Decipher(std::string_view stored);

/// The name of an entry's file in the data folder: its `BundleName` with "_high_" removed,
/// followed by ".mp4" for a video.
std::string StoredName(const Data_Asset& asset);
/// The name of the file the archive unpacks: `BundleName` (+ ".mp4" for a video).
std::string UnpackedName(const Data_Asset& asset);

/// Whether an entry's `BundleName` and its stored name may name a file of the content folder
/// (ContentServer::CheckName, with one error line otherwise).
bool CheckNames(const Data_Asset& asset);

/// The change check: the entries of `list`, in order, whose file must be downloaded. An entry
/// is up to date when its file exists, `previous` has an entry of the same name with the same
/// `CRC32` text, and the file's length is `OriginSize`; a file that is not up to date stays
/// in use until its download replaces it. Entries whose names fail `CheckNames` are left out
/// (each with one error line). Reads file lengths only.
std::vector<Data_Asset> FindDownloads(const std::filesystem::path& folder, const DownloadContentsInfo& list,
                                      const DownloadContentsInfo& previous);

/// Whether an unpacked file of `bytes` bytes whose CRC-32 is `crc32` (as the unpack checked
/// them) matches its entry: the length is `OriginSize` and the checksum the entry's `CRC32`,
/// read as hexadecimal with case ignored. A `CRC32` text that is not hexadecimal skips the
/// checksum (with one warning line).
bool Matches(const Data_Asset& asset, uint32_t crc32, uint64_t bytes);

/// The sum of the entries' `Size`, saturating.
int64_t TotalSize(const std::vector<Data_Asset>& assets);

} // namespace content_list
