/*
 * Reads one status condition: its name, kind, immunity, texts and the effects for its start,
 * duration and end.
 */
#include "tables/Table_Condition_info.h"

#include "tables/TableRowReader.h"

// Text columns are stored unparsed: `condition_enum_name` stays a name, not an enum value, and
// `block_condition_skill_type` stays one '#' separated string, so users convert both.
Table_Condition_info::Table_Condition_info(TableRowReader& cells)
    : condition_enum_name(cells.String("condition_enum_name")),
      skill_text_expl(cells.String("skill_text_expl")), condition_type(cells.Int("condition_type")),
      immun_condition(cells.Int("immun_condition")),
      block_condition_skill_type(cells.String("block_condition_skill_type")),
      skill_text_stirng(cells.String("skill_text_stirng")),
      timming_text_string(cells.String("timming_text_string")),
      scale_change_lock(cells.Int("scale_change_lock")),
      resource_start_name(cells.String("resource_start_name")),
      resource_play_name(cells.String("resource_play_name")),
      resource_play_name_2(cells.String("resource_play_name_2")),
      resource_end_name(cells.String("resource_end_name")),
      resource_end_timming(cells.String("resource_end_timming")),
      ui_icon_resource_name(cells.String("ui_icon_resource_name"))
{
}
