#pragma once
// Files of the stand-in's state folder, each replaced whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standin
{

/// Writes `content` to a new file beside `path` and renames it over `path`, so a server killed
/// mid-write leaves the old file or the new one, never a torn one. `ownerOnly` makes it mode
/// 0600 (private keys). False, with `error` set, when it could not be written.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view content, bool ownerOnly,
                        std::string& error);

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace standin
