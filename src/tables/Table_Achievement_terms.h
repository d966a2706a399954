#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Event missions, grouped by `achievement_group` and chained by `next_id`. Key: `id`.
class Table_Achievement_terms : public Table_Base
{
public:
    static constexpr const char* FileName = "Achievement_terms";

    int32_t id = 0;                      // mission id (key)
    int32_t achievement_group = 0;       // group
    int32_t terms_1 = 0;                 // condition kind
    int32_t terms_1_param_1 = 0;         // first parameter of the condition
    int32_t terms_1_param_2 = 0;         // second parameter of the condition
    int32_t achievement_count = 0;       // target count
    int32_t reward_type = 0;             // reward kind
    int32_t reward_id = 0;               // reward id
    int32_t reward_count = 0;            // reward amount
    int32_t next_id = 0;                 // next mission of the chain
    std::string achievenemt_title;       // text key of the title
    std::string achievement_explain;     // text key of the explanation
    int32_t achievement_open = 0;        // opening condition
    std::string achievement_open_string; // text key of the opening condition

    explicit Table_Achievement_terms(TableRowReader& cells);
};
