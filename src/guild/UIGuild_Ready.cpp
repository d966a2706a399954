/*
 * Tells whether a raid stage row costs guild coins, and finds the row of a level counted from 1,
 * with null outside the season's rows.
 */
#include "guild/UIGuild_Ready.h"

#include "model/Data_GuildRaid.h"
#include "tables/Table_Guild_raid_info.h"

namespace guild_raid
{

bool PaidWithGuildCoin(const Table_Guild_raid_info& row)
{
    return row.enter_item_id == 0;
}

std::shared_ptr<const Table_Guild_raid_info> RowOfLevel(const Data_GuildRaid& raid, int32_t level)
{
    if (level < 1 || static_cast<size_t>(level) > raid.RaidInfo.size())
        return nullptr;
    return raid.RaidInfo[static_cast<size_t>(level - 1)];
}

} // namespace guild_raid
