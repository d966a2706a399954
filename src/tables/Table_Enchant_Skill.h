#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Enchant skills. Key: `id`.
class Table_Enchant_Skill : public Table_Base
{
public:
    static constexpr const char* FileName = "Enchant_Skill";

    int32_t id = 0;                        // enchant skill id (key)
    std::string skill_enum_name;           // name of the skill kind
    int32_t skill_target = 0;              // target
    int32_t base_value_type = 0;           // type of the base value
    int32_t base_value = 0;                // base value
    int32_t start_type = 0;                // start type
    int32_t start_value_percent = 0;       // start value in percent
    int32_t skill_time_duration = 0;       // duration
    int32_t skill_time_period = 0;         // period
    std::string enchant_skill_description; // text key of the description

    explicit Table_Enchant_Skill(TableRowReader& cells);
};
