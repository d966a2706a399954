/*
 * Loads one daily reward row: the battle count and three rewards, each spread over a type, an id
 * and a count column.
 */
#include "tables/Table_Pvp_TtT_reward_daily.h"

#include "tables/TableRowReader.h"

// The id columns have an underscore before the digit while the type and count columns do not, as
// in daily_reward_id_1 beside daily_reward_type1.
Table_Pvp_TtT_reward_daily::Table_Pvp_TtT_reward_daily(TableRowReader& cells)
    : index(cells.Int("index")), pvp_play_count(cells.Int("pvp_play_count")),
      daily_reward_type1(cells.Int("daily_reward_type1")), daily_reward_id_1(cells.Int("daily_reward_id_1")),
      daily_reward_count1(cells.Int("daily_reward_count1")),
      daily_reward_type2(cells.Int("daily_reward_type2")), daily_reward_id_2(cells.Int("daily_reward_id_2")),
      daily_reward_count2(cells.Int("daily_reward_count2")),
      daily_reward_type3(cells.Int("daily_reward_type3")), daily_reward_id_3(cells.Int("daily_reward_id_3")),
      daily_reward_count3(cells.Int("daily_reward_count3"))
{
}
