#pragma once
// Where the options hand the cut-in skip mode to the battle presentation.

#include <functional>

#include "game/Data_Option.h"

/// The battle presentation installs its cut-in skip manager's setter here; the option
/// controller hands every applied `ProduceSkip` through it. Kept per engine, so a fresh
/// engine starts without a receiver; without one the value is dropped.
class ProduceSkipHook
{
public:
    using Receiver = std::function<void(Data_Option::Value_Produce)>;

    /// Replaces the receiver (null removes it).
    static void Install(Receiver receiver);
    /// Hands `produceSkip` to the receiver, if one is installed.
    static void Hand(Data_Option::Value_Produce produceSkip);
};
