/*
 * Builds one photo book entry from a table row and makes its id the lookup key.
 */
#include "tables/Table_Album.h"

#include "tables/TableRowReader.h"

Table_Album::Table_Album(TableRowReader& cells)
    : id(cells.Int("id")), resource_name(cells.String("resource_name")),
      open_condition(cells.Int("open_condition")), string_name(cells.String("string_name")),
      string_lock(cells.String("string_lock"))
{
    DataID = id;
}
