/*
 * Loads one subscription good: its period, its texts and images, and three rewards held as
 * type/id/count columns.
 */
#include "tables/Table_Repeat_goods.h"

#include "tables/TableRowReader.h"

// The first reward's columns carry no digit, so the suffixes run one behind: repeat_goods_type1
// belongs to the second reward and repeat_goods_type2 to the third.
Table_Repeat_goods::Table_Repeat_goods(TableRowReader& cells)
    : id(cells.Int("id")), period(cells.Int("period")), repeat_script(cells.String("repeat_script")),
      repeat_reward_icon(cells.String("repeat_reward_icon")),
      repeat_goods_type(cells.Int("repeat_goods_type")), repeat_goods_id(cells.Int("repeat_goods_id")),
      repeat_goods_count(cells.Int("repeat_goods_count")),
      repeat_goods_type1(cells.Int("repeat_goods_type1")), repeat_goods_id1(cells.Int("repeat_goods_id1")),
      repeat_goods_count1(cells.Int("repeat_goods_count1")),
      repeat_goods_type2(cells.Int("repeat_goods_type2")), repeat_goods_id2(cells.Int("repeat_goods_id2")),
      repeat_goods_count2(cells.Int("repeat_goods_count2")), name(cells.String("name")),
      expain(cells.String("expain")), image_file(cells.String("image_file"))
{
    DataID = id;
}
