/*
 * Reads one attendance day with its reward, leaving DataID as the base class set it.
 */
#include "tables/Table_Newbie_attandance.h"

#include "tables/TableRowReader.h"

Table_Newbie_attandance::Table_Newbie_attandance(TableRowReader& cells)
    : order(cells.Int("order")), odd_reward_type(cells.Int("odd_reward_type")),
      odd_reward_id(cells.Int("odd_reward_id")), odd_reward_count(cells.Int("odd_reward_count"))
{
}
