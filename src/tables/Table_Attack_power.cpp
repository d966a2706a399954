/*
 * Reads one weight of the power score: what counts, and its percentage.
 */
#include "tables/Table_Attack_power.h"

#include "tables/TableRowReader.h"

Table_Attack_power::Table_Attack_power(TableRowReader& cells)
    : attribution_type(cells.Int("attribution_type")), attribution_value(cells.Int("attribution_value"))
{
}
