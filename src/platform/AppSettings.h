#pragma once
// The system settings page of the application.

#include <functional>

namespace platform
{

/// Opens this application's page in the system settings. The client installs the device's
/// opener; until then the call is only counted (for tests).
class AppSettings
{
public:
    static void OpenApplicationDetails();
    /// Installs the device's opener; null keeps counting only.
    static void SetOpener(std::function<void()> opener);
    static int OpenCount();
    static void ResetOpenCount();
};

} // namespace platform
