#pragma once
// What the statistics popup, its ranked list and the list's rows share: a member's value in
// one category.

#include <cstddef>
#include <cstdint>

#include "stage/UIBattleStistics.h"

namespace battle_statistics
{

inline int32_t ValueOf(const StaisticsMember& member, int32_t category)
{
    return category >= 0 && static_cast<size_t>(category) < member.Value.size()
               ? member.Value[static_cast<size_t>(category)]
               : 0;
}

} // namespace battle_statistics
