/*
 * Copies one grade's grinding and dismantling figures out of the row by column name.
 * dismantle_count and dismantle_percent stay text, so whoever uses them must interpret them;
 * DataID is not set here.
 */
#include "tables/Table_Decomposition.h"

#include "tables/TableRowReader.h"

Table_Decomposition::Table_Decomposition(TableRowReader& cells)
    : character_grade(cells.Int("character_grade")), gold(cells.Int("gold")),
      material_1(cells.Int("material_1")), material_2(cells.Int("material_2")),
      material_3(cells.Int("material_3")), material_4(cells.Int("material_4")), kit_per(cells.Int("kit_per")),
      exchange_count(cells.Int("exchange_count")), exchange_result(cells.Int("exchange_result")),
      dismantle_count(cells.String("dismantle_count")), dismantle_percent(cells.String("dismantle_percent")),
      dismantle_point(cells.Int("dismantle_point"))
{
}
