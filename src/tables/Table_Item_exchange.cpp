/*
 * Reads one trade from seven cells; `index` is a plain column here and is not copied to DataID.
 */
#include "tables/Table_Item_exchange.h"

#include "tables/TableRowReader.h"

Table_Item_exchange::Table_Item_exchange(TableRowReader& cells)
    : index(cells.Int("index")), name_description(cells.String("name_description")),
      order_num(cells.Int("order_num")), price_id(cells.Int("price_id")),
      price_count(cells.Int("price_count")), goods_id(cells.Int("goods_id")),
      goods_count(cells.Int("goods_count"))
{
}
