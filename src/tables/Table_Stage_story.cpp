/*
 * Loads one story battle row: the stage set-up, the strength settings shared by the heroines, then
 * four blocks of id, slot and passive skill; the battle id becomes `DataID`.
 */
#include "tables/Table_Stage_story.h"

#include "tables/TableRowReader.h"

// The ten general fields come first, then three fields per heroine. Counting from 0, heroine n
// starts at field 10 + 3 × (n − 1), so the third starts at 16 and the fourth ends at 21. The slot
// is read as text while its two neighbours are integers; keep that pattern in each block when
// changing one.
Table_Stage_story::Table_Stage_story(TableRowReader& cells)
    : id(cells.Int("id")), stage_set_turn_frist(cells.Int("stage_set_turn_frist")),
      stage_set_map(cells.String("stage_set_map")),
      stage_enemy_placement_id(cells.Int("stage_enemy_placement_id")),
      stage_set_lv(cells.Int("stage_set_lv")), stage_set_skill_lv(cells.Int("stage_set_skill_lv")),
      tavren_set_lv(cells.Int("tavren_set_lv")), tavren_set_skill_lv(cells.Int("tavren_set_skill_lv")),
      tavren_set_rebirth_grade(cells.Int("tavren_set_rebirth_grade")),
      tavren_set_equipment_grade(cells.Int("tavren_set_equipment_grade")),
      tavren_set_1_id(cells.Int("tavren_set_1_id")), tavren_set_1_slot(cells.String("tavren_set_1_slot")),
      tavren_set_1_passive_add(cells.Int("tavren_set_1_passive_add")),
      tavren_set_2_id(cells.Int("tavren_set_2_id")), tavren_set_2_slot(cells.String("tavren_set_2_slot")),
      tavren_set_2_passive_add(cells.Int("tavren_set_2_passive_add")),
      tavren_set_3_id(cells.Int("tavren_set_3_id")), tavren_set_3_slot(cells.String("tavren_set_3_slot")),
      tavren_set_3_passive_add(cells.Int("tavren_set_3_passive_add")),
      tavren_set_4_id(cells.Int("tavren_set_4_id")), tavren_set_4_slot(cells.String("tavren_set_4_slot")),
      tavren_set_4_passive_add(cells.Int("tavren_set_4_passive_add"))
{
    // The key is the battle's id; the enemy placement id is a separate link and may not replace
    // it.
    DataID = id;
}
