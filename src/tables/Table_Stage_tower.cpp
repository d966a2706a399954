/*
 * Loads one tower row and uses the tower id, which floor rows refer to in `st_floor`, as `DataID`.
 */
#include "tables/Table_Stage_tower.h"

#include "tables/TableRowReader.h"

// The heroine and reward stay plain ids; neither is looked up here.
Table_Stage_tower::Table_Stage_tower(TableRowReader& cells)
    : id(cells.Int("id")), tower_char(cells.Int("tower_char")), tower_name(cells.String("tower_name")),
      tower_resource(cells.String("tower_resource")), tower_prefab(cells.String("tower_prefab")),
      tower_reward(cells.Int("tower_reward"))
{
    DataID = id;
}
