/*
 * Reads a milestone from four integer cells and sets no DataID, having no key.
 */
#include "tables/Table_Goal_event_reward.h"

#include "tables/TableRowReader.h"

Table_Goal_event_reward::Table_Goal_event_reward(TableRowReader& cells)
    : point(cells.Int("point")), reward_type(cells.Int("reward_type")), reward_id(cells.Int("reward_id")),
      reward_count(cells.Int("reward_count"))
{
}
