/*
 * Keeps the process's one current vibration service in a function-local static.
 */
#include "platform/Haptics.h"

namespace platform
{

namespace
{
std::unique_ptr<Haptics>& Slot()
{
    static std::unique_ptr<Haptics> haptics = std::make_unique<SilentHaptics>();
    return haptics;
}
} // namespace

Haptics& Haptics::Current()
{
    return *Slot();
}

void Haptics::SetCurrent(std::unique_ptr<Haptics> haptics)
{
    // The slot is never left null, so Current can dereference it.
    Slot() = haptics ? std::move(haptics) : std::make_unique<SilentHaptics>();
}

} // namespace platform
