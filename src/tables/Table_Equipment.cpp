/*
 * Reads one equipment row and keys it by id. The three stat kinds are read before their three
 * values, so the number in the name pairs them: attribution2 goes with attribution2_value.
 */
#include "tables/Table_Equipment.h"

#include "tables/TableRowReader.h"

Table_Equipment::Table_Equipment(TableRowReader& cells)
    : id(cells.Int("id")), equip_name(cells.String("equip_name")),
      equip_image_name(cells.String("equip_image_name")), equip_part(cells.Int("equip_part")),
      attribution1(cells.Int("attribution1")), attribution2(cells.Int("attribution2")),
      attribution3(cells.Int("attribution3")), attribution1_value(cells.Int("attribution1_value")),
      attribution2_value(cells.Int("attribution2_value")), attribution3_value(cells.Int("attribution3_value"))
{
    DataID = id;
}
