/*
 * Reads the training cost of one skill level; the level is not copied into the base key.
 */
#include "tables/Table_Basic_skill.h"

#include "tables/TableRowReader.h"

Table_Basic_skill::Table_Basic_skill(TableRowReader& cells)
    : skill_level(cells.Int("skill_level")), needitem_id(cells.Int("needitem_id")),
      needitem_count(cells.Int("needitem_count")), token(cells.Int("token")), gold(cells.Int("gold")),
      time(cells.Int("time"))
{
}
