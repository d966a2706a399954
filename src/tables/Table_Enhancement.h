#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Equipment enhancement per level. No key column: every row has DataID 0.
class Table_Enhancement : public Table_Base
{
public:
    static constexpr const char* FileName = "Enhancement";

    int32_t enhancement_level = 0; // enhancement level
    int32_t gold = 0;              // gold cost
    int32_t increase_percent = 0;  // stat increase in percent
    int32_t success_max_cost = 0;  // success maximum cost
    int32_t base_rate_cost = 0;    // base rate cost

    explicit Table_Enhancement(TableRowReader& cells);
};
