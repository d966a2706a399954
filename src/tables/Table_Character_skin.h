#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// One row per heroine skin. Key: `id`.
class Table_Character_skin : public Table_Base
{
public:
    static constexpr const char* FileName = "Character_skin";

    int32_t id = 0;                 // skin id (key)
    int32_t charactor_id = 0;       // heroine id (`Table_Character` id)
    std::string skin_name;          // text key of the skin name
    std::string image_key;          // image key of the skin (empty or missing row: the heroine's own images)
    std::string icon_name;          // icon name
    std::string reward_effect_name; // effect shown when the skin is granted
    std::string iimit_string;       // text key of the limit note
    std::string navigation_get;     // navigation text for getting it
    std::string skin_explain;       // text key of its explanation

    explicit Table_Character_skin(TableRowReader& cells);
};
