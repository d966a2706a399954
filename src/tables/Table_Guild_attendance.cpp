/*
 * Reads four integer cells; `count` is not copied to DataID and identifies nothing there.
 */
#include "tables/Table_Guild_attendance.h"

#include "tables/TableRowReader.h"

Table_Guild_attendance::Table_Guild_attendance(TableRowReader& cells)
    : count(cells.Int("count")), gold(cells.Int("gold")), guild_coin_count(cells.Int("guild_coin_count")),
      dia(cells.Int("dia"))
{
}
