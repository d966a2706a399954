/*
 * Loads one arena tier: its texts and image, the two point values, and six rewards flattened into
 * numbered type/id/count columns. The tier number goes to index and not to DataID.
 */
#include "tables/Table_Pvp_reward.h"

#include "tables/TableRowReader.h"

// Members are initialised in the order the class declares them, whatever the order written here,
// so a new column should take the same place in both lists.
Table_Pvp_reward::Table_Pvp_reward(TableRowReader& cells)
    : index(cells.Int("index")), name_description(cells.String("name_description")),
      rank_resource(cells.String("rank_resource")), rank_name(cells.String("rank_name")),
      rank_expl(cells.String("rank_expl")), need_pp(cells.Int("need_pp")), reset_pp(cells.Int("reset_pp")),
      reward_type_1(cells.Int("reward_type_1")), reward_id_1(cells.Int("reward_id_1")),
      reward_count_1(cells.Int("reward_count_1")), reward_type_2(cells.Int("reward_type_2")),
      reward_id_2(cells.Int("reward_id_2")), reward_count_2(cells.Int("reward_count_2")),
      reward_type_3(cells.Int("reward_type_3")), reward_id_3(cells.Int("reward_id_3")),
      reward_count_3(cells.Int("reward_count_3")), reward_type_4(cells.Int("reward_type_4")),
      reward_id_4(cells.Int("reward_id_4")), reward_count_4(cells.Int("reward_count_4")),
      reward_type_5(cells.Int("reward_type_5")), reward_id_5(cells.Int("reward_id_5")),
      reward_count_5(cells.Int("reward_count_5")), reward_type_6(cells.Int("reward_type_6")),
      reward_id_6(cells.Int("reward_id_6")), reward_count_6(cells.Int("reward_count_6"))
{
}
