#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Season buff skills of the arena, named by `Table_Pvp_info`. Key: `id`.
class Table_Skill_info_pvp : public Table_Base
{
public:
    static constexpr const char* FileName = "Skill_info_pvp";

    int32_t id = 0;          // skill id (key)
    std::string skill_macro; // name of the skill's graph asset
    std::string skill_icon;  // icon
    std::string skill_name;  // text key of the name
    std::string skill_expl;  // text key of the explanation

    explicit Table_Skill_info_pvp(TableRowReader& cells);
};
