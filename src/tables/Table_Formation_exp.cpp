/*
 * Reads one formation level's figures; the level itself serves as DataID.
 */
#include "tables/Table_Formation_exp.h"

#include "tables/TableRowReader.h"

Table_Formation_exp::Table_Formation_exp(TableRowReader& cells)
    : level(cells.Int("level")), formation_exp_maximum(cells.Int("formation_exp_maximum")),
      formation_point(cells.Int("formation_point"))
{
    DataID = level;
}
