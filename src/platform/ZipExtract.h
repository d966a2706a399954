#pragma once
// Unpacking a downloaded zip archive into a folder.

#include <cstddef>
#include <cstdint>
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
    /// `ExtractEntry` only: the CRC-32 the archive declares for the entry and the bytes written.
    /// libzip checks the inflated bytes against that CRC-32 as it reads them (a mismatch fails
    /// the unpack), so the written file has this checksum without being read again.
    uint32_t crc32 = 0;
    uint64_t bytes = 0;
};

/// What `ExtractEntry` and `ExtractZip` take from an archive.
struct ZipEntryLimits
{
    /// The most bytes the entry (`ExtractZip`: all entries together) may declare and may
    /// unpack to.
    uint64_t maxBytes = 0;
    /// The most entries the archive may hold, folders included.
    size_t maxEntries = 16;
};

/// Unpacks every entry of the zip archive `archive` into `folder` with libzip. The whole
/// archive is checked before anything is written: more than `limits.maxEntries` entries,
/// entries declaring more than `limits.maxBytes` together, an entry whose name is absolute,
/// climbs out with "..", or that is a symbolic link fail the unpack, and nothing is written.
/// The unpack also stops and fails once the entries have inflated past `limits.maxBytes`,
/// whatever they declared. Each file is written under a temporary name beside its target and
/// then renamed over it, so a reader never sees half a file and an interrupted unpack leaves
/// the previous file intact. Folders named by the entries are created.
ZipExtractResult ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                            const ZipEntryLimits& limits);

/// Unpacks the one entry `entryName` of the zip archive `archive` into the file `target`,
/// through a temporary beside it that is renamed over it, so a reader sees the old file or
/// the whole new one. Refused with nothing written: an archive of more than
/// `limits.maxEntries` entries, one without `entryName` or with any other entry, a link, and an entry that declares more than `limits.maxBytes`. The
/// write stops and fails once the entry has inflated past `limits.maxBytes`, whatever it
/// declared. Runs on any thread: it touches nothing but the two paths.
ZipExtractResult ExtractEntry(const std::filesystem::path& archive, const std::string& entryName,
                              const std::filesystem::path& target, const ZipEntryLimits& limits);

/// Whether an entry name stays inside the folder it is unpacked into: not empty, not
/// absolute (no leading "/" or "\", no drive letter) and without a ".." part ("/" and "\"
/// both separate parts).
bool IsContainedEntryName(const std::string& name);

} // namespace platform
