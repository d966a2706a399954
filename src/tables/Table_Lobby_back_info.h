#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Lobby backgrounds. No key column: every row has DataID 0.
class Table_Lobby_back_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Lobby_back_info";

    int32_t index = 0;     // row number
    int32_t type = 0;      // background type
    std::string name;      // text key of the name
    std::string thumbnail; // thumbnail image
    std::string resource;  // resource name

    explicit Table_Lobby_back_info(TableRowReader& cells);
};
