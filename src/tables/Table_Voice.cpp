/*
 * Reads one heroine's voice row by column name and keys it by `id`.
 */
#include "tables/Table_Voice.h"

#include "tables/TableRowReader.h"

// Columns that list several clips are stored as the raw string: "hit_a#hit_b#hit_c" stays one
// value here, and splitting it at '#' is left to whoever plays a clip.
Table_Voice::Table_Voice(TableRowReader& cells)
    : id(cells.Int("id")), ingame_hit(cells.String("ingame_hit")), ingame_start(cells.String("ingame_start")),
      ingame_move(cells.String("ingame_move")), skill_1(cells.String("skill_1")),
      skill_2(cells.String("skill_2")), ingame_dead(cells.String("ingame_dead")),
      ingame_win(cells.String("ingame_win")), ingame_lose(cells.String("ingame_lose")),
      ui_login(cells.String("ui_login")), ui_base(cells.String("ui_base")),
      ui_exceed(cells.String("ui_exceed")), ui_lvup(cells.String("ui_lvup")),
      ui_choice(cells.String("ui_choice")), ui_get(cells.String("ui_get")),
      etc_logo(cells.String("etc_logo")), etc_name(cells.String("etc_name")),
      etc_legion(cells.String("etc_legion")), etc_intro(cells.String("etc_intro"))
{
    DataID = id;
}
