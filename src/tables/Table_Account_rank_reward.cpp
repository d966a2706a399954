/*
 * Fills one reward tier from a table row by asking the reader for each column by its name.
 */
#include "tables/Table_Account_rank_reward.h"

#include "tables/TableRowReader.h"

// The empty body leaves the inherited key at 0.
Table_Account_rank_reward::Table_Account_rank_reward(TableRowReader& cells)
    : index(cells.Int("index")), name_description(cells.String("name_description")),
      min_per(cells.Int("min_per")), gold(cells.Int("gold")), reward_id(cells.Int("reward_id")),
      reward_name(cells.String("reward_name"))
{
}
