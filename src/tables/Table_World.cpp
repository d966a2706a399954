/*
 * Reads one region row by column name and keys it by `id`.
 */
#include "tables/Table_World.h"

#include "tables/TableRowReader.h"

// The rewards are flat groups of kind, id and amount: three numbered groups and one basic group,
// twelve cells in all. The strings passed to the reader must match the table's column names
// exactly, so `reserch_limit_string` keeps its spelling in both places.
Table_World::Table_World(TableRowReader& cells)
    : id(cells.Int("id")), local_image(cells.String("local_image")), local_name(cells.String("local_name")),
      local_attackpoint(cells.Int("local_attackpoint")), local_enter_level(cells.Int("local_enter_level")),
      local_affiliation(cells.Int("local_affiliation")), local_search_time(cells.Int("local_search_time")),
      mine_count(cells.Int("mine_count")), key_count(cells.Int("key_count")),
      factory_count(cells.Int("factory_count")), energy_count(cells.Int("energy_count")),
      search_reward1(cells.Int("search_reward1")), search_reward1_id(cells.Int("search_reward1_id")),
      search_reward1_count(cells.Int("search_reward1_count")), search_reward2(cells.Int("search_reward2")),
      search_reward2_id(cells.Int("search_reward2_id")),
      search_reward2_count(cells.Int("search_reward2_count")), search_reward3(cells.Int("search_reward3")),
      search_reward3_id(cells.Int("search_reward3_id")),
      search_reward3_count(cells.Int("search_reward3_count")), basic_reward(cells.Int("basic_reward")),
      basic_reward_id(cells.Int("basic_reward_id")), basic_reward_count(cells.Int("basic_reward_count")),
      info_background(cells.String("info_background")), limit_string(cells.String("limit_string")),
      reserch_limit_string(cells.String("reserch_limit_string"))
{
    // Set in the body because DataID belongs to the base class, which a derived member initializer
    // list cannot initialize directly.
    DataID = id;
}
