#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Training cost of the awakening skill per skill level; same columns as `Table_Basic_skill`. No key column:
/// every row has DataID 0.
class Table_Awakening_skill : public Table_Base
{
public:
    static constexpr const char* FileName = "Awakening_skill";

    int32_t skill_level = 0;    // skill level
    int32_t needitem_id = 0;    // material item id
    int32_t needitem_count = 0; // material amount
    int32_t token = 0;          // heroine tokens needed
    int32_t gold = 0;           // gold cost
    int32_t time = 0;           // training time

    explicit Table_Awakening_skill(TableRowReader& cells);
};
