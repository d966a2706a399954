#pragma once
// A jump to a content screen.

#include <cstdint>

#include "core/Type_Navigation.h"

/// A jump to a content screen (Call_Navigation_Goto). Travels as a std::shared_ptr<Msg_Navigation>.
struct Msg_Navigation
{
    Msg_Navigation(Type_Navigation navigation, int32_t value) : Navigation(navigation), Value(value) {}

    Type_Navigation Navigation;
    /// A heroine id for targets that show a chosen heroine, an item id for item targets.
    int32_t Value;
};
