/*
 * Fills one row from four cells, read in the members' declaration order, with level doubling as
 * DataID.
 */
#include "tables/Table_Account_exp.h"

#include "tables/TableRowReader.h"

Table_Account_exp::Table_Account_exp(TableRowReader& cells)
    : level(cells.Int("level")), energy_maximum(cells.Int("energy_maximum")),
      account_exp_maximum(cells.Int("account_exp_maximum")), diamond(cells.Int("diamond"))
{
    DataID = level;
}
