/*
 * Loads one arena season with its five buff skill ids.
 */
#include "tables/Table_Pvp_info.h"

#include "tables/TableRowReader.h"

// The start and end dates are stored as text, so parsing is left to whoever uses them.
Table_Pvp_info::Table_Pvp_info(TableRowReader& cells)
    : rb_id(cells.Int("rb_id")), rbskill_1(cells.Int("rbskill_1")), rbskill_2(cells.Int("rbskill_2")),
      rbskill_3(cells.Int("rbskill_3")), rbskill_4(cells.Int("rbskill_4")), rbskill_5(cells.Int("rbskill_5")),
      rb_startdate(cells.String("rb_startdate")), rb_enddate(cells.String("rb_enddate"))
{
}
