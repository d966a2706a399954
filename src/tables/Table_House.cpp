/*
 * Reads one workshop cell from nine columns.
 */
#include "tables/Table_House.h"

#include "tables/TableRowReader.h"

// `position` stays unsplit text: "2_3" means x 2 and y 3, both counted from 1.
Table_House::Table_House(TableRowReader& cells)
    : id(cells.Int("id")), affiliation(cells.Int("affiliation")), page_number(cells.Int("page_number")),
      icon_file(cells.String("icon_file")), attribution(cells.Int("attribution")),
      attribution_value(cells.Int("attribution_value")), percent(cells.Int("percent")),
      position(cells.String("position")), house_type(cells.Int("house_type"))
{
    DataID = id;
}
