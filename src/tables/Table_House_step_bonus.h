#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Stat bonus of a completed workshop page, per faction and page. No key column: every row has DataID 0.
class Table_House_step_bonus : public Table_Base
{
public:
    static constexpr const char* FileName = "House_step_bonus";

    int32_t affiliation = 0;       // faction (`Type_Affiliation`)
    int32_t page_number = 0;       // page
    int32_t attribution = 0;       // stat raised, a `Type_Attribution` value
    int32_t attribution_value = 0; // bonus value
    int32_t addition_value = 0;    // additional value

    explicit Table_House_step_bonus(TableRowReader& cells);
};
