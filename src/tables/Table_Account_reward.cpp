/*
 * Turns one table row into an account level reward, four integers looked up by column name.
 */
#include "tables/Table_Account_reward.h"

#include "tables/TableRowReader.h"

Table_Account_reward::Table_Account_reward(TableRowReader& cells)
    : account_level(cells.Int("account_level")), reward_type(cells.Int("reward_type")),
      reward_id(cells.Int("reward_id")), reward_count(cells.Int("reward_count"))
{
}
