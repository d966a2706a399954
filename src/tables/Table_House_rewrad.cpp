/*
 * Reads eleven integer cells: faction, page and three reward triples of kind, id and amount.
 * Faction and page tell the rows apart, yet DataID is not set from them.
 */
#include "tables/Table_House_rewrad.h"

#include "tables/TableRowReader.h"

Table_House_rewrad::Table_House_rewrad(TableRowReader& cells)
    : affiliation(cells.Int("affiliation")), page_number(cells.Int("page_number")),
      reward_type1(cells.Int("reward_type1")), reward_id1(cells.Int("reward_id1")),
      reward_count1(cells.Int("reward_count1")), reward_type2(cells.Int("reward_type2")),
      reward_id2(cells.Int("reward_id2")), reward_count2(cells.Int("reward_count2")),
      reward_type3(cells.Int("reward_type3")), reward_id3(cells.Int("reward_id3")),
      reward_count3(cells.Int("reward_count3"))
{
}
