/*
 * Loads one tower floor row, keyed by the floor stage's own id.
 */
#include "tables/Table_Stage_tower_list.h"

#include "tables/TableRowReader.h"

// No floor number is stored, since `st_floor` holds the tower id. If a tower's rows come in the
// order 201, 202, 203, row 202 is its second floor, so reordering rows renumbers the floors.
Table_Stage_tower_list::Table_Stage_tower_list(TableRowReader& cells)
    : id(cells.Int("id")), st_floor(cells.Int("st_floor")), st_stemina(cells.Int("st_stemina")),
      st_lv(cells.Int("st_lv")), st_power(cells.Int("st_power")),
      st_background(cells.String("st_background")), st_background_img(cells.String("st_background_img")),
      enemy_id(cells.Int("enemy_id")), enemy_skill(cells.Int("enemy_skill")),
      reward_resource(cells.String("reward_resource")), reward_id(cells.Int("reward_id")),
      reward_account(cells.Int("reward_account")), reward_tavrin(cells.Int("reward_tavrin")),
      reward_formation(cells.Int("reward_formation")), stage_name(cells.String("stage_name"))
{
    // `st_floor` could not serve as key because the floors of one tower share it.
    DataID = id;
}
