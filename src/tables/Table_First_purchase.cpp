/*
 * Pairs a shop goods id with its stage condition; index does not become DataID.
 */
#include "tables/Table_First_purchase.h"

#include "tables/TableRowReader.h"

Table_First_purchase::Table_First_purchase(TableRowReader& cells)
    : index(cells.Int("index")), shop_goods_id(cells.Int("shop_goods_id")),
      condition_stage_id(cells.Int("condition_stage_id"))
{
}
