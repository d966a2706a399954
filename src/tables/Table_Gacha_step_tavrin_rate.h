#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Heroine odds of the step banners. Key: `id`.
class Table_Gacha_step_tavrin_rate : public Table_Base
{
public:
    static constexpr const char* FileName = "Gacha_step_tavrin_rate";

    int32_t id = 0;           // row id (key)
    int32_t step_id = 0;      // step
    int32_t custom_group = 0; // custom group
    int32_t tavrin_id = 0;    // heroine (`Table_Character` id)
    int32_t tavrin_rate = 0;  // rate
    int32_t max_value = 0;    // maximum
    int32_t recommend = 0;    // recommended flag

    explicit Table_Gacha_step_tavrin_rate(TableRowReader& cells);
};
