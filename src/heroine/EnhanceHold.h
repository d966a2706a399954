#pragma once

#include <array>
#include <cstdint>

/// The press-and-hold repeat of the material buttons, in game seconds: nothing for the first
/// 0.3 s, then one step every 0.1 s whose size grows every 0.5 s of repeating through 1, 1,
/// 10, 10, 20 and stays at 20. A release before the repeat began is a tap of one piece.
class EnhanceHold
{
public:
    static constexpr float StartDelay = 0.3f;
    static constexpr float Interval = 0.1f;
    static constexpr float StepTime = 0.5f;
    static constexpr int MaxLevel = 5;
    static constexpr std::array<int32_t, MaxLevel> Steps{1, 1, 10, 10, 20};

    void Press();
    /// The pieces to apply this frame (0 for none).
    int32_t Update(float deltaTime);
    /// One piece for a tap, else 0; the press state is reset either way.
    int32_t Release();
    /// Ends the press at once (the rate reached 100, or the material ran out).
    void Reset();

    bool Pressed() const { return _pressed; }
    bool Repeating() const { return _repeating; }

private:
    bool _pressed = false;
    bool _repeating = false;
    int _level = 0;
    float _heldTime = 0.0f;
    float _stepTime = 0.0f; // keeps its remainder from one press to the next
};
