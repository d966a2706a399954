#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Research cost per research type and level. No key column: every row has DataID 0.
class Table_House_type_cost : public Table_Base
{
public:
    static constexpr const char* FileName = "House_type_cost";

    int32_t house_type = 0;       // research type
    int32_t house_lv = 0;         // research level
    int32_t base_item_count = 0;  // amount of the base item
    int32_t material_item_id = 0; // material item id
    int32_t material_count = 0;   // material amount
    int32_t gold = 0;             // gold cost

    explicit Table_House_type_cost(TableRowReader& cells);
};
