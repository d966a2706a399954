#pragma once
// What the option switches share: whether an option id lies in a range of ids.

#include <cstdint>

#include "game/Data_Option.h"

namespace option_toggle
{

using Id = Data_Option::OptionID;

/// Whether `id` lies in [`first`, `last`].
inline bool IdIn(int32_t id, Id first, Id last)
{
    return id >= static_cast<int32_t>(first) && id <= static_cast<int32_t>(last);
}

} // namespace option_toggle
