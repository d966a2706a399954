/*
 * Reads the stat bonuses of one rebirth row from integer columns.
 */
#include "tables/Table_Breaking_limits.h"

#include "tables/TableRowReader.h"

// A row is identified by step, rebirth grade and heroine grade together, which no single `DataID`
// could hold.
Table_Breaking_limits::Table_Breaking_limits(TableRowReader& cells)
    : limit_step(cells.Int("limit_step")), rebirth_grade(cells.Int("rebirth_grade")),
      char_grade(cells.Int("char_grade")), attack_up(cells.Int("attack_up")),
      defence_up(cells.Int("defence_up")), magic_defence_up(cells.Int("magic_defence_up")),
      hp_up(cells.Int("hp_up")), critical_up(cells.Int("critical_up")), attribution(cells.Int("attribution")),
      attribution_value(cells.Int("attribution_value"))
{
}
