#pragma once
// Unpacking a downloaded zip archive into a folder.

#include <filesystem>
#include <string>
#include <vector>

namespace platform
{

/// The outcome of `ExtractZip`: `ok`, or why it failed, with the files written before the
/// failure (each one whole).
struct ZipExtractResult
{
    bool ok = false;
    std::string error;
    std::vector<std::filesystem::path> written;
};

/// Unpacks every entry of the zip archive `archive` into `folder` with libzip. The whole
/// archive is checked before anything is written: an entry whose name is absolute, climbs
/// out with "..", or that is a symbolic link fails the unpack, and nothing is written. Each
/// file is written under a temporary name beside its target and then renamed over it, so a
/// reader never sees half a file and an interrupted unpack leaves the previous file intact.
/// Folders named by the entries are created.
ZipExtractResult ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder);

/// Whether an entry name stays inside the folder it is unpacked into: not empty, not
/// absolute (no leading "/" or "\", no drive letter) and without a ".." part ("/" and "\"
/// both separate parts).
bool IsContainedEntryName(const std::string& name);

} // namespace platform
