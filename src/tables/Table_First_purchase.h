#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// First-purchase offers: the goods offered once a stage is cleared. No key column: every row has DataID 0.
class Table_First_purchase : public Table_Base
{
public:
    static constexpr const char* FileName = "First_purchase";

    int32_t index = 0;              // row number
    int32_t shop_goods_id = 0;      // goods offered (`Table_Shop` id)
    int32_t condition_stage_id = 0; // stage that must be cleared

    explicit Table_First_purchase(TableRowReader& cells);
};
