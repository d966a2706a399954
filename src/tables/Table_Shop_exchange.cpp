/*
 * Builds one exchange shop row from the reader's cells and copies its id into the base class's
 * `DataID`.
 */
#include "tables/Table_Shop_exchange.h"

#include "tables/TableRowReader.h"

// Members are initialised in the order the header declares them, whatever the order of this list,
// so the `cells` calls run in that order too; add a new column at the same place in both.
Table_Shop_exchange::Table_Shop_exchange(TableRowReader& cells)
    : id(cells.Int("id")), name_description(cells.String("name_description")),
      page_type(cells.Int("page_type")), order_num(cells.Int("order_num")),
      guild_level(cells.Int("guild_level")), goods_type(cells.Int("goods_type")),
      goods_id(cells.Int("goods_id")), goods_count(cells.Int("goods_count")),
      price_type(cells.Int("price_type")), price_id(cells.Int("price_id")),
      price_count(cells.Int("price_count")), sell_type(cells.Int("sell_type")),
      sell_count(cells.Int("sell_count")), goods_event(cells.Int("goods_event")),
      goods_open(cells.Int("goods_open")), goods_open_string(cells.String("goods_open_string"))
{
    // `DataID` is inherited, so it cannot stand in the initializer list and is set here, once `id`
    // has been read.
    DataID = id;
}
