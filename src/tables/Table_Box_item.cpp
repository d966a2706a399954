/*
 * Reads one exploration box, with its name and image kept as plain text.
 */
#include "tables/Table_Box_item.h"

#include "tables/TableRowReader.h"

Table_Box_item::Table_Box_item(TableRowReader& cells)
    : box_id(cells.Int("box_id")), box_name(cells.String("box_name")),
      box_open_time(cells.Int("box_open_time")), box_file_name(cells.String("box_file_name"))
{
}
