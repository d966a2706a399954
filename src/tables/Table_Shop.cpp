/*
 * Turns one shop row into a typed record that is keyed by its id. Besides the price and display
 * settings, a row carries eight goods slots, each made of a type, an id and a count. The
 * constructor only copies cells: it does not compare the opening times, apply limits or skip
 * unused slots.
 */
#include "tables/Table_Shop.h"

#include "tables/TableRowReader.h"

// itemId and amount are read as text, unlike the numeric goods columns, so they need converting
// before any arithmetic. open_tim and close_time are also kept as text.
Table_Shop::Table_Shop(TableRowReader& cells)
    : id(cells.Int("id")), cartType(cells.String("cartType")), itemType(cells.String("itemType")),
      itemId(cells.String("itemId")), amount(cells.String("amount")), currency(cells.String("currency")),
      money_type(cells.Int("money_type")), price(cells.Int("price")), recommend(cells.Int("recommend")),
      place_type(cells.Int("place_type")), order_num(cells.Int("order_num")),
      sell_type(cells.Int("sell_type")), sell_count(cells.Int("sell_count")),
      double_event(cells.Int("double_event")), product_id(cells.String("product_id")),
      name(cells.String("name")), expain(cells.String("expain")), image_file(cells.String("image_file")),
      goods1_type(cells.Int("goods1_type")), goods1_id(cells.Int("goods1_id")),
      goods1_count(cells.Int("goods1_count")), goods2_type(cells.Int("goods2_type")),
      goods2_id(cells.Int("goods2_id")), goods2_count(cells.Int("goods2_count")),
      goods3_type(cells.Int("goods3_type")), goods3_id(cells.Int("goods3_id")),
      goods3_count(cells.Int("goods3_count")), goods4_type(cells.Int("goods4_type")),
      goods4_id(cells.Int("goods4_id")), goods4_count(cells.Int("goods4_count")),
      goods5_type(cells.Int("goods5_type")), goods5_id(cells.Int("goods5_id")),
      goods5_count(cells.Int("goods5_count")), goods6_type(cells.Int("goods6_type")),
      goods6_id(cells.Int("goods6_id")), goods6_count(cells.Int("goods6_count")),
      goods7_type(cells.Int("goods7_type")), goods7_id(cells.Int("goods7_id")),
      goods7_count(cells.Int("goods7_count")), goods8_type(cells.Int("goods8_type")),
      goods8_id(cells.Int("goods8_id")), goods8_count(cells.Int("goods8_count")),
      instant_get(cells.Int("instant_get")), need_tavrin_id(cells.Int("need_tavrin_id")),
      impossible_string(cells.String("impossible_string")), open_tim(cells.String("open_tim")),
      close_time(cells.String("close_time")), display_bool(cells.Int("display_bool"))
{
    // The row key is id; product_id and itemId are separate text columns and play no part in it.
    DataID = id;
}
