#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Mileage rewards of the select shop by points. No key column: every row has DataID 0.
class Table_Shop_select_mileage : public Table_Base
{
public:
    static constexpr const char* FileName = "Shop_select_mileage";

    int32_t point = 0;        // points needed
    int32_t reward_type = 0;  // reward kind
    int32_t reward_id = 0;    // reward id
    int32_t reward_count = 0; // reward amount

    explicit Table_Shop_select_mileage(TableRowReader& cells);
};
