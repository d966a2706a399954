/*
 * Reads one weekly points row; the reward is a lone id, with no type or count column.
 */
#include "tables/Table_Pvp_TtT_reward_week.h"

#include "tables/TableRowReader.h"

Table_Pvp_TtT_reward_week::Table_Pvp_TtT_reward_week(TableRowReader& cells)
    : index(cells.Int("index")), name_description(cells.String("name_description")),
      pvp_point(cells.Int("pvp_point")), week_reward_id(cells.Int("week_reward_id"))
{
}
