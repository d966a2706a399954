#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Tutorials tied to entering a content. Key: `id`.
class Table_Contents_enter_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Contents_enter_info";

    int32_t id = 0;                // content id (key)
    int32_t tooltip_id = 0;        // tooltip id
    int32_t enter_tutorial_id = 0; // tutorial at entry
    int32_t next_tutorial_id = 0;  // following tutorial
    std::string open_string;       // text key shown when it opens

    explicit Table_Contents_enter_info(TableRowReader& cells);
};
