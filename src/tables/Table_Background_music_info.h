#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Lobby music tracks; the same ten columns as `Table_Background_img_info`. No key column: every row has
/// DataID 0.
class Table_Background_music_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Background_music_info";

    int32_t index = 0;              // track number
    std::string name;               // text key of the name
    std::string explain;            // text key of the explanation
    std::string thumbnail;          // thumbnail image
    std::string resource;           // name of the music clip
    std::string reward_effect_name; // effect shown when it is granted
    std::string icon_name;          // icon
    std::string iimit_string;       // text key of the limit note
    int32_t navigation_get = 0;     // navigation target for getting it
    int32_t limited = 0;            // limited flag

    explicit Table_Background_music_info(TableRowReader& cells);
};
