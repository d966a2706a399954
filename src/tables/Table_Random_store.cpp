/*
 * Loads one random shop offer, with the good, its price, its chance and its purchase limit, from
 * named cells.
 */
#include "tables/Table_Random_store.h"

#include "tables/TableRowReader.h"

Table_Random_store::Table_Random_store(TableRowReader& cells)
    : id(cells.Int("id")), name_description(cells.String("name_description")),
      goods_type(cells.Int("goods_type")), goods_id(cells.Int("goods_id")),
      goods_count(cells.Int("goods_count")), goods_price(cells.Int("goods_price")),
      reward_percent(cells.Int("reward_percent")), sell_count(cells.Int("sell_count")),
      reward_grade(cells.Int("reward_grade"))
{
    // Keys the offer by its own id, which is separate from goods_id.
    DataID = id;
}
