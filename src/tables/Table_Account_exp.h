#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Account levels. Key: `level`.
class Table_Account_exp : public Table_Base
{
public:
    static constexpr const char* FileName = "Account_exp";

    int32_t level = 0;               // account level (key)
    int32_t energy_maximum = 0;      // energy (stamina) maximum
    int32_t account_exp_maximum = 0; // experience needed to complete this level
    int32_t diamond = 0;             // diamonds granted on reaching it

    explicit Table_Account_exp(TableRowReader& cells);
};
