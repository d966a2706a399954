#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Training cost of the active skills per skill level. No key column: every row has DataID 0.
class Table_Basic_skill : public Table_Base
{
public:
    static constexpr const char* FileName = "Basic_skill";

    int32_t skill_level = 0;    // skill level
    int32_t needitem_id = 0;    // material item id
    int32_t needitem_count = 0; // material amount
    int32_t token = 0;          // heroine tokens needed
    int32_t gold = 0;           // gold cost
    int32_t time = 0;           // training time

    explicit Table_Basic_skill(TableRowReader& cells);
};
