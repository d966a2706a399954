#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Values of the skill graphs' variables. A reader takes the first row whose `char_key` equals the skill's
/// `skill_prefab_name` (`Table_Skill_info`) and whose `bolt_key` equals the wanted variable name. No key
/// column: every row has DataID 0.
class Table_Skill_values : public Table_Base
{
public:
    static constexpr const char* FileName = "Skill_values";

    std::string char_key; // skill graph asset name (`skill_prefab_name` of `Table_Skill_info`)
    std::string bolt_key; // name of the graph variable
    std::string value;    // the value, as text

    explicit Table_Skill_values(TableRowReader& cells);
};
