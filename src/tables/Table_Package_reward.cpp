/*
 * Reads one reward line of a package and keys it by the package id.
 */
#include "tables/Table_Package_reward.h"

#include "tables/TableRowReader.h"

Table_Package_reward::Table_Package_reward(TableRowReader& cells)
    : id(cells.Int("id")), reward_type(cells.Int("reward_type")), reward_id(cells.Int("reward_id")),
      reward_count(cells.Int("reward_count")), reward_percent(cells.Int("reward_percent")),
      reward_max_count(cells.Int("reward_max_count"))
{
    // Lines of the same package share this value, so a lookup by DataID can match several rows.
    DataID = id;
}
