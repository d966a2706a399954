#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Monsters of each stage, one row per monster and wave. Readers scan the list by `stage_id`. DataID comes
/// from column 9 (`level`), not column 0.
class Table_Stage_enemy_placement : public Table_Base
{
public:
    static constexpr const char* FileName = "Stage_enemy_placement";

    int32_t stage_id = 0;           // stage placement id (`stage_enemy_data` of `Table_Stage`)
    int32_t wave = 0;               // wave (phase) number
    int32_t phase_type = 0;         // maze phase type; rows with 0 take no part in the maze
    std::string phase_ai;           // AI asset of the phase
    int32_t enemy_id = 0;           // monster (`Table_Enemy` id)
    std::string passive_id;         // extra passive skills of the monster: skill ids separated by '#'
    std::string pattern_char_macro; // asset played at the end of the monster's turn
    std::string pattern_team_macro; // asset played at the end of the team's turn
    int32_t boss_check = 0;         // boss kind, a `Type_Boss` value
    int32_t level = 0;              // level added to the stage level (also the row's `DataID`)
    // place in the formation: two 1-based grid coordinates (x, then z) separated by '.'
    std::string enemy_formation_info;
    std::string appear_direction_macro; // asset of the monster's entrance

    explicit Table_Stage_enemy_placement(TableRowReader& cells);
};
