/*
 * Reads a help page from seven cells, four integers followed by three texts, and keys it by `id`.
 */
#include "tables/Table_Help.h"

#include "tables/TableRowReader.h"

Table_Help::Table_Help(TableRowReader& cells)
    : id(cells.Int("id")), help_order(cells.Int("help_order")), help_type(cells.Int("help_type")),
      help_form(cells.Int("help_form")), help_title(cells.String("help_title")),
      help_resource(cells.String("help_resource")), help_explain(cells.String("help_explain"))
{
    DataID = id;
}
