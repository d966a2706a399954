/*
 * Reads one welcome-back row; the column itself fixes the kind of reward, so only amounts are
 * stored.
 */
#include "tables/Table_Rest_reward.h"

#include "tables/TableRowReader.h"

Table_Rest_reward::Table_Rest_reward(TableRowReader& cells)
    : index(cells.Int("index")), stamina_count(cells.Int("stamina_count")),
      gold_count(cells.Int("gold_count")), pvpticket_count(cells.Int("pvpticket_count")),
      ether_chip_count(cells.Int("ether_chip_count"))
{
}
