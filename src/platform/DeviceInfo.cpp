/*
 * Names the machine from one line of a firmware file, falling back to a fixed word.
 */
#include "platform/DeviceInfo.h"

#include <fstream>

namespace platform
{

std::string DeviceInfo::PlatformName()
{
    return "Linux";
}

std::string DeviceInfo::DeviceModel()
{
    return DeviceModelFrom("/sys/class/dmi/id/product_name");
}

std::string DeviceInfo::DeviceModelFrom(const std::filesystem::path& productNameFile)
{
    std::ifstream in(productNameFile);
    std::string line;
    if (in)
        std::getline(in, line);
    // Firmware often pads the name, and some machines leave it blank.
    const auto first = line.find_first_not_of(" \t\r");
    // A file that did not open leaves the line empty, so it ends here too.
    if (first == std::string::npos)
        return "Desktop";
    const auto last = line.find_last_not_of(" \t\r");
    // Inner spaces stay: " X 1 " has first 1 and last 3, so three characters are kept.
    return line.substr(first, last - first + 1);
}

} // namespace platform
