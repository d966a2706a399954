/*
 * Reads the cost of one awakening step for one heroine grade.
 */
#include "tables/Table_Advancement_cost.h"

#include "tables/TableRowReader.h"

// `need_main_item_id` is stored as the undivided '#' text; splitting it is left to readers.
Table_Advancement_cost::Table_Advancement_cost(TableRowReader& cells)
    : grade_id(cells.Int("grade_id")), advancement_id(cells.Int("advancement_id")),
      need_main_item_id(cells.String("need_main_item_id")),
      need_main_item_count(cells.Int("need_main_item_count")), need_item1(cells.Int("need_item1")),
      need_item2(cells.Int("need_item2")), need_item3(cells.Int("need_item3")), gold(cells.Int("gold"))
{
}
