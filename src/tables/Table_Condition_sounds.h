#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Sounds of the status conditions; several rows may share a `condition_key`. Its seven int columns must not
/// be empty: an empty cell there fails the row, unlike in every other table. No key column: every row has
/// DataID 0.
class Table_Condition_sounds : public Table_Base
{
public:
    static constexpr const char* FileName = "Condition_sounds";

    std::string condition_key; // condition the sound belongs to
    int32_t type = 0;          // sound type
    int32_t random = 0;        // random setting
    int32_t file_overlap = 0;  // overlap setting of the clip
    int32_t play_event = 0;    // event that plays it
    int32_t play_delay = 0;    // delay before playing
    int32_t volume = 0;        // volume
    int32_t pitch = 0;         // pitch
    std::string resource;      // sound clip name

    explicit Table_Condition_sounds(TableRowReader& cells);
};
