#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// The heroine production (recruit) slots: one row per slot. No key column: every row has DataID 0.
class Table_Character_slot_value : public Table_Base
{
public:
    static constexpr const char* FileName = "Character_slot_value";

    int32_t index = 0;              // slot number, from 1
    int32_t free_account_level = 0; // account level that unlocks the slot
    int32_t dia = 0;                // diamond cost of unlocking the slot

    explicit Table_Character_slot_value(TableRowReader& cells);
};
