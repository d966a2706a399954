#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Guild attendance rewards by attendance count. No key column: every row has DataID 0.
class Table_Guild_attendance : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_attendance";

    int32_t count = 0;            // attendance count
    int32_t gold = 0;             // gold reward
    int32_t guild_coin_count = 0; // guild coin reward
    int32_t dia = 0;              // diamond reward

    explicit Table_Guild_attendance(TableRowReader& cells);
};
