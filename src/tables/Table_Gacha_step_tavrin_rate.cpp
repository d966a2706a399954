/*
 * Reads one row of heroine odds from seven integer cells, in column order.
 */
#include "tables/Table_Gacha_step_tavrin_rate.h"

#include "tables/TableRowReader.h"

Table_Gacha_step_tavrin_rate::Table_Gacha_step_tavrin_rate(TableRowReader& cells)
    : id(cells.Int("id")), step_id(cells.Int("step_id")), custom_group(cells.Int("custom_group")),
      tavrin_id(cells.Int("tavrin_id")), tavrin_rate(cells.Int("tavrin_rate")),
      max_value(cells.Int("max_value")), recommend(cells.Int("recommend"))
{
    // Lookups by id search DataID, not `id`.
    DataID = id;
}
