#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Maze stages. Its two level columns are the only float columns of all tables. Key: `id`.
class Table_Stage_maze : public Table_Base
{
public:
    static constexpr const char* FileName = "Stage_maze";

    int32_t id = 0;              // maze stage id (key)
    int32_t need_energy = 0;     // energy (stamina) cost
    int32_t need_item = 0;       // entry item id
    int32_t need_item_value = 0; // entry item amount
    int32_t stage_phase = 0;     // monster set (`id` of `Table_Maze_set_monster`)
    float stage_level = 0.0f;    // monster level of phase 1 (decimal number)
    // monster level added per further phase (decimal number); phase p has level stage_level + stage_level_up
    // × (p − 1), rounded up
    float stage_level_up = 0.0f;
    int32_t skill_level = 0;      // monster skill level
    int32_t reward_id = 0;        // reward id
    std::string stage_background; // battle backgrounds separated by '#'; one is chosen at random

    explicit Table_Stage_maze(TableRowReader& cells);
};
