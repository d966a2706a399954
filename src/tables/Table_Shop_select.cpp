/*
 * Turns the cells of one select shop row into typed fields, with the goods id doubling as
 * `DataID`.
 */
#include "tables/Table_Shop_select.h"

#include "tables/TableRowReader.h"

// The opening text is read between the opening condition and the price, matching the header's
// field order, which decides the order of the reads.
Table_Shop_select::Table_Shop_select(TableRowReader& cells)
    : id(cells.Int("id")), goods_type(cells.Int("goods_type")), goods_id(cells.Int("goods_id")),
      goods_count(cells.Int("goods_count")), goods_point(cells.Int("goods_point")),
      goods_num(cells.Int("goods_num")), goods_open(cells.Int("goods_open")),
      goods_open_string(cells.String("goods_open_string")), price_type(cells.Int("price_type")),
      price_id(cells.Int("price_id")), price_count(cells.Int("price_count")),
      sell_type(cells.Int("sell_type")), sell_count(cells.Int("sell_count"))
{
    // Uses the member already filled above, so the `id` cell is read just once.
    DataID = id;
}
