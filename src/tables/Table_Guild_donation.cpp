/*
 * Reads a donation option from six integer cells; `donation_id` is not copied to DataID, so DataID
 * cannot tell options apart.
 */
#include "tables/Table_Guild_donation.h"

#include "tables/TableRowReader.h"

Table_Guild_donation::Table_Guild_donation(TableRowReader& cells)
    : donation_id(cells.Int("donation_id")), donation_item(cells.Int("donation_item")),
      donation_item_id(cells.Int("donation_item_id")), donation_item_count(cells.Int("donation_item_count")),
      reward_guildexp(cells.Int("reward_guildexp")), reward_guildcoin(cells.Int("reward_guildcoin"))
{
}
