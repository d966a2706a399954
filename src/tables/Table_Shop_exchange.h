#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Goods of the exchange shops. Key: `id`.
class Table_Shop_exchange : public Table_Base
{
public:
    static constexpr const char* FileName = "Shop_exchange";

    int32_t id = 0;                // goods id (key)
    std::string name_description;  // descriptive name
    int32_t page_type = 0;         // shop page
    int32_t order_num = 0;         // display order
    int32_t guild_level = 0;       // guild level required
    int32_t goods_type = 0;        // good: kind
    int32_t goods_id = 0;          // its id
    int32_t goods_count = 0;       // its amount
    int32_t price_type = 0;        // price: kind
    int32_t price_id = 0;          // its id
    int32_t price_count = 0;       // its amount
    int32_t sell_type = 0;         // purchase limit period
    int32_t sell_count = 0;        // purchase limit count
    int32_t goods_event = 0;       // event flag
    int32_t goods_open = 0;        // opening condition
    std::string goods_open_string; // text key of the opening condition

    explicit Table_Shop_exchange(TableRowReader& cells);
};
