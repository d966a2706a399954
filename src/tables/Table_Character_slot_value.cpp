/*
 * Reads one recruit slot: its number, unlocking level and diamond cost.
 */
#include "tables/Table_Character_slot_value.h"

#include "tables/TableRowReader.h"

Table_Character_slot_value::Table_Character_slot_value(TableRowReader& cells)
    : index(cells.Int("index")), free_account_level(cells.Int("free_account_level")), dia(cells.Int("dia"))
{
}
