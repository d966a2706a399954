/*
 * Reads one goods row by column name; `key` identifies goods only within one `file_type`, so it is
 * not copied to DataID.
 */
#include "tables/Table_Content_resources.h"

#include "tables/TableRowReader.h"

Table_Content_resources::Table_Content_resources(TableRowReader& cells)
    : key(cells.Int("key")), name_description(cells.String("name_description")),
      file_type(cells.Int("file_type")), name(cells.String("name")),
      icon_file_name(cells.String("icon_file_name")), item_explain(cells.String("item_explain")),
      navigation_use(cells.String("navigation_use")), navigation_get(cells.String("navigation_get"))
{
}
