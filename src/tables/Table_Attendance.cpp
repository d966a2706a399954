/*
 * Builds one attendance day holding both reward variants, keyed by the day.
 */
#include "tables/Table_Attendance.h"

#include "tables/TableRowReader.h"

Table_Attendance::Table_Attendance(TableRowReader& cells)
    : id(cells.Int("id")), odd_reward_type(cells.Int("odd_reward_type")),
      odd_reward_id(cells.Int("odd_reward_id")), odd_reward_count(cells.Int("odd_reward_count")),
      even_reward_type(cells.Int("even_reward_type")), even_reward_id(cells.Int("even_reward_id")),
      even_reward_count(cells.Int("even_reward_count"))
{
    // One key serves both variants, so the reader of the row chooses between them.
    DataID = id;
}
