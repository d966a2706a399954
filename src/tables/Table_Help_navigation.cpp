/*
 * Reads two integers: the key and the page it leads to.
 */
#include "tables/Table_Help_navigation.h"

#include "tables/TableRowReader.h"

Table_Help_navigation::Table_Help_navigation(TableRowReader& cells)
    : id(cells.Int("id")), help_id(cells.Int("help_id"))
{
    DataID = id;
}
