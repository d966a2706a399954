#pragma once
// What the client tells the game server about the machine it runs on.

#include <filesystem>
#include <string>

namespace platform
{

/// The running platform's name and the device model, as sent with the sign-in.
class DeviceInfo
{
public:
    /// "Linux".
    static std::string PlatformName();
    /// The machine's product name from the firmware tables, else "Desktop".
    static std::string DeviceModel();
    /// The first line of `productNameFile`, trimmed; "Desktop" when it is missing or blank.
    static std::string DeviceModelFrom(const std::filesystem::path& productNameFile);
};

} // namespace platform
