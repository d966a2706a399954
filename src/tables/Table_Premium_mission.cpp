/*
 * Loads one premium mission row: its condition, target count, reward and two text keys.
 */
#include "tables/Table_Premium_mission.h"

#include "tables/TableRowReader.h"

Table_Premium_mission::Table_Premium_mission(TableRowReader& cells)
    : id(cells.Int("id")), premium_mission_type(cells.Int("premium_mission_type")),
      premium_mission_count(cells.Int("premium_mission_count")), reward_type(cells.Int("reward_type")),
      reward_id(cells.Int("reward_id")), reward_count(cells.Int("reward_count")),
      premium_mission_title(cells.String("premium_mission_title")),
      premium_mission_explain(cells.String("premium_mission_explain"))
{
    // Copies the key for code that sees the row only as a Table_Base; changing id later does not
    // update it.
    DataID = id;
}
