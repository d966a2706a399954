#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Story chapters. Key: `id`.
class Table_Story : public Table_Base
{
public:
    static constexpr const char* FileName = "Story";

    int32_t id = 0;              // chapter id (key)
    std::string chapter_name;    // text key of the chapter name
    std::string title_name;      // text key of the title
    std::string image;           // image
    int32_t story_type = 0;      // story type
    int32_t story_condition = 0; // opening condition
    std::string story_low_num;   // episodes of the chapter: `Table_Story_low` ids separated by '#'
    std::string low_condition;   // episode conditions (text)

    explicit Table_Story(TableRowReader& cells);
};
