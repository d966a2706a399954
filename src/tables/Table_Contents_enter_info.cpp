#include "tables/Table_Contents_enter_info.h"

#include "tables/TableRowReader.h"

Table_Contents_enter_info::Table_Contents_enter_info(TableRowReader& cells)
    : id(cells.Int("id")), tooltip_id(cells.Int("tooltip_id")),
      enter_tutorial_id(cells.Int("enter_tutorial_id")), next_tutorial_id(cells.Int("next_tutorial_id")),
      open_string(cells.String("open_string"))
{
    DataID = id;
}
