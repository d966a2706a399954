#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Guild levels. Key: `level`.
class Table_Guild_exp : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_exp";

    int32_t level = 0;               // guild level (key)
    int32_t account_exp_maximum = 0; // experience needed to complete this level
    int32_t guild_total_exp = 0;     // total experience up to this level

    explicit Table_Guild_exp(TableRowReader& cells);
};
