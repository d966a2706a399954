/*
 * Reads one event row and keys it by id. Both dates are kept as text, so comparing them with a
 * clock needs parsing first.
 */
#include "tables/Table_Event_info.h"

#include "tables/TableRowReader.h"

Table_Event_info::Table_Event_info(TableRowReader& cells)
    : id(cells.Int("id")), event_prefab(cells.String("event_prefab")), event_name(cells.String("event_name")),
      event_image(cells.String("event_image")), event_notice(cells.String("event_notice")),
      event_warning(cells.String("event_warning")), event_startdate(cells.String("event_startdate")),
      event_enddate(cells.String("event_enddate"))
{
    DataID = id;
}
