#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Goods of the event select shop. Key: `id`.
class Table_Shop_select : public Table_Base
{
public:
    static constexpr const char* FileName = "Shop_select";

    int32_t id = 0;                // goods id (key)
    int32_t goods_type = 0;        // good: kind
    int32_t goods_id = 0;          // its id
    int32_t goods_count = 0;       // its amount
    int32_t goods_point = 0;       // points granted
    int32_t goods_num = 0;         // number
    int32_t goods_open = 0;        // opening condition
    std::string goods_open_string; // text key of the opening condition
    int32_t price_type = 0;        // price: kind
    int32_t price_id = 0;          // its id
    int32_t price_count = 0;       // its amount
    int32_t sell_type = 0;         // purchase limit period
    int32_t sell_count = 0;        // purchase limit count

    explicit Table_Shop_select(TableRowReader& cells);
};
