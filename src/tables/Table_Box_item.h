#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Reward boxes of the exploration. No key column: every row has DataID 0.
class Table_Box_item : public Table_Base
{
public:
    static constexpr const char* FileName = "Box_item";

    int32_t box_id = 0;        // box id
    std::string box_name;      // text key of the name
    int32_t box_open_time = 0; // opening time
    std::string box_file_name; // image file

    explicit Table_Box_item(TableRowReader& cells);
};
