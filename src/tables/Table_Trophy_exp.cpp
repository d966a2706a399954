/*
 * Reads one trophy level row by column name and uses the level as the inherited DataID.
 */
#include "tables/Table_Trophy_exp.h"

#include "tables/TableRowReader.h"

Table_Trophy_exp::Table_Trophy_exp(TableRowReader& cells)
    : level(cells.Int("level")), trophy_exp_maximum(cells.Int("trophy_exp_maximum")),
      trophy_image(cells.String("trophy_image")), trophy_name(cells.String("trophy_name"))
{
    DataID = level;
}
