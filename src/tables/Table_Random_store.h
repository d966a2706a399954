#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Goods of the random shop. Key: `id`.
class Table_Random_store : public Table_Base
{
public:
    static constexpr const char* FileName = "Random_store";

    int32_t id = 0;               // goods id (key)
    std::string name_description; // descriptive name
    int32_t goods_type = 0;       // good: kind
    int32_t goods_id = 0;         // its id
    int32_t goods_count = 0;      // its amount
    int32_t goods_price = 0;      // price
    int32_t reward_percent = 0;   // chance in percent
    int32_t sell_count = 0;       // purchase limit count
    int32_t reward_grade = 0;     // grade

    explicit Table_Random_store(TableRowReader& cells);
};
