/*
 * Reads one guild mission from eight cells, seven integers and then the title.
 */
#include "tables/Table_Guild_mission.h"

#include "tables/TableRowReader.h"

Table_Guild_mission::Table_Guild_mission(TableRowReader& cells)
    : id(cells.Int("id")), achievement_type(cells.Int("achievement_type")),
      achievement_count(cells.Int("achievement_count")), exp(cells.Int("exp")),
      reward_type(cells.Int("reward_type")), reward_id(cells.Int("reward_id")),
      reward_count(cells.Int("reward_count")), mission_title(cells.String("mission_title"))
{
    // A base class member cannot go in the initializer list, hence the body.
    DataID = id;
}
