#pragma once
// The log files of the recording stand-ins: one JSON object per line.

#include <filesystem>
#include <string_view>

namespace platform
{

/// Appends `line` and a line break to `file`; nothing when `file` is empty or cannot be opened
/// (the stand-in still keeps the call).
void AppendJsonLine(const std::filesystem::path& file, std::string_view line);

} // namespace platform
