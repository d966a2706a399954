/*
 * Reads one mileage reward row, four integers with no key among them.
 */
#include "tables/Table_Shop_select_mileage.h"

#include "tables/TableRowReader.h"

// The body stays empty because `point` is a threshold, not a key; `DataID` keeps its base value.
Table_Shop_select_mileage::Table_Shop_select_mileage(TableRowReader& cells)
    : point(cells.Int("point")), reward_type(cells.Int("reward_type")), reward_id(cells.Int("reward_id")),
      reward_count(cells.Int("reward_count"))
{
}
