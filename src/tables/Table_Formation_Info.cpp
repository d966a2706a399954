/*
 * Reads one formation row and keys it by id. The effect is stored as a start value and a step, not
 * a total: with defalut_value 100 and level_up_value 20, level 3 amounts to 140.
 */
#include "tables/Table_Formation_Info.h"

#include "tables/TableRowReader.h"

// The string "defalut_value" names a column, so its spelling must follow the table.
Table_Formation_Info::Table_Formation_Info(TableRowReader& cells)
    : id(cells.Int("id")), type(cells.Int("type")), name(cells.String("name")),
      information(cells.String("information")), open_level(cells.Int("open_level")),
      money_type(cells.Int("money_type")), money_cost(cells.Int("money_cost")),
      apply_type(cells.Int("apply_type")), effect(cells.Int("effect")),
      defalut_value(cells.Int("defalut_value")), level_up_value(cells.Int("level_up_value")),
      slot1_aggro_value(cells.Int("slot1_aggro_value")), slot2_aggro_value(cells.Int("slot2_aggro_value")),
      slot3_aggro_value(cells.Int("slot3_aggro_value")), slot4_aggro_value(cells.Int("slot4_aggro_value")),
      image_file(cells.String("image_file")),
      character_formation_info(cells.String("character_formation_info"))
{
    DataID = id;
}
