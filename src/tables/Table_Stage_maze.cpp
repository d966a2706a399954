/*
 * Loads one maze stage row, including its two decimal level columns, and uses the maze stage id as
 * `DataID`.
 */
#include "tables/Table_Stage_maze.h"

#include "tables/TableRowReader.h"

// Both level columns need `Float`, since the fraction counts before rounding up: with
// `stage_level` 10.5 and `stage_level_up` 0.5, phase 3 gives 10.5 + 0.5 × 2 = 11.5, so level 12.
Table_Stage_maze::Table_Stage_maze(TableRowReader& cells)
    : id(cells.Int("id")), need_energy(cells.Int("need_energy")), need_item(cells.Int("need_item")),
      need_item_value(cells.Int("need_item_value")), stage_phase(cells.Int("stage_phase")),
      stage_level(cells.Float("stage_level")), stage_level_up(cells.Float("stage_level_up")),
      skill_level(cells.Int("skill_level")), reward_id(cells.Int("reward_id")),
      stage_background(cells.String("stage_background"))
{
    DataID = id;
}
