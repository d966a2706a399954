/*
 * Opens the file afresh for each line, so nothing stays buffered between calls.
 */
#include "platform/JsonLineLog.h"

#include <fstream>

namespace platform
{

void AppendJsonLine(const std::filesystem::path& file, std::string_view line)
{
    if (file.empty())
        return;
    // Binary mode keeps the line break a single '\n' on Windows too.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out)
        out << line << '\n';
}

} // namespace platform
