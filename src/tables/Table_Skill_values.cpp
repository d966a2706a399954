/*
 * Loads one skill graph variable as three strings, leaving `DataID` untouched.
 */
#include "tables/Table_Skill_values.h"

#include "tables/TableRowReader.h"

// `value` stays text, so converting it to a number is left to whoever reads the row.
Table_Skill_values::Table_Skill_values(TableRowReader& cells)
    : char_key(cells.String("char_key")), bolt_key(cells.String("bolt_key")), value(cells.String("value"))
{
}
