#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Maze season rewards by stage reached. Key: `id`.
class Table_Maze_season_reward : public Table_Base
{
public:
    static constexpr const char* FileName = "Maze_season_reward";

    int32_t id = 0;                   // reward id (key)
    int32_t clear_stage = 0;          // stage reached
    std::string grade_resource;       // grade image
    std::string string_title;         // text key of the title
    int32_t reward_cash_value = 0;    // diamond reward
    int32_t reward_id = 0;            // reward id
    std::string reward_resource;      // reward image
    std::string reward_open_resource; // image of the opened reward
    std::string string_expl;          // text key of the explanation

    explicit Table_Maze_season_reward(TableRowReader& cells);
};
