/*
 * Loads one stage row, with its links to worlds, enemies, rewards and heroines held as plain ids,
 * and makes the stage id its `DataID`.
 */
#include "tables/Table_Stage.h"

#include "tables/TableRowReader.h"

// None of the linked ids is looked up here, so a stage row can be built before the tables it
// points to, and an id without a matching row is not noticed at this point. `stage_enemy_data` and
// the two reward ids each name a group of rows, not a single row.
Table_Stage::Table_Stage(TableRowReader& cells)
    : id(cells.Int("id")), world_id(cells.Int("world_id")), stage_name(cells.String("stage_name")),
      stage_percent(cells.Int("stage_percent")), stage_level(cells.Int("stage_level")),
      skill_level(cells.Int("skill_level")), stage_type(cells.Int("stage_type")),
      stage_degree(cells.Int("stage_degree")), need_energy(cells.Int("need_energy")),
      stage_atkpower(cells.Int("stage_atkpower")), stage_enemy_data(cells.Int("stage_enemy_data")),
      stage_play_type(cells.Int("stage_play_type")), gold(cells.Int("gold")),
      basic_reward_user_exp(cells.Int("basic_reward_user_exp")),
      basic_reward_character_exp(cells.Int("basic_reward_character_exp")),
      basic_reward_formation_exp(cells.Int("basic_reward_formation_exp")),
      reward_table_id(cells.Int("reward_table_id")),
      first_reward_table_id(cells.Int("first_reward_table_id")), mapfile_name(cells.String("mapfile_name")),
      info_background(cells.String("info_background")), info_reward_box(cells.String("info_reward_box")),
      reward_character_id(cells.Int("reward_character_id")),
      need_character_id(cells.Int("need_character_id")),
      clear_ticket_enemy_id(cells.Int("clear_ticket_enemy_id"))
{
    // The key is the stage's own id, not `world_id`, which the stages of one world share.
    DataID = id;
}
