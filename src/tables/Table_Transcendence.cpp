/*
 * Reads one transcendence step, its three grades and its three costs by column name, and keys the
 * row by `id`.
 */
#include "tables/Table_Transcendence.h"

#include "tables/TableRowReader.h"

Table_Transcendence::Table_Transcendence(TableRowReader& cells)
    : id(cells.Int("id")), name_description(cells.String("name_description")),
      grade_base(cells.Int("grade_base")), grade_target(cells.Int("grade_target")),
      grade_result(cells.Int("grade_result")), needs_gold(cells.Int("needs_gold")),
      needs_token(cells.Int("needs_token")), needs_item(cells.Int("needs_item"))
{
    DataID = id;
}
