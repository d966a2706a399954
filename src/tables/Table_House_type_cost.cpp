/*
 * Reads six integer cells; a cost belongs to a type and level together, and neither is copied to
 * DataID.
 */
#include "tables/Table_House_type_cost.h"

#include "tables/TableRowReader.h"

Table_House_type_cost::Table_House_type_cost(TableRowReader& cells)
    : house_type(cells.Int("house_type")), house_lv(cells.Int("house_lv")),
      base_item_count(cells.Int("base_item_count")), material_item_id(cells.Int("material_item_id")),
      material_count(cells.Int("material_count")), gold(cells.Int("gold"))
{
}
