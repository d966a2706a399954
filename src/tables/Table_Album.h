#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Photo book entries. Key: `id`.
class Table_Album : public Table_Base
{
public:
    static constexpr const char* FileName = "Album";

    int32_t id = 0;             // entry id (key)
    std::string resource_name;  // image resource
    int32_t open_condition = 0; // condition that opens the entry
    std::string string_name;    // text key of the name
    std::string string_lock;    // text key shown while locked

    explicit Table_Album(TableRowReader& cells);
};
