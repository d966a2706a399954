/*
 * Fills one row of three heroines from nine cells, read in the member order of the header, which
 * has to match the column order of the file.
 */
#include "tables/Table_Gacha_custom_group.h"

#include "tables/TableRowReader.h"

Table_Gacha_custom_group::Table_Gacha_custom_group(TableRowReader& cells)
    : id(cells.Int("id")), group(cells.Int("group")), tavrin1_id(cells.Int("tavrin1_id")),
      name1_description(cells.String("name1_description")), tavrin2_id(cells.Int("tavrin2_id")),
      name2_description(cells.String("name2_description")), tavrin3_id(cells.Int("tavrin3_id")),
      name3_description(cells.String("name3_description")), group_order(cells.Int("group_order"))
{
    DataID = id;
}
