#pragma once
// What the 3v3 ready panel's classes share: an entry of a list, none past its end.

#include <memory>
#include <vector>

namespace pvp3_ready_parts
{

template <typename T> std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, size_t index)
{
    return index < list.size() ? list[index] : nullptr;
}

} // namespace pvp3_ready_parts
