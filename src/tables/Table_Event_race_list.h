#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Periods of the race event. Key: `id`.
class Table_Event_race_list : public Table_Base
{
public:
    static constexpr const char* FileName = "Event_race_list";

    int32_t id = 0;    // period id (key)
    std::string begin; // begin (date text)
    std::string end;   // end (date text)

    explicit Table_Event_race_list(TableRowReader& cells);
};
