#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Prepared opponent profiles: a nickname, arena points, an account level and three teams, each a formation
/// with its level and four slots of heroine id, level, rebirth and awakening. No key column: every row has
/// DataID 0.
class Table_Dummy_list : public Table_Base
{
public:
    static constexpr const char* FileName = "Dummy_list";

    int32_t index = 0;                           // row number
    std::string name_description;                // descriptive name
    std::string nick_name;                       // nickname
    int32_t pvp_point = 0;                       // arena points
    int32_t account_level = 0;                   // account level
    int32_t formation_id = 0;                    // first team: formation (`Table_Formation_Info` id)
    int32_t formation_level = 0;                 // first team: formation level
    int32_t slot1_character_id = 0;              // first team, slot 1: heroine id
    int32_t slot1_character_level = 0;           // first team, slot 1: level
    int32_t slot1_character_Reincarnation = 0;   // first team, slot 1: rebirth
    int32_t slot1_character_advancement = 0;     // first team, slot 1: awakening
    int32_t slot2_character_id = 0;              // first team, slot 2: heroine id
    int32_t slot2_character_level = 0;           // first team, slot 2: level
    int32_t slot2_character_Reincarnation = 0;   // first team, slot 2: rebirth
    int32_t slot2_character_advancement = 0;     // first team, slot 2: awakening
    int32_t slot3_character_id = 0;              // first team, slot 3: heroine id
    int32_t slot3_character_level = 0;           // first team, slot 3: level
    int32_t slot3_character_Reincarnation = 0;   // first team, slot 3: rebirth
    int32_t slot3_character_advancement = 0;     // first team, slot 3: awakening
    int32_t slot4_character_id = 0;              // first team, slot 4: heroine id
    int32_t slot4_character_level = 0;           // first team, slot 4: level
    int32_t slot4_character_Reincarnation = 0;   // first team, slot 4: rebirth
    int32_t slot4_character_advancement = 0;     // first team, slot 4: awakening
    int32_t formation2_id = 0;                   // second team: formation
    int32_t formation2_level = 0;                // second team: formation level
    int32_t slot1_character_id_2 = 0;            // second team, slot 1: heroine id
    int32_t slot1_character_level_2 = 0;         // second team, slot 1: level
    int32_t slot1_character_Reincarnation_2 = 0; // second team, slot 1: rebirth
    int32_t slot1_character_advancement_2 = 0;   // second team, slot 1: awakening
    int32_t slot2_character_id_2 = 0;            // second team, slot 2: heroine id
    int32_t slot2_character_level_2 = 0;         // second team, slot 2: level
    int32_t slot2_character_Reincarnation_2 = 0; // second team, slot 2: rebirth
    int32_t slot2_character_advancement_2 = 0;   // second team, slot 2: awakening
    int32_t slot3_character_id_2 = 0;            // second team, slot 3: heroine id
    int32_t slot3_character_level_2 = 0;         // second team, slot 3: level
    int32_t slot3_character_Reincarnation_2 = 0; // second team, slot 3: rebirth
    int32_t slot3_character_advancement_2 = 0;   // second team, slot 3: awakening
    int32_t slot4_character_id_2 = 0;            // second team, slot 4: heroine id
    int32_t slot4_character_level_2 = 0;         // second team, slot 4: level
    int32_t slot4_character_Reincarnation_2 = 0; // second team, slot 4: rebirth
    int32_t slot4_character_advancement_2 = 0;   // second team, slot 4: awakening
    int32_t formation3_id = 0;                   // third team: formation
    int32_t formation3_level = 0;                // third team: formation level
    int32_t slot1_character_id_3 = 0;            // third team, slot 1: heroine id
    int32_t slot1_character_level_3 = 0;         // third team, slot 1: level
    int32_t slot1_character_Reincarnation_3 = 0; // third team, slot 1: rebirth
    int32_t slot1_character_advancement_3 = 0;   // third team, slot 1: awakening
    int32_t slot2_character_id_3 = 0;            // third team, slot 2: heroine id
    int32_t slot2_character_level_3 = 0;         // third team, slot 2: level
    int32_t slot2_character_Reincarnation_3 = 0; // third team, slot 2: rebirth
    int32_t slot2_character_advancement_3 = 0;   // third team, slot 2: awakening
    int32_t slot3_character_id_3 = 0;            // third team, slot 3: heroine id
    int32_t slot3_character_level_3 = 0;         // third team, slot 3: level
    int32_t slot3_character_Reincarnation_3 = 0; // third team, slot 3: rebirth
    int32_t slot3_character_advancement_3 = 0;   // third team, slot 3: awakening
    int32_t slot4_character_id_3 = 0;            // third team, slot 4: heroine id
    int32_t slot4_character_level_3 = 0;         // third team, slot 4: level
    int32_t slot4_character_Reincarnation_3 = 0; // third team, slot 4: rebirth
    int32_t slot4_character_advancement_3 = 0;   // third team, slot 4: awakening

    explicit Table_Dummy_list(TableRowReader& cells);
};
