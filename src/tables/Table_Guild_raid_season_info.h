#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Guild raid seasons. Key: `id`.
class Table_Guild_raid_season_info : public Table_Base
{
public:
    static constexpr const char* FileName = "Guild_raid_season_info";

    int32_t id = 0;                // season id (key)
    std::string season_name;       // text key of the name
    std::string start_date;        // start (date text)
    std::string end_date;          // end (date text)
    int32_t enter_ticket1_id = 0;  // first entry ticket (item id)
    int32_t ticket1_reward_pt = 0; // points of the first ticket
    int32_t enter_ticket2_id = 0;  // second entry ticket (item id)
    int32_t ticket2_reward_pt = 0; // points of the second ticket

    explicit Table_Guild_raid_season_info(TableRowReader& cells);
};
