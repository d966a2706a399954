#pragma once
// The device's vibration.

#include <memory>

namespace platform
{

/// The device's single default vibration. One service is current for the process; until the
/// client installs the device's own, a silent stand-in serves (a desktop without a rumble
/// device has nothing to shake).
class Haptics
{
public:
    virtual ~Haptics() = default;
    /// One short vibration; nothing when the device has none.
    virtual void Vibrate() = 0;

    static Haptics& Current();
    /// Installs `haptics`; null restores the silent stand-in.
    static void SetCurrent(std::unique_ptr<Haptics> haptics);
};

/// Does nothing.
class SilentHaptics final : public Haptics
{
public:
    void Vibrate() override {}
};

/// Counts the vibrations asked for (tests and headless runs).
class RecordingHaptics final : public Haptics
{
public:
    void Vibrate() override { ++_vibrations; }
    int Vibrations() const { return _vibrations; }

private:
    int _vibrations = 0;
};

} // namespace platform
