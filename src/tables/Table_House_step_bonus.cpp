/*
 * Reads five integer cells; rows are told apart by faction and page, which DataID does not
 * reflect.
 */
#include "tables/Table_House_step_bonus.h"

#include "tables/TableRowReader.h"

Table_House_step_bonus::Table_House_step_bonus(TableRowReader& cells)
    : affiliation(cells.Int("affiliation")), page_number(cells.Int("page_number")),
      attribution(cells.Int("attribution")), attribution_value(cells.Int("attribution_value")),
      addition_value(cells.Int("addition_value"))
{
}
