/*
 * Reads one weekly mission by column name, with its condition, reward, texts and pass points, and
 * copies `id` into the inherited DataID.
 */
#include "tables/Table_Weekly_mission.h"

#include "tables/TableRowReader.h"

Table_Weekly_mission::Table_Weekly_mission(TableRowReader& cells)
    : id(cells.Int("id")), achievement_type(cells.Int("achievement_type")),
      achievement_count(cells.Int("achievement_count")), reward_type(cells.Int("reward_type")),
      reward_id(cells.Int("reward_id")), reward_count(cells.Int("reward_count")),
      mission_title(cells.String("mission_title")), mission_explain(cells.String("mission_explain")),
      veltra_path_reward_pt(cells.Int("veltra_path_reward_pt"))
{
    DataID = id;
}
