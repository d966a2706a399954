/*
 * Reads nineteen cells: three numbers, five reward triples of kind, id and amount, and the box
 * icon.
 */
#include "tables/Table_Guild_raid_reward.h"

#include "tables/TableRowReader.h"

// Cells are taken one after another, so adding or moving a member in the header shifts the cell
// that each later member receives.
Table_Guild_raid_reward::Table_Guild_raid_reward(TableRowReader& cells)
    : id(cells.Int("id")), season_id(cells.Int("season_id")), target_pt(cells.Int("target_pt")),
      reward1_type(cells.Int("reward1_type")), reward1_id(cells.Int("reward1_id")),
      reward1_count(cells.Int("reward1_count")), reward2_type(cells.Int("reward2_type")),
      reward2_id(cells.Int("reward2_id")), reward2_count(cells.Int("reward2_count")),
      reward3_type(cells.Int("reward3_type")), reward3_id(cells.Int("reward3_id")),
      reward3_count(cells.Int("reward3_count")), reward4_type(cells.Int("reward4_type")),
      reward4_id(cells.Int("reward4_id")), reward4_count(cells.Int("reward4_count")),
      reward5_type(cells.Int("reward5_type")), reward5_id(cells.Int("reward5_id")),
      reward5_count(cells.Int("reward5_count")), box_icon(cells.String("box_icon"))
{
    DataID = id;
}
