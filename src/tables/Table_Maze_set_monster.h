#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Monster sets of the maze phases. Key: `id`.
class Table_Maze_set_monster : public Table_Base
{
public:
    static constexpr const char* FileName = "Maze_set_monster";

    int32_t id = 0;          // set id (key; shared by the rows of a set)
    std::string stage_phase; // maze phases the row covers: phase numbers separated by '#'
    // candidate phase types for those phases, separated by '#'; one is chosen at random for each phase
    std::string phase_data;

    explicit Table_Maze_set_monster(TableRowReader& cells);
};
