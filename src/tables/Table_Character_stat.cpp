/*
 * Builds the base stats and growth of one stat set at one grade.
 */
#include "tables/Table_Character_stat.h"

#include "tables/TableRowReader.h"

Table_Character_stat::Table_Character_stat(TableRowReader& cells)
    : id(cells.Int("id")), grade(cells.Int("grade")), attack(cells.Int("attack")),
      defence(cells.Int("defence")), magic_defence(cells.Int("magic_defence")), hp(cells.Int("hp")),
      critical(cells.Int("critical")), critical_value(cells.Int("critical_value")),
      critical_defence(cells.Int("critical_defence")), dodge(cells.Int("dodge")), hit(cells.Int("hit")),
      balance(cells.Int("balance")), attack_up(cells.Int("attack_up")), defence_up(cells.Int("defence_up")),
      magic_defence_up(cells.Int("magic_defence_up")), hp_up(cells.Int("hp_up"))
{
    // Grade is not part of the key: rows with id 7 and grades 3 and 4 both get `DataID` 7, so a
    // lookup by key alone cannot tell them apart.
    DataID = id;
}
