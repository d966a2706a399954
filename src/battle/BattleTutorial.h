#pragma once
// The tutorial steps the battle units look at.

#include <initializer_list>
#include <string_view>

/// Questions of the battle about the running tutorial step.
class BattleTutorial
{
public:
    BattleTutorial() = delete;

    /// Whether a tutorial plays and its current step starts on one of `keys`.
    static bool IsStep(std::initializer_list<std::string_view> keys);
};
