/*
 * Reads one enchant skill row; the quoted strings are column names, so renaming a member does not
 * change the column it reads.
 */
#include "tables/Table_Enchant_Skill.h"

#include "tables/TableRowReader.h"

Table_Enchant_Skill::Table_Enchant_Skill(TableRowReader& cells)
    : id(cells.Int("id")), skill_enum_name(cells.String("skill_enum_name")),
      skill_target(cells.Int("skill_target")), base_value_type(cells.Int("base_value_type")),
      base_value(cells.Int("base_value")), start_type(cells.Int("start_type")),
      start_value_percent(cells.Int("start_value_percent")),
      skill_time_duration(cells.Int("skill_time_duration")),
      skill_time_period(cells.Int("skill_time_period")),
      enchant_skill_description(cells.String("enchant_skill_description"))
{
    // Copied after the cells are read, so DataID holds this row's id.
    DataID = id;
}
