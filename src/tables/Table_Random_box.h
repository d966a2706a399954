#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Contents of the random box (roulette) event. Key: `id`.
class Table_Random_box : public Table_Base
{
public:
    static constexpr const char* FileName = "Random_box";

    int32_t id = 0;               // row id (key)
    std::string name_description; // descriptive name
    int32_t goods_type = 0;       // reward kind
    int32_t goods_id = 0;         // reward id
    int32_t goods_count = 0;      // reward amount
    int32_t reward_percent = 0;   // chance in percent
    int32_t reward_grade = 0;     // grade

    explicit Table_Random_box(TableRowReader& cells);
};
