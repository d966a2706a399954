/*
 * Reads one awakening step as five integers; the step number stays an ordinary column, not the
 * key.
 */
#include "tables/Table_Advancement.h"

#include "tables/TableRowReader.h"

Table_Advancement::Table_Advancement(TableRowReader& cells)
    : advancement_id(cells.Int("advancement_id")), max_level(cells.Int("max_level")),
      equip_enhancement(cells.Int("equip_enhancement")), open_ability(cells.Int("open_ability")),
      tooltip_id(cells.Int("tooltip_id"))
{
}
