/*
 * Reduces a party list to the heroines that are really in it.
 */
#include "modes/SearchParty.h"

#include <algorithm>

namespace search_party
{

std::vector<int32_t> Members(const std::vector<int32_t>& ids)
{
    std::vector<int32_t> members;
    for (const int32_t id : ids)
    {
        // The limit counts kept ids, so {5, 0, 5, 7, 8, 9} gives {5, 7, 8}.
        if (members.size() >= static_cast<size_t>(FigureSlots))
            break;
        if (id != 0 && std::find(members.begin(), members.end(), id) == members.end())
            members.push_back(id);
    }
    return members;
}

} // namespace search_party
