/*
 * Reads a guild level from three integer cells.
 */
#include "tables/Table_Guild_exp.h"

#include "tables/TableRowReader.h"

Table_Guild_exp::Table_Guild_exp(TableRowReader& cells)
    : level(cells.Int("level")), account_exp_maximum(cells.Int("account_exp_maximum")),
      guild_total_exp(cells.Int("guild_total_exp"))
{
    // The level itself serves as the key.
    DataID = level;
}
