/*
 * Builds one maze buff row by asking the reader for each column by name, then copies the key into
 * the base class.
 */
#include "tables/Table_Maze_random_buff.h"

#include "tables/TableRowReader.h"

Table_Maze_random_buff::Table_Maze_random_buff(TableRowReader& cells)
    : id(cells.Int("id")), list_value(cells.Int("list_value")), condition_group(cells.Int("condition_group")),
      condition_id(cells.String("condition_id")), condition_fx(cells.String("condition_fx")),
      condition_resource(cells.String("condition_resource")),
      condition_string(cells.String("condition_string")), condition_expl(cells.String("condition_expl")),
      condition_value_type(cells.Int("condition_value_type")), condition_value(cells.Int("condition_value")),
      condition_target(cells.Int("condition_target"))
{
    // DataID is inherited, so the initialiser list cannot set it and it is assigned here.
    DataID = id;
}
