/*
 * Reads one account level with its reward; the body is empty because no column feeds DataID.
 */
#include "tables/Table_Package_account_reward.h"

#include "tables/TableRowReader.h"

Table_Package_account_reward::Table_Package_account_reward(TableRowReader& cells)
    : account_level(cells.Int("account_level")), reward_type(cells.Int("reward_type")),
      reward_id(cells.Int("reward_id")), reward_count(cells.Int("reward_count"))
{
}
