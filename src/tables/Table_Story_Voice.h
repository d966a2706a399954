#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Voice clip names of the story characters by emotion, two variants each, and of three skills; the columns
/// that begin with d_ repeat the emotions. Key: `id`.
class Table_Story_Voice : public Table_Base
{
public:
    static constexpr const char* FileName = "Story_Voice";

    int32_t id = 0;             // row id (key)
    std::string char_name;      // character name
    std::string common_1;       // common clip, first variant
    std::string common_2;       // common clip, second variant
    std::string laugh_1;        // laugh clip, first variant
    std::string laugh_2;        // laugh clip, second variant
    std::string angry_1;        // angry clip, first variant
    std::string angry_2;        // angry clip, second variant
    std::string surprise_1;     // surprise clip, first variant
    std::string surprise_2;     // surprise clip, second variant
    std::string sad_1;          // sad clip, first variant
    std::string sad_2;          // sad clip, second variant
    std::string opposition_1;   // opposition clip, first variant
    std::string opposition_2;   // opposition clip, second variant
    std::string greet_1;        // greet clip, first variant
    std::string greet_2;        // greet clip, second variant
    std::string skill_1_1;      // skill 1, first clip
    std::string skill_1_2;      // skill 1, second clip
    std::string skill_1_3;      // skill 1, third clip
    std::string skill_2_1;      // skill 2, first clip
    std::string skill_2_2;      // skill 2, second clip
    std::string skill_2_3;      // skill 2, third clip
    std::string skill_3_1;      // skill 3, first clip
    std::string skill_3_2;      // skill 3, second clip
    std::string d_common_1;     // common clip, first variant (d_ set)
    std::string d_common_2;     // common clip, second variant (d_ set)
    std::string d_laugh_1;      // laugh clip, first variant (d_ set)
    std::string d_laugh_2;      // laugh clip, second variant (d_ set)
    std::string d_angry_1;      // angry clip, first variant (d_ set)
    std::string d_angry_2;      // angry clip, second variant (d_ set)
    std::string d_surprise_1;   // surprise clip, first variant (d_ set)
    std::string d_surprise_2;   // surprise clip, second variant (d_ set)
    std::string d_sad_1;        // sad clip, first variant (d_ set)
    std::string d_sad_2;        // sad clip, second variant (d_ set)
    std::string d_opposition_1; // opposition clip, first variant (d_ set)
    std::string d_opposition_2; // opposition clip, second variant (d_ set)
    std::string d_greet_1;      // greet clip, first variant (d_ set)
    std::string d_greet_2;      // greet clip, second variant (d_ set)

    explicit Table_Story_Voice(TableRowReader& cells);
};
