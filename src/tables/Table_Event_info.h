#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Events shown in the event window. Key: `id`.
class Table_Event_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Event_info";

    int32_t id = 0;              // event id (key)
    std::string event_prefab;    // panel template
    std::string event_name;      // text key of the name
    std::string event_image;     // image
    std::string event_notice;    // new-mark kind of the event (a `Type_ContentNotice` name)
    std::string event_warning;   // warning kind (a `Type_ContentWarningNotice` name or number)
    std::string event_startdate; // start (date text)
    std::string event_enddate;   // end (date text)

    explicit Table_Event_info(TableRowReader& cells);
};
