#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Random buffs offered in the maze. Key: `id`.
class Table_Maze_random_buff : public Table_Base
{
public:
    static constexpr const char* FileName = "Maze_random_buff";

    int32_t id = 0;                   // buff id (key)
    int32_t list_value = 0;           // list value
    int32_t condition_group = 0;      // condition group
    std::string condition_id;         // status conditions granted: `Type_Condition` names separated by '#'
    std::string condition_fx;         // effect played when it is applied
    std::string condition_resource;   // icon resource
    std::string condition_string;     // text key of the name
    std::string condition_expl;       // text key of the explanation
    int32_t condition_value_type = 0; // type of the value
    int32_t condition_value = 0;      // value
    int32_t condition_target = 0;     // target

    explicit Table_Maze_random_buff(TableRowReader& cells);
};
