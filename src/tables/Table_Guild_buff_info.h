#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Guild raid buffs per season, buff and buff level. No key column: every row has DataID 0.
class Table_Guild_buff_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_buff_info";

    int32_t season_id = 0;          // season
    int32_t buff_id = 0;            // buff id
    int32_t buff_lv = 0;            // buff level
    std::string buff_title;         // text key of the title
    std::string buff_explain;       // text key of the explanation
    std::string buff_resource;      // icon resource
    int32_t buff_meteor = 0;        // experience that this buff level costs
    int32_t attribution1 = 0;       // first stat, a `Type_Attribution` value
    int32_t attribution1_value = 0; // its value
    int32_t attribution2 = 0;       // second stat
    int32_t attribution2_value = 0; // its value

    explicit Table_Guild_buff_info(TableRowReader& cells);
};
