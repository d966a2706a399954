/*
 * Loads one monster placement row and takes its `DataID` from the level column instead of a row
 * id.
 */
#include "tables/Table_Stage_enemy_placement.h"

#include "tables/TableRowReader.h"

// `passive_id` and `enemy_formation_info` are stored unsplit: a formation cell "2.3" stays text
// here and means x 2, z 3, both counted from 1.
Table_Stage_enemy_placement::Table_Stage_enemy_placement(TableRowReader& cells)
    : stage_id(cells.Int("stage_id")), wave(cells.Int("wave")), phase_type(cells.Int("phase_type")),
      phase_ai(cells.String("phase_ai")), enemy_id(cells.Int("enemy_id")),
      passive_id(cells.String("passive_id")), pattern_char_macro(cells.String("pattern_char_macro")),
      pattern_team_macro(cells.String("pattern_team_macro")), boss_check(cells.Int("boss_check")),
      level(cells.Int("level")), enemy_formation_info(cells.String("enemy_formation_info")),
      appear_direction_macro(cells.String("appear_direction_macro"))
{
    // This value does not identify a row: two monsters with `level` 5 both get `DataID` 5, even in
    // different stages, which is why rows are found by `stage_id`.
    DataID = level;
}
