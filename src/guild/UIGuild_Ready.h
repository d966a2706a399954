#pragma once
// The raid ready screen "UIGuild_Ready" and the start of a raid battle are made of the lobby's
// enter button, the stage rows, the controller beside the shared battle-ready panel, the cost
// popup "UIPop_UseRaidCoin" of a paid try and the second cost panel driven by
// Event_Use_GuildRaidCoin, each in its own file. Here: what they ask of a raid stage's row.

#include <cstdint>
#include <memory>

class Data_GuildRaid;
class Table_Guild_raid_info;

namespace guild_raid
{

/// Whether a try of the raid stage of `row` is paid with guild coins (a row without an entry
/// item) rather than with its entry ticket. The lobby's portraits, the stage rows and the
/// start all ask this; the shared battle-ready panel asks the stage's coin price instead,
/// which the season's rows keep in agreement (a coin row has a price and no item, a ticket
/// row an item and no price).
bool PaidWithGuildCoin(const Table_Guild_raid_info& row);

/// The raid stage row of a stage's level, or null.
std::shared_ptr<const Table_Guild_raid_info> RowOfLevel(const Data_GuildRaid& raid, int32_t level);

} // namespace guild_raid
