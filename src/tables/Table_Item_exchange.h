#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Item trades: an amount of one item for an amount of another. No key column: every row has DataID 0.
class Table_Item_exchange : public Table_Base
{
public:
    static constexpr const char* FileName = "Item_exchange";

    int32_t index = 0;            // row number
    std::string name_description; // descriptive name
    int32_t order_num = 0;        // display order
    int32_t price_id = 0;         // item paid
    int32_t price_count = 0;      // amount paid
    int32_t goods_id = 0;         // item received
    int32_t goods_count = 0;      // amount received

    explicit Table_Item_exchange(TableRowReader& cells);
};
