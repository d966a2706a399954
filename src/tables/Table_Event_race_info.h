#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Entries of the race event. Key: `id`.
class Table_Event_race_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Event_race_info";

    int32_t id = 0;           // entry id (key)
    std::string name;         // text key of the name
    std::string img_resource; // image resource
    int32_t basic_stat = 0;   // basic stat

    explicit Table_Event_race_info(TableRowReader& cells);
};
