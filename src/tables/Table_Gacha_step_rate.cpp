/*
 * Reads one step row from five integer cells and takes its lookup key from `id`.
 */
#include "tables/Table_Gacha_step_rate.h"

#include "tables/TableRowReader.h"

Table_Gacha_step_rate::Table_Gacha_step_rate(TableRowReader& cells)
    : id(cells.Int("id")), step_id(cells.Int("step_id")), step_max(cells.Int("step_max")),
      step_rate(cells.Int("step_rate")), reset_value(cells.Int("reset_value"))
{
    DataID = id;
}
