#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Tutorial steps. The rows that share a `tutorial_id` form one tutorial, whose steps are those rows in file
/// order. Key: `id`.
class Table_Tutorial : public Table_Base
{
public:
    static constexpr const char* FileName = "Tutorial";

    int32_t id = 0;              // step id (key)
    int32_t tutorial_type = 0;   // tutorial type
    int32_t tutorial_id = 0;     // tutorial the step belongs to
    int32_t guide_type = 0;      // guide type
    std::string guide_stringkey; // text key of the guide text
    std::string guide_ui;        // name of the screen object of the guide
    std::string start_event_key; // start event key
    std::string touch_event_key; // touch event key
    std::string story;           // scenario file

    explicit Table_Tutorial(TableRowReader& cells);
};
