#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Steps of the step banners. Key: `id`.
class Table_Gacha_step_rate : public Table_Base
{
public:
    static constexpr const char* FileName = "Gacha_step_rate";

    int32_t id = 0;          // row id (key)
    int32_t step_id = 0;     // step
    int32_t step_max = 0;    // last step
    int32_t step_rate = 0;   // rate
    int32_t reset_value = 0; // reset value

    explicit Table_Gacha_step_rate(TableRowReader& cells);
};
