/*
 * Reads one season from eight cells; the start and end dates stay text and are neither parsed nor
 * compared here.
 */
#include "tables/Table_Guild_raid_season_info.h"

#include "tables/TableRowReader.h"

Table_Guild_raid_season_info::Table_Guild_raid_season_info(TableRowReader& cells)
    : id(cells.Int("id")), season_name(cells.String("season_name")), start_date(cells.String("start_date")),
      end_date(cells.String("end_date")), enter_ticket1_id(cells.Int("enter_ticket1_id")),
      ticket1_reward_pt(cells.Int("ticket1_reward_pt")), enter_ticket2_id(cells.Int("enter_ticket2_id")),
      ticket2_reward_pt(cells.Int("ticket2_reward_pt"))
{
    // Rows that refer to a season do so by this number.
    DataID = id;
}
