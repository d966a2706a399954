/*
 * Fills one season reward row from named cells, numbers through Int and texts or image names
 * through String.
 */
#include "tables/Table_Maze_season_reward.h"

#include "tables/TableRowReader.h"

Table_Maze_season_reward::Table_Maze_season_reward(TableRowReader& cells)
    : id(cells.Int("id")), clear_stage(cells.Int("clear_stage")),
      grade_resource(cells.String("grade_resource")), string_title(cells.String("string_title")),
      reward_cash_value(cells.Int("reward_cash_value")), reward_id(cells.Int("reward_id")),
      reward_resource(cells.String("reward_resource")),
      reward_open_resource(cells.String("reward_open_resource")), string_expl(cells.String("string_expl"))
{
    // Runs after the members are initialised, so id already holds the cell value.
    DataID = id;
}
