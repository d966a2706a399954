#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Transcendence steps: from a base grade to a target grade. Key: `id`.
class Table_Transcendence : public Table_Base
{
public:
    static constexpr const char* FileName = "Transcendence";

    int32_t id = 0;               // step id (key)
    std::string name_description; // descriptive name
    int32_t grade_base = 0;       // grade before
    int32_t grade_target = 0;     // grade targeted
    int32_t grade_result = 0;     // grade after
    int32_t needs_gold = 0;       // gold cost
    int32_t needs_token = 0;      // heroine tokens needed
    int32_t needs_item = 0;       // items needed

    explicit Table_Transcendence(TableRowReader& cells);
};
