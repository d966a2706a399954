#pragma once
// The records the token grinder's parts pass over the bus, and the grinding table's lookup.

#include <cstdint>
#include <memory>

#include "core/Type_ValkyrieGrade.h"

class Data_Character_Valkyrie;
class Table_Decomposition;

/// A heroine chosen in the token list, with the tokens of her chosen so far. Travels as a
/// std::shared_ptr.
struct Msg_LabGrinderSelectedCharacter
{
    std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    int SelectedCount = 0;
};

/// A heroine's new token count in the selection. Travels as a std::shared_ptr.
struct Msg_LabGrinderValkyrieNumber
{
    std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    int Count = 0;
};

namespace workshop_grinder
{

/// The points of a full gauge.
inline constexpr int GaugePoints = 300;

/// The first `Decomposition` row (table order) of the heroine grade, or null.
std::shared_ptr<const Table_Decomposition> DecompositionOf(Type_ValkyrieGrade grade);

} // namespace workshop_grinder
