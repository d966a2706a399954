/*
 * Reads one monster set row, keeping both '#'-separated lists as unsplit text.
 */
#include "tables/Table_Maze_set_monster.h"

#include "tables/TableRowReader.h"

Table_Maze_set_monster::Table_Maze_set_monster(TableRowReader& cells)
    : id(cells.Int("id")), stage_phase(cells.String("stage_phase")), phase_data(cells.String("phase_data"))
{
    // Rows of one set get equal DataID values, so it does not single out a row.
    DataID = id;
}
