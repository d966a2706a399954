/*
 * Loads one arena buff skill row: an integer id, also stored as `DataID`, and four strings kept as
 * read.
 */
#include "tables/Table_Skill_info_pvp.h"

#include "tables/TableRowReader.h"

// `skill_macro` is only stored as a name; no asset is loaded here.
Table_Skill_info_pvp::Table_Skill_info_pvp(TableRowReader& cells)
    : id(cells.Int("id")), skill_macro(cells.String("skill_macro")), skill_icon(cells.String("skill_icon")),
      skill_name(cells.String("skill_name")), skill_expl(cells.String("skill_expl"))
{
    DataID = id;
}
