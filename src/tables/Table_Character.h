#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// One row per heroine: her faction, grade, stat set, skills, starting equipment, image keys and profile
/// texts. The heroine model keeps its row for as long as it exists. Key: `id`.
class Table_Character : public Table_Base
{
public:
    static constexpr const char* FileName = "Character";

    int32_t id = 0;          // heroine id (key)
    int32_t affiliation = 0; // faction, a `Type_Affiliation` value
    // base grade, a `Type_ValkyrieGrade` value (1 N to 5 UR); the heroine's current grade is this plus her
    // transcendence steps
    int32_t grade = 0;
    int32_t stat_id = 0;          // stat set: the `Table_Character_stat` rows with this `id`, one per grade
    int32_t skill_id = 0;         // first active skill (`Table_Skill_info` id)
    int32_t skill2_id = 0;        // second active skill (`Table_Skill_info` id)
    int32_t special_skill_id = 0; // awakening skill (`Table_Skill_info` id)
    int32_t passive_id = 0;       // passive skill (`Table_Skill_info` id)
    int32_t leader_skill_id = 0;  // leader skill (`Table_Skill_info` id)
    int32_t item1_eqip = 0;       // equipment of the first equipment slot (`Table_Equipment` id)
    int32_t item2_eqip = 0;       // equipment of the second equipment slot (`Table_Equipment` id)
    std::string image_key;        // resource key of her images and bundles
    std::string image_id;         // image id
    std::string else_sd_key;      // first extra key of her animated small figure
    std::string else_sd_key_2;    // second extra key of her animated small figure
    std::string name;             // text key of her name
    std::string age;              // profile text: age
    std::string height;           // profile text: height
    std::string weight;           // profile text: weight
    std::string brithday;         // profile text: birthday
    std::string blood_groups;     // profile text: blood group
    std::string character_story;  // text key of her story
    std::string like1;            // profile text: first like
    std::string like2;            // profile text: second like
    std::string dislike1;         // profile text: first dislike
    std::string dislike2;         // profile text: second dislike
    std::string star;             // profile text
    std::string firstget_string;  // text key shown when she is first obtained
    std::string cv;               // profile text: voice actor credit
    std::string navigation_get_token; // navigation text for getting her tokens
    std::string navigation_get_piece; // navigation text for getting her pieces

    explicit Table_Character(TableRowReader& cells);
};
