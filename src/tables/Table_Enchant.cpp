/*
 * Turns one enchant row into typed fields and publishes its id as DataID. The four stats come as
 * pairs, a kind and its value, and are stored as read.
 */
#include "tables/Table_Enchant.h"

#include "tables/TableRowReader.h"

// Members are initialised in the order the header declares them, whatever the order of this list,
// so keep both alike when adding a column.
Table_Enchant::Table_Enchant(TableRowReader& cells)
    : id(cells.Int("id")), enchant_name(cells.String("enchant_name")),
      enchant_type(cells.Int("enchant_type")), enchant_parts(cells.Int("enchant_parts")),
      attribution1(cells.Int("attribution1")), attribution1_value(cells.Int("attribution1_value")),
      attribution2(cells.Int("attribution2")), attribution2_value(cells.Int("attribution2_value")),
      attribution3(cells.Int("attribution3")), attribution3_value(cells.Int("attribution3_value")),
      attribution4(cells.Int("attribution4")), attribution4_value(cells.Int("attribution4_value")),
      enchant_price(cells.Int("enchant_price")), success_max_cost(cells.Int("success_max_cost")),
      base_rate_cost(cells.Int("base_rate_cost")), enchant_image_name(cells.String("enchant_image_name")),
      navigation_use(cells.String("navigation_use")), navigation_get(cells.String("navigation_get")),
      enchant_info_name(cells.String("enchant_info_name")), enchant_explain(cells.String("enchant_explain")),
      open_condition_txt(cells.String("open_condition_txt"))
{
    // DataID belongs to the base class, so the initialiser list cannot set it.
    DataID = id;
}
