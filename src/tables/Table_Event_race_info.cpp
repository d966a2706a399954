/*
 * Reads one race entry by column name and exposes its id as DataID.
 */
#include "tables/Table_Event_race_info.h"

#include "tables/TableRowReader.h"

Table_Event_race_info::Table_Event_race_info(TableRowReader& cells)
    : id(cells.Int("id")), name(cells.String("name")), img_resource(cells.String("img_resource")),
      basic_stat(cells.Int("basic_stat"))
{
    DataID = id;
}
