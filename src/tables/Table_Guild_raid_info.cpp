/*
 * Reads one raid stage from seventeen cells, in the member order of the header.
 */
#include "tables/Table_Guild_raid_info.h"

#include "tables/TableRowReader.h"

// `recommand_id` is kept as raw text, with its '#' separators unsplit.
Table_Guild_raid_info::Table_Guild_raid_info(TableRowReader& cells)
    : stage_id(cells.Int("stage_id")), id(cells.Int("id")), stage_type(cells.Int("stage_type")),
      condition_count(cells.Int("condition_count")), mapfile_name(cells.String("mapfile_name")),
      info_background(cells.String("info_background")), name(cells.String("name")),
      description(cells.String("description")), boss_battlepower(cells.Int("boss_battlepower")),
      clear_pt(cells.Int("clear_pt")), reward_id(cells.Int("reward_id")),
      recommand_id(cells.String("recommand_id")), enter_item_id(cells.Int("enter_item_id")),
      enter_guild_coin(cells.Int("enter_guild_coin")), enemy_palcement_id(cells.Int("enemy_palcement_id")),
      stage_level(cells.Int("stage_level")), skill_level(cells.Int("skill_level"))
{
    // `stage_id` is read first, but `id` is the key; taking the other one would break lookups by
    // id.
    DataID = id;
}
