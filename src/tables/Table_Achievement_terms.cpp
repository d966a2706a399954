/*
 * Builds one event mission from a table row, with its condition, reward and chain link, then sets
 * the base key from the id.
 */
#include "tables/Table_Achievement_terms.h"

#include "tables/TableRowReader.h"

Table_Achievement_terms::Table_Achievement_terms(TableRowReader& cells)
    : id(cells.Int("id")), achievement_group(cells.Int("achievement_group")), terms_1(cells.Int("terms_1")),
      terms_1_param_1(cells.Int("terms_1_param_1")), terms_1_param_2(cells.Int("terms_1_param_2")),
      achievement_count(cells.Int("achievement_count")), reward_type(cells.Int("reward_type")),
      reward_id(cells.Int("reward_id")), reward_count(cells.Int("reward_count")),
      next_id(cells.Int("next_id")), achievenemt_title(cells.String("achievenemt_title")),
      achievement_explain(cells.String("achievement_explain")),
      achievement_open(cells.Int("achievement_open")),
      achievement_open_string(cells.String("achievement_open_string"))
{
    // Runs after the members are initialised, so `id` is already read; a row with id 12 gets key
    // 12.
    DataID = id;
}
