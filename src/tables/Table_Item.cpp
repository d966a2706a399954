/*
 * Reads one item from thirteen cells, eight integers and five texts, in the member order of the
 * header.
 */
#include "tables/Table_Item.h"

#include "tables/TableRowReader.h"

Table_Item::Table_Item(TableRowReader& cells)
    : id(cells.Int("id")), item_type(cells.Int("item_type")), item_name(cells.String("item_name")),
      item_explain(cells.String("item_explain")), item_image_name(cells.String("item_image_name")),
      affiliation(cells.Int("affiliation")), value1(cells.Int("value1")), value2(cells.Int("value2")),
      navigation_use(cells.String("navigation_use")), navigation_get(cells.String("navigation_get")),
      array(cells.Int("array")), main_reward(cells.Int("main_reward")), sell_coin(cells.Int("sell_coin"))
{
    // Build copies this field into the index that lookups by id search.
    DataID = id;
}
