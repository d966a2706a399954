#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Guild raid stages. DataID comes from column 1 (`id`), not column 0.
class Table_Guild_raid_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_raid_info";

    int32_t stage_id = 0;           // raid stage number
    int32_t id = 0;                 // raid stage id (key)
    int32_t stage_type = 0;         // stage type
    int32_t condition_count = 0;    // condition count
    std::string mapfile_name;       // battle map
    std::string info_background;    // background of the stage information
    std::string name;               // text key of the name
    std::string description;        // text key of the description
    int32_t boss_battlepower = 0;   // power of the boss
    int32_t clear_pt = 0;           // points for a clear
    int32_t reward_id = 0;          // reward id
    std::string recommand_id;       // recommended heroines: heroine ids separated by '#'
    int32_t enter_item_id = 0;      // entry item id
    int32_t enter_guild_coin = 0;   // entry cost in guild coins
    int32_t enemy_palcement_id = 0; // enemy placement (`stage_id` of `Table_Stage_enemy_placement`)
    int32_t stage_level = 0;        // monster level
    int32_t skill_level = 0;        // monster skill level

    explicit Table_Guild_raid_info(TableRowReader& cells);
};
