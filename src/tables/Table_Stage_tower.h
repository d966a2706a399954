#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Towers: one row per tower. Key: `id`.
class Table_Stage_tower : public Table_Base
{
public:
    static constexpr const char* FileName = "Stage_tower";

    int32_t id = 0;             // tower id (key)
    int32_t tower_char = 0;     // heroine of the tower (`Table_Character` id)
    std::string tower_name;     // text key of the name
    std::string tower_resource; // image resource
    std::string tower_prefab;   // template name
    int32_t tower_reward = 0;   // reward id

    explicit Table_Stage_tower(TableRowReader& cells);
};
