/*
 * Loads one skill row, keeping the per-rank columns as raw text and using the skill id as
 * `DataID`.
 */
#include "tables/Table_Skill_info.h"

#include "tables/TableRowReader.h"

// No '#' list is split or checked here: a cell "1#0#1" is stored whole, and its reader later takes
// element 1, "0", for card rank 2. A list with too few elements therefore goes unnoticed while the
// row is built.
Table_Skill_info::Table_Skill_info(TableRowReader& cells)
    : id(cells.Int("id")), skill_type(cells.String("skill_type")),
      condition_type(cells.String("condition_type")), ai_condition_type(cells.String("ai_condition_type")),
      each_select(cells.String("each_select")), end_coerce_use(cells.String("end_coerce_use")),
      skill_name(cells.String("skill_name")), skill_explication(cells.String("skill_explication")),
      skill_lv_up_value(cells.String("skill_lv_up_value")),
      skill_condition_expl(cells.String("skill_condition_expl")),
      skill_prefab_name(cells.String("skill_prefab_name")),
      skill_card_image(cells.String("skill_card_image")), skill_icon_image(cells.String("skill_icon_image")),
      generate_value(cells.Int("generate_value"))
{
    // Skill ids and `DataID` must stay equal, as the header names `id` as the key.
    DataID = id;
}
