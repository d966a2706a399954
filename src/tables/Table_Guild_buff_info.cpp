/*
 * Reads the eleven cells of one buff level: three identifying numbers, three texts, the cost and
 * two stat and value pairs. With DataID unset, the index holds just the first row.
 */
#include "tables/Table_Guild_buff_info.h"

#include "tables/TableRowReader.h"

Table_Guild_buff_info::Table_Guild_buff_info(TableRowReader& cells)
    : season_id(cells.Int("season_id")), buff_id(cells.Int("buff_id")), buff_lv(cells.Int("buff_lv")),
      buff_title(cells.String("buff_title")), buff_explain(cells.String("buff_explain")),
      buff_resource(cells.String("buff_resource")), buff_meteor(cells.Int("buff_meteor")),
      attribution1(cells.Int("attribution1")), attribution1_value(cells.Int("attribution1_value")),
      attribution2(cells.Int("attribution2")), attribution2_value(cells.Int("attribution2_value"))
{
}
