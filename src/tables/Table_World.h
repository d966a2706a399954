#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Regions of the world exploration: entry, expedition time, buildings and the rewards of an expedition. Key:
/// `id`.
class Table_World : public Table_Base
{
public:
    static constexpr const char* FileName = "World";

    int32_t id = 0;                   // region id (key)
    std::string local_image;          // image
    std::string local_name;           // text key of the name
    int32_t local_attackpoint = 0;    // attack power value
    int32_t local_enter_level = 0;    // account level required
    int32_t local_affiliation = 0;    // faction of the region (`Type_Affiliation`)
    int32_t local_search_time = 0;    // expedition time
    int32_t mine_count = 0;           // number of mine buildings
    int32_t key_count = 0;            // number of key buildings
    int32_t factory_count = 0;        // number of factory buildings
    int32_t energy_count = 0;         // number of energy buildings
    int32_t search_reward1 = 0;       // first expedition reward: kind
    int32_t search_reward1_id = 0;    // its id
    int32_t search_reward1_count = 0; // its amount
    int32_t search_reward2 = 0;       // second expedition reward: kind
    int32_t search_reward2_id = 0;    // its id
    int32_t search_reward2_count = 0; // its amount
    int32_t search_reward3 = 0;       // third expedition reward: kind
    int32_t search_reward3_id = 0;    // its id
    int32_t search_reward3_count = 0; // its amount
    int32_t basic_reward = 0;         // basic reward: kind
    int32_t basic_reward_id = 0;      // its id
    int32_t basic_reward_count = 0;   // its amount
    std::string info_background;      // background of the region information
    std::string limit_string;         // text key of the entry limit
    std::string reserch_limit_string; // text key of the expedition limit

    explicit Table_World(TableRowReader& cells);
};
