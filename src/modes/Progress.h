#pragma once
// What a search building's level row says of its experience.

#include <string>

namespace search_building
{

/// What a building's level row says of its experience.
struct Progress
{
    /// The bar's fill, 0 to 1.
    float Ratio = 0.0f;
    /// The lobby panel's text: the whole percent of the level's maximum.
    std::string Percent;
    /// The status panel's text: experience " / " the level's maximum.
    std::string Ratio_Text;
    /// The building stands at the last row's level.
    bool IsMax = false;
};

} // namespace search_building
