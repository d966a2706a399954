#pragma once
// The tutorial steps the battle units look at.

#include <initializer_list>
#include <memory>
#include <string_view>

class Table_Tutorial;

/// Questions of the battle about the running tutorial step.
class BattleTutorial
{
public:
    BattleTutorial() = delete;

    /// Whether a tutorial plays and its current step starts on one of `keys`.
    static bool IsStep(std::initializer_list<std::string_view> keys);
};

/// Lets a battle component move the tutorial on from a step only once. A step that waits for a
/// battle state can see it several times before the next step is announced (a turn end, then
/// the turn end of a card dropped because every monster is dead; or the result checks of one
/// team action), and each further move would skip a step.
class BattleTutorialAdvance
{
public:
    /// True the first time it is asked about `step`; a null step is always answered true.
    bool First(const std::shared_ptr<const Table_Tutorial>& step);

private:
    std::shared_ptr<const Table_Tutorial> _step;
};
