/*
 * Reads one goal event task from ten cells, numbers and text mixed, in the member order of the
 * header.
 */
#include "tables/Table_Goal_event.h"

#include "tables/TableRowReader.h"

Table_Goal_event::Table_Goal_event(TableRowReader& cells)
    : id(cells.Int("id")), day(cells.Int("day")), achievement_type(cells.Int("achievement_type")),
      achievement_value(cells.Int("achievement_value")),
      achievement_explain(cells.String("achievement_explain")), point(cells.Int("point")),
      reward_type(cells.Int("reward_type")), reward_id(cells.Int("reward_id")),
      reward_count(cells.Int("reward_count")), navigation(cells.String("navigation"))
{
    // If two rows share an id, the index keeps the first.
    DataID = id;
}
