#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Formation levels. Key: `level`.
class Table_Formation_exp : public Table_Base
{
public:
    static constexpr const char* FileName = "Formation_exp";

    int32_t level = 0;                 // formation level (key)
    int32_t formation_exp_maximum = 0; // experience needed to complete this level
    int32_t formation_point = 0;       // formation points of this level

    explicit Table_Formation_exp(TableRowReader& cells);
};
