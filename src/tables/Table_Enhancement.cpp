/*
 * Copies one enhancement level's costs and stat increase; the level is an ordinary field and does
 * not become DataID.
 */
#include "tables/Table_Enhancement.h"

#include "tables/TableRowReader.h"

Table_Enhancement::Table_Enhancement(TableRowReader& cells)
    : enhancement_level(cells.Int("enhancement_level")), gold(cells.Int("gold")),
      increase_percent(cells.Int("increase_percent")), success_max_cost(cells.Int("success_max_cost")),
      base_rate_cost(cells.Int("base_rate_cost"))
{
}
