#pragma once
// The game time scale: a base speed, a current speed and nested pauses.

#include <cstdint>

/// Owns the engine time scale for the game. It keeps the base speed (1, or the battle speed
/// the player chose), the speed that applies when no pause is open, and a count of open pauses,
/// so that nested pauses (a dialog over a battle, a cut-in inside a pause) resume only when the
/// last one ends. Its state belongs to the engine, like the time scale it sets, so a fresh
/// engine starts at normal speed with no pause open. Main thread only.
class TimeManager
{
public:
    TimeManager() = delete;

    /// Opens a pause: the time scale becomes 0.
    static void Pause();
    /// Closes a pause; when none is left open, the current speed applies again. A Resume without
    /// a matching Pause leaves the count at 0.
    static void Resume();
    /// Closes every pause and makes `speed` the base and current speed.
    static void SetBaseSpeed(float speed);
    /// Makes `speed` the base and current speed but keeps the pauses open: while one is open
    /// time stays stopped, and the last Resume brings `speed`. For speed changes in the middle
    /// of a battle, where a loading screen, a skill or a dialog may hold a pause.
    static void SetBaseSpeedKeepPause(float speed);
    static void SetOrigin();
    /// Closes every pause and returns to the base speed.
    static void SetNormal();
    /// Returns to the base speed but keeps the pauses open: while one is open time stays
    /// stopped, and the last Resume brings the base speed back.
    static void SetNormalKeepPause();
    /// Sets the engine time scale for the moment only (slow motion); the next Pause, SetNormal,
    /// SetBaseSpeed, SetOrigin or final Resume replaces it.
    static void SetSpeed(float speed);
    /// Stops time without counting a pause.
    static void Lock();
    static bool IsPause();
    /// Whether the engine time scale is above 1.
    static bool IsFast();
    static float CurrentTimeScale();

private:
    struct State
    {
        int32_t _timeRef = 0;
        float _currentTimeScale = 1.0f;
        float _baseTimeScale = 1.0f;
    };
    static State& Current();
};
