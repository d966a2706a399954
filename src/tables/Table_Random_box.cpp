/*
 * Reads one possible prize of the random box; the chance is only stored, and no draw happens here.
 */
#include "tables/Table_Random_box.h"

#include "tables/TableRowReader.h"

Table_Random_box::Table_Random_box(TableRowReader& cells)
    : id(cells.Int("id")), name_description(cells.String("name_description")),
      goods_type(cells.Int("goods_type")), goods_id(cells.Int("goods_id")),
      goods_count(cells.Int("goods_count")), reward_percent(cells.Int("reward_percent")),
      reward_grade(cells.Int("reward_grade"))
{
    // The key comes from id, not from goods_id, which names the prize.
    DataID = id;
}
