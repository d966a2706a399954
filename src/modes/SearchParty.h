#pragma once
// What the world search screens share about a search party.

#include <cstdint>
#include <vector>

namespace search_party
{

/// Party slots of the party popup, figure slots of the result popup.
inline constexpr int FigureSlots = 3;

/// The heroines of a party list in slot order: each id once, empty slots (0) left out, at
/// most the figure slots.
std::vector<int32_t> Members(const std::vector<int32_t>& ids);

} // namespace search_party
