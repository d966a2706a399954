/*
 * Reads one race period; begin and end remain unparsed date text.
 */
#include "tables/Table_Event_race_list.h"

#include "tables/TableRowReader.h"

Table_Event_race_list::Table_Event_race_list(TableRowReader& cells)
    : id(cells.Int("id")), begin(cells.String("begin")), end(cells.String("end"))
{
    DataID = id;
}
