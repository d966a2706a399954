#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Story episodes. Key: `id`.
class Table_Story_low : public Table_Base
{
public:
    static constexpr const char* FileName = "Story_low";

    int32_t id = 0;                // episode id (key)
    int32_t story_type = 0;        // story type
    std::string title_name;        // text key of the title
    std::string image;             // image
    std::string story_file_name;   // scenario file
    int32_t stage_story_id = 0;    // story battle (`Table_Stage_story` id)
    std::string story_file_name_2; // second scenario file
    int32_t reward_type = 0;       // reward kind
    int32_t reward_id = 0;         // reward id
    int32_t reward_count = 0;      // reward amount

    explicit Table_Story_low(TableRowReader& cells);
};
