#pragma once
// Game time, real time and the device's wall clocks.

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine
{

/// The time values of one engine, advanced once per frame.
struct TimeState
{
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // scaled, clamped
    float unscaledDeltaTime = 0.0f;  // clamped
    double time = 0.0;               // sum of scaled deltas
    double unscaledTime = 0.0;       // sum of clamped deltas
    double realtimeSinceStartup = 0.0; // sum of real deltas, not clamped
    int64_t frameCount = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
};

/// Static access to the current engine's time. Game time (Time, DeltaTime) is scaled by
/// the time scale; a scale of 0 stops it. Unscaled and real time ignore the scale. A long
/// frame counts as at most MaximumDeltaTime of game and unscaled time, in every build.
class Time
{
public:
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static int64_t FrameCount();

    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    /// The device's UTC clock (std::chrono::system_clock unless replaced, as tests do).
    static std::chrono::system_clock::time_point UtcNow();
    static void SetUtcClock(WallClock clock);
    /// The device's offset from UTC; the system's current zone unless set.
    static std::chrono::seconds LocalOffset();
    static void SetLocalOffset(std::chrono::seconds offset);
    static void ResetLocalOffset();
    /// The device's local wall time, expressed as a time_point shifted by the local offset
    /// (its calendar fields are the local date and time).
    static std::chrono::system_clock::time_point LocalNow();
    /// Restores the real wall clock and zone.
    static void ResetWallClocks();
};

} // namespace engine
