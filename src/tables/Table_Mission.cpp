/*
 * Loads one mission row from its named cells and uses the mission id as its key.
 */
#include "tables/Table_Mission.h"

#include "tables/TableRowReader.h"

// next_id stays a plain number; it is not resolved to another row here.
Table_Mission::Table_Mission(TableRowReader& cells)
    : id(cells.Int("id")), mission_stage_id(cells.Int("mission_stage_id")),
      mission_count(cells.Int("mission_count")), reward_type(cells.Int("reward_type")),
      reward_id(cells.Int("reward_id")), reward_count(cells.Int("reward_count")),
      mission_title(cells.String("mission_title")), mission_explain(cells.String("mission_explain")),
      trophy(cells.Int("trophy")), next_id(cells.Int("next_id"))
{
    DataID = id;
}
