#pragma once

#include "tables/Table_Base.h"

#include <cstdint>

class TableRowReader;

/// Guild request stages. Key: `id`.
class Table_Guild_request_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_request_info";

    int32_t id = 0;              // request id (key)
    int32_t open_guild_lv = 0;   // guild level that opens it
    int32_t stage_id = 0;        // stage (`Table_Stage` id)
    int32_t cost_guild_coin = 0; // guild coin cost

    explicit Table_Guild_request_info(TableRowReader& cells);
};
