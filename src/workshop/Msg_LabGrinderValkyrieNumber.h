#pragma once
// Part of the records the token grinder's parts pass over the bus, and the grinding table's lookup.

#include <cstdint>
#include <memory>

#include "core/Type_ValkyrieGrade.h"

class Data_Character_Valkyrie;
class Table_Decomposition;

/// A heroine's new token count in the selection. Travels as a std::shared_ptr.
struct Msg_LabGrinderValkyrieNumber
{
    std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    int Count = 0;
};
