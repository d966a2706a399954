/*
 * Builds one bingo reward from a table row and keys it by row id, not group.
 */
#include "tables/Table_All_bingo_list.h"

#include "tables/TableRowReader.h"

Table_All_bingo_list::Table_All_bingo_list(TableRowReader& cells)
    : id(cells.Int("id")), group_id(cells.Int("group_id")), goods_type(cells.Int("goods_type")),
      goods_id(cells.Int("goods_id")), goods_count(cells.Int("goods_count"))
{
    DataID = id;
}
