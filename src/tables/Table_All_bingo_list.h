#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// All-clear rewards of the bingo event; same columns as `Table_Bingo`. Key: `id`.
class Table_All_bingo_list : public Table_Base
{
public:
    static constexpr const char* FileName = "All_bingo_list";

    int32_t id = 0;          // row id (key)
    int32_t group_id = 0;    // board group
    int32_t goods_type = 0;  // reward kind
    int32_t goods_id = 0;    // reward id
    int32_t goods_count = 0; // reward amount

    explicit Table_All_bingo_list(TableRowReader& cells);
};
