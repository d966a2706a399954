#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Line rewards of the bingo event. Key: `id`.
class Table_Bingo : public Table_Base
{
public:
    static constexpr const char* FileName = "Bingo";

    int32_t id = 0;          // line id (key)
    int32_t group_id = 0;    // board group
    int32_t goods_type = 0;  // reward kind
    int32_t goods_id = 0;    // reward id
    int32_t goods_count = 0; // reward amount

    explicit Table_Bingo(TableRowReader& cells);
};
