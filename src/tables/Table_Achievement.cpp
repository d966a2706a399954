/*
 * Builds one achievement from a table row, then publishes its id as the lookup key.
 */
#include "tables/Table_Achievement.h"

#include "tables/TableRowReader.h"

Table_Achievement::Table_Achievement(TableRowReader& cells)
    : id(cells.Int("id")), achievement_type(cells.Int("achievement_type")),
      achievement_count(cells.Int("achievement_count")), reward_type(cells.Int("reward_type")),
      reward_id(cells.Int("reward_id")), reward_count(cells.Int("reward_count")),
      achievenemt_title(cells.String("achievenemt_title")),
      achievement_explain(cells.String("achievement_explain")), trophy(cells.Int("trophy")),
      next_id(cells.Int("next_id"))
{
    // `DataID` belongs to the base class, so it cannot stand in the initialiser list.
    DataID = id;
}
