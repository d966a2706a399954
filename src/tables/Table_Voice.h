#pragma once

#include "tables/Table_Base.h"

#include <cstdint>
#include <string>

class TableRowReader;

/// Voice clip names per heroine, by occasion. Several columns hold a list of clip names separated by '#'; the
/// lobby speech balloon picks one of them by its index. Key: `id`.
class Table_Voice : public Table_Base
{
public:
    static constexpr const char* FileName = "Voice";

    int32_t id = 0;           // heroine id (key)
    std::string ingame_hit;   // battle: when hit
    std::string ingame_start; // battle: at start
    std::string ingame_move;  // battle: when moving
    std::string skill_1;      // battle: first skill
    std::string skill_2;      // battle: second skill
    std::string ingame_dead;  // battle: when defeated
    std::string ingame_win;   // battle: on victory
    std::string ingame_lose;  // battle: on defeat
    std::string ui_login;     // screens: at login ('#'-separated clip names)
    std::string ui_base;      // screens: lobby talk ('#'-separated clip names)
    std::string ui_exceed;    // screens: on upgrade and rebirth
    std::string ui_lvup;      // screens: on level-up
    std::string ui_choice;    // screens: when chosen in the team editor
    std::string ui_get;       // screens: when obtained
    std::string etc_logo;     // voice list of the collection: logo
    std::string etc_name;     // voice list of the collection: name
    std::string etc_legion;   // voice list of the collection: legion
    std::string etc_intro;    // voice list of the collection: introduction

    explicit Table_Voice(TableRowReader& cells);
};
