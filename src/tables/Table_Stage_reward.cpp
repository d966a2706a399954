/*
 * Loads one reward of a reward group, with the group's id as `DataID`.
 */
#include "tables/Table_Stage_reward.h"

#include "tables/TableRowReader.h"

Table_Stage_reward::Table_Stage_reward(TableRowReader& cells)
    : id(cells.Int("id")), name_description(cells.String("name_description")),
      reward_type(cells.Int("reward_type")), reward_id(cells.Int("reward_id")),
      reward_count(cells.Int("reward_count")), reward_percent(cells.Int("reward_percent")),
      reward_max_count(cells.Int("reward_max_count")), reward_grade(cells.Int("reward_grade"))
{
    // Rows of one group get equal `DataID` values: three rewards with `id` 500 all carry 500, so
    // this value selects the group and not one reward.
    DataID = id;
}
