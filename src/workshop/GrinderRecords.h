#pragma once
// The records the token grinder's parts pass over the bus, and the grinding table's lookup.

#include <cstdint>
#include <memory>

#include "core/Type_ValkyrieGrade.h"

class Data_Character_Valkyrie;
class Table_Decomposition;

namespace workshop_grinder
{

/// The points of a full gauge.
inline constexpr int GaugePoints = 300;

/// The first `Decomposition` row (table order) of the heroine grade, or null.
std::shared_ptr<const Table_Decomposition> DecompositionOf(Type_ValkyrieGrade grade);

} // namespace workshop_grinder
