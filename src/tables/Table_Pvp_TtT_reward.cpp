/*
 * Loads one weekly ranking reward row: a percent bound, two type/id/count rewards and a separate
 * diamond amount.
 */
#include "tables/Table_Pvp_TtT_reward.h"

#include "tables/TableRowReader.h"

// Both reward slots are read for every row, and no value is tested here to see whether a slot is
// used.
Table_Pvp_TtT_reward::Table_Pvp_TtT_reward(TableRowReader& cells)
    : index(cells.Int("index")), name_description(cells.String("name_description")),
      min_per(cells.Int("min_per")), week_reward_type_1(cells.Int("week_reward_type_1")),
      week_reward_id_1(cells.Int("week_reward_id_1")), week_reward_count_1(cells.Int("week_reward_count_1")),
      week_reward_type_2(cells.Int("week_reward_type_2")), week_reward_id_2(cells.Int("week_reward_id_2")),
      week_reward_count_2(cells.Int("week_reward_count_2")), dia(cells.Int("dia"))
{
}
