#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Heroine levels: one row per level. Key: `level`.
class Table_Tavrin_lv_exp : public Table_Base
{
public:
    static constexpr const char* FileName = "Tavrin_lv_exp";

    int32_t level = 0;               // heroine level (key)
    int32_t account_exp_maximum = 0; // experience needed to complete this level
    int32_t max_lv_value = 0;        // level cap value

    explicit Table_Tavrin_lv_exp(TableRowReader& cells);
};
