#pragma once
// The device's battery level.

#include <functional>
#include <optional>

namespace platform
{

/// The charge of the device's battery, from 0 to 1, as a reader installed by the client
/// reports it (SDL's power information on the desktop). A device without a battery, or one
/// whose level is not known, reads as full; so does a run without a reader (tests install
/// their own).
class Battery
{
public:
    /// A level from 0 to 1, or none when the device does not know it.
    using Reader = std::function<std::optional<float>()>;

    static float Level();
    /// Null removes the reader.
    static void SetReader(Reader reader);
};

} // namespace platform
