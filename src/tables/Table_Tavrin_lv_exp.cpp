/*
 * Reads one heroine level row by column name, with the level itself serving as DataID.
 */
#include "tables/Table_Tavrin_lv_exp.h"

#include "tables/TableRowReader.h"

Table_Tavrin_lv_exp::Table_Tavrin_lv_exp(TableRowReader& cells)
    : level(cells.Int("level")), account_exp_maximum(cells.Int("account_exp_maximum")),
      max_lv_value(cells.Int("max_lv_value"))
{
    DataID = level;
}
