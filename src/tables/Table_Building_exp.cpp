/*
 * Builds one building level from a table row and uses the level itself as the lookup key.
 */
#include "tables/Table_Building_exp.h"

#include "tables/TableRowReader.h"

Table_Building_exp::Table_Building_exp(TableRowReader& cells)
    : level(cells.Int("level")), building_exp_maximum(cells.Int("building_exp_maximum")),
      building_mine_reward(cells.Int("building_mine_reward")),
      building_key_reward(cells.Int("building_key_reward")),
      building_energy_reward(cells.Int("building_energy_reward")),
      building_core_reward(cells.Int("building_core_reward")),
      building_core_count(cells.Int("building_core_count"))
{
    // The row for level 3 gets key 3, so a level can be looked up directly.
    DataID = level;
}
